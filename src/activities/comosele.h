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

    // What the window asks of the activity: the panel shown in front, its
    // share of the return to the menu, and the keys while its panel shows.
    void MostraPainel();
    void VoltarAoMenu();
    void Form_KeyDown(int keyCode);

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
