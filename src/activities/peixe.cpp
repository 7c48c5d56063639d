#include "activities/peixe.h"

#include "shell/balao.h"
#include "shell/frm_principal.h"
#include "shell/panels.h"

#include <algorithm>

namespace tiri {

namespace {
const QString kPeixe = QStringLiteral("PEIXE");
constexpr int kSetaEsquerda = 37, kSetaDireita = 39;
constexpr int kBotaoEsquerdo = 1;
constexpr double kPassoTecla = 500;

// "Parabéns, você salvou 7 peixes.": plain digits, and the plural for every
// count, 0 and 1 included.
QString textoParabens(int salvos) {
    return QStringLiteral("Parabéns, você salvou ") + QString::number(salvos) + QStringLiteral(" peixes.");
}
}  // namespace

Peixe::Peixe(FrmPrincipal& frm)
    : tmrPeixe(*frm.seams.scheduler, 3000, false), tmrPeixeMov(*frm.seams.scheduler, 450, false), frm_(frm) {
    picPeixe = makePanel(frm_.picFundo, QStringLiteral("picPeixe.jpg"));

    // Built from the bottom of the panel's stacking order up: each control
    // lies over the ones made before it.
    auto resultado = [&](int index, double left, double top, quint32 colour) {
        auto* l = new Label(picPeixe);
        l->Move(left, top, 3210, 1920);
        l->setFontSpec({QStringLiteral("Arial"), 26.25, true});
        l->setForeColor(colour);
        l->setAlignment(Label::AlignCenter);
        l->setCaption(textoParabens(20));
        lblPeixeParabens.add(index, l);
    };
    // The shadow, 40 twips right of and below the text: the lowest control.
    resultado(1, 5560, 1960, 0x00000000u);

    // The aquarium's design picture is the full one, the image of "A99".
    imgAquario = new Image(picPeixe);
    imgAquario->setStretch(false);
    imgAquario->Move(7680, 4800);
    imgAquario->setPictureData(frm_.catalogue.bytes(QStringLiteral("A99"), kPeixe), QStringLiteral("PEIXE/A99"));
    imgAquario->setPointer(vbSizeWE);
    imgAquario->MouseMove = [this](int b, int s, double x, double y) { imgAquario_MouseMove(b, s, x, y); };

    // Fish 0, the model of every fish loaded at run time; each takes the
    // size of the picture it is given.
    auto* peixe = new Image(picPeixe);
    peixe->setStretch(false);
    peixe->Move(8520, 4080);
    peixe->setPictureFile(QStringLiteral(":/design/imgPeixe0.gif"), QStringLiteral("imgPeixe0.gif"));
    peixe->setVisible(false);
    imgPeixe.add(0, peixe);

    lblAjudaPeixe = makeBalloon(
        picPeixe, 4800, 990, 4815, 465,
        QStringLiteral("Capture o máximo de peixe que conseguir. Utilize as setas ou o mouse sobre o aquário."),
        0x00000040u, 0x00C0FFFFu);

    imgTituloPeixe = new Image(picPeixe);
    imgTituloPeixe->setStretch(false);
    imgTituloPeixe->setBorder(true);
    imgTituloPeixe->Move(5160, 120);
    imgTituloPeixe->setPictureFile(QStringLiteral(":/design/imgTituloPeixe.jpg"), QStringLiteral("imgTituloPeixe.jpg"));
    imgTituloPeixe->setPointer(vbArrowQuestion);
    imgTituloPeixe->MouseMove = [this](int b, int s, double x, double y) { imgTituloPeixe_MouseMove(b, s, x, y); };

    lblPeixeNovamente = makeReplay(picPeixe, 4200, 4320, 2745, 450, 15.75, 0x00000080u);
    frm_.setDesignPointer(*lblPeixeNovamente, DesignPointer::Clicavel);
    lblPeixeNovamente->Click = [this] { lblPeixeNovamente_Click(); };

    resultado(0, 5520, 1920, 0x0000FFFFu);

    // A loaded fish is a hidden copy of fish 0; it comes to the front when
    // it is shown.
    imgPeixe.setFactory([this](int) {
        auto* p = new Image(picPeixe);
        p->copyDesignFrom(*imgPeixe(0));
        return p;
    });

    tmrPeixe.onTimer = [this] { tmrPeixe_Timer(); };
    tmrPeixeMov.onTimer = [this] { tmrPeixeMov_Timer(); };
}

void Peixe::IniciaPeixe() {
    ++jogo_;
    const int peixes = imgPeixe.Count();
    for (int i = 0; i < peixes; ++i) {
        if (i == 0) imgPeixe(0)->setVisible(false);
        else imgPeixe.Unload(i);
    }
    blnPeixeIniciado = false;
    frm_.pictures.loadInto(*imgAquario, QStringLiteral("A0"), kPeixe);
    // The first speeds; whether the timers run is left as it is.
    tmrPeixeMov.setInterval(450);
    tmrPeixe.setInterval(3000);
    intPeixesSalvos = 0;
    lblPeixeNovamente->setVisible(false);
    lblPeixeParabens(0)->setVisible(false);
    lblPeixeParabens(1)->setVisible(false);
    frm_.KeyPreview = true;
    lblAjudaPeixe->setVisible(true);
    // The aquarium stays where the last game left it.
}

void Peixe::mostraPeixe(Image& peixe) {
    peixe.setVisible(true);
    peixe.ZOrder();
}

void Peixe::ComecaPeixe() {
    lblAjudaPeixe->setVisible(false);
    Image& primeiro = *imgPeixe(0);
    sorteiaFigura(primeiro);
    primeiro.setTop(0);
    sorteiaEsquerda(primeiro);
    mostraPeixe(primeiro);
    tmrPeixe.setEnabled(true);
    tmrPeixeMov.setEnabled(true);
    blnPeixeIniciado = true;
}

void Peixe::tmrPeixe_Timer() {
    // A game ended before this timer's twentieth tick and was readied again:
    // the tick belongs to the old game, and the new one starts with fish 0
    // alone, so the timer stops as it would have on that tick.
    if (!blnPeixeIniciado) {
        tmrPeixe.setEnabled(false);
        return;
    }
    const int proximo = imgPeixe.Count();
    if (proximo > kUltimoPeixe) {
        tmrPeixe.setEnabled(false);
        return;
    }
    Image& peixe = *imgPeixe.Load(proximo);
    // Here the place is drawn before the picture.
    sorteiaEsquerda(peixe);
    peixe.setTop(-1000);
    sorteiaFigura(peixe);
    mostraPeixe(peixe);
}

void Peixe::sorteiaFigura(Image& peixe) {
    frm_.Randomize();
    const int k = frm_.RndWhole(5, 1);
    frm_.pictures.loadInto(peixe, QStringLiteral("P") + QString::number(k), kPeixe);
}

void Peixe::sorteiaEsquerda(Image& peixe) {
    frm_.Randomize();
    peixe.setLeft(frm_.RndWhole(7440, 1440));
}

void Peixe::tmrPeixeMov_Timer() {
    const quint64 jogo = jogo_;
    // A fish released while one of this step's sounds yields is first moved
    // by the next step.
    const int peixes = imgPeixe.Count();
    for (int i = 0; i < peixes; ++i) {
        Image* peixe = imgPeixe.find(i);
        if (!peixe) return;
        if (!peixe->Visible()) continue;
        peixe->setTop(peixe->Top() + kPasso);

        // Left edges only: the sizes of fish and aquarium play no part.
        const double topo = peixe->Top();
        const double dentro = peixe->Left() - imgAquario->Left();
        if (topo >= kBandaTopo && topo < kBandaFundo && dentro >= kBocaMin && dentro < kBocaMax) {
            ++intPeixesSalvos;
            frm_.Efeito(QStringLiteral("SPLASH"));
            // The splash let pending events run: if the child left the panel
            // or readied a new game, the rest of this step belongs to a game
            // that is gone.
            if (jogo != jogo_) return;
            NivelAquario();
            peixe->setVisible(false);
            if (i == kUltimoPeixe) {
                FimPeixe(jogo);
                return;
            }
        }
        if (peixe->Top() > kLinhaPerda) {
            peixe->setVisible(false);
            frm_.Efeito(QStringLiteral("TUNK"));
            if (jogo != jogo_) return;
            if (i == kUltimoPeixe) {
                FimPeixe(jogo);
                return;
            }
        }
    }
}

void Peixe::NivelAquario() {
    auto aquario = [this](const char* name) { frm_.pictures.loadInto(*imgAquario, QString::fromLatin1(name), kPeixe); };
    switch (intPeixesSalvos) {
        case 1: tmrPeixe.setInterval(2500); break;
        case 2: aquario("A2"); tmrPeixeMov.setInterval(250); break;
        case 5: tmrPeixe.setInterval(2000); break;
        case 6: aquario("A5"); tmrPeixeMov.setInterval(175); break;
        case 9: tmrPeixe.setInterval(1500); break;
        case 10: aquario("A8"); tmrPeixeMov.setInterval(100); break;
        case 14: tmrPeixe.setInterval(1000); break;
        case 15: aquario("A11"); tmrPeixeMov.setInterval(50); break;
        case 20: aquario("A99"); break;
        default: break;
    }
}

void Peixe::FimPeixe(quint64 jogo) {
    lblPeixeNovamente->setVisible(true);
    lblPeixeParabens(0)->setCaption(textoParabens(intPeixesSalvos));
    lblPeixeParabens(1)->setCaption(lblPeixeParabens(0)->Caption());
    lblPeixeParabens(0)->setVisible(true);
    lblPeixeParabens(1)->setVisible(true);
    if (intPeixesSalvos > 0) {
        frm_.Efeito(QStringLiteral("APLAUSOS"));
        // A replay clicked while the applause starts has turned the keys on
        // for the new game: they stay on.
        if (jogo != jogo_) return;
    }
    frm_.KeyPreview = false;
    // The fall timer goes on: a fish still falling is lost after the result.
}

void Peixe::lblPeixeNovamente_Click() { IniciaPeixe(); }

void Peixe::imgTituloPeixe_MouseMove(int, int, double, double) {
    lblAjudaPeixe->setVisible(true);
    frm_.tmrAjuda.setInterval(5000);
}

void Peixe::imgAquario_MouseMove(int button, int, double x, double) {
    if (button == kBotaoEsquerdo && !blnPeixeIniciado) ComecaPeixe();
    if (!blnPeixeIniciado || button != kBotaoEsquerdo || lblPeixeParabens(0)->Visible()) return;
    if (imgAquario->Left() < kAquarioMin) {
        imgAquario->setLeft(kAquarioMin);
        frm_.MovePonteiro(kAquarioMin, imgAquario->Top());
    } else if (imgAquario->Left() > kAquarioMax) {
        imgAquario->setLeft(kAquarioMax);
        frm_.MovePonteiro(kAquarioMax - 100, imgAquario->Top());
    } else {
        // From inside the bounds, a pointer over the aquarium carries it at
        // most 450 twips past the left bound or 1770 past the right one, and
        // the next move brings it back.  A press keeps its moves on the
        // aquarium wherever the pointer goes, even off the panel: such a
        // jump stops at those same limits, so the aquarium never leaves the
        // panel where no move could reach it.
        const double maisLonge = kAquarioMax + imgAquario->Width() - kAncora;
        imgAquario->setLeft(std::clamp(imgAquario->Left() + x - kAncora, kAquarioMin - kAncora, maisLonge));
    }
    frm_.DoEvents();
}

void Peixe::MostraPainel() { showInFront(picPeixe); }

// The fish stay where they are on the hidden panel until the next opening.
void Peixe::VoltarAoMenu() {
    ++jogo_;
    picPeixe->setVisible(false);
    blnPeixeIniciado = false;
    tmrPeixe.setEnabled(false);
    tmrPeixeMov.setEnabled(false);
}

void Peixe::EscondeAjuda() { lblAjudaPeixe->setVisible(false); }

void Peixe::Form_KeyDown(int keyCode) {
    if (!blnPeixeIniciado) ComecaPeixe();
    // Both tests are strict: from 1340 the left arrow does not move it.
    if (keyCode == kSetaEsquerda) {
        if (imgAquario->Left() - kPassoTecla > kAquarioMin) imgAquario->setLeft(imgAquario->Left() - kPassoTecla);
    } else if (keyCode == kSetaDireita) {
        if (imgAquario->Left() + kPassoTecla < kAquarioMax) imgAquario->setLeft(imgAquario->Left() + kPassoTecla);
    }
}

}  // namespace tiri
