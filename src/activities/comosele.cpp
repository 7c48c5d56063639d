#include "activities/comosele.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

ComoSeLe::ComoSeLe(FrmPrincipal& frm) : tmrComo(*frm.seams.scheduler, 1000, false), frm_(frm) {
    picComosele = makePanel(frm_.picFundo, QStringLiteral("picComosele.jpg"));
}

void ComoSeLe::MostraPainel() { showInFront(picComosele); }

// The sequence of syllables, if one runs, finishes on the hidden panel.
void ComoSeLe::VoltarAoMenu() { picComosele->setVisible(false); }

void ComoSeLe::Form_KeyDown(int keyCode) {
    Q_UNUSED(keyCode);
    // The arrows walk through the animals and every other key says the word:
    // they arrive with the activity's play.
}

void ComoSeLe::IniciaComoSeLe() {
    // The arrow keys walk through the animals, any other key says the word.
    frm_.KeyPreview = true;
    // The shuffle of the seven animals and the first of them follow here.
}

}  // namespace tiri
