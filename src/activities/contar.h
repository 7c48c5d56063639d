#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class Contar {
public:
    explicit Contar(FrmPrincipal& frm);
    PictureBox* picContar = nullptr;

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
