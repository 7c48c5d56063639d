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

    // The walk's bounds, the same for every fly whatever its size.
    static constexpr double kTopoMin = 1200, kTopoMax = 6600;
    static constexpr double kEsquerdaMin = 50, kEsquerdaMax = 9240;
    static constexpr int kUltimaMosca = 20;  // flies 0..20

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

    // What the window asks of the activity: the panel shown in front, its
    // share of the return to the menu, and the help timer's tick.
    void MostraPainel();
    void VoltarAoMenu();
    void EscondeAjuda();

private:
    // The end of the game, run by every swat that leaves no fly visible.
    void FimMosca(quint64 jogo);
    // The visible fly that lies under a point of the panel, the topmost one.
    int moscaEm(double x, double y) const;

    FrmPrincipal& frm_;
    // Counts the games started: a swat whose sound let a new game start, or
    // let the child leave the panel, drops the rest of its steps.
    quint64 jogo_ = 0;
};

}  // namespace tiri
