#pragma once
// Counting cows: a number of cows from 1 to 12 is asked for, and the child
// drags cows into the pen until that many are inside.

#include "platform/control_array.h"
#include "platform/controls.h"

#include <QPointF>

#include <array>

namespace tiri {

class FrmPrincipal;

class Contar {
public:
    explicit Contar(FrmPrincipal& frm);

    // The drag's bounds, on a cow's top-left corner.
    static constexpr double kTopoMin = 2900, kTopoMax = 6500;
    static constexpr double kEsquerdaMin = 80, kEsquerdaMax = 8900;
    // Where a drag step leaves the pointer, from the cow's top-left corner.
    static constexpr double kPegaX = 450, kPegaY = 250;
    // The pen: a cow is inside when its Left is at least this and its Top at
    // most this.
    static constexpr double kCurralEsquerda = 6400, kCurralTopo = 6000;
    static constexpr int kUltimaVaca = 11;  // cows 0..11
    // Where every start puts the cows (Left, Top).
    static constexpr std::array<QPointF, 12> kCasa{{{120, 3600},
                                                    {1440, 3240},
                                                    {3960, 3240},
                                                    {1200, 4320},
                                                    {2520, 3720},
                                                    {4200, 5640},
                                                    {480, 5175},
                                                    {3120, 4920},
                                                    {4320, 4200},
                                                    {480, 6240},
                                                    {2040, 5400},
                                                    {3000, 6120}}};

    PictureBox* picContar = nullptr;
    Image* imgTituloContar = nullptr;
    Label* lblAjudaContar = nullptr;
    ControlArray<Image> imgVacaContar;  // 11 front-most, 0 under the sentence
    Label* Label7 = nullptr;            // "Preciso colocar"
    Label* Label8 = nullptr;            // "dentro do cercado."
    Label* lblContarNumero = nullptr;   // the target, in red
    Label* lblContar = nullptr;         // "vaca" or "vacas"
    Label* lblCurral = nullptr;         // the cows in the pen
    ControlArray<Label> lblContarParabens;  // 1 the text, 0 its shadow
    Label* lblContarNovamente = nullptr;
    Label* Label9 = nullptr;  // "Mãos a obra!!!"

    // The target, drawn at every start; the game itself reads the captions.
    qint16 intVacasMeta = 0;

    // Starts a game; the menu runs it with the panel shown, the replay too.
    void IniciaContar();
    void imgVacaContar_MouseMove(int index, int button, int shift, double x, double y);
    void imgTituloContar_MouseMove(int button, int shift, double x, double y);
    void lblContarNovamente_Click();

    // What the window asks of the activity: the panel shown in front, its
    // share of the return to the menu, the help timer's tick.
    void MostraPainel();
    void VoltarAoMenu();
    void EscondeAjuda();

private:
    FrmPrincipal& frm_;
};

}  // namespace tiri
