// "Voltar ao Menu": the one place where the activities are stopped.  Each
// activity resets the rest of its state itself when it is opened again.

#include "activities/comosele.h"
#include "activities/contar.h"
#include "activities/moscas.h"
#include "activities/peixe.h"
#include "activities/quem.h"
#include "activities/som.h"
#include "shell/frm_principal.h"
#include "shell/menu.h"

namespace tiri {

void FrmPrincipal::lblVoltar_Click() {
    ParaSom();
    som->picSom->setVisible(false);
    menu->picMenu->ZOrder();
    menu->picMenu->setVisible(true);
    lblVoltar->setVisible(false);
    // The flies loaded by the fly game exist exactly while its panel is
    // shown, also behind an entry screen called back over it.
    if (moscas->picMosca->Visible()) {
        for (int i = 1; i <= 20; ++i) moscas->imgMosca.Unload(i);
    }
    moscas->picMosca->setVisible(false);
    moscas->tmrMosca.setEnabled(false);
    moscas->tmrMoscaSom.setEnabled(false);
    peixe->picPeixe->setVisible(false);
    peixe->blnPeixeIniciado = false;
    peixe->tmrPeixe.setEnabled(false);
    peixe->tmrPeixeMov.setEnabled(false);
    comosele->picComosele->setVisible(false);
    contar->picContar->setVisible(false);
    quem->picQuem->setVisible(false);
    KeyPreview = false;
}

}  // namespace tiri
