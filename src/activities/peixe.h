#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class Peixe {
public:
    explicit Peixe(FrmPrincipal& frm);
    PictureBox* picPeixe = nullptr;

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
