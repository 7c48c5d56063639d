#pragma once
// The entry screen: picEnter with the title picture picEntrada and its labels.

#include "platform/controls.h"

namespace tiri {

class FrmPrincipal;

class Entrada {
public:
    explicit Entrada(FrmPrincipal& frm);
    PictureBox* picEnter = nullptr;
    PictureBox* picEntrada = nullptr;

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
