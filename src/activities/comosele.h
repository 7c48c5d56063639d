#pragma once
// How it is read: one of seven animals with its name; the word is said and
// spelt syllable by syllable.

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class ComoSeLe {
public:
    explicit ComoSeLe(FrmPrincipal& frm);

    PictureBox* picComosele = nullptr;
    Timer tmrComo;  // the syllables, 1000 ms, disabled in the design

    // Starts the activity afresh; the menu runs it with the panel shown.
    void IniciaComoSeLe();

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
