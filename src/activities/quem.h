#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class Quem {
public:
    explicit Quem(FrmPrincipal& frm);
    PictureBox* picQuem = nullptr;

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
