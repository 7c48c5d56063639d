// "Voltar ao Menu": the one place where the activities are stopped.  Each
// activity does its own share, in the order below; each resets the rest of
// its state itself when it is opened again.

#include "activities/comosele.h"
#include "activities/contar.h"
#include "activities/moscas.h"
#include "activities/peixe.h"
#include "activities/quem.h"
#include "activities/som.h"
#include "shell/frm_principal.h"
#include "shell/menu.h"
#include "shell/panels.h"

namespace tiri {

void FrmPrincipal::lblVoltar_Click() {
    ParaSom();
    som->VoltarAoMenu();
    showInFront(menu->picMenu);
    lblVoltar->setVisible(false);
    moscas->VoltarAoMenu();
    peixe->VoltarAoMenu();
    comosele->VoltarAoMenu();
    contar->VoltarAoMenu();
    quem->VoltarAoMenu();
    KeyPreview = false;
}

}  // namespace tiri
