#pragma once
// The entry screen: picEnter with the title picture picEntrada and its
// labels.  It gives way to the menu 3000 ms after the start (tmrGeral) or at
// once on a click anywhere on it; the "?" of the bottom strip calls it back
// in front of whatever is shown, and then it stays until it is clicked.

#include "platform/controls.h"

namespace tiri {

class FrmPrincipal;

class Entrada {
public:
    explicit Entrada(FrmPrincipal& frm);

    PictureBox* picEnter = nullptr;
    PictureBox* picEntrada = nullptr;
    Label* Label1 = nullptr;  // "Tiribambo"
    Label* Label2 = nullptr;  // the subtitle, in its quotation marks
    Label* Label3 = nullptr;  // the age line
    Label* Label4 = nullptr;  // the rights notice
    Label* Label6 = nullptr;  // the version

    // A click on the panel, its picture or any of the five labels.
    void picEntrada_Click();
    // The one tick of tmrGeral.
    void tmrGeral_Timer();
    // "?" of the bottom strip.
    void lblQuestao_Click();

private:
    // Hides the entry screen and shows the menu; false if it was not shown.
    bool SaiEntrada();
    FrmPrincipal& frm_;
};

}  // namespace tiri
