#include "activities/contar.h"

#include "shell/balao.h"
#include "shell/frm_principal.h"
#include "shell/panels.h"

#include <algorithm>
#include <cmath>

namespace tiri {

namespace {
const QString kParabens = QStringLiteral("Parabéns, muito obrigado pela sua ajuda.");
constexpr quint32 kAzulEscuro = 0x00400000u;
}  // namespace

Contar::Contar(FrmPrincipal& frm) : frm_(frm) {
    picContar = makePanel(frm_.picFundo, QStringLiteral("picContar.jpg"));

    auto rotulo = [this](double left, double top, double width, double height, const FontSpec& font, quint32 colour,
                         Label::Align align, const QString& caption = {}) {
        auto* l = new Label(picContar);
        l->Move(left, top, width, height);
        l->setFontSpec(font);
        l->setForeColor(colour);
        l->setAlignment(align);
        l->setCaption(caption);
        return l;
    };
    auto vaca = [this](int index) {
        auto* v = new Image(picContar);
        v->setStretch(true);
        v->setPictureFile(QStringLiteral(":/design/imgVacaContar.gif"), QStringLiteral("imgVacaContar.gif"));
        v->Move(kCasa[index].x(), kCasa[index].y(), 1095, 660);
        frm_.setDesignPointer(*v, DesignPointer::Vaca);
        imgVacaContar.add(index, v);
    };
    const QString arial = QStringLiteral("Arial");

    // Built from the bottom of the panel's stacking order up: each control
    // lies over the ones made before it.  The title and its balloon lie
    // lowest, then cow 0, the sentence, the other cows (11 on top), the pen
    // count and the result with its shadow.
    imgTituloContar = new Image(picContar);
    imgTituloContar->setStretch(false);
    imgTituloContar->setPictureFile(QStringLiteral(":/design/imgTituloContar.jpg"),
                                    QStringLiteral("imgTituloContar.jpg"));
    imgTituloContar->Move(120, 120, 3855, 930);  // the picture and its border
    imgTituloContar->setBorder(true);
    imgTituloContar->setPointer(vbArrowQuestion);
    imgTituloContar->MouseMove = [this](int b, int s, double x, double y) { imgTituloContar_MouseMove(b, s, x, y); };

    lblAjudaContar = makeBalloon(picContar, 120, 1065, 3855, 460,
                                 QStringLiteral("Ajude a vovô arrastando as vacas para dentro do cercado."),
                                 0x00800000u, 0x00FFC0FFu);

    vaca(0);
    Label7 = rotulo(4800, 180, 3495, 375, {arial, 14.25, true}, kAzulEscuro, Label::AlignLeft,
                    QStringLiteral("Preciso colocar"));
    Label8 = rotulo(5280, 1185, 3375, 375, {arial, 15.75, true}, kAzulEscuro, Label::AlignCenter,
                    QStringLiteral("dentro do cercado."));
    lblContarNumero = rotulo(5040, 435, 855, 735, {arial, 36, true}, 0x000000FFu, Label::AlignRight);
    lblContar = rotulo(6120, 435, 2055, 735, {arial, 36, true}, kAzulEscuro, Label::AlignLeft);
    for (int i = 1; i <= kUltimaVaca; ++i) vaca(i);
    imgVacaContar.MouseMove = [this](int i, int b, int s, double x, double y) { imgVacaContar_MouseMove(i, b, s, x, y); };

    lblCurral = rotulo(9720, 6360, 855, 735, {arial, 36, true}, 0x00FFFFFFu, Label::AlignCenter, QStringLiteral("0"));

    const FontSpec parabens{arial, 56.25, true};
    auto resultado = [&](int index, double left, double top, quint32 colour) {
        Label* l = rotulo(left, top, 8940, 4035, parabens, colour, Label::AlignCenter, kParabens);
        l->setWordWrap(true);
        l->setVisible(false);
        lblContarParabens.add(index, l);
    };
    // The shadow, 40 twips right of and below the text.
    resultado(0, 1000, 2320, kAzulEscuro);

    lblContarNovamente = makeReplay(picContar, 3720, 6480, 3510, 570, 20.25, 0x0000C0C0u);
    frm_.setDesignPointer(*lblContarNovamente, DesignPointer::Clicavel);
    lblContarNovamente->Click = [this] { lblContarNovamente_Click(); };

    Label9 = rotulo(6600, 1575, 1815, 360, {arial, 12, true}, 0x00C00000u, Label::AlignRight,
                    QStringLiteral("Mãos a obra!!!"));

    resultado(1, 960, 2280, 0x00FFC0FFu);
}

void Contar::IniciaContar() {
    lblAjudaContar->setVisible(true);
    frm_.Randomize();
    intVacasMeta = static_cast<qint16>(frm_.RndWhole(12, 1));  // 1 to 12
    lblContarNumero->setCaption(QString::number(intVacasMeta));
    lblCurral->setCaption(QStringLiteral("0"));
    lblContar->setCaption(intVacasMeta <= 1 ? QStringLiteral("vaca") : QStringLiteral("vacas"));
    lblContarParabens(0)->setVisible(false);
    lblContarParabens(1)->setVisible(false);
    lblContarNovamente->setVisible(false);
    for (int i = 0; i <= kUltimaVaca; ++i) {
        imgVacaContar(i)->setLeft(kCasa[i].x());
        imgVacaContar(i)->setTop(kCasa[i].y());
    }
    frm_.Efeito(QStringLiteral("FAZENDA"));
}

void Contar::imgVacaContar_MouseMove(int index, int button, int, double x, double y) {
    // Won: the cows stand still and even the balloon stays as it is.
    if (lblCurral->Caption() == lblContarNumero->Caption()) return;
    lblAjudaContar->setVisible(false);

    // The left button alone drags; the bounds are tested on where the cow
    // stands, and the step itself may carry it past them until the next move.
    if (button == 1) {
        Image* vaca = imgVacaContar(index);
        // The pressed cow keeps the drag wherever the pointer goes, out of
        // the window too.  A pointer off the panel drags as from the panel's
        // nearest edge: the cow it carries stays partly on the panel, where
        // the child can take it again.
        x = std::clamp(x, -vaca->Left(), picContar->Width() - vaca->Left());
        y = std::clamp(y, -vaca->Top(), picContar->Height() - vaca->Top());

        if (vaca->Top() < kTopoMin) {
            vaca->setTop(kTopoMin);
            frm_.MovePonteiro(vaca->Left(), kTopoMin);
        } else if (vaca->Top() > kTopoMax) {
            vaca->setTop(kTopoMax);
            frm_.MovePonteiro(vaca->Left(), kTopoMax - 100);
        } else {
            vaca->setTop(vaca->Top() + y - kPegaY);
        }

        if (vaca->Left() < kEsquerdaMin) {
            vaca->setLeft(kEsquerdaMin);
            frm_.MovePonteiro(kEsquerdaMin, vaca->Top());
        } else if (vaca->Left() > kEsquerdaMax) {
            vaca->setLeft(kEsquerdaMax);
            frm_.MovePonteiro(kEsquerdaMax - 100, vaca->Top());
        } else {
            vaca->setLeft(vaca->Left() + x - kPegaX);
        }

        frm_.DoEvents();
        // The moves that ran in there counted for themselves.  If the child
        // went back to the menu meanwhile, this move's count and applause
        // belong to a panel that is gone.
        if (!picContar->Visible()) return;
    }

    // Counted again from nothing, cow by cow, in the label itself.
    lblCurral->setCaption(QStringLiteral("0"));
    for (int i = 0; i <= kUltimaVaca; ++i) {
        const Image* v = imgVacaContar(i);
        if (v->Left() >= kCurralEsquerda && v->Top() <= kCurralTopo) {
            const int n = static_cast<int>(std::floor(lblCurral->Caption().toDouble()));
            lblCurral->setCaption(QString::number(n + 1));
        }
    }

    if (lblCurral->Caption() == lblContarNumero->Caption()) {
        lblContarParabens(0)->setVisible(true);
        lblContarParabens(1)->setVisible(true);
        lblContarNovamente->setVisible(true);
        frm_.Efeito(QStringLiteral("APLAUSOS"));
    }
}

void Contar::imgTituloContar_MouseMove(int, int, double, double) {
    lblAjudaContar->setVisible(true);
    frm_.tmrAjuda.setInterval(5000);
}

void Contar::lblContarNovamente_Click() { IniciaContar(); }

void Contar::MostraPainel() { showInFront(picContar); }
// The cows stay where the child left them until the next opening.
void Contar::VoltarAoMenu() { picContar->setVisible(false); }
void Contar::EscondeAjuda() { lblAjudaContar->setVisible(false); }

}  // namespace tiri
