#include "activities/moscas.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

Moscas::Moscas(FrmPrincipal& frm)
    : tmrMosca(*frm.seams.scheduler, 300, false), tmrMoscaSom(*frm.seams.scheduler, 7500, false), frm_(frm) {
    picMosca = makePanel(frm_.picFundo, QStringLiteral("picMosca.jpg"));
}

void Moscas::IniciaMosca() {}
void Moscas::tmrMosca_Timer() {}
void Moscas::tmrMoscaSom_Timer() {}
void Moscas::imgMosca_MouseMove(int, int, int, double, double) {}
void Moscas::imgTituloMosca_Click() {}
void Moscas::lblMoscaNovamente_Click() {}
void Moscas::picMosca_MouseMove(int, int, double, double) {}

}  // namespace tiri
