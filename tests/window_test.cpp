// The main window: its design, the start-up, the close and the maker's link.

#include "shell/entrada.h"
#include "shell/frm_principal.h"
#include "shell/menu.h"

#include "activities/comosele.h"
#include "activities/contar.h"
#include "activities/moscas.h"
#include "activities/peixe.h"
#include "activities/quem.h"
#include "activities/som.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "harness.h"
#include "support.h"

using namespace tiri;

namespace {
// The window on the fakes, with the small test catalogue.
struct Harness : tiri::testing::Harness {
    // The resources are fixed to the fixtures, so a test here picks only the screen; one that
    // needs the game's own pictures names tiri::testing::Harness in full.
    explicit Harness(QSize screen = {1024, 768}) : tiri::testing::Harness(screen, QStringLiteral(":/fixtures/res")) {}
};
}  // namespace

// The expected places are in twips, fifteen to a pixel: centre the 11550 x 8010 box on the screen,
// then take 100 off the left and 550 off the top. For 1024 x 768 that is (15360 - 11550) / 2 - 100
// = 1805 and (11520 - 8010) / 2 - 550 = 1205. At 800 x 600 the top comes to 495 - 550 = -55, so
// the box starts above the screen's edge.
TEST(Placement, TheBackgroundIsCentredThenMovedLeftAndUp) {
    struct Case {
        QSize screen;
        QPointF place;
    } cases[] = {{{1024, 768}, {1805, 1205}}, {{800, 600}, {125, -55}}, {{1280, 1024}, {3725, 3125}}};
    for (const Case& c : cases) {
        Harness h(c.screen);
        h.frm->Form_Load();
        EXPECT_DOUBLE_EQ(h.frm->picFundo->Left(), c.place.x()) << c.screen.width();
        EXPECT_DOUBLE_EQ(h.frm->picFundo->Top(), c.place.y()) << c.screen.width();
        EXPECT_DOUBLE_EQ(h.frm->picFundo->Width(), 11550);
        EXPECT_DOUBLE_EQ(h.frm->picFundo->Height(), 8010);
    }
}

TEST(Design, TheWindowIsBorderlessWithItsCaption) {
    Harness h;
    EXPECT_EQ(h.frm->windowTitle(), "Tiribambo - Zimbaru");
    EXPECT_TRUE(h.frm->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(h.frm->KeyPreview);
}

// The panels lie on top of one another, so one left visible would cover others or be covered. They
// end at 390 + 10790 = 11180 across and 350 + 7300 = 7650 down, which leaves a margin of the
// background for the strip labels.
TEST(Design, EightPanelsShareOnePlaceAndSizeAndStartHidden) {
    Harness h;
    FrmPrincipal& f = *h.frm;
    const std::pair<const char*, PictureBox*> panels[] = {
        {"picEnter", f.entrada->picEnter}, {"picMenu", f.menu->picMenu},       {"picMosca", f.moscas->picMosca},
        {"picComosele", f.comosele->picComosele}, {"picPeixe", f.peixe->picPeixe}, {"picQuem", f.quem->picQuem},
        {"picSom", f.som->picSom},         {"picContar", f.contar->picContar}};
    for (const auto& [name, p] : panels) {
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->parentWidget(), f.picFundo) << name;
        EXPECT_DOUBLE_EQ(p->Left(), 390) << name;
        EXPECT_DOUBLE_EQ(p->Top(), 350) << name;
        EXPECT_DOUBLE_EQ(p->Width(), 10790) << name;
        EXPECT_DOUBLE_EQ(p->Height(), 7300) << name;
        EXPECT_FALSE(p->Visible()) << name;
    }
}

// The labels start clear of the panels, which end at 11180 across and 7650 down: lblVoltar starts
// below them at 7660, while lblQuestao starts higher, at 7630, but to their right at 11265. Only
// lblVoltar starts hidden.
TEST(Design, TheStripLabels) {
    Harness h;
    FrmPrincipal& f = *h.frm;
    struct Case {
        Label* label;
        double left, top;
        const char* caption;
        QColor colour;
        const char* tooltip;
        bool visible;
        int pointer;
    } cases[] = {
        {f.lblVoltar, 9360, 7660, "Voltar ao Menu", QColor(0xE0, 0xE0, 0xE0), "", false, vbCustom},
        {f.lblQuestao, 11265, 7630, "?", QColor(0xFF, 0xFF, 0xC0), " Informações Sobre o Programa...", true, vbCustom},
        {f.Label5, 480, 7695, "Desenvolvido por", QColor(0xFF, 0xFF, 0xFF), "", true, vbDefault},
        {f.lblVelutra, 2480, 7695, "Velutra Tecnologia", QColor(0xFF, 0xFF, 0x00), "", true, vbCustom},
        {f.lblFechar, 11250, 0, "X", QColor(0xFF, 0xFF, 0xFF), " Fechar o Programa...", true, vbCustom},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.label->parentWidget(), f.picFundo) << c.caption;
        EXPECT_DOUBLE_EQ(c.label->Left(), c.left) << c.caption;
        EXPECT_DOUBLE_EQ(c.label->Top(), c.top) << c.caption;
        EXPECT_EQ(c.label->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.label->foreColor(), c.colour) << c.caption;
        EXPECT_EQ(c.label->toolTip(), QString::fromUtf8(c.tooltip)) << c.caption;
        EXPECT_EQ(c.label->Visible(), c.visible) << c.caption;
        EXPECT_EQ(c.label->MousePointer(), c.pointer) << c.caption;
    }
    EXPECT_TRUE(f.lblVelutra->font().underline());
    EXPECT_TRUE(f.lblVoltar->font().bold());
    // The question mark's pointer is its own picture, the others' the clickable hand.
    const std::pair<Label*, DesignPointer> custom[] = {{f.lblQuestao, DesignPointer::Interrogacao},
                                                       {f.lblFechar, DesignPointer::Clicavel},
                                                       {f.lblVoltar, DesignPointer::Clicavel},
                                                       {f.lblVelutra, DesignPointer::Clicavel}};
    // A pointer of vbCustom does not say which picture is used, so the icon is compared as well.
    // Both pictures make bitmap cursors, which the shape cannot tell apart; the hotspot can, being
    // 5, 0 for the hand and 16, 16 for the question mark.
    for (const auto& [label, p] : custom) {
        ASSERT_TRUE(label->MouseIcon().has_value());
        EXPECT_EQ(label->MouseIcon()->shape(), f.pointers[p].shape());
        EXPECT_EQ(label->MouseIcon()->hotSpot(), f.pointers[p].hotSpot());
    }
}

TEST(Pointers, EachDesignPointerIsItsPictureWithTheHotspotOnWhatItPointsWith) {
    struct Case {
        DesignPointer p;
        QPoint hot;
    } cases[] = {{DesignPointer::Clicavel, {5, 0}},  {DesignPointer::Interrogacao, {16, 16}},
                 {DesignPointer::Som, {16, 16}},     {DesignPointer::Mosca, {16, 16}},
                 {DesignPointer::Vaca, {16, 16}},    {DesignPointer::Capa, {16, 15}},
                 {DesignPointer::Certo, {9, 8}},     {DesignPointer::Errado, {15, 15}}};
    Pointers pointers;
    for (const Case& c : cases) {
        SCOPED_TRACE(Pointers::file(c.p).toStdString());
        const QCursor& cursor = pointers[c.p];
        // The real cursor carries its own picture, read from the design's file.
        ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), c.hot);
        // The file is loaded a second time on its own, so the comparison below ties the cursor to
        // its own file and not just to some bitmap.
        const QImage file = loadPicture(QStringLiteral(":/design/") + Pointers::file(c.p));
        ASSERT_FALSE(file.isNull());
        // QImage compares unequal when the formats differ, so both sides are brought to one format
        // first.
        EXPECT_EQ(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  file.convertToFormat(QImage::Format_ARGB32));
        // The hotspot lies within the drawing (a fingertip, a centre), not
        // out in the transparent surround.
        QRect drawing;
        // The rectangle starts empty and grows to take in each pixel with an alpha over 128, so
        // faint edges do not widen it.
        for (int y = 0; y < file.height(); ++y)
            for (int x = 0; x < file.width(); ++x)
                if (qAlpha(file.pixel(x, y)) > 128) drawing |= QRect(x, y, 1, 1);
        EXPECT_TRUE(drawing.contains(c.hot)) << drawing.x() << "," << drawing.y() << " " << drawing.width() << "x"
                                             << drawing.height();
    }
}

TEST(Fonts, EachDesignFontIsDrawnWithTheFreeFamilyThatStandsForIt) {
    struct Case {
        const char* design;
        const char* drawn;
    } cases[] = {{"Comic Sans MS", "Comic Neue"},    {"Verdana", "DejaVu Sans"},
                 {"MS Sans Serif", "DejaVu Sans"},   {"Arial", "Liberation Sans"},
                 {"Monotype Corsiva", "Z003"}};
    for (const Case& c : cases) {
        // QFontInfo reports the font really picked, where QFont would only repeat the family asked
        // for, so the result depends on the installed fonts. A family given as "Name [Foundry]" is
        // cut to "Name"; one without a bracket stays whole.
        const QFontInfo used(makeFont({QString::fromLatin1(c.design), 12, true}));
        // The family as fontconfig names it, without its foundry.
        EXPECT_EQ(used.family().section(QStringLiteral(" ["), 0, 0), QString::fromLatin1(c.drawn)) << c.design;
    }
}

TEST(StartUp, ShowsTheEntryScreenStartsTheTimerAndGreetsUnderTheHourglass) {
    Harness h;
    FrmPrincipal& f = *h.frm;
    std::vector<int> pointerDuringYields;
    // The greeting comes last but for the pointer: by its yields the entry
    // screen is up, the menu hidden and the timer running, and the sound
    // playing was stopped first.
    h.fakes.events.onEveryCall = [&] {
        // The hook runs inside Form_Load, at each of its yields, so these checks see a state that
        // is partly gone once it returns. The pointers are collected and compared afterwards,
        // which also proves that the hook ran.
        pointerDuringYields.push_back(screenPointer());
        EXPECT_TRUE(f.entrada->picEnter->Visible());
        EXPECT_FALSE(f.menu->picMenu->Visible());
        EXPECT_EQ(f.tmrGeral.Interval(), 3000);
        EXPECT_DOUBLE_EQ(f.picFundo->Left(), 1805);
        EXPECT_EQ(h.fakes.wave.events.front().kind, RecordingWaveOutput::Event::Stop);
    };
    f.Form_Load();
    EXPECT_TRUE(f.entrada->picEnter->Visible());
    EXPECT_FALSE(f.menu->picMenu->Visible());
    EXPECT_EQ(f.tmrGeral.Interval(), 3000);
    EXPECT_TRUE(f.tmrGeral.running());
    EXPECT_FALSE(f.lblVoltar->Visible());
    EXPECT_TRUE(f.KeyPreview);
    ASSERT_EQ(h.fakes.wave.events.size(), 2u);
    EXPECT_EQ(h.fakes.wave.events[0].kind, RecordingWaveOutput::Event::Stop);
    EXPECT_EQ(h.fakes.wave.events[1].bytes, f.catalogue.bytes("ENTRADA", "SOM"));
    // Two empty arrays would pass the comparison above, so the greeting must also have content.
    EXPECT_FALSE(h.fakes.wave.events[1].bytes.isEmpty());
    EXPECT_EQ(pointerDuringYields, (std::vector<int>{vbHourglass, vbHourglass}));
    EXPECT_EQ(screenPointer(), vbDefault);
    // A leftover override cursor would hide every control's own pointer from then on, so none may
    // remain.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The timer is armed for the entry screen: nothing else runs.
    EXPECT_EQ(h.fakes.clock.runningTimers(), 1);
    EXPECT_EQ(f.tmrAjuda.Interval(), 0);
}

TEST(StartUp, WithoutAWaveDeviceTheStartIsSilentAndOtherwiseTheSame) {
    Harness h;
    h.fakes.wave.devices = 0;
    h.frm->Form_Load();
    ASSERT_EQ(h.fakes.wave.events.size(), 1u);  // only the stop
    EXPECT_TRUE(h.frm->entrada->picEnter->Visible());
    EXPECT_TRUE(h.frm->tmrGeral.running());
    EXPECT_EQ(screenPointer(), vbDefault);
}

TEST(StartUp, TheFirstFrameDecodesTheEntryScreenAndEachHiddenPanelWaitsUntilItFirstShows) {
    tiri::testing::Harness h;  // the game's own pictures
    FrmPrincipal& f = *h.frm;
    // The pictures decoded inside a panel, by name.
    const auto decodedIn = [](PictureBox* panel) {
        // An empty list means that nothing in the panel has been decoded. findChildren also goes
        // down into nested widgets, so an image inside an inner box counts too.
        QStringList out;
        if (panel->pictureDecoded()) out << QStringLiteral("backdrop");
        for (const Image* i : panel->findChildren<Image*>())
            if (i->pictureDecoded()) out << (i->PictureName().isEmpty() ? QStringLiteral("?") : i->PictureName());
        for (const PictureBox* b : panel->findChildren<PictureBox*>())
            if (b->pictureDecoded()) out << QStringLiteral("box");
        return out;
    };
    const std::pair<const char*, PictureBox*> activities[] = {
        {"picMosca", f.moscas->picMosca}, {"picComosele", f.comosele->picComosele}, {"picPeixe", f.peixe->picPeixe},
        {"picQuem", f.quem->picQuem},     {"picSom", f.som->picSom},                {"picContar", f.contar->picContar}};

    h.start();
    f.repaint();
    EXPECT_TRUE(f.entrada->picEntrada->pictureDecoded()) << "the first frame shows the entry screen";
    EXPECT_EQ(decodedIn(f.menu->picMenu), QStringList()) << "picMenu";
    for (const auto& [name, panel] : activities) EXPECT_EQ(decodedIn(panel), QStringList()) << name;

    // The entry screen gives way to the menu: its first paint decodes what it shows.
    h.fakes.clock.advance(3000);
    // One interval of tmrGeral, 3000 ms, has passed on the fake clock, and that swaps the two
    // screens.
    ASSERT_TRUE(f.menu->picMenu->Visible());
    f.repaint();
    EXPECT_TRUE(f.menu->picMenu->pictureDecoded());
    EXPECT_TRUE(f.menu->imgTituloMenu->pictureDecoded());
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(f.menu->imgMenu(i)->pictureDecoded()) << i;
        // Picture sizes are in pixels and control sizes in twips, so a picture 100 pixels wide
        // must sit in a control 1500 wide.
        EXPECT_EQ(f.menu->imgMenu(i)->Picture().size() * int(kTwipsPerPixel),
                  QSize(int(f.menu->imgMenu(i)->Width()), int(f.menu->imgMenu(i)->Height())))
            << "sized from the picture before it was decoded: " << i;
    }
    // Painting the menu must not have decoded the activities along with it, so they are checked
    // again.
    for (const auto& [name, panel] : activities) EXPECT_EQ(decodedIn(panel), QStringList()) << name;
}

TEST(Design, TheWindowsBackgroundIsItsPictureFromTheTopLeftCornerAtAnySize) {
    // The screen is 1024 x 768; the window may end up smaller or larger.
    const QImage picture(QStringLiteral(":/design/fundo_janela.jpg"));
    ASSERT_FALSE(picture.isNull());
    // Each channel may be off by up to 8: 100 against 108 passes, 100 against 109 does not.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 && std::abs(qBlue(a) - qBlue(b)) <= 8;
    };
    for (const QSize window : {QSize(1024, 768), QSize(800, 600), QSize(1280, 1024)}) {
        Harness h;
        h.frm->Form_Load();
        h.frm->setGeometry(QRect(QPoint(0, 0), window));
        h.frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(h.frm.get()));
        const QImage drawn = h.frm->grab().toImage();
        // Three corners are sampled, not four. On the 1024 x 768 screen Form_Load puts the 770 x
        // 534 pixel background box at about 120, 80, so it reaches about 890, 614, and the bottom
        // right corner of the 800 x 600 window would lie inside it. Reading the same point in both
        // images shows that the picture is neither moved nor scaled.
        ASSERT_EQ(drawn.size(), window);
        // The corners lie outside the background box.
        for (const QPoint p : {QPoint(4, 4), QPoint(window.width() - 5, 4), QPoint(4, window.height() - 5)})
            EXPECT_TRUE(near(drawn.pixel(p), picture.pixel(p))) << window.width() << " at " << p.x() << ", " << p.y();
    }
}

TEST(Close, TheXStopsTheSoundAndClosesTheWindow) {
    Harness h;
    h.frm->Form_Load();
    h.frm->setGeometry(0, 0, 1024, 768);
    h.frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.frm.get()));
    // The greeting must still be playing here, or the null check at the end would prove nothing.
    ASSERT_NE(h.fakes.wave.playing, nullptr);
    QSignalSpy quit(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    // The click goes to the window's handle, so the label's centre is turned into window
    // coordinates.
    const QPoint x = h.frm->lblFechar->mapTo(h.frm.get(), h.frm->lblFechar->rect().center());
    // The program's event loop runs, and the click on "X" is what ends it.
    QTimer click;
    click.setSingleShot(true);
    QObject::connect(&click, &QTimer::timeout, [&] { QTest::mouseClick(h.frm->windowHandle(), Qt::LeftButton, {}, x); });
    // A zero timer fires only once exec() runs, so the click arrives inside the event loop.
    click.start(0);
    // If the click does not end the loop, this timer ends it after five seconds with code 7, and
    // the check for 0 fails instead of the test hanging.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    giveUp.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(h.frm->isVisible());
    EXPECT_EQ(h.fakes.wave.events.back().kind, RecordingWaveOutput::Event::Stop);
    EXPECT_EQ(h.fakes.wave.playing, nullptr);
}

TEST(Close, AnyOtherCloseRunsTheSameUnload) {
    Harness h;
    h.frm->Form_Load();
    h.frm->show();
    // There is no click and no running event loop here; closing the window by itself has to stop
    // the greeting.
    h.frm->close();
    EXPECT_EQ(h.fakes.wave.playing, nullptr);
}

TEST(MakersLink, OpensTheAddressAndIgnoresWhatHappens) {
    Harness h;
    h.frm->Form_Load();
    h.frm->lblVelutra->Click();
    ASSERT_EQ(h.fakes.web.opened.size(), 1);
    EXPECT_EQ(h.fakes.web.opened[0], FrmPrincipal::makerAddress());
    EXPECT_TRUE(FrmPrincipal::makerAddress().startsWith("http"));
    // The entry screen still shows, so following the link has not moved the program on.
    EXPECT_TRUE(h.frm->entrada->picEnter->Visible());
}
