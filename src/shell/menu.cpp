/*
 * Lights the menu icon under the pointer and opens an activity on a click. A move over an icon
 * lights it and has ApagaIcones restore the others; a move over the bare panel restores them all.
 * A click stops the sound, hides the menu, starts and shows one activity, and last reveals the
 * label that leads back.
 */
#include "shell/menu.h"

#include "activities/comosele.h"
#include "activities/contar.h"
#include "activities/moscas.h"
#include "activities/peixe.h"
#include "activities/quem.h"
#include "activities/som.h"
#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

namespace {
const QString kMenu = QStringLiteral("MENU");
// The search for this mark is case-sensitive and the plain tags are lower case, so a plain tag
// never matches. ApagaIcones removes exactly its two characters.
const QString kAceso = QStringLiteral("SS");

struct Icone {
    const char* tag;
    double left, top, width, height;
};
// The position in this table is the icon's index, and imgMenu_Click chooses the activity by it:
// reordering the rows means reordering the cases too. The tag also names the picture in the
// catalogue.
const Icone kIcones[6] = {
    {"mosca", 960, 1800, 2250, 1950},     {"comosele", 4320, 1680, 2250, 1500}, {"peixe", 7920, 2040, 2250, 2325},
    {"quem", 600, 4560, 2415, 2280},      {"somanimal", 4320, 4080, 2250, 2250}, {"contar", 7800, 5040, 2280, 1980},
};
}  // namespace

Menu::Menu(FrmPrincipal& frm) : frm_(frm) {
    picMenu = makePanel(frm_.picFundo, QStringLiteral("picMenu.jpg"), 0x8000000Du);
    picMenu->MouseMove = [this](int b, int s, double x, double y) { picMenu_MouseMove(b, s, x, y); };

    // Its pointer kind is custom with no picture of its own: the arrow shows.
    imgTituloMenu = new Image(picMenu);
    imgTituloMenu->Move(360, 240, 10110, 1005);
    imgTituloMenu->setPictureFile(QStringLiteral(":/design/imgTituloMenu.gif"), QStringLiteral("imgTituloMenu.gif"));
    imgTituloMenu->setPointer(vbCustom);

    for (int i = 0; i < 6; ++i) {
        const Icone& d = kIcones[i];
        auto* icone = new Image(picMenu);
        icone->Move(d.left, d.top, d.width, d.height);
        icone->Tag = QString::fromLatin1(d.tag);
        // The design's picture is the plain one, the same as its resource:
        // the menu first shows with no icon lit, and nothing is written to
        // the picture file before the pointer first lights an icon.  It is
        // decoded when the menu first shows.
        icone->setPictureData(frm_.catalogue.bytes(icone->Tag, kMenu), kMenu + QLatin1Char('/') + icone->Tag.toUpper());
        frm_.setDesignPointer(*icone, DesignPointer::Clicavel);
        imgMenu.add(i, icone);
    }
    imgMenu.Click = [this](int index) { imgMenu_Click(index); };
    imgMenu.MouseMove = [this](int index, int b, int s, double x, double y) { imgMenu_MouseMove(index, b, s, x, y); };
}

void Menu::imgMenu_Click(int index) {
    if (abrindo_) return;
    frm_.ParaSom();
    FrmPrincipal& f = frm_;
    // Every way out below must clear this flag, the default case included; left set, it would make
    // all later clicks do nothing.
    abrindo_ = true;
    switch (index) {
        // The order of starting and showing differs by activity: the flies and the quiz start
        // before their panel shows, while the fish, the syllables and the cows show first.
        case 0:
            picMenu->setVisible(false);
            f.moscas->IniciaMosca();
            f.moscas->MostraPainel();
            break;
        case 1:
            picMenu->setVisible(false);
            f.comosele->MostraPainel();
            f.comosele->IniciaComoSeLe();
            break;
        case 2:
            picMenu->setVisible(false);
            f.peixe->MostraPainel();
            f.peixe->IniciaPeixe();
            break;
        case 3:
            picMenu->setVisible(false);
            f.quem->IniciaQuem();
            f.quem->MostraPainel();
            f.quem->MostraAjuda();
            break;
        case 4:
            // The sounds board has no start procedure.
            picMenu->setVisible(false);
            f.som->MostraPainel();
            f.som->MostraAjuda();
            break;
        case 5:
            picMenu->setVisible(false);
            f.contar->MostraPainel();
            f.contar->IniciaContar();
            break;
        default:
            abrindo_ = false;
            return;
    }
    abrindo_ = false;
    f.lblVoltar->setVisible(true);
}

void Menu::imgMenu_MouseMove(int index, int, int, double, double) {
    Image* icone = imgMenu(index);
    // The test keeps repeated moves over a lit icon from loading its picture again. The load comes
    // before the tag changes because it needs the plain name: "mosca" loads "moscaS", then the tag
    // becomes "moscaSS".
    if (!icone->Tag.contains(kAceso)) {
        frm_.pictures.loadInto(*icone, icone->Tag + QLatin1Char('S'), kMenu);
        icone->Tag += kAceso;
    }
    ApagaIcones(index);
}

// No icon has index -1, so none is skipped.
void Menu::picMenu_MouseMove(int, int, double, double) { ApagaIcones(-1); }

void Menu::ApagaIcones(int skip) {
    for (int k = 0; k <= 5; ++k) {
        if (k == skip) continue;
        Image& icone = *imgMenu(k);
        if (!icone.Tag.contains(kAceso)) continue;
        // Cut before the load, which needs the plain name: "moscaSS" becomes "mosca" again.
        icone.Tag.chop(2);
        frm_.pictures.loadInto(icone, icone.Tag, kMenu);
    }
}

}  // namespace tiri
