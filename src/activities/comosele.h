#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class ComoSeLe {
public:
    explicit ComoSeLe(FrmPrincipal& frm);
    PictureBox* picComosele = nullptr;

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
