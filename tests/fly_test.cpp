// The fly game: its panel, the start, the walk, the buzz, the swat, the end
// with its time, the replay and the balloon, on the real window with scripted
// draws, the manual clock and real mouse events.

#include "activities/moscas.h"
#include "shell/menu.h"

#include <QLocale>
#include <QPointer>
#include <gtest/gtest.h>

#include <random>

#include "harness.h"

using namespace tiri;
using namespace tiri::testing;

namespace {

QString repeated(const QString& s, int n) { return s.repeated(n); }

class FlyGame : public AtTheMenu {
protected:
    FlyGame() : m(*f.moscas) {}

    // The menu's fly icon.
    void abre() { f.menu->imgMenu_Click(0); }

    Image* fly(int i) const { return m.imgMosca(i); }
    int visibleFlies() const {
        int n = 0;
        for (int i = 0; i <= 20; ++i) n += fly(i)->Visible() ? 1 : 0;
        return n;
    }
    // A pointer move over fly i, as the control passes it on (a copy of its
    // handler: the move may unload the fly).
    void swat(int i, int button = 0) {
        auto handler = fly(i)->MouseMove;
        handler(button, 0, 10, 10);
    }
    void swatAllBut(int keep) {
        for (int i = 0; i <= 20; ++i)
            if (i != keep) swat(i);
    }
    // Flies side by side along one row, none over another and none under the
    // title or the balloon, so that real pointer moves meet one fly each.
    void spreadOut() {
        for (int i = 0; i <= 20; ++i) fly(i)->Move(100 + (i % 7) * 1500, 1500 + (i / 7) * 1500, 1455, 630);
    }
    QPoint onPanel(double left, double top) const { return h.atTwips(m.picMosca, left, top); }

    Moscas& m;
};

// ---------------------------------------------------------------- the panel

TEST_F(FlyGame, ThePanelsControlsHaveTheirDesignValues) {
    EXPECT_EQ(m.picMosca->parentWidget(), f.picFundo);
    EXPECT_FALSE(m.picMosca->Visible());
    EXPECT_EQ(m.picMosca->MouseIcon()->hotSpot(), f.pointers[DesignPointer::Mosca].hotSpot());
    EXPECT_EQ(m.tmrMosca.Interval(), 300);
    EXPECT_FALSE(m.tmrMosca.Enabled());
    EXPECT_EQ(m.tmrMoscaSom.Interval(), 7500);
    EXPECT_FALSE(m.tmrMoscaSom.Enabled());

    const DesignPlace cases[] = {
        {"lblMoscaNovamente", m.lblMoscaNovamente, 3960, 6240, -1, -1, false, vbCustom},
        {"lblMoscaParabens(0)", m.lblMoscaParabens(0), 1200, 1320, 8535, 4695, false, vbDefault},
        {"imgTituloMosca", m.imgTituloMosca, 5880, 120, 4740, 855, true, vbArrowQuestion},
        {"lblAjudaMosca", m.lblAjudaMosca, 5880, 1000, 4740, 270, false, vbDefault},
        {"imgMosca(0)", m.imgMosca(0), 600, 6480, 1455, 630, true, vbCustom},
        {"lblMoscaParabens(1)", m.lblMoscaParabens(1), 1240, 1360, 8535, 4695, false, vbDefault},
    };
    expectDesignPlaces(m.picMosca, cases);
    // Stacked as listed, from the top down.
    expectStackedAsListed(m.picMosca, cases);

    EXPECT_EQ(m.lblMoscaNovamente->Caption(), "Jogar Novamente!");
    EXPECT_EQ(m.lblMoscaNovamente->foreColor(), QColor(0x00, 0x00, 0xC0));
    EXPECT_TRUE(m.lblMoscaNovamente->font().underline());
    EXPECT_EQ(m.lblMoscaNovamente->MouseIcon()->hotSpot(), f.pointers[DesignPointer::Clicavel].hotSpot());
    EXPECT_EQ(m.lblAjudaMosca->Caption(), "Utilize o mouse para capturar as moscas.");
    EXPECT_EQ(m.lblAjudaMosca->foreColor(), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(m.lblMoscaParabens(0)->foreColor(), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(m.lblMoscaParabens(1)->foreColor(), QColor(0x00, 0x00, 0x00));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(m.lblMoscaParabens(i)->font().bold());
        EXPECT_TRUE(m.lblMoscaParabens(i)->font().italic());
    }
    // The fly's picture stretched to its size; the title's, unstretched, in
    // its bordered box.
    EXPECT_EQ(fly(0)->Picture().size(), QSize(97, 42));
    EXPECT_TRUE(fly(0)->Stretch());
    EXPECT_EQ(m.imgTituloMosca->Picture().size(), QSize(314, 55));
    EXPECT_FALSE(m.imgTituloMosca->Stretch());
    EXPECT_EQ(fly(0)->MouseIcon()->hotSpot(), f.pointers[DesignPointer::Mosca].hotSpot());
}

// ---------------------------------------------------------------- the start

TEST_F(FlyGame, EachNewFlyTakesOneReseedAndThreeDrawsScaleTopLeft) {
    struct Case {
        int scale;
        float top, left;
        double width, height, expectedTop, expectedLeft;
    } cases[] = {
        // The smallest and the largest, each at both ends of its place range.
        {30, 0.0f, 0.0f, 436.5, 189, 1200, 1},
        {30, kQuaseUm, kQuaseUm, 436.5, 189, 7111, 10354},
        {100, 0.0f, 0.0f, 1455, 630, 1200, 1},
        {100, kQuaseUm, kQuaseUm, 1455, 630, 6670, 9335},
        // Sizes stay fractional; the places follow them.
        {57, 0.5f, 0.5f, 829.35, 359.1, 4070, 4981},
    };
    // One fly of each case, then the rest at scale 65 in the middle.
    for (const Case& c : cases) {
        rnd.push(drawFor(c.scale, 71, 30));
        rnd.push(c.top);
        rnd.push(c.left);
    }
    abre();
    EXPECT_EQ(rnd.log, repeated("RDDD", 20));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        Image* m1 = fly(i + 1);
        EXPECT_DOUBLE_EQ(m1->Width(), c.width) << "scale " << c.scale;
        EXPECT_DOUBLE_EQ(m1->Height(), c.height) << "scale " << c.scale;
        EXPECT_DOUBLE_EQ(m1->Top(), c.expectedTop) << "scale " << c.scale;
        EXPECT_DOUBLE_EQ(m1->Left(), c.expectedLeft) << "scale " << c.scale;
        // Every start place lies on the panel, to the pixel.
        EXPECT_LE(twipsToPixels(m1->Left() + m1->Width()), twipsToPixels(10790));
        EXPECT_LE(m1->Top() + m1->Height(), 7300);
    }
}

TEST_F(FlyGame, TheStartShowsTwentyOneFliesLikeFlyZeroAndSoundsLast) {
    fly(0)->Move(4000, 3000, 1455, 630);
    fly(0)->setVisible(false);
    m.lblMoscaParabens(0)->setVisible(true);
    m.lblMoscaParabens(1)->setVisible(true);
    m.lblMoscaNovamente->setVisible(true);
    h.fakes.clock.advance(2500);
    const QDateTime started = f.Now();
    // When the sound's yield runs, the game is already complete.
    int visibleInYield = -1;
    bool timersInYield = false;
    h.fakes.events.onEveryCall = [&] {
        if (visibleInYield >= 0) return;
        visibleInYield = visibleFlies();
        timersInYield = m.tmrMosca.running() && m.tmrMoscaSom.running() && m.datMoscaInicio == started;
    };
    rnd.script({0.5f});
    h.clearSounds();
    abre();
    h.fakes.events.onEveryCall = nullptr;

    EXPECT_EQ(visibleInYield, 21);
    EXPECT_TRUE(timersInYield);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "stop", "SOM/MOSQUITOS"}));  // the menu's stop, then the sound
    EXPECT_EQ(m.imgMosca.Count(), 21);
    EXPECT_TRUE(m.lblAjudaMosca->Visible());
    // Fly 0 shown where it stood, with its size.
    EXPECT_TRUE(fly(0)->Visible());
    EXPECT_DOUBLE_EQ(fly(0)->Left(), 4000);
    EXPECT_DOUBLE_EQ(fly(0)->Top(), 3000);
    EXPECT_DOUBLE_EQ(fly(0)->Width(), 1455);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_TRUE(fly(i)->Visible()) << i;
        EXPECT_EQ(fly(i)->parentWidget(), m.picMosca);
        EXPECT_TRUE(fly(i)->Stretch()) << i;
        EXPECT_EQ(fly(i)->MousePointer(), vbCustom);
        EXPECT_EQ(fly(i)->MouseIcon()->hotSpot(), f.pointers[DesignPointer::Mosca].hotSpot());
        EXPECT_EQ(fly(i)->Picture().size(), fly(0)->Picture().size());
        EXPECT_EQ(fly(i)->PictureName(), fly(0)->PictureName());
    }
    // The new flies lie in fly 0's layer: over the result's shadow, under the balloon.
    QList<QWidget*> stack;
    for (QObject* o : m.picMosca->children())
        if (auto* w = qobject_cast<QWidget*>(o)) stack << w;
    EXPECT_EQ(stack.indexOf(fly(0)), 1);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(stack.indexOf(fly(i)), 1 + i);
    EXPECT_EQ(stack.indexOf(m.lblAjudaMosca), 22);
    EXPECT_FALSE(m.lblMoscaParabens(0)->Visible());
    EXPECT_FALSE(m.lblMoscaParabens(1)->Visible());
    EXPECT_FALSE(m.lblMoscaNovamente->Visible());
    EXPECT_EQ(m.datMoscaInicio, started);
    EXPECT_EQ(m.tmrMosca.Interval(), 300);
    EXPECT_EQ(m.tmrMoscaSom.Interval(), 7500);
}

// ---------------------------------------------------------------- the walk

TEST_F(FlyGame, EachVisibleFlyStepsBothAxesOneWayAndStopsOnTheBounds) {
    rnd.script({0.5f});
    abre();
    struct Case {
        const char* what;
        double left, top;
        int across, down, sign;
        double expectedLeft, expectedTop;
    } cases[] = {
        {"right and down", 3000, 3000, 120, 80, 1, 3120, 3080},
        {"left and up", 3000, 3000, 120, 80, -1, 2880, 2920},
        {"the smallest steps", 3000, 3000, 1, 1, 1, 3001, 3001},
        {"the largest steps", 3000, 3000, 200, 150, -1, 2800, 2850},
        {"stops on the top bound", 3000, 1250, 10, 100, -1, 2990, 1200},
        {"stops on the bottom bound", 3000, 6550, 10, 100, 1, 3010, 6600},
        {"stops on the left bound", 100, 3000, 100, 10, -1, 50, 2990},
        {"stops on the right bound", 9200, 3000, 100, 10, 1, 9240, 3010},
        {"a start place left of the bounds", 1, 1200, 5, 5, 1, 50, 1205},
        {"a start place below and right of them", 10353, 7111, 5, 5, -1, 9240, 6600},
        {"on the bounds already", 9240, 6600, 200, 150, 1, 9240, 6600},
        {"reaching a bound exactly", 9040, 1350, 200, 150, -1, 8840, 1200},
    };
    for (int i = 1; i <= 20; ++i) fly(i)->setVisible(false);
    for (const Case& c : cases) {
        fly(0)->Move(c.left, c.top);
        rnd.log.clear();
        rnd.script({drawFor(c.across, 200, 1), drawFor(c.down, 150, 1), c.sign > 0 ? 0.25f : 0.75f});
        h.fakes.clock.advance(300);
        EXPECT_EQ(rnd.log, "RDDRD") << c.what;
        EXPECT_DOUBLE_EQ(fly(0)->Left(), c.expectedLeft) << c.what;
        EXPECT_DOUBLE_EQ(fly(0)->Top(), c.expectedTop) << c.what;
    }
}

TEST_F(FlyGame, HiddenFliesStayWhereTheyWereAndCostNoDraws) {
    rnd.script({0.5f});
    abre();
    const int hidden[] = {0, 3, 4, 11, 20};
    std::map<int, QPointF> places;
    for (int i : hidden) {
        swat(i);
        places[i] = {fly(i)->Left(), fly(i)->Top()};
    }
    rnd.log.clear();
    rnd.script({0.1f});
    h.fakes.clock.advance(300 * 3);
    EXPECT_EQ(rnd.log, repeated("RDDRD", 3 * 16));
    for (int i : hidden) {
        EXPECT_FALSE(fly(i)->Visible());
        EXPECT_EQ(QPointF(fly(i)->Left(), fly(i)->Top()), places[i]) << i;
    }
}

TEST_F(FlyGame, ALongWalkKeepsEveryFlyInsideTheBoundsAndThePanel) {
    std::mt19937 gen(20260105);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    for (int i = 0; i < 60; ++i) rnd.push(std::min(uniform(gen), kQuaseUm));
    abre();
    for (int tick = 0; tick < 200; ++tick) {
        std::vector<QPointF> before;
        for (int i = 0; i <= 20; ++i) before.emplace_back(fly(i)->Left(), fly(i)->Top());
        for (int i = 0; i < 21 * 3; ++i) rnd.push(std::min(uniform(gen), kQuaseUm));
        h.fakes.clock.advance(300);
        for (int i = 0; i <= 20; ++i) {
            const Image* m1 = fly(i);
            ASSERT_GE(m1->Left(), 50) << i;
            ASSERT_LE(m1->Left(), 9240) << i;
            ASSERT_GE(m1->Top(), 1200) << i;
            ASSERT_LE(m1->Top(), 6600) << i;
            ASSERT_LE(m1->Left() + m1->Width(), 10790) << i;
            ASSERT_LE(m1->Top() + m1->Height(), 7300) << i;
            // Never right and up, never left and down (once inside the
            // bounds: the first step brings a start place inside them).
            const double dx = m1->Left() - before[i].x(), dy = m1->Top() - before[i].y();
            if (tick > 0) ASSERT_GE(dx * dy, 0) << "fly " << i << " tick " << tick;
        }
    }
}

// ---------------------------------------------------------------- the buzz

TEST_F(FlyGame, TheBuzzRestartsEvery7500msAndASlapCutsItUntilTheNextTick) {
    rnd.script({0.5f});
    abre();
    h.clearSounds();
    h.fakes.clock.advance(7500);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/MOSQUITOS"}));
    h.fakes.clock.advance(3000);
    swat(5);
    EXPECT_EQ(h.playing(), "SOM/SLAP");
    h.fakes.clock.advance(4499);  // the buzz timer is not restarted by the slap
    EXPECT_EQ(h.playing(), "SOM/SLAP");
    h.fakes.clock.advance(1);
    EXPECT_EQ(h.playing(), "SOM/MOSQUITOS");
}

// ---------------------------------------------------------------- the swat

TEST_F(FlyGame, APointerMoveSwatsAFlyWithOrWithoutAButtonAndHiddenFliesTakeNone) {
    rnd.script({0.5f});
    abre();
    spreadOut();
    h.clearSounds();

    // No button: the fly under the pointer.
    h.move(onPanel(100 + 1500 * 2 + 700, 1500 + 300));
    EXPECT_FALSE(fly(2)->Visible());
    EXPECT_EQ(visibleFlies(), 20);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/SLAP"}));
    EXPECT_TRUE(m.blnMoscaVoando);

    // Over the place where it was, now bare panel: nothing.
    h.clearSounds();
    h.move(onPanel(100 + 1500 * 2 + 600, 1500 + 200));
    EXPECT_TRUE(h.soundLog().isEmpty());

    // A drag begun on the background swats every fly it crosses.
    const QPoint bare = onPanel(5000, 6000);
    h.move(bare);
    QTest::mousePress(h.window(), Qt::LeftButton, {}, bare);
    h.move(onPanel(100 + 1500 * 3 + 700, 3000 + 300));
    h.move(onPanel(100 + 1500 * 4 + 700, 3000 + 300));
    QTest::mouseRelease(h.window(), Qt::LeftButton, {}, onPanel(100 + 1500 * 4 + 700, 3000 + 300));
    EXPECT_FALSE(fly(10)->Visible());
    EXPECT_FALSE(fly(11)->Visible());

    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // A fly jumps under the still pointer and is pressed on, then dragged
    // from: the pressed fly, then the next fly the drag meets.
    h.move(bare);
    fly(19)->Move(5000 - 700, 6000 - 300);
    h.clearSounds();
    QTest::mousePress(h.window(), Qt::LeftButton, {}, bare);
    EXPECT_TRUE(h.soundLog().isEmpty());
    h.move(bare + QPoint(3, 0));
    EXPECT_FALSE(fly(19)->Visible());
    h.move(onPanel(100 + 1500 * 6 + 700, 4500 + 300));
    EXPECT_FALSE(fly(20)->Visible());
    QTest::mouseRelease(h.window(), Qt::LeftButton, {}, onPanel(100 + 1500 * 6 + 700, 4500 + 300));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // After the release, the clickable labels take clicks again.
    swatAllBut(-1);
    ASSERT_TRUE(m.lblMoscaNovamente->Visible());
    rnd.script({0.5f});
    h.click(m.lblMoscaNovamente);
    EXPECT_EQ(visibleFlies(), 21);
}

TEST_F(FlyGame, TheGameEndsWithTheTwentyFirstFlyWhicheverItIs) {
    for (int last : {0, 7, 20}) {
        SCOPED_TRACE(last);
        rnd.script({0.5f});
        if (m.picMosca->Visible()) volta();
        abre();
        swatAllBut(last);
        EXPECT_TRUE(fly(last)->Visible());
        EXPECT_TRUE(m.tmrMosca.running());
        EXPECT_FALSE(m.lblMoscaNovamente->Visible());
        EXPECT_FALSE(m.lblMoscaParabens(0)->Visible());
        h.clearSounds();
        swat(last);
        EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/SLAP", "stop", "SOM/APLAUSOS"}));
        EXPECT_FALSE(m.blnMoscaVoando);
        EXPECT_EQ(visibleFlies(), 0);
        EXPECT_EQ(m.imgMosca.Count(), 21);  // hidden, still loaded
        EXPECT_TRUE(m.lblMoscaNovamente->Visible());
        EXPECT_TRUE(m.lblMoscaParabens(0)->Visible());
        EXPECT_TRUE(m.lblMoscaParabens(1)->Visible());
        EXPECT_FALSE(m.tmrMosca.Enabled());
        EXPECT_FALSE(m.tmrMoscaSom.Enabled());
        // Nothing walks or buzzes any more.
        h.clearSounds();
        rnd.log.clear();
        h.fakes.clock.advance(15000);
        EXPECT_TRUE(h.soundLog().isEmpty());
        EXPECT_TRUE(rnd.log.isEmpty());
    }
}

TEST_F(FlyGame, TheTimeIsWholeSecondsAPointAndADigitFrom0To8) {
    struct Case {
        qint64 ms;
        float r;
        const char* number;
    } cases[] = {
        {12'400, drawFor(3, 9, 0), "12.3"},
        {0, 0.0f, "0.0"},
        {999, kQuaseUm, "0.8"},  // never 9
        {59'000, kQuaseUm, "59.8"},
        {1'234'567, drawFor(5, 9, 0), "1234.5"},  // all the digits, no separator
    };
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : cases) {
        rnd.script({0.5f});
        if (m.picMosca->Visible()) volta();
        h.fakes.clock.advance(1000 - h.fakes.clock.elapsedMs() % 1000);  // on a whole second
        abre();
        swatAllBut(9);  // no walking flies to slow a long game
        h.fakes.clock.advance(c.ms);
        rnd.log.clear();
        rnd.script({c.r});
        swat(9);
        EXPECT_EQ(rnd.log, "RD") << c.number;
        const QString text = QStringLiteral("Parabéns, você capturou todas as moscas em ") + c.number + " segundos.";
        EXPECT_EQ(m.lblMoscaParabens(0)->Caption(), text);
        EXPECT_EQ(m.lblMoscaParabens(1)->Caption(), text);
    }
    QLocale::setDefault(before);
}

TEST_F(FlyGame, TheWholeResultShowsInItsBoxHoweverLongTheGame) {
    struct Case {
        qint64 ms;
        bool designSize;  // Verdana 48 is 64 pixels
    } cases[] = {{12'000, true}, {99'000, true}, {100'000, false}, {12'345'000, false}, {8'000, true}};
    for (const Case& c : cases) {
        rnd.script({0.5f});
        if (m.picMosca->Visible()) volta();
        abre();
        swatAllBut(9);
        h.fakes.clock.advance(c.ms);
        swat(9);
        for (int i : {0, 1}) {
            const Label& l = *m.lblMoscaParabens(i);
            SCOPED_TRACE(l.Caption().toStdString());
            ASSERT_TRUE(l.Caption().endsWith(" segundos."));
            EXPECT_DOUBLE_EQ(l.Width(), 8535);  // the box stays as designed
            EXPECT_DOUBLE_EQ(l.Height(), 4695);
            EXPECT_EQ(l.font().family(), "Verdana");
            EXPECT_TRUE(l.font().bold());
            EXPECT_TRUE(l.font().italic());
            const QRect text = QFontMetrics(l.font()).boundingRect(QRect(QPoint(), l.size()),
                                                                   Qt::TextWordWrap | Qt::AlignHCenter, l.Caption());
            EXPECT_LE(text.height(), l.height());
            EXPECT_LE(text.width(), l.width());
            if (c.designSize) EXPECT_EQ(l.font().pixelSize(), 64);
            else {
                EXPECT_LT(l.font().pixelSize(), 64);
                // and no smaller than it needs: a pixel more would not fit
                QFont bigger = l.font();
                bigger.setPixelSize(l.font().pixelSize() + 1);
                EXPECT_GT(QFontMetrics(bigger).boundingRect(QRect(QPoint(), l.size()), Qt::TextWordWrap | Qt::AlignHCenter,
                                                            l.Caption()).height(),
                          l.height());
            }
        }
    }
}

TEST_F(FlyGame, AStartRunAgainInsideItsOwnSoundGivesFreshFlies) {
    // "Voltar ao Menu" and the fly icon again, inside the yield of the first
    // start's buzz: the panel is not shown yet, so the return leaves the
    // flies loaded, and the second start loads over them.
    rnd.script({0.0f});  // every fly at the smallest scale, 30 %
    h.fakes.events.post([&] {
        volta();
        abre();
    });
    abre();
    ASSERT_TRUE(m.picMosca->Visible());
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(m.imgMosca.exists(i));
        EXPECT_DOUBLE_EQ(fly(i)->Width(), 436.5);  // 30 % of fly 0, not 30 % of 30 %
        EXPECT_DOUBLE_EQ(fly(i)->Height(), 189);
        EXPECT_TRUE(fly(i)->Visible());
    }
    EXPECT_EQ(visibleFlies(), 21);
    // The flies of the first start are gone from the panel.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int shown = 0;
    for (const Image* img : m.picMosca->findChildren<Image*>(Qt::FindDirectChildrenOnly)) shown += img->isVisible();
    EXPECT_EQ(shown, 21 + 1);  // and the title picture
}

// ---------------------------------------------------------------- swats inside the slap's yield

TEST_F(FlyGame, ASecondSwatOfTheSameFlyInsideTheSlapChangesNothing) {
    rnd.script({0.5f});
    abre();
    h.clearSounds();
    h.fakes.events.post([&] { swat(4); });
    swat(4);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "stop", "SOM/SLAP", "SOM/SLAP"}));
    EXPECT_FALSE(fly(4)->Visible());
    EXPECT_EQ(visibleFlies(), 20);
    EXPECT_TRUE(m.blnMoscaVoando);
    EXPECT_FALSE(m.lblMoscaNovamente->Visible());
    EXPECT_TRUE(m.tmrMosca.running());
}

TEST_F(FlyGame, RepeatedEndsLeaveOneTextTheApplauseAndTheTimersOff) {
    rnd.script({0.5f});
    abre();
    swatAllBut(15);
    h.fakes.clock.advance(8000);
    rnd.script({drawFor(2, 9, 0), drawFor(6, 9, 0)});
    h.clearSounds();
    h.fakes.events.post([&] { swat(15); });
    swat(15);
    // The inner pass ended the game; the outer pass, its slap heard after
    // that, ends it once more, and the applause is heard last.
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "stop", "SOM/SLAP", "stop", "SOM/APLAUSOS", "SOM/SLAP", "stop",
                                         "SOM/APLAUSOS"}));
    EXPECT_EQ(h.playing(), "SOM/APLAUSOS");
    EXPECT_EQ(m.lblMoscaParabens(0)->Caption(), m.lblMoscaParabens(1)->Caption());
    EXPECT_TRUE(m.lblMoscaParabens(0)->Caption().endsWith(" em 8.6 segundos."));
    EXPECT_TRUE(m.lblMoscaParabens(0)->Visible());
    EXPECT_TRUE(m.lblMoscaParabens(1)->Visible());
    EXPECT_TRUE(m.lblMoscaNovamente->Visible());
    EXPECT_FALSE(m.tmrMosca.Enabled());
    EXPECT_FALSE(m.tmrMoscaSom.Enabled());
}

TEST_F(FlyGame, AReplayInsideAnEndsSoundKeepsTheNewGameRunning) {
    // The inner swat ends the game and shows "Jogar Novamente!"; the child
    // clicks it while the outer swat's sounds still yield.
    struct Case {
        const char* where;
        int yieldsBeforeClick;  // after "Jogar Novamente!" shows
    } cases[] = {{"before the outer slap", 0},
                 {"after the outer slap", 1},
                 {"before the outer applause", 2},
                 {"after the outer applause", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        rnd.script({0.5f});
        if (m.picMosca->Visible()) volta();
        abre();
        swatAllBut(6);
        int wait = c.yieldsBeforeClick;
        bool clicked = false;
        h.fakes.events.onEveryCall = [&] {
            if (clicked || !m.lblMoscaNovamente->Visible()) return;
            if (wait-- > 0) return;
            clicked = true;
            rnd.script({drawFor(80, 71, 30), 0.3f, 0.6f});
            m.lblMoscaNovamente->Click();
        };
        h.fakes.events.post([&] { swat(6); });
        swat(6);
        h.fakes.events.onEveryCall = nullptr;
        ASSERT_TRUE(clicked);
        EXPECT_EQ(visibleFlies(), 21);
        EXPECT_TRUE(m.tmrMosca.running());
        EXPECT_TRUE(m.tmrMoscaSom.running());
        EXPECT_FALSE(m.lblMoscaNovamente->Visible());
        EXPECT_FALSE(m.lblMoscaParabens(0)->Visible());
        EXPECT_FALSE(m.lblMoscaParabens(1)->Visible());
    }
}

TEST_F(FlyGame, LeavingThePanelInsideTheSlapDropsTheRestOfTheSwat) {
    for (int last : {0, 12}) {
        SCOPED_TRACE(last);
        rnd.script({0.5f});
        abre();
        swatAllBut(last);
        h.fakes.events.post([&] { volta(); });
        swat(last);  // must neither crash on an unloaded fly nor applaud on the menu
        EXPECT_EQ(m.imgMosca.Count(), 1);
        EXPECT_FALSE(m.picMosca->Visible());
        EXPECT_FALSE(m.lblMoscaNovamente->Visible());
        EXPECT_FALSE(m.lblMoscaParabens(0)->Visible());
        EXPECT_NE(h.playing(), "SOM/APLAUSOS");
        EXPECT_FALSE(m.tmrMosca.Enabled());
        EXPECT_TRUE(f.menu->picMenu->Visible());
    }
}

// ---------------------------------------------------------------- replay and return

TEST_F(FlyGame, TheReplayLoadsTwentyNewFliesAndFlyZeroKeepsItsPlace) {
    rnd.script({0.5f});
    abre();
    fly(0)->Move(7000, 5000);
    std::vector<QPointer<Image>> old;
    for (int i = 1; i <= 20; ++i) old.emplace_back(fly(i));
    swatAllBut(-1);
    h.fakes.clock.advance(4000);

    rnd.log.clear();
    for (int i = 1; i <= 20; ++i) {
        rnd.push(drawFor(30 + i, 71, 30));
        rnd.push(0.05f * i);
        rnd.push(1.0f - 0.04f * i);
    }
    h.clearSounds();
    const QDateTime replayed = f.Now();
    m.lblMoscaNovamente->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(rnd.log, repeated("RDDD", 20));
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "stop", "SOM/MOSQUITOS"}));
    for (const auto& p : old) EXPECT_TRUE(p.isNull());
    EXPECT_EQ(m.imgMosca.Count(), 21);
    EXPECT_EQ(visibleFlies(), 21);
    EXPECT_DOUBLE_EQ(fly(0)->Left(), 7000);
    EXPECT_DOUBLE_EQ(fly(0)->Top(), 5000);
    EXPECT_DOUBLE_EQ(fly(0)->Width(), 1455);
    EXPECT_DOUBLE_EQ(fly(0)->Height(), 630);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_DOUBLE_EQ(fly(i)->Width(), 14.55 * (30 + i)) << i;
        EXPECT_DOUBLE_EQ(fly(i)->Height(), 6.3 * (30 + i)) << i;
    }
    EXPECT_FALSE(m.lblMoscaNovamente->Visible());
    EXPECT_FALSE(m.lblMoscaParabens(0)->Visible());
    EXPECT_TRUE(m.tmrMosca.running());
    EXPECT_EQ(m.datMoscaInicio, replayed);
}

TEST_F(FlyGame, ReturningMidGameUnloadsTheFliesAndTheNextOpeningStartsAfresh) {
    rnd.script({0.5f});
    abre();
    swat(0);
    swat(8);
    fly(0)->Move(2000, 2000);
    m.lblAjudaMosca->setVisible(false);
    h.fakes.clock.advance(5000);
    volta();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m.imgMosca.Count(), 1);
    EXPECT_FALSE(m.tmrMosca.Enabled());
    EXPECT_FALSE(m.tmrMoscaSom.Enabled());
    expectQuietFor(20000);

    const QDateTime reopened = f.Now();
    abre();
    EXPECT_EQ(m.imgMosca.Count(), 21);
    EXPECT_EQ(visibleFlies(), 21);
    EXPECT_DOUBLE_EQ(fly(0)->Left(), 2000);
    EXPECT_TRUE(m.lblAjudaMosca->Visible());
    EXPECT_TRUE(m.tmrMosca.running());
    EXPECT_EQ(m.datMoscaInicio, reopened);
    // The time counts from the new opening.
    swatAllBut(3);
    h.fakes.clock.advance(6000);
    rnd.script({0.0f});
    swat(3);
    EXPECT_TRUE(m.lblMoscaParabens(0)->Caption().endsWith(" em 6.0 segundos."));
}

// ---------------------------------------------------------------- the balloon

TEST_F(FlyGame, TheBalloonShowsAtTheStartHidesOnTheBackgroundAndComesBackFromTheTitle) {
    rnd.script({0.5f});
    abre();
    spreadOut();
    EXPECT_TRUE(m.lblAjudaMosca->Visible());
    h.move(onPanel(5000, 6000));
    EXPECT_FALSE(m.lblAjudaMosca->Visible());
    EXPECT_EQ(visibleFlies(), 21);  // no fly there: no swat
    EXPECT_EQ(f.tmrAjuda.Interval(), 0);
    h.click(m.imgTituloMosca);
    EXPECT_TRUE(m.lblAjudaMosca->Visible());
    EXPECT_EQ(f.tmrAjuda.Interval(), 5000);
    h.fakes.clock.advance(5000);
    EXPECT_FALSE(m.lblAjudaMosca->Visible());
}

}  // namespace
