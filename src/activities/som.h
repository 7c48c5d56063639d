#pragma once
// The animal sounds board: nine animals on a farm picture; a click on one
// plays its call.  It has no start procedure: the menu opens the panel.

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class SomAnimal {
public:
    explicit SomAnimal(FrmPrincipal& frm);

    PictureBox* picSom = nullptr;
    Label* lblAjudaSom = nullptr;  // shown by the menu at every opening

    // What the window asks of the activity: the panel shown in front with
    // its balloon, its share of the return to the menu, the help timer's tick.
    void MostraPainel();
    void MostraAjuda();
    void VoltarAoMenu();
    void EscondeAjuda();

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
