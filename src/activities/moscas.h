#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class Moscas {
public:
    explicit Moscas(FrmPrincipal& frm);
    PictureBox* picMosca = nullptr;

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
