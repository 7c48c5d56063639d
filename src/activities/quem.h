#pragma once
// Who is it: a question picture hides an animal cut into nine pieces; the
// child turns pieces and picks the animal among four icons.

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class Quem {
public:
    explicit Quem(FrmPrincipal& frm);

    PictureBox* picQuem = nullptr;
    // The quiz's balloon: the menu shows it; the help timer leaves it alone.
    Label* lblAjudaQuem = nullptr;

    // Starts a new game; the menu runs it before the panel is shown.
    void IniciaQuem();

    // What the window asks of the activity: the panel shown in front with
    // its balloon, and its share of the return to the menu.
    void MostraPainel();
    void MostraAjuda();
    void VoltarAoMenu();

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
