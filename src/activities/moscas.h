#pragma once
// Fly swatting: 21 flies walk about the panel; a pointer move over a fly
// swats it; when the last is gone, the time the game took is shown.

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QDateTime>

namespace tiri {

class FrmPrincipal;

class Moscas {
public:
    explicit Moscas(FrmPrincipal& frm);

    PictureBox* picMosca = nullptr;
    Timer tmrMosca;     // the walk, 300 ms, disabled in the design
    Timer tmrMoscaSom;  // the buzz, 7500 ms, disabled in the design
    Label* lblMoscaNovamente = nullptr;
    ControlArray<Label> lblMoscaParabens;  // 0 the text, 1 its shadow
    Image* imgTituloMosca = nullptr;
    Label* lblAjudaMosca = nullptr;
    ControlArray<Image> imgMosca;  // 0 from the design, 1..20 loaded by IniciaMosca

    QDateTime datMoscaInicio;
    bool blnMoscaVoando = false;

    void IniciaMosca();
    void tmrMosca_Timer();
    void tmrMoscaSom_Timer();
    void imgMosca_MouseMove(int index, int button, int shift, double x, double y);
    void imgTituloMosca_Click();
    void lblMoscaNovamente_Click();
    void picMosca_MouseMove(int button, int shift, double x, double y);

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
