#pragma once
// Fish catching: twenty fish fall from the top of the panel and the child
// moves an aquarium under them with the mouse or the arrow keys; every fish
// that drops into its mouth is saved, and the fuller the aquarium, the faster
// the fish come and fall.

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace tiri {

class FrmPrincipal;

class Peixe {
public:
    explicit Peixe(FrmPrincipal& frm);

    static constexpr int kUltimoPeixe = 19;  // fish 0..19 make a game
    // The aquarium's left: the keys move it only strictly inside these, a
    // drag step that finds it outside puts it back on them.
    static constexpr double kAquarioMin = 840, kAquarioMax = 7700;
    // Where the drag holds the aquarium: this far right of its left edge.
    static constexpr double kAncora = 450;
    // A fish is saved when, after its step, its top lies in [4300, 5010) and
    // its left edge 360 to 1560 twips right of the aquarium's; lost when its
    // top passes 6000.
    static constexpr double kBandaTopo = 4300, kBandaFundo = 5010;
    static constexpr double kBocaMin = 360, kBocaMax = 1561;
    static constexpr double kLinhaPerda = 6000;
    static constexpr double kPasso = 250;

    PictureBox* picPeixe = nullptr;
    Timer tmrPeixe;     // a new fish, 3000 ms and shorter as the catch grows; disabled in the design
    Timer tmrPeixeMov;  // the fall, 450 ms and shorter; disabled in the design
    ControlArray<Label> lblPeixeParabens;  // 0 the text, 1 its shadow
    Label* lblPeixeNovamente = nullptr;
    Image* imgTituloPeixe = nullptr;
    Label* lblAjudaPeixe = nullptr;
    ControlArray<Image> imgPeixe;  // 0 from the design, 1..19 loaded by the spawn timer
    Image* imgAquario = nullptr;

    // A game has been started since the last IniciaPeixe or return to the menu.
    bool blnPeixeIniciado = false;
    qint16 intPeixesSalvos = 0;

    // Readies a game; the menu runs it with the panel shown, the replay too.
    void IniciaPeixe();
    void tmrPeixe_Timer();
    void tmrPeixeMov_Timer();
    void NivelAquario();
    void lblPeixeNovamente_Click();
    void imgTituloPeixe_MouseMove(int button, int shift, double x, double y);
    void imgAquario_MouseMove(int button, int shift, double x, double y);

    // What the window asks of the activity: the panel shown in front, its
    // share of the return to the menu, the help timer's tick, and the keys
    // while its panel shows.
    void MostraPainel();
    void VoltarAoMenu();
    void EscondeAjuda();
    void Form_KeyDown(int keyCode);

private:
    // The first fish and both timers: run by the first key or left-button
    // drag of a game.
    void ComecaPeixe();
    // The result and the replay, run when fish 19 is saved or lost.
    void FimPeixe(quint64 jogo);
    // A fish of the game, brought in front of everything on the panel.
    void mostraPeixe(Image& peixe);
    // Each a reseed and one draw: one of the five fish pictures, and a left
    // edge over the panel.
    void sorteiaFigura(Image& peixe);
    void sorteiaEsquerda(Image& peixe);

    FrmPrincipal& frm_;
    // Counts the readied games and the returns to the menu: a fall step whose
    // sound let the child leave or begin again drops the rest of its fish.
    quint64 jogo_ = 0;
};

}  // namespace tiri
