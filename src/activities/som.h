#pragma once
// The animal sounds board: nine animals on a farm picture; a click on one
// plays its call.  It keeps no state and has no start procedure: the menu
// opens the panel and the return to the menu hides it.

#include "platform/control_array.h"
#include "platform/controls.h"

namespace tiri {

class FrmPrincipal;

class SomAnimal {
public:
    explicit SomAnimal(FrmPrincipal& frm);

    static constexpr int kUltimoBicho = 8;  // zones 0..8

    PictureBox* picSom = nullptr;
    ControlArray<Image> imgSons;  // invisible hot zones, one over each animal
    Image* imgTituloSom = nullptr;
    Label* lblAjudaSom = nullptr;  // shown by the menu at every opening

    void imgSons_Click(int index);
    void imgTituloSom_Click();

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
