#pragma once
// Fish catching: fish fall from the top of the panel and the child moves an
// aquarium under them with the mouse or the arrow keys.

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class Peixe {
public:
    explicit Peixe(FrmPrincipal& frm);

    PictureBox* picPeixe = nullptr;
    Timer tmrPeixe;     // a new fish, 3000 ms and shorter as the catch grows; disabled in the design
    Timer tmrPeixeMov;  // the fall, 450 ms and shorter; disabled in the design
    Label* lblAjudaPeixe = nullptr;

    // A game has been started since the last IniciaPeixe or return to the menu.
    bool blnPeixeIniciado = false;

    // Readies a game; the menu runs it with the panel shown, the replay too.
    void IniciaPeixe();

    // What the window asks of the activity: the panel shown in front, its
    // share of the return to the menu, the help timer's tick, and the keys
    // while its panel shows.
    void MostraPainel();
    void VoltarAoMenu();
    void EscondeAjuda();
    void Form_KeyDown(int keyCode);

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
