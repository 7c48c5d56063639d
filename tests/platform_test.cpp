// The platform layer: timers, twips, control arrays, mouse routing, the
// random source and the clock.

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/logging.h"
#include "fakes.h"
#include "platform/real_seams.h"
#include "platform/timer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleHints>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "support.h"

#include <algorithm>
#include <set>

using namespace tiri;

// A zero interval gives no ticks even while the timer is enabled, so 100000 ms pass in silence.
// The count starts when setInterval(3000) is called, and the first tick comes exactly 3000 ms
// later.
TEST(Timer, IntervalZeroNeverFiresAndSettingAnIntervalOnAnEnabledTimerStartsIt) {
    ManualClock clock;
    Timer t(clock, 0, true);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    clock.advance(100000);
    EXPECT_EQ(ticks, 0);
    t.setInterval(3000);
    clock.advance(2999);
    EXPECT_EQ(ticks, 0);
    clock.advance(1);
    EXPECT_EQ(ticks, 1);
    // A single advance across several periods delivers each tick in it: 6000 / 3000 = 2 more,
    // making 3.
    clock.advance(6000);
    EXPECT_EQ(ticks, 3);
    t.setInterval(0);
    clock.advance(30000);
    EXPECT_EQ(ticks, 3);
}

TEST(Timer, DisabledTimerWaitsAndEnablingStartsAFreshCount) {
    ManualClock clock;
    Timer t(clock, 300, false);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    clock.advance(1000);
    EXPECT_EQ(ticks, 0);
    // The 1000 ms spent disabled count for nothing. The first tick is due a full 300 ms after this
    // call.
    t.setEnabled(true);
    clock.advance(299);
    EXPECT_EQ(ticks, 0);
    clock.advance(1);
    EXPECT_EQ(ticks, 1);
    // Enabling an enabled timer leaves its count alone...
    clock.advance(200);
    // 200 ms have already run, so if the count is left alone the tick comes after another 100.
    t.setEnabled(true);
    clock.advance(100);
    EXPECT_EQ(ticks, 2);
    // ...while setting its interval starts the count again.
    clock.advance(200);
    // The value is the same 300, yet the count restarts: the tick that was 100 ms away is now 300
    // ms away, hence no tick after 100 and one after 200 more.
    t.setInterval(300);
    clock.advance(100);
    EXPECT_EQ(ticks, 2);
    clock.advance(200);
    EXPECT_EQ(ticks, 3);
    t.setEnabled(false);
    clock.advance(5000);
    EXPECT_EQ(ticks, 3);
}

TEST(Timer, TimersDueTogetherFireInTimeOrderAndAHandlerCanStopAnother) {
    ManualClock clock;
    Timer a(clock, 450, true), b(clock, 300, true);
    QString order;
    a.onTimer = [&] { order += 'a'; };
    b.onTimer = [&] {
        order += 'b';
        // The order string doubles as a tick counter. It reaches "bab" at 600, and stopping a
        // there cancels its tick at 900, which would have fallen due together with b's.
        if (order.size() == 3) a.setEnabled(false);
    };
    clock.advance(1000);
    // b at 300, a at 450, b at 600 (stops a), b at 900.
    EXPECT_EQ(order, "babb");
}

// The nested clock.advance() stands in for a handler that yields to the event loop. While a's
// handler is on the stack its own ticks at 600 and 900 are dropped rather than nested or saved up,
// so ticksA is still 1 afterwards.
TEST(Timer, AHandlerIsNotReenteredByItsOwnTicksInsideAYieldButOtherTimersFireThere) {
    ManualClock clock;
    Timer a(clock, 300, true), b(clock, 100, true);
    int depth = 0, deepest = 0, ticksA = 0, ticksB = 0, bInsideA = 0;
    a.onTimer = [&] {
        ++ticksA;
        // depth counts the a handlers now running and deepest keeps the highest value seen, so a
        // re-entered handler would show up as 2.
        deepest = std::max(deepest, ++depth);
        // The handler lets pending events run while a's next tick falls due.
        if (ticksA == 1) clock.advance(700);
        --depth;
    };
    b.onTimer = [&] {
        ++ticksB;
        bInsideA += depth > 0;
    };
    clock.advance(300);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(ticksA, 1);
    // The ticks at 300, 400 and so on to 1000 make 8, so at 300 a's handler has to start before
    // b's tick for the same moment.
    EXPECT_EQ(bInsideA, 8);  // b went on ticking inside a's handler, 300 to 1000
    // After the handler, a ticks on as before.
    clock.advance(300);
    EXPECT_EQ(ticksA, 2);
    // b ticks at 100 and 200, 8 times inside a's handler, then at 1100, 1200 and 1300: 2 + 8 + 3 =
    // 13. The outer advance must therefore leave the clock at 1000, not put it back to 300.
    EXPECT_EQ(ticksB, 13);
}

// Pixels are twips / 15 taken to the nearest whole number: 1805 / 15 = 120.33 gives 120, 7300 / 15
// = 486.67 gives 487, and the negative -55 / 15 = -3.67 gives -4.
TEST(Twips, PlacesAndSizesMapToPixelsAtFifteenAPixelAndKeepFractions) {
    QWidget host;
    host.resize(800, 600);
    struct Case {
        double left, top, width, height;
        QRect pixels;
    } cases[] = {
        {1805, 1205, 1455, 630, QRect(120, 80, 97, 42)},
        {390, 350, 10790, 7300, QRect(26, 23, 719, 487)},
        {-15, -55, 436.5, 189, QRect(-1, -4, 29, 13)},
        {0, 0, 15, 15, QRect(0, 0, 1, 1)},
    };
    for (const Case& c : cases) {
        Image img(&host);
        img.Move(c.left, c.top, c.width, c.height);
        EXPECT_EQ(img.geometry(), c.pixels) << c.left << "," << c.top;
        // The size reads back in the twips it was given, not from the rounded pixels: 436.5 must
        // not return as 29 * 15 = 435.
        EXPECT_DOUBLE_EQ(img.Width(), c.width);
        EXPECT_DOUBLE_EQ(img.Height(), c.height);
    }
}

TEST(Twips, AnUnstretchedImageTakesItsPicturesSizeAndAStretchedOneKeepsItsOwn) {
    QWidget host;
    QImage pic(97, 42, QImage::Format_ARGB32);
    pic.fill(Qt::red);
    Image plain(&host);
    plain.Move(100, 200, 15, 15);
    // The picture replaces the 15 by 15 twips set by Move: 97 * 15 = 1455 and 42 * 15 = 630.
    plain.setPicture(pic);
    EXPECT_DOUBLE_EQ(plain.Width(), 1455);
    EXPECT_DOUBLE_EQ(plain.Height(), 630);
    Image stretched(&host);
    // Stretch is turned on before the picture arrives, because an unstretched image would take the
    // picture's size at that point and lose 436.5 by 189.
    stretched.setStretch(true);
    stretched.Move(0, 0, 436.5, 189);
    stretched.setPicture(pic);
    EXPECT_DOUBLE_EQ(stretched.Width(), 436.5);
    EXPECT_DOUBLE_EQ(stretched.Height(), 189);
}

TEST(ControlArray, KeepsItsIndexesAcrossLoadAndUnloadAndRoutesEventsByIndex) {
    QWidget host;
    ControlArray<Image> arr;
    auto* model = new Image(&host);
    model->Move(600, 6480, 1455, 630);
    model->Tag = QStringLiteral("model");
    arr.add(0, model);
    // The factory builds each new element from element 0, so the model has to be in the array
    // before the first Load.
    arr.setFactory([&](int) {
        auto* c = new Image(&host);
        c->copyDesignFrom(*arr(0));
        return c;
    });
    for (int i = 1; i <= 5; ++i) arr.Load(i);
    EXPECT_EQ(arr.Count(), 6);
    EXPECT_FALSE(arr(3)->Visible());  // loaded elements start hidden
    EXPECT_DOUBLE_EQ(arr(3)->Width(), 1455);
    EXPECT_EQ(arr(3)->Tag, "model");
    // The pointer is kept to show that unloading 2 and 3 neither moves element 4 nor replaces it.
    Image* four = arr(4);
    arr.Unload(2);
    arr.Unload(3);
    EXPECT_FALSE(arr.exists(2));
    EXPECT_FALSE(arr.exists(3));
    EXPECT_EQ(arr(4), four);
    // UBound is the highest index in use, not the number of elements: with 2 and 3 gone it is
    // still 5.
    EXPECT_EQ(arr.UBound(), 5);
    int clicked = -1;
    arr.Click = [&](int i) { clicked = i; };
    arr(4)->Click();
    EXPECT_EQ(clicked, 4);
    // A gap can be filled again, and the new element reports its clicks under the index it was
    // loaded with.
    arr.Load(2);
    EXPECT_NE(arr(2), four);
    arr(2)->Click();
    EXPECT_EQ(clicked, 2);
}

// Real mouse events through the window, so Qt hit-tests them as a child's
// hand would meet the controls.
class MouseRouting : public tiri::testing::PanelWindow {
protected:
    // Places the label and the image side by side on the panel and gives each control handlers
    // that write to log. Twips / 15 give the window pixels used in the tests, so the label's left
    // edge at 1500 is pixel 100.
    void SetUp() override {
        makePanel({400, 300});
        label = new Label(panel);
        label->Move(1500, 1500, 1500, 600);
        label->setCaption(QStringLiteral("Olá"));
        image = new Image(panel);  // no picture: still takes its events
        image->Move(3000, 1500, 900, 900);
        panel->Click = [&] { log += "panel "; };
        panel->MouseMove = [&](int b, int, double, double) { log += QStringLiteral("panelmove%1 ").arg(b); };
        label->Click = [&] { log += "label "; };
        image->MouseMove = [&](int b, int, double x, double y) {
            // Writes the button mask, then the position in twips from the image's own corner.
            log += QStringLiteral("image%1@%2,%3 ").arg(b).arg(x).arg(y);
        };
        show();
    }
    Label* label = nullptr;
    Image* image = nullptr;
    // Each handler appends one word and a space, so a single string comparison checks which events
    // came, in what order, and that no others did.
    QString log;
};

TEST_F(MouseRouting, AVisibleControlTakesTheClickAndAHiddenOneLetsItThrough) {
    QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(110, 110));
    EXPECT_EQ(log, "label ");
    log.clear();
    label->setVisible(false);
    // The same pixel as before, now with only the panel beneath it.
    QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(110, 110));
    EXPECT_EQ(log, "panel ");
}

TEST_F(MouseRouting, MovesCarryTheButtonMaskAndTwipsRelativeToTheControl) {
    QTest::mouseMove(win, QPoint(210, 110));
    QTest::mousePress(win, Qt::LeftButton, {}, QPoint(210, 110));
    QTest::mouseMove(win, QPoint(212, 111));
    // Held down, the button keeps the moves on the image even off its edge.
    QTest::mouseMove(win, QPoint(300, 250));
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(300, 250));
    QTest::mouseMove(win, QPoint(301, 250));
    // Positions are pixels from the image's corner at (200, 100) times 15: (212, 111) is 12 * 15 =
    // 180 and 11 * 15 = 165. At (300, 250) the held button still sends the move to the image, as
    // 1500, 2250. After the release the panel gets the move, with mask 0.
    EXPECT_EQ(log, "image0@150,150 image1@180,165 image1@1500,2250 panelmove0 ");
}

// What makes a Click: a left press released over the control it began on.
// label lies at pixels 100..200 x 100..140, image at 200..260 x 100..160.
struct ClickCase {
    const char* what;
    Qt::MouseButton button;
    QPoint press, release;
    bool hideBetween;  // the label hides (and shows again) while held
    const char* log;
};

// GoogleTest finds this overload through the argument's type and prints the case's description
// instead of its raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.what; }

class ClickRules : public MouseRouting, public ::testing::WithParamInterface<ClickCase> {
protected:
    // TestBody is pure virtual in GoogleTest's base class. The empty body makes this fixture a
    // concrete class, and the class TEST_P generates overrides it with the real test.
    void TestBody() override {}
};

TEST_P(ClickRules, OnlyALeftPressReleasedOverItsOwnControlClicks) {
    const ClickCase& c = GetParam();
    QTest::mousePress(win, c.button, {}, c.press);
    if (c.hideBetween) {
        // Hiding the label ends the press it was holding. Showing it again before the release must
        // not bring the press back, although the pointer is over the label once more.
        label->setVisible(false);
        label->setVisible(true);
    }
    QTest::mouseRelease(win, c.button, {}, c.release);
    // Moves that come along with the presses are cut out first, such as "panelmove0 " or
    // "image0@150,150 ", so only click words like "label " and "panel " are compared.
    EXPECT_EQ(log.remove(QRegularExpression(QStringLiteral("\\S*move\\S* |image\\S* "))), QString::fromLatin1(c.log))
        << c.what;
}

// The label ends at y = 140, so (110, 250) is bare panel. The empty logs in the mixed cases also
// rule out a Click on the panel, not just one on the label.
INSTANTIATE_TEST_SUITE_P(
    Controls, ClickRules,
    ::testing::Values(ClickCase{"left press and release on the label", Qt::LeftButton, {110, 110}, {150, 120}, false, "label "},
                      ClickCase{"the right button", Qt::RightButton, {110, 110}, {110, 110}, false, ""},
                      ClickCase{"the middle button", Qt::MiddleButton, {110, 110}, {110, 110}, false, ""},
                      ClickCase{"released off the label, over the panel", Qt::LeftButton, {110, 110}, {110, 250}, false, ""},
                      ClickCase{"pressed on the panel, released on the label", Qt::LeftButton, {110, 250}, {110, 110}, false, ""},
                      ClickCase{"pressed on the label, released on the image", Qt::LeftButton, {110, 110}, {210, 110}, false, ""},
                      ClickCase{"the label hid while held: the press ended", Qt::LeftButton, {110, 110}, {110, 110}, true, ""}));

TEST_F(MouseRouting, ADoubleClickIsOneClickAndOneDblClick) {
    int dbl = 0;
    label->DblClick = [&] { ++dbl; };
    QTest::mouseDClick(win, Qt::LeftButton, {}, QPoint(110, 110));
    EXPECT_EQ(log, "label ");
    EXPECT_EQ(dbl, 1);
    // The next single click is a Click again.
    log.clear();
    // Waits past the system's double-click interval, otherwise the next press could be joined to
    // the earlier ones and count as another double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(110, 110));
    EXPECT_EQ(log, "label ");
    EXPECT_EQ(dbl, 1);
}

TEST_F(MouseRouting, APressWhoseControlHidesHandsTheDragToWhateverLiesUnderThePointer) {
    // The image hides itself at the first move with a button held.
    image->MouseMove = [&](int b, int, double, double) {
        log += QStringLiteral("image%1 ").arg(b);
        // Only a move with a button down hides the image, so the plain move that brings the
        // pointer there leaves it in place to take the press.
        if (b) image->setVisible(false);
    };
    label->MouseMove = [&](int b, int, double x, double y) { log += QStringLiteral("label%1@%2,%3 ").arg(b).arg(x).arg(y); };
    QTest::mousePress(win, Qt::LeftButton, {}, QPoint(210, 110));
    QTest::mouseMove(win, QPoint(215, 115));  // the image hides
    QTest::mouseMove(win, QPoint(250, 250));  // bare panel, button still down
    QTest::mouseMove(win, QPoint(110, 110));  // over the label: it has the move, in its own twips
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(110, 110));
    // image0 is the pointer arriving and image1 the first held move. Later moves keep mask 1 but
    // go to whatever is under the pointer: (110, 110) is 10 pixels into the label, or 150 twips.
    // The release adds no "label ", since the press began on the image.
    EXPECT_EQ(log, "image0 image1 panelmove1 label1@150,150 ");
    // Once released, nothing is held: moves and clicks are the plain ones.
    log.clear();
    QTest::mouseMove(win, QPoint(250, 250));
    QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(110, 110));
    // label0 is the pointer reaching the label ahead of the click, now with no button in the mask.
    EXPECT_EQ(log, "panelmove0 label0@150,150 label ");
}

TEST(ControlArray, LoadingAnElementThatIsLoadedGivesAFreshCopyOfTheModel) {
    QWidget host;
    ControlArray<Image> arr;
    auto* model = new Image(&host);
    model->Move(600, 6480, 1455, 630);
    arr.add(0, model);
    arr.setFactory([&](int) {
        auto* c = new Image(&host);
        c->copyDesignFrom(*arr(0));
        return c;
    });
    Image* first = arr.Load(1);
    // Shrinks the element to 1455 / 100 * 30 = 436.5 twips and shows it, so that anything left
    // over after the second Load would be noticed.
    first->setWidth(first->Width() / 100 * 30);
    first->setVisible(true);
    Image* again = arr.Load(1);
    EXPECT_DOUBLE_EQ(again->Width(), 1455);
    EXPECT_DOUBLE_EQ(again->Height(), 630);
    EXPECT_FALSE(again->Visible());
    // Loading index 1 again replaces that element instead of adding one: the model and element 1
    // make 2.
    EXPECT_EQ(arr.Count(), 2);
    int clicked = -1;
    arr.Click = [&](int i) { clicked = i; };
    again->Click();
    EXPECT_EQ(clicked, 1);
}

TEST(PointerSeam, TheUnitsLandInThePixelThatHoldsThePointTheyCameFrom) {
    struct Case {
        int dx, dy;
        QSize screen;
        QPoint pixel;
    } cases[] = {
        {15125, 37859, {1024, 768}, {236, 443}},  // twips 3545, 6655
        {0, 0, {1024, 768}, {0, 0}},
        {65535, 65535, {1024, 768}, {1024, 768}},  // the far edge, as given
        {15104, 0, {1024, 768}, {236, 0}},        // twips 3540: the pixel's first twip
        {15103, 0, {1024, 768}, {235, 0}},        // just before it
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtPointerMover::pointerPixel(c.dx, c.dy, c.screen), c.pixel) << c.dx << "," << c.dy;
}

namespace {
// A Qt message handler is a plain function pointer and cannot capture anything, so the messages
// are gathered in a global that the test clears before use.
QStringList g_logged;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& m) { g_logged << m; }
}  // namespace

TEST(Logging, QtsMessagesGoThroughTheGamesCategoryWhichIsOffByDefault) {
    // keepMessage goes in before routeQtMessages(), so that whatever the routing lets through ends
    // in g_logged. The earlier handler is kept to be put back at the end.
    QtMessageHandler before = qInstallMessageHandler(keepMessage);
    routeQtMessages();
    g_logged.clear();
    qWarning("no sound device");
    EXPECT_TRUE(g_logged.isEmpty());
    QLoggingCategory::setFilterRules(QStringLiteral("tiribambo=true"));
    qWarning("no sound device");
    // Filter rules hold for the whole process, so they are reset here. The third warning shows
    // that the category is quiet again.
    QLoggingCategory::setFilterRules(QString());
    qWarning("quiet again");
    qInstallMessageHandler(before);
    // Of the three warnings only the middle one is kept, with the category it came from in
    // brackets before the text.
    EXPECT_EQ(g_logged, QStringList{QStringLiteral("[default] no sound device")});
}

TEST(Random, TwoReseedsWithinOneClockTickStillGiveDifferentDraws) {
    ManualClock frozen;  // never advanced: every reseed reads the same clock
    ClockRandom rnd(frozen);
    std::set<float> seen;
    for (int i = 0; i < 50; ++i) {
        rnd.reseed();
        const float r = rnd.next();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
        seen.insert(r);
    }
    // A set drops duplicates, so a single repeated draw would leave 49.
    EXPECT_EQ(seen.size(), 50u);
    // A redraw-until-free shuffle of seven slots ends, reseeding before every draw.
    std::set<int> taken;
    int draws = 0;
    // The limit of 1000 draws turns a shuffle that never finds the last free slot into a failed
    // check instead of a hang.
    while (taken.size() < 7 && draws < 1000) {
        rnd.reseed();
        taken.insert(randomWhole(rnd, 7, 0));
        ++draws;
    }
    EXPECT_EQ(taken.size(), 7u);
}

TEST(Random, WholeNumbersStayInsideTheirRangeAtTheTopOfTheUnitInterval) {
    ScriptedRandom rnd;
    // The largest float below 1, which is 1 - 2^-24. It is the draw most likely to push a result
    // one past the top of its range.
    const float top = 1.0f - 1.0f / 16777216.0f;
    struct Case {
        int span, base, lowest, highest;
    } cases[] = {{7440, 1440, 1440, 8879}, {71, 30, 30, 100}, {9, 0, 0, 8}, {2, 1, 1, 2}, {12, 1, 1, 12}};
    for (const Case& c : cases) {
        // The two draws are used up in order: 0 gives the lowest number, which is base, and top
        // gives the highest, base + span - 1. For 7440 and 1440 the highest is 7439 + 1440 = 8879.
        rnd.script({0.0f, top});
        EXPECT_EQ(randomWhole(rnd, c.span, c.base), c.lowest);
        EXPECT_EQ(randomWhole(rnd, c.span, c.base), c.highest);
    }
}

TEST(Clock, WholeSecondsBetweenTwoTimes) {
    const QDateTime t0(QDate(2026, 3, 1), QTime(10, 0, 0));
    EXPECT_EQ(secondsBetween(t0, t0.addSecs(12)), 12);
    EXPECT_EQ(secondsBetween(t0, t0.addSecs(1234)), 1234);
    EXPECT_EQ(secondsBetween(t0, t0), 0);
    ManualClock clock(t0);
    clock.advance(12999);
    // 12999 ms is 12.999 seconds, and the fraction is dropped rather than rounded up to 13.
    EXPECT_EQ(secondsBetween(t0, clock.now()), 12);
}

// Letters, digits and the space keep their ASCII codes, while Qt's values for keys such as the
// arrows lie far outside that range and need translating. Return and the keypad's Enter share code
// 13.
TEST(Keys, CodesAsTheKeyHandlerSeesThem) {
    struct Case {
        int qt, vb;
    } cases[] = {{Qt::Key_Left, 37}, {Qt::Key_Right, 39}, {Qt::Key_Up, 38}, {Qt::Key_Down, 40},
                 {Qt::Key_A, 65},    {Qt::Key_Z, 90},     {Qt::Key_5, 53},  {Qt::Key_Space, 32},
                 {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Escape, 27}};
    for (const Case& c : cases) EXPECT_EQ(vbKeyCode(c.qt), c.vb) << c.qt;
    // Keys without a code of their own are still keys, never the arrows.
    for (int k : {int(Qt::Key_Ccedilla), int(Qt::Key_VolumeUp), int(Qt::Key_Comma)}) {
        EXPECT_NE(vbKeyCode(k), 37);
        EXPECT_NE(vbKeyCode(k), 39);
    }
}

TEST(Pictures, TheFormatIsToldFromTheBytesNotTheFileName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tmp.gif");
    QImage src(10, 6, QImage::Format_RGB32);
    src.fill(QColor(200, 30, 30));
    {
        // The inner block destroys the QFile, which flushes and closes it, before loadPicture()
        // opens the same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The explicit "JPG" overrides the .gif ending, so the name and the contents disagree on
        // purpose.
        ASSERT_TRUE(src.save(&f, "JPG"));
    }
    const QImage back = loadPicture(path);
    ASSERT_FALSE(back.isNull());
    // Only the size is compared, because JPEG is lossy and the colours need not come back exactly.
    EXPECT_EQ(back.size(), QSize(10, 6));
}

TEST(Pointers, SystemPointersByTheirNumbersAndACustomOneByItsPicture) {
    QWidget host;
    Label l(&host);
    struct Case {
        int kind;
        Qt::CursorShape shape;
    } cases[] = {{vbDefault, Qt::ArrowCursor},
                 {vbSizeWE, Qt::SizeHorCursor},
                 {vbHourglass, Qt::WaitCursor},
                 {vbArrowQuestion, Qt::WhatsThisCursor},
                 {vbCustom, Qt::ArrowCursor}};  // custom with no picture: the arrow
    for (const Case& c : cases) {
        l.setMousePointer(c.kind);
        EXPECT_EQ(l.cursor().shape(), c.shape) << c.kind;
    }
    QPixmap pm(32, 32);
    pm.fill(Qt::red);
    // The hot spot (5, 0) is off the default, which lets the later checks tell that this very
    // picture is in use.
    l.setPointer(vbCustom, QCursor(pm, 5, 0));
    EXPECT_EQ(l.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(l.cursor().hotSpot(), QPoint(5, 0));
    // The picture stays with the control but shows only while the kind is custom.
    l.setMousePointer(vbDefault);
    EXPECT_EQ(l.cursor().shape(), Qt::ArrowCursor);
    // No picture is passed this time, so the hot spot can only come from the one the control kept.
    l.setMousePointer(vbCustom);
    EXPECT_EQ(l.cursor().hotSpot(), QPoint(5, 0));
}

TEST(Pointers, TheProgramWidePointerCoversEveryControlUntilItIsSetBack) {
    setScreenPointer(vbHourglass);
    // An assertion that ends the test, because the next line dereferences this pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(screenPointer(), vbHourglass);
    // The override cursor belongs to the whole application, so this step also keeps the hourglass
    // from lasting into later tests.
    setScreenPointer(vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(screenPointer(), vbDefault);
}
