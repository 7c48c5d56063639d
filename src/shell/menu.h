#pragma once
// The menu: picMenu with its title picture and the six activity icons.
//
// An icon's Tag is its whole state: the activity's name while it shows its
// plain picture, the name followed by "SS" while it is lit.  The pictures are
// the "MENU" resources named by the plain Tag and by the Tag followed by "S".

#include "platform/control_array.h"
#include "platform/controls.h"

namespace tiri {

class FrmPrincipal;

class Menu {
public:
    explicit Menu(FrmPrincipal& frm);

    PictureBox* picMenu = nullptr;
    Image* imgTituloMenu = nullptr;  // handles no events
    ControlArray<Image> imgMenu;     // 0..5, all from the design

    // Opens the activity of icon index.
    void imgMenu_Click(int index);
    // Lights icon index and puts any other lit icon back to plain.
    void imgMenu_MouseMove(int index, int button, int shift, double x, double y);
    // Puts every icon back to plain.
    void picMenu_MouseMove(int button, int shift, double x, double y);

private:
    // Puts each lit icon but `skip` back to plain, in index order.
    void ApagaIcones(int skip);
    FrmPrincipal& frm_;
    // An opening is running: the fly game's start sounds before its panel
    // shows, and a click handled in that sound's yield reaches whatever lies
    // in the panel area then (a called-back entry screen, and through it the
    // menu again).  An icon clicked then opens nothing: one activity at a time.
    bool abrindo_ = false;
};

}  // namespace tiri
