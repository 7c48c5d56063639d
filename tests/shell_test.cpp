// The shell: the entry screen and "?", the menu with its lit icons and the
// openings, the return to the menu, and the help-balloon timer.  Driven
// through the real window with real pointer events and the manual clock.

#include "activities/comosele.h"
#include "activities/contar.h"
#include "activities/moscas.h"
#include "activities/peixe.h"
#include "activities/quem.h"
#include "activities/som.h"
#include "shell/entrada.h"
#include "shell/menu.h"

#include <QFile>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "harness.h"

using namespace tiri;
using tiri::testing::Harness;

namespace {

class Shell : public ::testing::Test {
protected:
    void SetUp() override { h.start(); }

    // The widget that takes a pointer event at p (window pixels).
    QWidget* under(QPoint p) const { return f.childAt(p); }
    // Whether the control under p is `w` or lies on it.
    bool takes(QWidget* w, QPoint p) const {
        QWidget* u = under(p);
        return u && (u == w || w->isAncestorOf(u));
    }
    // The middle of the panel area, where every panel lies.
    QPoint panelCentre() const { return h.centre(f.menu->picMenu); }
    // A point of the menu's backdrop that no icon or title covers.
    QPoint menuBackground() const { return h.at(f.menu->picMenu, QPoint(20, 560 / 15)); }

    Image& icon(int i) const { return *f.menu->imgMenu(i); }
    void toMenu() { h.fakes.clock.advance(3000); }
    void open(int index) {
        h.moveOver(&icon(index));
        h.click(&icon(index));
    }
    void back() { h.click(f.lblVoltar); }
    void questionMark() { h.click(f.lblQuestao); }

    // The picture file that every picture load writes.
    QString pictureFile() const { return h.dir.filePath("tmp.gif"); }
    QByteArray pictureFileBytes() const {
        QFile file(pictureFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::vector<PictureBox*> activityPanels() const {
        const auto& p = f.paineisAtividades();
        return {p.begin(), p.end()};
    }

    Harness h;
    FrmPrincipal& f = *h.frm;
};

}  // namespace

// ---------------------------------------------------------------- entry screen

TEST_F(Shell, EntryLabelsKeepTheirCaptionsFontsAndColoursAndFitThePicture) {
    Entrada& e = *f.entrada;
    const QColor kLabelText = vbColor(0x80000012u);  // the labels' default text colour
    struct Case {
        Label* label;
        double left, top;
        const char* caption;
        const char* font;
        int pixelSize;  // the points at 20 twips each, in pixels
        bool bold, italic, underline;
        QColor colour;
    } cases[] = {
        {e.Label1, 1920, 1320, "Tiribambo", "Monotype Corsiva", 48, true, true, false, QColor(0x00, 0x00, 0xFF)},
        {e.Label2, 3000, 2640, "\"Zimbaru\"", "Monotype Corsiva", 48, true, true, true, QColor(0xC0, 0x00, 0x00)},
        {e.Label3, 960, 4080, "Crianças de 1 a 4 anos", "Monotype Corsiva", 48, true, true, false,
         QColor(0xFF, 0x80, 0x80)},
        {e.Label4, 5760, 5880, nullptr, "Verdana", 11, false, false, false, kLabelText},
        {e.Label6, 180, 5520, "v1.0", "Verdana", 11, false, true, false, kLabelText},
    };
    for (const Case& c : cases) {
        Label& l = *c.label;
        SCOPED_TRACE(l.Caption().toStdString());
        EXPECT_EQ(l.parentWidget(), e.picEntrada);
        EXPECT_DOUBLE_EQ(l.Left(), c.left);
        EXPECT_DOUBLE_EQ(l.Top(), c.top);
        if (c.caption) EXPECT_EQ(l.Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(l.font().family(), c.font);
        EXPECT_EQ(l.font().pixelSize(), c.pixelSize);
        EXPECT_EQ(l.font().bold(), c.bold);
        EXPECT_EQ(l.font().italic(), c.italic);
        EXPECT_EQ(l.font().underline(), c.underline);
        EXPECT_EQ(l.foreColor(), c.colour);
        EXPECT_EQ(l.MousePointer(), vbDefault);
        EXPECT_TRUE(l.Visible());
        // Sized to its caption on one line, and wholly on the picture.
        EXPECT_GE(l.Width(), QFontMetrics(l.font()).horizontalAdvance(l.Caption()) * kTwipsPerPixel);
        EXPECT_LE(l.Left() + l.Width(), e.picEntrada->Width());
        EXPECT_LE(l.Top() + l.Height(), e.picEntrada->Height());
    }
    // The rights notice: one short line of small print.
    EXPECT_TRUE(e.Label4->Caption().startsWith("©"));
    EXPECT_FALSE(e.Label4->Caption().contains('\n'));
}

TEST_F(Shell, EveryPartOfTheEntryScreenLeavesItAtOnceAndForGood) {
    struct Case {
        const char* what;
        QWidget* (*target)(Entrada&);
        QPoint inside;  // pixels inside the target; (-1, -1) for its centre
    } cases[] = {
        {"the panel's margin", [](Entrada& e) -> QWidget* { return e.picEnter; }, {10, 10}},
        {"the picture", [](Entrada& e) -> QWidget* { return e.picEntrada; }, {8, 8}},
        {"Label1", [](Entrada& e) -> QWidget* { return e.Label1; }, {-1, -1}},
        {"Label2", [](Entrada& e) -> QWidget* { return e.Label2; }, {-1, -1}},
        {"Label3", [](Entrada& e) -> QWidget* { return e.Label3; }, {-1, -1}},
        {"Label4", [](Entrada& e) -> QWidget* { return e.Label4; }, {-1, -1}},
        {"Label6", [](Entrada& e) -> QWidget* { return e.Label6; }, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness g;
        g.start();
        QWidget* target = c.target(*g.frm->entrada);
        const QPoint p = c.inside.x() < 0 ? g.centre(target) : g.at(target, c.inside);
        ASSERT_EQ(g.frm->childAt(p), target);
        g.fakes.clock.advance(1000);
        QTest::mouseClick(g.window(), Qt::LeftButton, {}, p);
        EXPECT_FALSE(g.frm->entrada->picEnter->Visible());
        EXPECT_TRUE(g.frm->menu->picMenu->Visible());
        EXPECT_FALSE(g.frm->lblVoltar->Visible());
        EXPECT_EQ(g.frm->tmrGeral.Interval(), 0);
        // The tick never comes: an entry screen called back now stays.
        g.click(g.frm->lblQuestao);
        g.fakes.clock.advance(10000);
        EXPECT_TRUE(g.frm->entrada->picEnter->Visible());
    }
}

TEST_F(Shell, TheTickLeavesTheEntryScreenAfter3000msOnce) {
    h.fakes.clock.advance(2999);
    EXPECT_TRUE(f.entrada->picEnter->Visible());
    EXPECT_FALSE(f.menu->picMenu->Visible());
    h.fakes.clock.advance(1);
    EXPECT_FALSE(f.entrada->picEnter->Visible());
    EXPECT_TRUE(f.menu->picMenu->Visible());
    EXPECT_TRUE(takes(f.menu->picMenu, panelCentre()));
    EXPECT_FALSE(f.tmrGeral.running());
    // The greeting plays on: the tick plays and stops nothing.
    EXPECT_EQ(h.soundLog(), QStringList({"stop", "SOM/ENTRADA"}));
    EXPECT_EQ(h.playing(), "SOM/ENTRADA");

    questionMark();
    h.fakes.clock.advance(60000);
    EXPECT_TRUE(f.entrada->picEnter->Visible());
    EXPECT_TRUE(takes(f.entrada->picEnter, panelCentre()));
}

TEST_F(Shell, QuestionMarkWithinTheFirst3000msThenTheTickThenTheReturn) {
    h.fakes.clock.advance(1000);
    questionMark();
    EXPECT_TRUE(f.entrada->picEnter->Visible());
    EXPECT_TRUE(f.lblVoltar->Visible());
    h.fakes.clock.advance(1999);
    EXPECT_TRUE(f.entrada->picEnter->Visible());
    h.fakes.clock.advance(1);
    // The tick leaves the entry screen but not "Voltar ao Menu".
    EXPECT_FALSE(f.entrada->picEnter->Visible());
    EXPECT_TRUE(f.menu->picMenu->Visible());
    EXPECT_TRUE(f.lblVoltar->Visible());
    EXPECT_EQ(f.lblVoltar->Caption(), "Voltar ao Menu");

    ASSERT_EQ(h.playing(), "SOM/ENTRADA");
    h.clearSounds();
    back();
    EXPECT_EQ(h.soundLog(), QStringList({"stop"}));
    EXPECT_EQ(h.playing(), "");
    EXPECT_TRUE(takes(f.menu->picMenu, panelCentre()));
    EXPECT_FALSE(f.lblVoltar->Visible());
    EXPECT_FALSE(f.KeyPreview);
}

TEST_F(Shell, QuestionMarkOverTheMenuThenAClickBringsTheMenuBack) {
    toMenu();
    questionMark();
    EXPECT_TRUE(takes(f.entrada->picEnter, panelCentre()));
    EXPECT_TRUE(f.lblVoltar->Visible());
    EXPECT_TRUE(f.menu->picMenu->Visible());
    h.click(f.entrada->Label1);
    EXPECT_FALSE(f.entrada->picEnter->Visible());
    EXPECT_TRUE(takes(f.menu->picMenu, panelCentre()));
    EXPECT_FALSE(f.lblVoltar->Visible());
}

TEST_F(Shell, QuestionMarkDuringAnActivityCoversItAndAClickUncoversIt) {
    toMenu();
    open(2);
    ASSERT_TRUE(takes(f.peixe->picPeixe, panelCentre()));
    f.peixe->tmrPeixeMov.setEnabled(true);  // a fish game under way
    questionMark();
    EXPECT_TRUE(takes(f.entrada->picEnter, panelCentre()));
    EXPECT_TRUE(f.peixe->picPeixe->Visible());
    EXPECT_TRUE(f.peixe->tmrPeixeMov.running());
    EXPECT_TRUE(f.KeyPreview);

    h.click(f.entrada->picEntrada);
    EXPECT_FALSE(f.entrada->picEnter->Visible());
    EXPECT_TRUE(takes(f.peixe->picPeixe, panelCentre()));
    EXPECT_TRUE(f.lblVoltar->Visible());
    // The menu is shown behind the activity, where it stays covered.
    EXPECT_TRUE(f.menu->picMenu->Visible());
    EXPECT_TRUE(f.peixe->tmrPeixeMov.running());

    back();
    EXPECT_TRUE(takes(f.menu->picMenu, panelCentre()));
    EXPECT_FALSE(f.peixe->picPeixe->Visible());
}

TEST_F(Shell, TheReturnBringsTheMenuInFrontOfACalledBackEntryScreen) {
    toMenu();
    open(4);
    questionMark();
    back();
    EXPECT_TRUE(takes(f.menu->picMenu, panelCentre()));
    EXPECT_TRUE(f.entrada->picEnter->Visible());  // behind the menu
    EXPECT_FALSE(f.som->picSom->Visible());
    EXPECT_FALSE(f.lblVoltar->Visible());

    // The next "?" brings it forward again; a click on it leaves the menu.
    questionMark();
    EXPECT_TRUE(takes(f.entrada->picEnter, panelCentre()));
    h.click(f.entrada->picEnter);
    EXPECT_TRUE(takes(f.menu->picMenu, panelCentre()));
    EXPECT_FALSE(f.lblVoltar->Visible());
}

// ---------------------------------------------------------------- menu

TEST_F(Shell, TheMenuFirstShowsSixPlainIconsAtTheirPlaces) {
    struct Case {
        const char* tag;
        double left, top, width, height;
    } cases[] = {{"mosca", 960, 1800, 2250, 1950},  {"comosele", 4320, 1680, 2250, 1500},
                 {"peixe", 7920, 2040, 2250, 2325}, {"quem", 600, 4560, 2415, 2280},
                 {"somanimal", 4320, 4080, 2250, 2250}, {"contar", 7800, 5040, 2280, 1980}};
    // The plain pictures come with the design: no picture file yet.
    EXPECT_FALSE(QFile::exists(pictureFile()));
    toMenu();
    ASSERT_EQ(f.menu->imgMenu.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        const Case& c = cases[i];
        Image& ic = icon(i);
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(ic.parentWidget(), f.menu->picMenu);
        EXPECT_EQ(ic.Tag, c.tag);
        EXPECT_EQ(ic.PictureName(), "MENU/" + QString(c.tag).toUpper());
        EXPECT_EQ(ic.Picture().size() * int(kTwipsPerPixel), QSize(int(c.width), int(c.height)));
        EXPECT_FALSE(ic.Stretch());
        EXPECT_DOUBLE_EQ(ic.Left(), c.left);
        EXPECT_DOUBLE_EQ(ic.Top(), c.top);
        EXPECT_DOUBLE_EQ(ic.Width(), c.width);
        EXPECT_DOUBLE_EQ(ic.Height(), c.height);
        EXPECT_EQ(ic.MousePointer(), vbCustom);
        ASSERT_TRUE(ic.MouseIcon().has_value());
        EXPECT_EQ(ic.MouseIcon()->hotSpot(), f.pointers[DesignPointer::Clicavel].hotSpot());
        EXPECT_TRUE(takes(&ic, h.centre(&ic)));
    }
    EXPECT_FALSE(f.menu->imgTituloMenu->Picture().isNull());
    EXPECT_DOUBLE_EQ(f.menu->imgTituloMenu->Width(), 10110);
    EXPECT_DOUBLE_EQ(f.menu->imgTituloMenu->Height(), 1005);
    EXPECT_TRUE(takes(f.menu->imgTituloMenu, h.centre(f.menu->imgTituloMenu)));
    EXPECT_TRUE(takes(f.menu->picMenu, menuBackground()));
    EXPECT_EQ(under(menuBackground()), f.menu->picMenu);
}

TEST_F(Shell, MovingFromIcon2StraightOntoIcon4) {
    toMenu();
    h.moveOver(&icon(2));
    EXPECT_EQ(icon(2).PictureName(), "MENU/PEIXES");
    EXPECT_EQ(icon(2).Tag, "peixeSS");
    EXPECT_EQ(pictureFileBytes(), f.catalogue.bytes("PEIXES", "MENU"));

    h.moveOver(&icon(4));
    EXPECT_EQ(icon(4).PictureName(), "MENU/SOMANIMALS");
    EXPECT_EQ(icon(4).Tag, "somanimalSS");
    EXPECT_EQ(icon(2).PictureName(), "MENU/PEIXE");
    EXPECT_EQ(icon(2).Tag, "peixe");
    // The new icon lights first, then the old one goes back to plain.
    EXPECT_EQ(pictureFileBytes(), f.catalogue.bytes("PEIXE", "MENU"));
    for (int i : {0, 1, 3, 5}) EXPECT_FALSE(icon(i).Tag.contains("SS")) << i;
}

TEST_F(Shell, MovesThatKeepTheHighlightLoadNoPicture) {
    toMenu();
    h.moveOver(&icon(0));
    ASSERT_EQ(icon(0).PictureName(), "MENU/MOSCAS");
    ASSERT_TRUE(QFile::remove(pictureFile()));

    // Within the lit icon, and over the title picture, which takes the moves
    // without handling them.
    for (QPoint p : {QPoint(3, 3), QPoint(40, 30), QPoint(100, 80), QPoint(140, 120)}) h.move(h.at(&icon(0), p));
    ASSERT_EQ(under(h.centre(f.menu->imgTituloMenu)), f.menu->imgTituloMenu);
    h.moveOver(f.menu->imgTituloMenu);
    h.move(h.at(f.menu->imgTituloMenu, QPoint(5, 5)));
    EXPECT_FALSE(QFile::exists(pictureFile()));
    EXPECT_EQ(icon(0).PictureName(), "MENU/MOSCAS");
    EXPECT_EQ(icon(0).Tag, "moscaSS");

    // The backdrop puts it back to plain, once.
    h.move(menuBackground());
    EXPECT_EQ(icon(0).PictureName(), "MENU/MOSCA");
    EXPECT_EQ(icon(0).Tag, "mosca");
    EXPECT_EQ(pictureFileBytes(), f.catalogue.bytes("MOSCA", "MENU"));
    ASSERT_TRUE(QFile::remove(pictureFile()));
    h.move(menuBackground() + QPoint(5, 3));
    h.move(menuBackground() + QPoint(2, 9));
    EXPECT_FALSE(QFile::exists(pictureFile()));
}

TEST_F(Shell, IconsClickedInsideTheFlyGamesStartingSoundOpenNothingMore) {
    // The entry screen called back and left behind the menu by the return.
    toMenu();
    open(4);
    questionMark();
    back();
    // The fly game's start sounds before its panel shows: with the menu
    // hidden, the entry screen is what lies in the panel area then.  A click
    // on it in that sound's yield brings the menu back, and a click on the
    // syllables' icon would open a second activity under the flies.
    h.fakes.events.post([&] {
        h.click(f.entrada->picEnter);
        h.fakes.events.post([&] { h.click(&icon(1)); });
    });
    open(0);
    EXPECT_TRUE(f.moscas->picMosca->Visible());
    EXPECT_TRUE(takes(f.moscas->picMosca, panelCentre()));
    EXPECT_FALSE(f.comosele->picComosele->Visible());
    for (PictureBox* p : activityPanels())
        if (p != f.moscas->picMosca) EXPECT_FALSE(p->Visible());
    EXPECT_TRUE(f.lblVoltar->Visible());
    // The menu still opens an activity afterwards.
    back();
    open(1);
    EXPECT_TRUE(f.comosele->picComosele->Visible());
    EXPECT_FALSE(f.moscas->picMosca->Visible());
}

TEST_F(Shell, AClickOnIcon5WhileASoundPlays) {
    toMenu();
    ASSERT_EQ(h.playing(), "SOM/ENTRADA");
    h.moveOver(&icon(5));
    h.clearSounds();
    h.click(&icon(5));
    // The menu's stop, then the counting game's own sound.
    EXPECT_EQ(h.soundLog(), QStringList({"stop", "stop", "SOM/FAZENDA"}));
    EXPECT_EQ(h.playing(), "SOM/FAZENDA");
    EXPECT_FALSE(f.menu->picMenu->Visible());
    EXPECT_TRUE(takes(f.contar->picContar, panelCentre()));
    EXPECT_TRUE(f.contar->lblAjudaContar->Visible());
    EXPECT_TRUE(f.lblVoltar->Visible());
    EXPECT_EQ(f.lblVoltar->Caption(), "Voltar ao Menu");

    // Back at the menu the icon is still lit, until the pointer moves elsewhere.
    back();
    EXPECT_EQ(icon(5).PictureName(), "MENU/CONTARS");
    EXPECT_EQ(icon(5).Tag, "contarSS");
    h.move(menuBackground());
    EXPECT_EQ(icon(5).PictureName(), "MENU/CONTAR");
    EXPECT_EQ(icon(5).Tag, "contar");
}

TEST_F(Shell, EachStartProcedureRunsWhereItsOpeningPutsIt) {
    // Seen from inside the start procedures' sounds, which let pending
    // events run: the flies start with neither the menu nor their panel
    // shown, the cows with their panel already in front.
    struct Case {
        int index;
        PictureBox* (*panel)(FrmPrincipal&);
        bool panelShown;
    } cases[] = {{0, [](FrmPrincipal& f) { return f.moscas->picMosca; }, false},
                 {5, [](FrmPrincipal& f) { return f.contar->picContar; }, true}};
    toMenu();
    // An entry screen left shown behind the menu, which the panel must cover.
    questionMark();
    back();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        PictureBox* panel = c.panel(f);
        struct Seen {
            bool menu, panel, panelInFront, voltar;
        };
        std::vector<Seen> seen;
        h.fakes.events.onEveryCall = [&] {
            seen.push_back({f.menu->picMenu->Visible(), panel->Visible(), takes(panel, panelCentre()),
                            f.lblVoltar->Visible()});
        };
        open(c.index);
        h.fakes.events.onEveryCall = nullptr;
        ASSERT_FALSE(seen.empty());
        for (const Seen& s : seen) {
            EXPECT_FALSE(s.menu);
            EXPECT_EQ(s.panel, c.panelShown);
            EXPECT_EQ(s.panelInFront, c.panelShown);
            EXPECT_FALSE(s.voltar);
        }
        EXPECT_TRUE(takes(panel, panelCentre()));
        back();
    }
}

TEST_F(Shell, TheLitIconAfterTheReturnGoesBackWhenAnotherIconIsReached) {
    toMenu();
    open(1);
    back();
    EXPECT_EQ(icon(1).Tag, "comoseleSS");
    h.moveOver(&icon(2));
    EXPECT_EQ(icon(1).PictureName(), "MENU/COMOSELE");
    EXPECT_EQ(icon(2).PictureName(), "MENU/PEIXES");
}

TEST_F(Shell, EachIconOpensItsActivityAndTheReturnClosesIt) {
    struct Case {
        int index;
        PictureBox* (*panel)(FrmPrincipal&);
        Label* (*balloon)(FrmPrincipal&);  // the balloon this shell shows or owns; nullptr: none
        bool keys;                          // key preview after the opening
    } cases[] = {
        {0, [](FrmPrincipal& f) { return f.moscas->picMosca; }, nullptr, false},
        {1, [](FrmPrincipal& f) { return f.comosele->picComosele; }, nullptr, true},
        {2, [](FrmPrincipal& f) { return f.peixe->picPeixe; }, [](FrmPrincipal& f) { return f.peixe->lblAjudaPeixe; },
         true},
        {3, [](FrmPrincipal& f) { return f.quem->picQuem; }, [](FrmPrincipal& f) { return f.quem->lblAjudaQuem; },
         false},
        {4, [](FrmPrincipal& f) { return f.som->picSom; }, [](FrmPrincipal& f) { return f.som->lblAjudaSom; }, false},
        {5, [](FrmPrincipal& f) { return f.contar->picContar; },
         [](FrmPrincipal& f) { return f.contar->lblAjudaContar; }, false},
    };
    toMenu();
    // "?" and a return first: the keys are off, so that an opening that turns
    // them on shows, and the entry screen stays shown behind the menu, so
    // that every panel must come in front of it.
    questionMark();
    back();
    ASSERT_FALSE(f.KeyPreview);
    ASSERT_TRUE(f.entrada->picEnter->Visible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        PictureBox* panel = c.panel(f);
        Label* balloon = c.balloon ? c.balloon(f) : nullptr;
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(visit);
            // What the child did on the last visit, which the next one redoes.
            if (balloon) balloon->setVisible(false);
            open(c.index);
            EXPECT_FALSE(f.menu->picMenu->Visible());
            EXPECT_TRUE(takes(panel, panelCentre()));
            for (PictureBox* p : activityPanels()) EXPECT_EQ(p->Visible(), p == panel);
            EXPECT_TRUE(f.lblVoltar->Visible());
            if (balloon) EXPECT_TRUE(balloon->Visible());
            EXPECT_EQ(f.KeyPreview, c.keys);
            EXPECT_EQ(f.tmrAjuda.Interval(), 0);
            EXPECT_TRUE(f.entrada->picEnter->Visible());

            back();
            EXPECT_TRUE(takes(f.menu->picMenu, panelCentre()));
            for (PictureBox* p : activityPanels()) EXPECT_FALSE(p->Visible());
            EXPECT_FALSE(f.lblVoltar->Visible());
            EXPECT_FALSE(f.KeyPreview);
            // The return leaves the balloon as it was on the hidden panel.
            if (balloon) EXPECT_TRUE(balloon->Visible());
        }
    }
}

TEST_F(Shell, AnIndexOutsideTheIconsOnlyStopsTheSound) {
    toMenu();
    h.clearSounds();
    f.menu->imgMenu_Click(6);
    EXPECT_EQ(h.soundLog(), QStringList({"stop"}));
    EXPECT_TRUE(f.menu->picMenu->Visible());
    EXPECT_FALSE(f.lblVoltar->Visible());
}

TEST_F(Shell, OpeningTheFishGameReadiesItAgainEveryTime) {
    toMenu();
    open(2);
    // A game under way, sped up by its catch.
    f.peixe->blnPeixeIniciado = true;
    f.peixe->lblAjudaPeixe->setVisible(false);
    f.peixe->tmrPeixe.setInterval(1500);
    f.peixe->tmrPeixeMov.setInterval(200);
    f.peixe->tmrPeixe.setEnabled(true);
    f.peixe->tmrPeixeMov.setEnabled(true);
    back();
    EXPECT_FALSE(f.peixe->blnPeixeIniciado);
    EXPECT_FALSE(f.peixe->tmrPeixe.Enabled());
    EXPECT_FALSE(f.peixe->tmrPeixeMov.Enabled());
    EXPECT_EQ(f.peixe->tmrPeixe.Interval(), 1500);  // left until the next opening

    f.peixe->blnPeixeIniciado = true;
    open(2);
    EXPECT_FALSE(f.peixe->blnPeixeIniciado);
    EXPECT_EQ(f.peixe->tmrPeixeMov.Interval(), 450);
    EXPECT_EQ(f.peixe->tmrPeixe.Interval(), 3000);
    // The timers wait for the game's start.
    EXPECT_FALSE(f.peixe->tmrPeixe.running());
    EXPECT_FALSE(f.peixe->tmrPeixeMov.running());
    EXPECT_TRUE(f.peixe->lblAjudaPeixe->Visible());
    EXPECT_TRUE(f.KeyPreview);
}

// ---------------------------------------------------------------- return

TEST_F(Shell, TheReturnUnloadsTheFliesOnlyWhileTheFlyPanelIsShown) {
    struct Case {
        const char* what;
        bool flyPanelShown;
        bool entryCalledBack;
    } cases[] = {{"during a fly game", true, false},
                 {"with the entry screen called back over the flies", true, true},
                 {"from another activity", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness g;
        g.start();
        FrmPrincipal& w = *g.frm;
        Moscas& m = *w.moscas;
        g.fakes.clock.advance(3000);
        const int index = c.flyPanelShown ? 0 : 4;
        Image& ic = *w.menu->imgMenu(index);
        g.moveOver(&ic);
        g.click(&ic);
        if (c.flyPanelShown) {
            for (int i = 1; i <= 20; ++i) ASSERT_TRUE(m.imgMosca.exists(i)) << i;
        } else {
            // Flies loaded behind a hidden fly panel (the game never leaves
            // any there) are not the return's to take.
            for (int i = 1; i <= 20; ++i) m.imgMosca.add(i, new Image(m.picMosca));
        }
        m.tmrMosca.setEnabled(true);
        m.tmrMoscaSom.setEnabled(true);
        const bool flyZero = m.imgMosca.exists(0);
        if (c.entryCalledBack) g.click(w.lblQuestao);

        g.click(w.lblVoltar);
        for (int i = 1; i <= 20; ++i) EXPECT_EQ(m.imgMosca.exists(i), !c.flyPanelShown) << i;
        EXPECT_EQ(m.imgMosca.exists(0), flyZero);
        EXPECT_FALSE(m.picMosca->Visible());
        EXPECT_FALSE(m.tmrMosca.Enabled());
        EXPECT_FALSE(m.tmrMoscaSom.Enabled());
        EXPECT_EQ(m.tmrMosca.Interval(), 300);
        EXPECT_EQ(m.tmrMoscaSom.Interval(), 7500);
        EXPECT_EQ(w.entrada->picEnter->Visible(), c.entryCalledBack);
        EXPECT_TRUE(w.menu->picMenu->Visible());
        EXPECT_FALSE(w.KeyPreview);
    }
}

TEST_F(Shell, TheReturnSilencesAndLeavesTheEntryAndHelpTimersAlone) {
    toMenu();
    f.tmrAjuda.setInterval(5000);
    open(5);
    ASSERT_EQ(h.playing(), "SOM/FAZENDA");
    h.fakes.clock.advance(2000);
    h.clearSounds();
    back();
    EXPECT_EQ(h.soundLog(), QStringList({"stop"}));
    EXPECT_EQ(h.playing(), "");
    EXPECT_EQ(f.tmrGeral.Interval(), 0);
    EXPECT_TRUE(f.tmrAjuda.running());
    // The help timer's count runs on from its arming.
    f.contar->lblAjudaContar->setVisible(true);
    h.fakes.clock.advance(2999);
    EXPECT_TRUE(f.contar->lblAjudaContar->Visible());
    h.fakes.clock.advance(1);
    EXPECT_FALSE(f.contar->lblAjudaContar->Visible());
}

// ---------------------------------------------------------------- help balloons

TEST_F(Shell, TheBalloonsKeepTheirDesign) {
    struct Case {
        Label* label;
        PictureBox* panel;
        double left, top, width, height;
        const char* caption;
        QColor text, back;
    } cases[] = {
        {f.moscas->lblAjudaMosca, f.moscas->picMosca, 5880, 1000, 4740, 270, "Utilize o mouse para capturar as moscas.",
         QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF)},
        {f.peixe->lblAjudaPeixe, f.peixe->picPeixe, 4800, 990, 4815, 465,
         "Capture o máximo de peixe que conseguir. Utilize as setas ou o mouse sobre o aquário.",
         QColor(0x40, 0x00, 0x00), QColor(0xFF, 0xFF, 0xC0)},
        {f.quem->lblAjudaQuem, f.quem->picQuem, 7080, 780, 3630, 450,
         "Vire as peças do quebra cabeça e adivinhe o animal.", QColor(0x00, 0x00, 0x40), QColor(0x80, 0xFF, 0xFF)},
        {f.som->lblAjudaSom, f.som->picSom, 4320, 1230, 5070, 270, "Escolha um bichinho e clique nele.",
         QColor(0x00, 0x00, 0xC0), QColor(0xFF, 0x00, 0x00)},
        {f.contar->lblAjudaContar, f.contar->picContar, 120, 1065, 3855, 460,
         "Ajude a vovô arrastando as vacas para dentro do cercado.", QColor(0x00, 0x00, 0x80),
         QColor(0xFF, 0xC0, 0xFF)},
    };
    for (const Case& c : cases) {
        Label& l = *c.label;
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(l.parentWidget(), c.panel);
        EXPECT_DOUBLE_EQ(l.Left(), c.left);
        EXPECT_DOUBLE_EQ(l.Top(), c.top);
        EXPECT_DOUBLE_EQ(l.Width(), c.width);
        EXPECT_DOUBLE_EQ(l.Height(), c.height);
        EXPECT_EQ(l.Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(l.font().family(), "Verdana");
        EXPECT_EQ(l.font().pixelSize(), 11);
        EXPECT_TRUE(l.font().bold());
        EXPECT_EQ(l.foreColor(), c.text);
        EXPECT_FALSE(l.Visible());
        // Drawn on its own opaque colour inside a black border, and the whole
        // advice fits the box once wrapped.
        const QImage drawn = l.grab().toImage();
        EXPECT_EQ(QColor(drawn.pixel(0, 0)), QColor(Qt::black));
        EXPECT_EQ(QColor(drawn.pixel(2, drawn.height() - 2)), c.back);
        const QRect inside = l.rect().adjusted(1, 1, -1, -1);
        const QRect text = QFontMetrics(l.font()).boundingRect(inside, Qt::TextWordWrap | Qt::AlignHCenter, l.Caption());
        EXPECT_LE(text.height(), inside.height());
        EXPECT_LE(text.width(), inside.width());
    }
}

TEST_F(Shell, TheHelpTimerIsIdleUntilArmed) {
    toMenu();
    open(4);
    ASSERT_TRUE(f.som->lblAjudaSom->Visible());
    h.fakes.clock.advance(60000);
    EXPECT_TRUE(f.som->lblAjudaSom->Visible());
    EXPECT_FALSE(f.tmrAjuda.running());
}

TEST_F(Shell, OnceArmedEveryTickHidesTheFourBalloonsButNeverTheQuizs) {
    toMenu();
    f.tmrAjuda.setInterval(5000);  // what a title picture does
    Label* served[] = {f.som->lblAjudaSom, f.moscas->lblAjudaMosca, f.peixe->lblAjudaPeixe, f.contar->lblAjudaContar};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (Label* l : served) l->setVisible(true);
        f.quem->lblAjudaQuem->setVisible(true);
        h.fakes.clock.advance(4999);
        for (Label* l : served) EXPECT_TRUE(l->Visible());
        h.fakes.clock.advance(1);
        for (Label* l : served) EXPECT_FALSE(l->Visible());
        EXPECT_TRUE(f.quem->lblAjudaQuem->Visible());
    }
}

TEST_F(Shell, TheNextTickHidesABalloonThatAnOpeningHasJustShown) {
    struct Case {
        int index;
        Label* (*balloon)(FrmPrincipal&);
        bool hidden;
    } cases[] = {
        {2, [](FrmPrincipal& f) { return f.peixe->lblAjudaPeixe; }, true},
        {3, [](FrmPrincipal& f) { return f.quem->lblAjudaQuem; }, false},
        {4, [](FrmPrincipal& f) { return f.som->lblAjudaSom; }, true},
        {5, [](FrmPrincipal& f) { return f.contar->lblAjudaContar; }, true},
    };
    toMenu();
    f.tmrAjuda.setInterval(5000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        h.fakes.clock.advance(4000);
        open(c.index);
        Label* balloon = c.balloon(f);
        ASSERT_TRUE(balloon->Visible());
        h.fakes.clock.advance(999);
        EXPECT_TRUE(balloon->Visible());
        h.fakes.clock.advance(1);  // the tick, with nothing done in the game
        EXPECT_EQ(balloon->Visible(), !c.hidden);
        back();
    }
}

// ---------------------------------------------------------------- pointer warp

TEST_F(Shell, TheWarpNamesThePanelPointInUnitsOfTheWholeScreen) {
    // 1024 x 768: the background lies at 1805, 1205 and the panel point
    // (840, 4800) is the screen point 3545, 6655 twips.
    ASSERT_DOUBLE_EQ(f.picFundo->Left(), 1805);
    ASSERT_DOUBLE_EQ(f.picFundo->Top(), 1205);
    f.MovePonteiro(840, 4800);
    ASSERT_EQ(h.fakes.pointer.moves.size(), 1u);
    const auto& m = h.fakes.pointer.moves.back();
    EXPECT_EQ(m.flags, 0x8001u);
    EXPECT_EQ(m.dx, 15125);  // from 15125.10
    EXPECT_EQ(m.dy, 37859);  // from 37858.98
}

TEST(PointerWarp, UnitsAreTakenToTheNearestWholeNumberAndHalfwayToEven) {
    struct Case {
        double fundoLeft, x;
        int dx;
    } cases[] = {
        // A screen 131070 twips wide: one twip is half a unit.
        {-900, 1, 0},  // 0.5 goes down to the even 0
        {-900, 3, 2},  // 1.5 goes up to the even 2
        {-900, 5, 2},  // 2.5 goes down to 2
        {-900, 4, 2},
        {-900, 0, 0},
    };
    for (const Case& c : cases) {
        const QPoint d = FrmPrincipal::unidadesPonteiro(QPointF(c.fundoLeft, -650), QSizeF(131070, 131070), c.x, 0);
        EXPECT_EQ(d.x(), c.dx) << "x " << c.x;
        EXPECT_EQ(d.y(), 0);
    }
    // Beyond the screen the units are not limited.
    EXPECT_EQ(FrmPrincipal::unidadesPonteiro(QPointF(0, 0), QSizeF(15360, 11520), 15360, 0).x(), 65535 + 3840);
}
