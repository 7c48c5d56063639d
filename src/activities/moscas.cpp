#include "activities/moscas.h"

#include "shell/balao.h"
#include "shell/frm_principal.h"
#include "shell/panels.h"
#include "platform/text_fit.h"

#include <cmath>

namespace tiri {

namespace {
const FontSpec kFonteParabens{QStringLiteral("Verdana"), 48, true, true};

// The result for a game of `seconds` whole seconds and the drawn digit: plain
// digits and a full stop, whatever the locale.
QString textoParabens(qint64 seconds, int digit) {
    return QStringLiteral("Parabéns, você capturou todas as moscas em ") + QString::number(seconds) +
           QLatin1Char('.') + QString::number(digit) + QStringLiteral(" segundos.");
}
}  // namespace

Moscas::Moscas(FrmPrincipal& frm)
    : tmrMosca(*frm.seams.scheduler, 300, false), tmrMoscaSom(*frm.seams.scheduler, 7500, false), frm_(frm) {
    picMosca = makePanel(frm_.picFundo, QStringLiteral("picMosca.jpg"));
    frm_.setDesignPointer(*picMosca, DesignPointer::Mosca);
    picMosca->MouseMove = [this](int b, int s, double x, double y) { picMosca_MouseMove(b, s, x, y); };

    // Built from the bottom of the panel's stacking order up: each control
    // lies over the ones made before it.
    const FontSpec& parabens = kFonteParabens;
    auto resultado = [&](int index, double left, double top, quint32 colour) {
        auto* l = new Label(picMosca);
        l->Move(left, top, 8535, 4695);
        l->setFontSpec(parabens);
        l->setForeColor(colour);
        l->setAlignment(Label::AlignCenter);
        l->setWordWrap(true);
        l->setVisible(false);
        lblMoscaParabens.add(index, l);
    };
    // The shadow, 40 twips right of and below the text: the lowest control.
    resultado(1, 1240, 1360, 0x00000000u);

    // Fly 0, the model of every fly loaded at run time.
    auto* mosca = new Image(picMosca);
    mosca->setStretch(true);
    mosca->setPictureFile(QStringLiteral(":/design/imgMosca.gif"), QStringLiteral("imgMosca.gif"));
    mosca->Move(600, 6480, 1455, 630);
    frm_.setDesignPointer(*mosca, DesignPointer::Mosca);
    imgMosca.add(0, mosca);

    lblAjudaMosca = makeBalloon(picMosca, 5880, 1000, 4740, 270, QStringLiteral("Utilize o mouse para capturar as moscas."),
                                0x0000FFFFu, 0x00FF0000u);

    imgTituloMosca = new Image(picMosca);
    imgTituloMosca->setStretch(false);
    imgTituloMosca->setPictureFile(QStringLiteral(":/design/imgTituloMosca.jpg"), QStringLiteral("imgTituloMosca.jpg"));
    imgTituloMosca->Move(5880, 120, 4740, 855);  // the picture and its border
    imgTituloMosca->setBorder(true);
    imgTituloMosca->setPointer(vbArrowQuestion);
    imgTituloMosca->Click = [this] { imgTituloMosca_Click(); };

    resultado(0, 1200, 1320, 0x0000FFFFu);

    lblMoscaNovamente = makeReplay(picMosca, 3960, 6240, 3510, 570, 20.25, 0x00C00000u);
    frm_.setDesignPointer(*lblMoscaNovamente, DesignPointer::Clicavel);
    lblMoscaNovamente->Click = [this] { lblMoscaNovamente_Click(); };

    // A loaded fly is a hidden copy of fly 0, in fly 0's layer: under the
    // balloon and the title, over the shadow of the result text.
    imgMosca.setFactory([this](int) {
        auto* f = new Image(picMosca);
        f->copyDesignFrom(*imgMosca(0));
        f->stackUnder(lblAjudaMosca);
        return f;
    });
    // A fly swatted while a button is held ends its press: the moves that
    // follow go to the flies and the panel under the pointer.
    imgMosca.MouseMove = [this](int i, int b, int s, double x, double y) { imgMosca_MouseMove(i, b, s, x, y); };

    tmrMosca.onTimer = [this] { tmrMosca_Timer(); };
    tmrMoscaSom.onTimer = [this] { tmrMoscaSom_Timer(); };
}

void Moscas::IniciaMosca() {
    ++jogo_;
    lblAjudaMosca->setVisible(true);
    imgMosca(0)->setVisible(true);
    const double alturaPainel = picMosca->Height();
    const double larguraPainel = picMosca->Width();
    for (int i = 1; i <= kUltimaMosca; ++i) {
        frm_.Randomize();
        const double scale = frm_.RndWhole(71, 30);  // per cent, 30 to 100
        Image* m = imgMosca.Load(i);
        // Divided first, then multiplied, and never made whole.
        m->setWidth(m->Width() / 100 * scale);
        m->setHeight(m->Height() / 100 * scale);
        m->setTop(std::floor((alturaPainel - m->Height() - 1200 + 1) * frm_.Rnd() + 1200));
        m->setLeft(std::floor((larguraPainel - m->Width()) * frm_.Rnd() + 1));
        m->setVisible(true);
    }
    lblMoscaParabens(0)->setVisible(false);
    lblMoscaParabens(1)->setVisible(false);
    lblMoscaNovamente->setVisible(false);
    tmrMosca.setEnabled(true);
    tmrMoscaSom.setEnabled(true);
    datMoscaInicio = frm_.Now();
    frm_.Efeito(QStringLiteral("MOSQUITOS"));
}

void Moscas::tmrMosca_Timer() {
    for (int i = 0; i <= kUltimaMosca; ++i) {
        Image* m = imgMosca.find(i);
        if (!m || !m->Visible()) continue;
        frm_.Randomize();
        const int across = frm_.RndWhole(200, 1);
        const int down = frm_.RndWhole(150, 1);
        frm_.Randomize();
        int sign = frm_.RndWhole(2, 1);
        if (sign == 2) sign = -1;
        // One sign for both axes: right and down, or left and up.
        m->setTop(m->Top() + down * sign);
        m->setLeft(m->Left() + across * sign);
        if (m->Top() < kTopoMin) m->setTop(kTopoMin);
        else if (m->Top() > kTopoMax) m->setTop(kTopoMax);
        if (m->Left() < kEsquerdaMin) m->setLeft(kEsquerdaMin);
        else if (m->Left() > kEsquerdaMax) m->setLeft(kEsquerdaMax);
    }
}

void Moscas::tmrMoscaSom_Timer() { frm_.Efeito(QStringLiteral("MOSQUITOS")); }

void Moscas::imgMosca_MouseMove(int index, int, int, double, double) {
    Image* m = imgMosca.find(index);
    if (!m || !m->Visible()) return;  // a hidden fly takes no pointer events
    const quint64 jogo = jogo_;
    // The slap also cuts the buzz until the buzz timer's next tick.
    frm_.Efeito(QStringLiteral("SLAP"));
    // The slap let pending events run: the same fly may have been swatted
    // again in it (harmless), but if the child left the panel or a new game
    // began, this swat belongs to a game that is gone.
    if (jogo != jogo_ || !imgMosca.exists(kUltimaMosca)) return;
    imgMosca(index)->setVisible(false);
    blnMoscaVoando = false;
    for (int i = 0; i <= kUltimaMosca; ++i) {
        if (imgMosca(i)->Visible()) {
            blnMoscaVoando = true;
            break;
        }
    }
    if (blnMoscaVoando) return;
    FimMosca(jogo);
}

void Moscas::FimMosca(quint64 jogo) {
    frm_.Efeito(QStringLiteral("APLAUSOS"));
    if (jogo != jogo_ || !imgMosca.exists(kUltimaMosca)) return;
    lblMoscaNovamente->setVisible(true);
    frm_.Randomize();
    const qint64 seconds = secondsBetween(datMoscaInicio, frm_.Now());
    const int digit = frm_.RndWhole(9, 0);  // 0 to 8: it measures nothing
    lblMoscaParabens(0)->setCaption(textoParabens(seconds, digit));
    lblMoscaParabens(1)->setCaption(lblMoscaParabens(0)->Caption());
    // A long game's number can push the last word out of the box: the text
    // steps down from its design size only as far as it needs to show whole.
    const FontSpec letra = fitWrapped(kFonteParabens, lblMoscaParabens(0)->Caption(), lblMoscaParabens(0)->size());
    lblMoscaParabens(0)->setFontSpec(letra);
    lblMoscaParabens(1)->setFontSpec(letra);
    lblMoscaParabens(0)->setVisible(true);
    lblMoscaParabens(1)->setVisible(true);
    tmrMosca.setEnabled(false);
    tmrMoscaSom.setEnabled(false);
}

void Moscas::imgTituloMosca_Click() {
    lblAjudaMosca->setVisible(true);
    frm_.tmrAjuda.setInterval(5000);
}

void Moscas::lblMoscaNovamente_Click() {
    frm_.ParaSom();
    for (int i = 1; i <= kUltimaMosca; ++i) imgMosca.Unload(i);
    IniciaMosca();
}

void Moscas::picMosca_MouseMove(int button, int shift, double x, double y) {
    lblAjudaMosca->setVisible(false);
    // A drag that began on the background keeps its moves on the panel, also
    // over a fly: a move over a fly is a swat, with or without a button.
    const int i = moscaEm(x, y);
    if (i >= 0) imgMosca_MouseMove(i, button, shift, x, y);
}

void Moscas::MostraPainel() { showInFront(picMosca); }

void Moscas::VoltarAoMenu() {
    // The flies loaded by the game exist exactly while its panel is shown,
    // also behind an entry screen called back over it.
    if (picMosca->Visible()) {
        for (int i = 1; i <= kUltimaMosca; ++i) imgMosca.Unload(i);
    }
    picMosca->setVisible(false);
    tmrMosca.setEnabled(false);
    tmrMoscaSom.setEnabled(false);
}

void Moscas::EscondeAjuda() { lblAjudaMosca->setVisible(false); }

int Moscas::moscaEm(double x, double y) const {
    // The flies' own pixel rectangles, as the pointer meets them on the screen.
    const QPoint p(qFloor(x / kTwipsPerPixel), qFloor(y / kTwipsPerPixel));
    for (int i = kUltimaMosca; i >= 0; --i) {  // fly 20 lies on top
        const Image* m = imgMosca.find(i);
        if (m && m->Visible() && m->geometry().contains(p)) return i;
    }
    return -1;
}

}  // namespace tiri
