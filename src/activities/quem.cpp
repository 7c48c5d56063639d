#include "activities/quem.h"

#include "shell/balao.h"
#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

Quem::Quem(FrmPrincipal& frm) : frm_(frm) {
    picQuem = makePanel(frm_.picFundo, QStringLiteral("picQuem.jpg"));
    lblAjudaQuem = makeBalloon(picQuem, 7080, 780, 3630, 450,
                               QStringLiteral("Vire as peças do quebra cabeça e adivinhe o animal."), 0x00400000u,
                               0x00FFFF80u);
}

void Quem::MostraPainel() { showInFront(picQuem); }
void Quem::MostraAjuda() { lblAjudaQuem->setVisible(true); }
// The whole game stays as it is until the next opening.
void Quem::VoltarAoMenu() { picQuem->setVisible(false); }

void Quem::IniciaQuem() {
    // The score, the covers, the answer icons and the first deal arrive with
    // the quiz game; the start never touches the balloon.
}

}  // namespace tiri
