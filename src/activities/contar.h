#pragma once
// Counting cows: a number of cows from 1 to 12 is asked for, and the child
// drags cows into the pen until that many are inside.

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class Contar {
public:
    explicit Contar(FrmPrincipal& frm);

    PictureBox* picContar = nullptr;
    Label* lblAjudaContar = nullptr;

    // Starts a game; the menu runs it with the panel shown, the replay too.
    void IniciaContar();

    // What the window asks of the activity: the panel shown in front, its
    // share of the return to the menu, the help timer's tick.
    void MostraPainel();
    void VoltarAoMenu();
    void EscondeAjuda();

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
