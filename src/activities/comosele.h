#pragma once
// How it is read: one of seven animals with its name; the word is said and
// spelt syllable by syllable ("CA", "CA - VA", "CA - VA - LO", "CAVALO").

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"

#include <QString>

#include <array>

namespace tiri {

class FrmPrincipal;

class ComoSeLe {
public:
    explicit ComoSeLe(FrmPrincipal& frm);

    static constexpr int kBichos = 7;
    // The redraws a name may take before the shuffle gives up on the
    // generator: a miss has a chance of 6 in 7 at worst, so a working one
    // never comes near it.
    static constexpr int kMaxSorteios = 1000;
    // The names in the order the shuffle places them.
    static const std::array<QString, kBichos>& nomes();
    // The stages of a name's sequence: the first one, set by the say
    // operation, then one more syllable each tick; the whole word is not
    // among them.  Empty for a text that is no animal's name.
    static QStringList etapas(const QString& nome);

    PictureBox* picComosele = nullptr;
    Timer tmrComo;  // the syllables, 1000 ms, disabled in the design
    Label* lblComoTitulo = nullptr;
    Image* imgComoBicho = nullptr;
    ControlArray<Image> imgComoSom;  // 0 the left megaphone, 1 the right one
    Image* imgComoAnterior = nullptr;
    Image* imgComoProximo = nullptr;

    // The seven names in this visit's order, and the slot of the one shown.
    std::array<QString, kBichos> strComoBichos;
    qint16 intComoAtual = 0;

    // Starts the activity afresh; the menu runs it with the panel shown.
    void IniciaComoSeLe();
    void imgComoAnterior_Click();
    void imgComoProximo_Click();
    void imgComoSom_Click(int index);
    void tmrComo_Timer();

    // What the window asks of the activity: the panel shown in front, its
    // share of the return to the menu, and the keys while its panel shows.
    void MostraPainel();
    void VoltarAoMenu();
    void Form_KeyDown(int keyCode);

private:
    // The picture and the whole name of the animal in the current slot.
    void MostraBicho();

    FrmPrincipal& frm_;
    // Counts the starts and the returns to the menu: a say operation whose
    // recording let the child leave the panel, or leave and come back,
    // drops the rest of its steps.
    quint64 visita_ = 0;
};

}  // namespace tiri
