#pragma once
// Who is it: a question picture hides an animal cut into nine pieces; the
// child turns pieces by clicking their covers and picks the animal among four
// icons.  Seven animals make a game; the help option makes the pointer over
// each icon tell the right one from the wrong ones.

#include "platform/control_array.h"
#include "platform/controls.h"

#include <QString>

#include <deque>

namespace tiri {

class FrmPrincipal;

class Quem {
public:
    explicit Quem(FrmPrincipal& frm);

    static constexpr int kAnimais = 7;      // animals 0..6, seven turns a game
    static constexpr int kValorInicial = 28;  // what a right answer earns with no cover turned

    PictureBox* picQuem = nullptr;
    // Built from the back to the front.
    Image* imgQuem = nullptr;        // the full-picture area: the question or the whole animal
    Image* imTituloQuem = nullptr;   // the title zone over the backdrop's title
    ControlArray<Image> imgQuemEscolha;  // the four answer icons
    Label* lblQuemPontos = nullptr;      // the score
    ControlArray<Image> imgQuemImagem;   // the nine pieces
    ControlArray<Image> imgQuestao;      // the nine covers
    Image* imgNo = nullptr;   // holds the wrong-answer pointer; never shown
    Image* imgYes = nullptr;  // holds the right-answer pointer; never shown
    ControlArray<Label> lblQuemProximo;  // 0 the text, 1 its shadow
    Label* lblQuemFim = nullptr;         // "FIM DE JOGO"
    // The quiz's balloon: the menu shows it; the help timer leaves it alone.
    Label* lblAjudaQuem = nullptr;
    CheckBox* chkQuemAjuda = nullptr;  // the help option, in front of all

    qint16 intQuemPontos = 0;  // the game's score
    qint16 intQuemValor = 0;   // what a right answer earns while help is off
    QString strQuemUsados;     // the animals dealt in this game: "3,0,5,"
    quint8 bytQuemAnimal = 0;  // the turn's animal, 0..6
    QString strQuemAnimal;     // its resource name

    // Starts a new game; the menu runs it before the panel is shown.
    void IniciaQuem();
    // Deals the next turn: its animal, pieces, covers and answer icons.
    void ProximoQuem();
    // The animal table: "" for an index outside 0..6.
    static QString NomeAnimalQuem(int index);

    void chkQuemAjuda_Click();
    void lblQuemProximo_Click(int index);
    void imgQuestao_Click(int index);
    void imgQuemEscolha_Click(int index);
    void imTituloQuem_MouseMove(int button, int shift, double x, double y);
    void picQuem_MouseMove(int button, int shift, double x, double y);

    // What the window asks of the activity: the panel shown in front with
    // its balloon, and its share of the return to the menu.
    void MostraPainel();
    void MostraAjuda();
    void VoltarAoMenu();

private:
    // The bodies of the two click handlers.
    void viraCapa(int index);
    void responde(int index);
    // A random animal 0..6 other than those the test refuses, drawn after a
    // fresh reseed each time.
    template <class Recusa>
    int sorteiaAnimal(Recusa recusa);
    // The turn dealt as `vez` is still open on the shown panel: not yet
    // answered, and neither a new turn nor a new game came in a sound's yield.
    bool vezAberta(quint64 vez) const;
    // Runs the clicks held while a handler was inside its sounds.
    void soltaRetidos();

    FrmPrincipal& frm_;
    // Counts the turns dealt: a handler whose sound let a new turn or a new
    // game begin drops the rest of its steps.
    quint64 vez_ = 0;
    // A cover or answer handler is running (it may be inside its sound's
    // yields): clicks on covers and icons wait until it ends.
    bool ocupado_ = false;
    struct Retido {
        bool capa;  // a cover, or else an answer icon
        int index;
        quint64 vez;  // the turn it was clicked in
    };
    std::deque<Retido> retidos_;
};

}  // namespace tiri
