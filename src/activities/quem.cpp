#include "activities/quem.h"

#include "shell/balao.h"
#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

namespace {
const QString kQuem = QStringLiteral("QUEM");
const QString kQuestao = QStringLiteral("QUESTAO");
const QString kEscolha = QStringLiteral("ESCOLHA");
const QString kAtivado = QStringLiteral("Ativado");
const QString kProximo = QStringLiteral("Próximo");
const QString kRecomecar = QStringLiteral("Recomeçar");

// The covers' grid: cover i in column i mod 3 and row i div 3.
const double kColunas[3] = {1200, 3360, 5520};
const double kLinhas[3] = {1320, 3360, 5400};

// The pieces' places and the sizes of the pictures they receive.
struct Peca {
    double left, top, width, height;
};
const Peca kPecas[9] = {
    {570, 680, 2040, 2310},  {2250, 675, 2820, 2205}, {4400, 675, 2340, 1995},
    {570, 2430, 2415, 2250}, {2160, 2250, 2985, 2925}, {4170, 2250, 2565, 2460},
    {570, 4360, 2460, 2310}, {2080, 4680, 3135, 1995}, {4420, 4370, 2310, 2310},
};

// The answer icons' zigzag, right and left by turns from the top down.
const double kEscolhas[4][2] = {{9030, 1500}, {7530, 2850}, {9030, 4180}, {7530, 5520}};

// When the generator keeps giving taken values (a clock that no longer moves
// and a generator that ignores it), the deal stops drawing after this many
// tries and takes the first free animal from the last draw on.
constexpr int kTentativas = 1000;

// 57 spaces, "FIM", 15 spaces, "DE", 13 spaces, "JOGO": the label wraps at
// the spaces, so the three words stand on lines of their own below blank ones.
QString textoFim() {
    return QString(57, QLatin1Char(' ')) + QStringLiteral("FIM") + QString(15, QLatin1Char(' ')) +
           QStringLiteral("DE") + QString(13, QLatin1Char(' ')) + QStringLiteral("JOGO");
}
}  // namespace

Quem::Quem(FrmPrincipal& frm) : frm_(frm) {
    picQuem = makePanel(frm_.picFundo, QStringLiteral("picQuem.jpg"));
    picQuem->MouseMove = [this](int b, int s, double x, double y) { picQuem_MouseMove(b, s, x, y); };

    // Built from the bottom of the panel's stacking order up: each control
    // lies over the ones made before it.  The pieces, the answer icons and
    // the full-picture area get their pictures from the start of each game.
    imgQuem = new Image(picQuem);
    imgQuem->setStretch(false);
    imgQuem->Move(570, 680, 6150, 6000);

    imTituloQuem = new Image(picQuem);
    imTituloQuem->setStretch(false);
    imTituloQuem->setBorder(true);
    imTituloQuem->Move(7080, 120, 3630, 615);
    imTituloQuem->setPointer(vbArrowQuestion);
    imTituloQuem->MouseMove = [this](int b, int s, double x, double y) { imTituloQuem_MouseMove(b, s, x, y); };

    for (int i = 0; i < 4; ++i) {
        auto* icone = new Image(picQuem);
        icone->setStretch(false);
        icone->Move(kEscolhas[i][0], kEscolhas[i][1], 1185, 1185);
        frm_.setDesignPointer(*icone, DesignPointer::Interrogacao);
        imgQuemEscolha.add(i, icone);
    }
    imgQuemEscolha.Click = [this](int index) { imgQuemEscolha_Click(index); };

    lblQuemPontos = new Label(picQuem);
    lblQuemPontos->Move(9980, 6800, 735, 375);
    lblQuemPontos->setFontSpec({QStringLiteral("Verdana"), 15.75, true});
    lblQuemPontos->setAlignment(Label::AlignCenter);
    lblQuemPontos->setForeColor(0x0000FFFFu);
    lblQuemPontos->setCaption(QStringLiteral("200"));

    for (int i = 0; i < 9; ++i) {
        auto* peca = new Image(picQuem);
        peca->setStretch(false);
        peca->Move(kPecas[i].left, kPecas[i].top, kPecas[i].width, kPecas[i].height);
        imgQuemImagem.add(i, peca);
    }

    for (int i = 0; i < 9; ++i) {
        auto* capa = new Image(picQuem);
        capa->setStretch(false);
        capa->Move(kColunas[i % 3], kLinhas[i / 3], 585, 570);
        capa->setPictureFile(QStringLiteral(":/design/imgQuestao.gif"), QStringLiteral("imgQuestao.gif"));
        frm_.setDesignPointer(*capa, DesignPointer::Capa);
        imgQuestao.add(i, capa);
    }
    imgQuestao.Click = [this](int index) { imgQuestao_Click(index); };

    imgNo = new Image(picQuem);
    imgNo->Move(9240, 5760, 375, 375);
    imgNo->setVisible(false);
    frm_.setDesignPointer(*imgNo, DesignPointer::Errado);

    imgYes = new Image(picQuem);
    imgYes->Move(9720, 5760, 375, 375);
    imgYes->setVisible(false);
    frm_.setDesignPointer(*imgYes, DesignPointer::Certo);

    auto proximo = [&](int index, double left, double top, quint32 colour) {
        auto* l = new Label(picQuem);
        l->Move(left, top, 2775, 495);
        l->setFontSpec({QStringLiteral("Verdana"), 20.25, true});
        l->setAlignment(Label::AlignCenter);
        l->setForeColor(colour);
        l->setCaption(kProximo);
        l->setVisible(false);
        frm_.setDesignPointer(*l, DesignPointer::Clicavel);
        lblQuemProximo.add(index, l);
    };
    proximo(1, 2310, 6150, 0x00000000u);  // the shadow, under the text
    proximo(0, 2280, 6120, 0x0000FFFFu);
    lblQuemProximo.Click = [this](int index) { lblQuemProximo_Click(index); };

    lblQuemFim = new Label(picQuem);
    lblQuemFim->Move(7080, 840, 3615, 5775);
    lblQuemFim->setFontSpec({QStringLiteral("Verdana"), 27.75, true});
    lblQuemFim->setAlignment(Label::AlignCenter);
    lblQuemFim->setWordWrap(true);
    lblQuemFim->setOpaque(true);
    lblQuemFim->setBackColor(0x00C0E0FFu);
    lblQuemFim->setForeColor(0x00800000u);
    lblQuemFim->setBorder(true);
    lblQuemFim->setCaption(textoFim());
    lblQuemFim->setVisible(false);

    lblAjudaQuem = makeBalloon(picQuem, 7080, 780, 3630, 450,
                               QStringLiteral("Vire as peças do quebra cabeça e adivinhe o animal."), 0x00400000u,
                               0x00FFFF80u);

    chkQuemAjuda = new CheckBox(picQuem);
    chkQuemAjuda->Move(2160, 7020, 3615, 255);
    chkQuemAjuda->setCaption(QStringLiteral("Ativar ajuda no Icone do Animal"));
    chkQuemAjuda->setFontSpec({QStringLiteral("Verdana"), 8.25, true});
    chkQuemAjuda->setBackColor(0x00FF8080u);
    chkQuemAjuda->setForeColor(0x0080FFFFu);
    chkQuemAjuda->Click = [this] { chkQuemAjuda_Click(); };
}

QString Quem::NomeAnimalQuem(int index) {
    static const char* const kNomes[kAnimais] = {"CACHORRO", "ELEFANTE", "GIRAFA", "LEAO",
                                                 "MACACO",   "PINGUIM",  "URSO"};
    if (index < 0 || index >= kAnimais) return {};
    return QString::fromLatin1(kNomes[index]);
}

void Quem::IniciaQuem() {
    intQuemPontos = 0;
    lblQuemPontos->setCaption(QStringLiteral("0"));
    for (int i = 0; i < 9; ++i) {
        imgQuemImagem(i)->setVisible(false);
        imgQuestao(i)->setVisible(true);
    }
    for (int i = 0; i < 4; ++i) {
        imgQuemEscolha(i)->clearPicture();
        imgQuemEscolha(i)->Tag.clear();
    }
    imgQuem->setVisible(true);
    frm_.pictures.loadInto(*imgQuem, kQuestao, kQuem);
    // Unchecking raises the box's Click when it was checked.
    chkQuemAjuda->setValue(0);
    lblQuemProximo(0)->setCaption(kProximo);
    lblQuemProximo(1)->setCaption(kProximo);
    lblQuemFim->setVisible(false);
    chkQuemAjuda_Click();
    strQuemUsados.clear();
    ProximoQuem();
}

template <class Recusa>
int Quem::sorteiaAnimal(Recusa recusa) {
    int animal = 0;
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        frm_.Randomize();
        animal = frm_.RndWhole(kAnimais, 0);
        if (!recusa(animal)) return animal;
    }
    for (int k = 1; k < kAnimais; ++k) {
        const int livre = (animal + k) % kAnimais;
        if (!recusa(livre)) return livre;
    }
    return animal;
}

void Quem::ProximoQuem() {
    ++vez_;
    bytQuemAnimal = static_cast<quint8>(
        sorteiaAnimal([this](int a) { return strQuemUsados.contains(QString::number(a) + QLatin1Char(',')); }));
    strQuemUsados += QString::number(bytQuemAnimal) + QLatin1Char(',');
    frm_.pictures.loadInto(*imgQuem, kQuestao, kQuem);
    lblQuemProximo(0)->setVisible(false);
    lblQuemProximo(1)->setVisible(false);
    strQuemAnimal = NomeAnimalQuem(bytQuemAnimal);
    for (int i = 0; i < 9; ++i) {
        frm_.pictures.loadInto(*imgQuemImagem(i), strQuemAnimal + QString::number(i + 1), kQuem);
        imgQuestao(i)->setVisible(true);
    }
    // The right slot: the generator's next number, with no reseed.
    const int certo = frm_.RndWhole(4, 0);
    frm_.pictures.loadInto(*imgQuemEscolha(certo), strQuemAnimal + QLatin1Char('I'), kQuem);
    imgQuemEscolha(certo)->Tag = kEscolha;
    // The three wrong animals in the slots after it, round from 3 to 0.
    int postos[3];
    for (int k = 0; k < 3; ++k) {
        const int w = sorteiaAnimal([&](int a) {
            if (a == bytQuemAnimal) return true;
            for (int j = 0; j < k; ++j)
                if (postos[j] == a) return true;
            return false;
        });
        postos[k] = w;
        Image& icone = *imgQuemEscolha((certo + 1 + k) % 4);
        frm_.pictures.loadInto(icone, NomeAnimalQuem(w) + QLatin1Char('I'), kQuem);
        icone.Tag = QString::number(w);
    }
    intQuemValor = kValorInicial;
    chkQuemAjuda_Click();
}

void Quem::chkQuemAjuda_Click() {
    if (chkQuemAjuda->Value() == 0) {
        for (int i = 0; i < 4; ++i) frm_.setDesignPointer(*imgQuemEscolha(i), DesignPointer::Interrogacao);
        chkQuemAjuda->Tag.clear();
    } else {
        chkQuemAjuda->Tag = kAtivado;
        for (int i = 0; i < 4; ++i) {
            Image& icone = *imgQuemEscolha(i);
            const Image& dono = icone.Tag == kEscolha ? *imgYes : *imgNo;
            icone.setPointer(vbCustom, dono.MouseIcon());
        }
    }
}

void Quem::lblQuemProximo_Click(int) {
    if (lblQuemProximo(0)->Caption() == kProximo) ProximoQuem();
    else IniciaQuem();
}

// ---------------------------------------------------------------- the turn

void Quem::imgQuestao_Click(int index) {
    if (ocupado_) {
        retidos_.push_back({true, index, vez_});
        return;
    }
    // A click reaches only a visible cover.
    if (!imgQuestao(index)->Visible()) return;
    ocupado_ = true;
    viraCapa(index);
    ocupado_ = false;
    soltaRetidos();
}

void Quem::imgQuemEscolha_Click(int index) {
    if (ocupado_) {
        retidos_.push_back({false, index, vez_});
        return;
    }
    ocupado_ = true;
    responde(index);
    ocupado_ = false;
    soltaRetidos();
}

void Quem::soltaRetidos() {
    while (!ocupado_ && !retidos_.empty()) {
        const Retido r = retidos_.front();
        retidos_.pop_front();
        // A click made in a turn that is gone, or on a panel that was left,
        // belongs to nothing the child still sees.
        if (r.vez != vez_ || !picQuem->Visible()) continue;
        if (r.capa) imgQuestao_Click(r.index);
        else imgQuemEscolha_Click(r.index);
    }
}

bool Quem::vezAberta(quint64 vez) const {
    return vez == vez_ && picQuem->Visible() && !lblQuemProximo(0)->Visible();
}

void Quem::viraCapa(int index) {
    const quint64 vez = vez_;
    frm_.Efeito(QStringLiteral("POP"));
    if (!vezAberta(vez)) return;
    lblAjudaQuem->setVisible(false);
    imgQuestao(index)->setVisible(false);
    imgQuemImagem(index)->setVisible(true);
    intQuemValor -= 3;
    for (int i = 0; i < 9; ++i)
        if (imgQuestao(i)->Visible()) return;
    // The ninth cover answers by itself, with the right icon.
    int certo = 3;
    for (int i = 0; i < 3; ++i) {
        if (imgQuemEscolha(i)->Tag == kEscolha) {
            certo = i;
            break;
        }
    }
    responde(certo);
}

void Quem::responde(int index) {
    // The next-turn labels show from the answer to the next deal: one answer a turn.
    if (lblQuemProximo(0)->Visible()) return;
    const quint64 vez = vez_;
    const bool certo = imgQuemEscolha(index)->Tag == kEscolha;
    if (certo) {
        // Help is judged now: switched on or off mid-turn, it decides this turn.
        if (chkQuemAjuda->Tag.isEmpty()) intQuemPontos += intQuemValor;
        else intQuemPontos += 3;
        frm_.Efeito(QStringLiteral("EH"));
    } else {
        frm_.Efeito(QStringLiteral("AH"));
    }
    if (!vezAberta(vez)) return;
    if (!certo) intQuemPontos -= 5;
    for (int i = 0; i < 9; ++i) {
        imgQuestao(i)->setVisible(false);
        imgQuemImagem(i)->setVisible(false);
    }
    imgQuem->setVisible(true);
    frm_.pictures.loadInto(*imgQuem, strQuemAnimal, kQuem);
    lblQuemPontos->setCaption(QString::number(intQuemPontos));
    lblQuemProximo(0)->setVisible(true);
    lblQuemProximo(1)->setVisible(true);
    if (strQuemUsados.length() == 2 * kAnimais) {
        lblQuemProximo(0)->setCaption(kRecomecar);
        lblQuemProximo(1)->setCaption(kRecomecar);
        lblQuemFim->setVisible(true);
        frm_.Efeito(QStringLiteral("APLAUSOS"));
    }
}

// ---------------------------------------------------------------- the balloon

void Quem::imTituloQuem_MouseMove(int, int, double, double) { lblAjudaQuem->setVisible(true); }

void Quem::picQuem_MouseMove(int, int, double, double) { lblAjudaQuem->setVisible(false); }

// ---------------------------------------------------------------- the shell's share

void Quem::MostraPainel() { showInFront(picQuem); }
void Quem::MostraAjuda() { lblAjudaQuem->setVisible(true); }
// The whole game stays as it is until the next opening, which starts anew.
void Quem::VoltarAoMenu() { picQuem->setVisible(false); }

}  // namespace tiri
