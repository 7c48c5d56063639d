#include "activities/comosele.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

namespace {
const QString kTipo = QStringLiteral("COMOSELE");

// Each animal's name and its syllables, joined into stages by " - ".
struct Bicho {
    const char* nome;
    std::array<const char*, 3> silabas;  // nullptr past the last one
};
const std::array<Bicho, ComoSeLe::kBichos> kTabela = {{
    {"RATO", {"RA", "TO", nullptr}},
    {"VACA", {"VA", "CA", nullptr}},
    {"CAVALO", {"CA", "VA", "LO"}},
    {"FOCA", {"FO", "CA", nullptr}},
    {"MACACO", {"MA", "CA", "CO"}},
    {"TATU", {"TA", "TU", nullptr}},
    {"ARARA", {"A", "RA", "RA"}},
}};
}  // namespace

const std::array<QString, ComoSeLe::kBichos>& ComoSeLe::nomes() {
    static const std::array<QString, kBichos> names = [] {
        std::array<QString, kBichos> n;
        for (int i = 0; i < kBichos; ++i) n[i] = QString::fromLatin1(kTabela[i].nome);
        return n;
    }();
    return names;
}

QStringList ComoSeLe::etapas(const QString& nome) {
    QStringList out;
    for (const Bicho& b : kTabela) {
        if (nome != QLatin1String(b.nome)) continue;
        QString etapa;
        for (const char* s : b.silabas) {
            if (!s) break;
            if (!etapa.isEmpty()) etapa += QStringLiteral(" - ");
            etapa += QLatin1String(s);
            out << etapa;
        }
    }
    return out;
}

ComoSeLe::ComoSeLe(FrmPrincipal& frm) : tmrComo(*frm.seams.scheduler, 1000, false), frm_(frm) {
    picComosele = makePanel(frm_.picFundo, QStringLiteral("picComosele.jpg"));

    // None of the controls overlap another: their order in depth has no
    // effect.  Each lies over its drawing on the panel's picture.
    lblComoTitulo = new Label(picComosele);  // over the ribbon's white box
    lblComoTitulo->Move(3960, 6400, 2895, 495);
    lblComoTitulo->setFontSpec({QStringLiteral("Verdana"), 20.25, true});
    lblComoTitulo->setAlignment(Label::AlignCenter);
    lblComoTitulo->setCaption(QStringLiteral("CA - VA - LO"));

    // In the frame's window; unstretched, it takes the size of each picture.
    imgComoBicho = new Image(picComosele);
    imgComoBicho->setStretch(false);
    imgComoBicho->setPictureData(frm_.catalogue.bytes(QStringLiteral("CAVALO"), kTipo), kTipo + QStringLiteral("/CAVALO"));
    imgComoBicho->Move(3365, 935, 4170, 4930);

    // The megaphones at the ends of the ribbon, and the two arrows with their
    // lettering in the bottom corners: zones with no picture of their own.
    for (int i = 0; i < 2; ++i) {
        auto* som = new Image(picComosele);
        som->Move(i == 0 ? 2880 : 7560, 6600, 495, 495);
        frm_.setDesignPointer(*som, DesignPointer::Som);
        imgComoSom.add(i, som);
    }
    imgComoSom.Click = [this](int index) { imgComoSom_Click(index); };

    imgComoAnterior = new Image(picComosele);
    imgComoAnterior->Move(240, 6000, 2055, 1095);
    frm_.setDesignPointer(*imgComoAnterior, DesignPointer::Clicavel);
    imgComoAnterior->Click = [this] { imgComoAnterior_Click(); };

    imgComoProximo = new Image(picComosele);
    imgComoProximo->Move(8640, 6000, 2055, 1095);
    frm_.setDesignPointer(*imgComoProximo, DesignPointer::Clicavel);
    imgComoProximo->Click = [this] { imgComoProximo_Click(); };

    tmrComo.onTimer = [this] { tmrComo_Timer(); };
}

void ComoSeLe::MostraPainel() { showInFront(picComosele); }

// A sequence of syllables, if one runs, finishes on the hidden panel.
void ComoSeLe::VoltarAoMenu() {
    ++visita_;
    picComosele->setVisible(false);
}

void ComoSeLe::Form_KeyDown(int keyCode) {
    // The arrows walk through the animals; every other key, a held one
    // repeating included, says the word.
    if (keyCode == 37) imgComoAnterior_Click();
    else if (keyCode == 39) imgComoProximo_Click();
    else imgComoSom_Click(0);
}

void ComoSeLe::IniciaComoSeLe() {
    ++visita_;
    // The arrow keys walk through the animals, any other key says the word.
    frm_.KeyPreview = true;

    // Each name in turn takes a free slot, redrawn until it finds one, so
    // that every slot is written and the seven names are all there once.
    std::array<int, kBichos> usados{};
    for (int k = 0; k < kBichos; ++k) {
        frm_.Randomize();
        int slot = frm_.RndWhole(kBichos, 0);
        auto tomado = [&](int s) {
            for (int j = 0; j < k; ++j)
                if (usados[j] == s) return true;
            return false;
        };
        // A working generator finds a free slot within a few draws; one that
        // keeps giving the same number must not hang the game, so after
        // kMaxSorteios misses the name takes the first free slot.
        for (int tentativa = 0; tomado(slot); ++tentativa) {
            if (tentativa == kMaxSorteios) {
                slot = 0;
                while (tomado(slot)) ++slot;
                break;
            }
            frm_.Randomize();
            slot = frm_.RndWhole(kBichos, 0);
        }
        usados[k] = slot;
        strComoBichos[slot] = nomes()[k];
    }
    // The first animal shown may stand in any slot.
    frm_.Randomize();
    intComoAtual = static_cast<qint16>(frm_.RndWhole(kBichos, 0));
    MostraBicho();
}

void ComoSeLe::MostraBicho() {
    const QString nome = strComoBichos[intComoAtual];
    frm_.pictures.loadInto(*imgComoBicho, nome, kTipo);
    lblComoTitulo->setCaption(nome);
}

// A running sequence is left to its next tick, which finds the new whole
// name and ends there.
void ComoSeLe::imgComoAnterior_Click() {
    frm_.ParaSom();
    intComoAtual = intComoAtual == 0 ? kBichos - 1 : intComoAtual - 1;
    MostraBicho();
}

void ComoSeLe::imgComoProximo_Click() {
    frm_.ParaSom();
    intComoAtual = intComoAtual == kBichos - 1 ? 0 : intComoAtual + 1;
    MostraBicho();
}

void ComoSeLe::imgComoSom_Click(int) {
    const quint64 visita = visita_;
    frm_.ParaSom();
    frm_.TocaSom(strComoBichos[intComoAtual] + QLatin1Char('S'), kTipo);
    // The player let pending events run: if the child left the panel in
    // them, the word is not spelt there; if an arrow changed the animal, the
    // spelling is the new animal's.
    if (visita != visita_) return;
    const QStringList e = etapas(strComoBichos[intComoAtual]);
    if (!e.isEmpty()) lblComoTitulo->setCaption(e.first());
    tmrComo.setEnabled(true);
}

void ComoSeLe::tmrComo_Timer() {
    // Only the current animal's stages count: any other caption, its own
    // last stage among them, ends the sequence on the whole word.
    const QString nome = strComoBichos[intComoAtual];
    const QStringList e = etapas(nome);
    const int i = e.indexOf(lblComoTitulo->Caption());
    if (i >= 0 && i + 1 < e.size()) {
        lblComoTitulo->setCaption(e[i + 1]);
        return;
    }
    lblComoTitulo->setCaption(nome);
    tmrComo.setEnabled(false);
}

}  // namespace tiri
