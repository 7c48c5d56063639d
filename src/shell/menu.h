#pragma once
// The menu: picMenu with its title picture and the six activity icons.

#include "platform/control_array.h"
#include "platform/controls.h"

namespace tiri {

class FrmPrincipal;

class Menu {
public:
    explicit Menu(FrmPrincipal& frm);
    PictureBox* picMenu = nullptr;

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
