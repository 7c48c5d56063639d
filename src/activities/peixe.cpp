#include "activities/peixe.h"

#include "shell/balao.h"
#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

Peixe::Peixe(FrmPrincipal& frm)
    : tmrPeixe(*frm.seams.scheduler, 3000, false), tmrPeixeMov(*frm.seams.scheduler, 450, false), frm_(frm) {
    picPeixe = makePanel(frm_.picFundo, QStringLiteral("picPeixe.jpg"));
    lblAjudaPeixe = makeBalloon(
        picPeixe, 4800, 990, 4815, 465,
        QStringLiteral("Capture o máximo de peixe que conseguir. Utilize as setas ou o mouse sobre o aquário."),
        0x00000040u, 0x00C0FFFFu);
}

void Peixe::MostraPainel() { showInFront(picPeixe); }

// The fish stay where they are on the hidden panel until the next opening.
void Peixe::VoltarAoMenu() {
    picPeixe->setVisible(false);
    blnPeixeIniciado = false;
    tmrPeixe.setEnabled(false);
    tmrPeixeMov.setEnabled(false);
}

void Peixe::EscondeAjuda() { lblAjudaPeixe->setVisible(false); }

void Peixe::Form_KeyDown(int keyCode) {
    Q_UNUSED(keyCode);
    // Any key starts a game and the arrows steer the aquarium: they arrive
    // with the game itself.
}

void Peixe::IniciaPeixe() {
    // In this order: the fish of the last game unloaded, the flag, the empty
    // aquarium, the first speeds, the catch count, the result labels hidden,
    // the keys, the balloon.  The fish, the aquarium, the count and the
    // result labels arrive with the game itself.
    blnPeixeIniciado = false;
    // The first speeds; whether the timers run is left as it is.
    tmrPeixeMov.setInterval(450);
    tmrPeixe.setInterval(3000);
    frm_.KeyPreview = true;
    lblAjudaPeixe->setVisible(true);
}

}  // namespace tiri
