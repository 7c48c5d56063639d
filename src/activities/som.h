#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class SomAnimal {
public:
    explicit SomAnimal(FrmPrincipal& frm);
    PictureBox* picSom = nullptr;

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
