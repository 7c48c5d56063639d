// The fish game: its panel, the readying, the start, the release and the
// fall with the catch band and the loss line, the aquarium's levels, the end
// and the replay, the balloon; the window's keys and the aquarium drag with
// its bounds and the pointer warp.  On the real window with scripted draws,
// the manual clock, real key and mouse events where routing matters, and
// handlers run inside the sounds' yields.

#include "activities/comosele.h"
#include "activities/peixe.h"
#include "shell/entrada.h"
#include "shell/menu.h"

#include <QPointer>
#include <gtest/gtest.h>

#include "harness.h"

using namespace tiri;
using namespace tiri::testing;

namespace {

float leftDraw(int left) { return drawFor(left, 7440, 1440); }
float pictureDraw(int k) { return drawFor(k, 5, 1); }

class FishGame : public AtTheMenu {
protected:
    FishGame() : p(*f.peixe) {}

    // The menu's fish icon.
    void abre() { f.menu->imgMenu_Click(2); }

    Image* fish(int i) const { return p.imgPeixe(i); }
    Image* aquario() const { return p.imgAquario; }
    // A key pressed and released through the window.
    void key(Qt::Key k) { h.key(k); }
    // A move over the aquarium as the control passes it on.
    void drag(int button, double x) {
        auto handler = aquario()->MouseMove;
        handler(button, 0, x, 300);
    }
    // Opens the panel and starts a game with the space bar; fish 0 falls from
    // (left, 0) with picture k.
    void comeca(int left = 1440, int k = 1) {
        abre();
        rnd.script({pictureDraw(k), leftDraw(left)});
        key(Qt::Key_Space);
        ASSERT_TRUE(p.blnPeixeIniciado);
    }
    // The nineteen releases of a game at once, each fish at (left, -1000).
    void soltaTodos(int left = 1440) {
        for (int i = 1; i <= 19; ++i) {
            rnd.script({leftDraw(left), pictureDraw(1)});
            p.tmrPeixe_Timer();
        }
        ASSERT_EQ(p.imgPeixe.Count(), 20);
    }
    int visibleFish() const {
        int n = 0;
        for (int i = 0; i < p.imgPeixe.Count(); ++i) n += fish(i)->Visible() ? 1 : 0;
        return n;
    }
    // A game played out on the clock, until the result shows.
    void jogaAteOFim() {
        for (int ms = 0; ms < 200000 && !p.lblPeixeParabens(0)->Visible(); ms += 10) h.fakes.clock.advance(10);
        ASSERT_TRUE(p.lblPeixeParabens(0)->Visible()) << "the game never ended";
    }
    static QString resultado(int n) { return QStringLiteral("Parabéns, você salvou ") + QString::number(n) + " peixes."; }

    Peixe& p;
};

// ---------------------------------------------------------------- the panel

TEST_F(FishGame, ThePanelsControlsHaveTheirDesignValues) {
    EXPECT_EQ(p.picPeixe->parentWidget(), f.picFundo);
    EXPECT_FALSE(p.picPeixe->Visible());
    EXPECT_EQ(p.tmrPeixe.Interval(), 3000);
    EXPECT_FALSE(p.tmrPeixe.Enabled());
    EXPECT_EQ(p.tmrPeixeMov.Interval(), 450);
    EXPECT_FALSE(p.tmrPeixeMov.Enabled());
    EXPECT_EQ(p.imgPeixe.Count(), 1);
    EXPECT_EQ(p.intPeixesSalvos, 0);
    EXPECT_FALSE(p.blnPeixeIniciado);

    const DesignPlace cases[] = {
        {"lblPeixeParabens(0)", p.lblPeixeParabens(0), 5520, 1920, 3210, 1920, true, vbDefault},
        {"lblPeixeNovamente", p.lblPeixeNovamente, 4200, 4320, -1, -1, false, vbCustom},
        {"imgTituloPeixe", p.imgTituloPeixe, 5160, 120, 4110, 840, true, vbArrowQuestion},
        {"lblAjudaPeixe", p.lblAjudaPeixe, 4800, 990, 4815, 465, false, vbDefault},
        {"imgPeixe(0)", p.imgPeixe(0), 8520, 4080, 555, 930, false, vbDefault},
        {"imgAquario", p.imgAquario, 7680, 4800, 2220, 1830, true, vbSizeWE},
        {"lblPeixeParabens(1)", p.lblPeixeParabens(1), 5560, 1960, 3210, 1920, true, vbDefault},
    };
    expectDesignPlaces(p.picPeixe, cases);
    // Stacked as listed, from the front back.
    expectStackedAsListed(p.picPeixe, cases);

    for (int i = 0; i < 2; ++i) {
        const Label& l = *p.lblPeixeParabens(i);
        EXPECT_EQ(l.Caption(), QStringLiteral("Parabéns, você salvou 20 peixes.")) << i;
        EXPECT_EQ(l.font().family(), "Arial");
        EXPECT_EQ(l.font().pixelSize(), 35);  // 26.25 points
        EXPECT_TRUE(l.font().bold());
    }
    EXPECT_EQ(p.lblPeixeParabens(0)->foreColor(), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(p.lblPeixeParabens(1)->foreColor(), QColor(0x00, 0x00, 0x00));
    const Label& novamente = *p.lblPeixeNovamente;
    EXPECT_EQ(novamente.Caption(), "Jogar Novamente!");
    EXPECT_EQ(novamente.foreColor(), QColor(0x80, 0x00, 0x00));
    EXPECT_EQ(novamente.font().family(), "Comic Sans MS");
    EXPECT_EQ(novamente.font().pixelSize(), 21);  // 15.75 points
    EXPECT_TRUE(novamente.font().bold());
    EXPECT_TRUE(novamente.font().underline());
    EXPECT_EQ(novamente.MouseIcon()->hotSpot(), f.pointers[DesignPointer::Clicavel].hotSpot());
    // The pictures at their own sizes: the title inside its border, the
    // aquarium the full one.
    EXPECT_EQ(p.imgTituloPeixe->Picture().size(), QSize(272, 54));
    EXPECT_EQ(p.imgPeixe(0)->Picture().size(), QSize(37, 62));
    EXPECT_FALSE(p.imgPeixe(0)->Stretch());
    EXPECT_EQ(p.imgAquario->PictureName(), "PEIXE/A99");
    EXPECT_EQ(p.imgAquario->Picture().size(), QSize(148, 122));
    EXPECT_FALSE(p.imgAquario->Stretch());
}

// ---------------------------------------------------------------- readying and the start

TEST_F(FishGame, ReadyingAfterAGameUnloadsTheFishEmptiesTheAquariumAndLeavesItWhereItWas) {
    comeca(8180);
    soltaTodos();
    std::vector<QPointer<Image>> old;
    for (int i = 1; i <= 19; ++i) old.emplace_back(fish(i));
    aquario()->setLeft(3333);
    p.intPeixesSalvos = 7;
    p.tmrPeixe.setInterval(1500);
    p.tmrPeixeMov.setInterval(175);
    p.lblPeixeParabens(0)->setVisible(true);
    p.lblPeixeParabens(1)->setVisible(true);
    p.lblPeixeNovamente->setVisible(true);
    f.KeyPreview = false;
    rnd.log.clear();
    h.clearSounds();

    p.lblPeixeNovamente_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (const auto& o : old) EXPECT_TRUE(o.isNull());
    EXPECT_EQ(p.imgPeixe.Count(), 1);
    EXPECT_FALSE(fish(0)->Visible());
    EXPECT_FALSE(p.blnPeixeIniciado);
    EXPECT_EQ(aquario()->PictureName(), "PEIXE/A0");
    EXPECT_DOUBLE_EQ(aquario()->Left(), 3333);
    EXPECT_DOUBLE_EQ(aquario()->Top(), 4800);
    EXPECT_EQ(p.tmrPeixeMov.Interval(), 450);
    EXPECT_EQ(p.tmrPeixe.Interval(), 3000);
    EXPECT_TRUE(p.tmrPeixeMov.Enabled());  // left as it was
    EXPECT_EQ(p.intPeixesSalvos, 0);
    EXPECT_FALSE(p.lblPeixeParabens(0)->Visible());
    EXPECT_FALSE(p.lblPeixeParabens(1)->Visible());
    EXPECT_FALSE(p.lblPeixeNovamente->Visible());
    EXPECT_TRUE(f.KeyPreview);
    EXPECT_TRUE(p.lblAjudaPeixe->Visible());
    EXPECT_TRUE(rnd.log.isEmpty());
    EXPECT_TRUE(h.soundLog().isEmpty());
}

TEST_F(FishGame, TheStartDrawsThePictureThenTheLeftOfFishZeroAndRunsBothTimers) {
    struct Case {
        float picture, left;
        const char* name;
        QSize size;
        double expectedLeft;
    } cases[] = {
        {0.0f, 0.0f, "PEIXE/P1", {38, 58}, 1440},
        {pictureDraw(2), leftDraw(5000), "PEIXE/P2", {52, 83}, 5000},
        {pictureDraw(3), 0.5f, "PEIXE/P3", {38, 62}, 5160},
        {pictureDraw(4), 0.25f, "PEIXE/P4", {24, 45}, 3300},
        {kQuaseUm, kQuaseUm, "PEIXE/P5", {32, 61}, 8879},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abre();
        ASSERT_TRUE(p.lblAjudaPeixe->Visible());
        rnd.log.clear();
        rnd.script({c.picture, c.left});
        key(Qt::Key_A);
        EXPECT_EQ(rnd.log, "RDRD");
        EXPECT_EQ(fish(0)->PictureName(), c.name);
        EXPECT_EQ(fish(0)->Picture().size(), c.size);
        EXPECT_DOUBLE_EQ(fish(0)->Width(), c.size.width() * 15.0);
        EXPECT_DOUBLE_EQ(fish(0)->Height(), c.size.height() * 15.0);
        EXPECT_DOUBLE_EQ(fish(0)->Top(), 0);
        EXPECT_DOUBLE_EQ(fish(0)->Left(), c.expectedLeft);
        EXPECT_TRUE(fish(0)->Visible());
        // In front of everything on the panel.
        EXPECT_EQ(p.picPeixe->children().last(), fish(0));
        EXPECT_TRUE(p.tmrPeixe.running());
        EXPECT_TRUE(p.tmrPeixeMov.running());
        EXPECT_TRUE(p.blnPeixeIniciado);
        EXPECT_FALSE(p.lblAjudaPeixe->Visible());
        // A second key starts nothing more.
        rnd.log.clear();
        key(Qt::Key_B);
        EXPECT_TRUE(rnd.log.isEmpty());
        volta();
    }
}

TEST_F(FishGame, EachSpawnTickReleasesTheNextFishLeftBeforePictureAndTheTwentiethStopsTheTimer) {
    comeca(1440);
    p.tmrPeixeMov.setEnabled(false);  // the new fish stay where they were put
    const struct {
        float left, picture;
        double expectedLeft;
        const char* name;
    } draws[] = {{0.0f, 0.0f, 1440, "PEIXE/P1"},
                 {kQuaseUm, kQuaseUm, 8879, "PEIXE/P5"},
                 {leftDraw(4321), pictureDraw(2), 4321, "PEIXE/P2"}};
    for (int i = 1; i <= 19; ++i) {
        const auto& d = draws[i % 3];
        rnd.log.clear();
        rnd.script({d.left, d.picture});
        h.fakes.clock.advance(3000);
        ASSERT_EQ(p.imgPeixe.Count(), i + 1);
        EXPECT_EQ(rnd.log, "RDRD") << i;
        Image& novo = *fish(i);
        EXPECT_DOUBLE_EQ(novo.Left(), d.expectedLeft) << i;
        EXPECT_DOUBLE_EQ(novo.Top(), -1000) << i;
        EXPECT_EQ(novo.PictureName(), d.name) << i;
        EXPECT_FALSE(novo.Stretch());
        EXPECT_TRUE(novo.Visible());
        EXPECT_EQ(p.picPeixe->children().last(), &novo) << i;
    }
    EXPECT_TRUE(p.tmrPeixe.Enabled());
    rnd.log.clear();
    h.fakes.clock.advance(3000);  // the twentieth tick
    EXPECT_EQ(p.imgPeixe.Count(), 20);
    EXPECT_FALSE(p.tmrPeixe.Enabled());
    EXPECT_TRUE(rnd.log.isEmpty());
    h.fakes.clock.advance(30000);
    EXPECT_EQ(p.imgPeixe.Count(), 20);
}

// ---------------------------------------------------------------- the fall

TEST_F(FishGame, TheCatchBandAndTheLossLineReadTheTopAfterTheStepAndLeftEdgesOnly) {
    struct Case {
        const char* what;
        double top;     // before the step
        double offset;  // fish left - aquarium left
        bool saved, lost;
    } cases[] = {
        {"4050 moves to 4300, the band's top", 4050, 500, true, false},
        {"4000 moves to 4250, above the band", 4000, 500, false, false},
        {"4250 moves to 4500", 4250, 500, true, false},
        {"4750 moves to 5000, the band's last step", 4750, 500, true, false},
        {"5000 moves to 5250, past the band", 5000, 500, false, false},
        {"5750 moves to 6000, not lost yet", 5750, 500, false, false},
        {"6000 moves to 6250, lost", 6000, 500, false, true},
        {"far below the aquarium's left, at the loss line", 6000, -3000, false, true},
        {"offset 360 is saved", 4250, 360, true, false},
        {"offset 359 is not", 4250, 359, false, false},
        {"offset 1560 is saved", 4250, 1560, true, false},
        {"offset 1561 is not", 4250, 1561, false, false},
        {"the widest fish overhanging the rim still counts", 4250, 1500, true, false},
        {"a fish left of the aquarium", 4250, -10, false, false},
    };
    comeca(2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        aquario()->setLeft(3000);
        fish(0)->Move(3000 + c.offset, c.top);
        fish(0)->setVisible(true);
        p.intPeixesSalvos = 3;  // a count that changes no level
        h.clearSounds();
        p.tmrPeixeMov_Timer();
        EXPECT_DOUBLE_EQ(fish(0)->Top(), c.top + 250);
        EXPECT_DOUBLE_EQ(fish(0)->Left(), 3000 + c.offset);
        EXPECT_EQ(p.intPeixesSalvos, c.saved ? 4 : 3);
        EXPECT_EQ(fish(0)->Visible(), !c.saved && !c.lost);
        QStringList sounds;
        if (c.saved) sounds << "stop" << "SOM/SPLASH";
        if (c.lost) sounds << "stop" << "SOM/TUNK";
        EXPECT_EQ(h.soundLog(), sounds);
        // A fish other than the twentieth only counts and sounds.
        EXPECT_FALSE(p.lblPeixeParabens(0)->Visible());
        EXPECT_TRUE(f.KeyPreview);
    }
}

TEST_F(FishGame, EveryFishIsInsideTheBandOnExactlyThreeStepsAndLostOnItsTwentyFifthOr29th) {
    // Fish 0 from top 0 and fish 1 from -1000, both over the aquarium's mouth
    // or both beside it, stepped by the fall timer alone.
    for (bool under : {true, false}) {
        SCOPED_TRACE(under);
        if (p.picPeixe->Visible()) volta();
        comeca(under ? 8180 : 1440);
        p.tmrPeixe.setEnabled(false);
        p.tmrPeixeMov.setEnabled(false);
        rnd.script({leftDraw(under ? 8180 : 1440), 0.0f});
        p.tmrPeixe_Timer();
        int inBand[2] = {}, endedOn[2] = {};
        for (int step = 1; step <= 30; ++step) {
            p.tmrPeixeMov_Timer();
            for (int i = 0; i < 2; ++i) {
                if (endedOn[i] == 0 && !fish(i)->Visible()) endedOn[i] = step;
                const double top = fish(i)->Top();
                if (fish(i)->Visible() && top >= 4300 && top < 5010) ++inBand[i];
            }
        }
        if (under) {
            // Caught on entering the band: the 18th and the 22nd step.
            EXPECT_EQ(endedOn[0], 18);
            EXPECT_EQ(endedOn[1], 22);
            EXPECT_EQ(p.intPeixesSalvos, 2);
        } else {
            EXPECT_EQ(inBand[0], 3);
            EXPECT_EQ(inBand[1], 3);
            EXPECT_EQ(endedOn[0], 25);
            EXPECT_EQ(endedOn[1], 29);
            EXPECT_EQ(p.intPeixesSalvos, 0);
        }
    }
}

TEST_F(FishGame, HiddenFishStayPutAndAFishReleasedInsideASoundWaitsForTheNextStep) {
    comeca(8180);
    soltaTodos(1440);
    fish(3)->setVisible(false);
    fish(3)->setTop(2000);
    fish(0)->setTop(4250);  // caught in this step, over the aquarium at 7680
    std::vector<double> tops;
    for (int i = 0; i < 20; ++i) tops.push_back(fish(i)->Top());
    // The spawn timer ticks inside the splash: with twenty fish it only stops.
    p.tmrPeixe.setEnabled(true);
    bool ticked = false;
    h.fakes.events.post([&] {
        p.tmrPeixe_Timer();
        ticked = true;
    });
    p.tmrPeixeMov_Timer();
    ASSERT_TRUE(ticked);
    EXPECT_FALSE(p.tmrPeixe.Enabled());
    EXPECT_DOUBLE_EQ(fish(3)->Top(), 2000);
    EXPECT_FALSE(fish(3)->Visible());
    for (int i = 0; i < 20; ++i)
        if (i != 3) EXPECT_DOUBLE_EQ(fish(i)->Top(), tops[i] + 250) << i;
}

TEST_F(FishGame, TheStepReadsTheNumberOfFishOnceAndALateReleaseMovesNextTime) {
    comeca(8180);
    p.tmrPeixe.setEnabled(false);
    fish(0)->setTop(4250);
    rnd.script({leftDraw(3000), 0.0f});
    h.fakes.events.post([&] { p.tmrPeixe_Timer(); });  // inside the splash
    p.tmrPeixeMov_Timer();
    ASSERT_EQ(p.imgPeixe.Count(), 2);
    EXPECT_DOUBLE_EQ(fish(1)->Top(), -1000);
    p.tmrPeixeMov_Timer();
    EXPECT_DOUBLE_EQ(fish(1)->Top(), -750);
}

TEST_F(FishGame, TheAquariumMovedInsideASoundIsWhereTheNextFishOfTheStepIsTested) {
    // Fish 0 and fish 1 side by side over the mouth of the aquarium at 7680,
    // 500 and 1500 twips in; a left arrow inside fish 0's splash puts fish 1
    // 2000 twips in, past the mouth.
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved);
        if (p.picPeixe->Visible()) volta();
        aquario()->setLeft(7680);
        comeca(8180);
        p.tmrPeixe.setEnabled(false);
        rnd.script({leftDraw(9180), 0.0f});
        p.tmrPeixe_Timer();
        fish(0)->setTop(4250);
        fish(1)->setTop(4250);
        if (moved) h.fakes.events.post([&] { key(Qt::Key_Left); });
        p.tmrPeixeMov_Timer();
        EXPECT_DOUBLE_EQ(aquario()->Left(), moved ? 7180 : 7680);
        EXPECT_FALSE(fish(0)->Visible());
        EXPECT_EQ(fish(1)->Visible(), moved);
        EXPECT_EQ(p.intPeixesSalvos, moved ? 1 : 2);
    }
}

// ---------------------------------------------------------------- levels

TEST_F(FishGame, TheLevelsFillTheAquariumAndSpeedUpTheFishAtTheirCounts) {
    struct Level {
        int saved;
        const char* picture;
        int spawn, fall;
    } levels[] = {
        {1, "PEIXE/A0", 2500, 450},   {2, "PEIXE/A2", 2500, 250},   {3, "PEIXE/A2", 2500, 250},
        {4, "PEIXE/A2", 2500, 250},   {5, "PEIXE/A2", 2000, 250},   {6, "PEIXE/A5", 2000, 175},
        {7, "PEIXE/A5", 2000, 175},   {8, "PEIXE/A5", 2000, 175},   {9, "PEIXE/A5", 1500, 175},
        {10, "PEIXE/A8", 1500, 100},  {11, "PEIXE/A8", 1500, 100},  {12, "PEIXE/A8", 1500, 100},
        {13, "PEIXE/A8", 1500, 100},  {14, "PEIXE/A8", 1000, 100},  {15, "PEIXE/A11", 1000, 50},
        {16, "PEIXE/A11", 1000, 50},  {17, "PEIXE/A11", 1000, 50},  {18, "PEIXE/A11", 1000, 50},
        {19, "PEIXE/A11", 1000, 50},  {20, "PEIXE/A99", 1000, 50},
    };
    comeca(8180);
    soltaTodos(1440);
    p.tmrPeixe_Timer();  // the twentieth tick stops the spawn timer
    ASSERT_FALSE(p.tmrPeixe.Enabled());
    // One catch after another by fish 0, put back over the mouth each time.
    for (const Level& l : levels) {
        SCOPED_TRACE(l.saved);
        fish(0)->Move(8180, 4250);
        fish(0)->setVisible(true);
        p.tmrPeixeMov_Timer();
        ASSERT_EQ(p.intPeixesSalvos, l.saved);
        EXPECT_EQ(aquario()->PictureName(), l.picture);
        EXPECT_EQ(aquario()->Picture().size(), QSize(148, 122));
        EXPECT_EQ(p.tmrPeixe.Interval(), l.spawn);
        EXPECT_EQ(p.tmrPeixeMov.Interval(), l.fall);
        // A later interval never restarts the stopped spawn timer.
        EXPECT_FALSE(p.tmrPeixe.Enabled());
    }
    h.fakes.clock.advance(10000);
    EXPECT_EQ(p.imgPeixe.Count(), 20);
}

// ---------------------------------------------------------------- the end

TEST_F(FishGame, AWholeGameEndsWithTheCountSavedThePluralAndApplauseOnlyForACatch) {
    struct Case {
        int saved;
        std::vector<float> draws;  // after these the last repeats
        const char* aquarium;
        const char* lastFish;  // the sound of fish 19
    } cases[] = {
        // Every fish (P5) over the aquarium at 7680.
        {20, {leftDraw(8180)}, "PEIXE/A99", "SOM/SPLASH"},
        // Only fish 0 over it.
        {1, {leftDraw(8180), leftDraw(8180), 0.0f}, "PEIXE/A0", "SOM/TUNK"},
        // None.
        {0, {0.0f}, "PEIXE/A0", "SOM/TUNK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        if (p.picPeixe->Visible()) volta();
        abre();
        ASSERT_DOUBLE_EQ(aquario()->Left(), 7680);
        rnd.script({});
        for (float d : c.draws) rnd.push(d);
        h.clearSounds();
        key(Qt::Key_Shift);
        jogaAteOFim();
        EXPECT_EQ(p.intPeixesSalvos, c.saved);
        EXPECT_EQ(p.imgPeixe.Count(), 20);
        EXPECT_EQ(h.soundLog().count("SOM/SPLASH"), c.saved);
        EXPECT_EQ(h.soundLog().count("SOM/TUNK"), 20 - c.saved);
        EXPECT_EQ(aquario()->PictureName(), c.aquarium);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(p.lblPeixeParabens(i)->Caption(), resultado(c.saved));
            EXPECT_TRUE(p.lblPeixeParabens(i)->Visible());
        }
        EXPECT_TRUE(p.lblPeixeNovamente->Visible());
        EXPECT_FALSE(f.KeyPreview);
        EXPECT_FALSE(p.tmrPeixe.Enabled());
        EXPECT_TRUE(p.tmrPeixeMov.running());
        const QStringList log = h.soundLog();
        if (c.saved > 0) {
            // The last fish's sound cut at once by the applause.
            EXPECT_EQ(log.mid(log.size() - 4), (QStringList{"stop", c.lastFish, "stop", "SOM/APLAUSOS"}));
            EXPECT_EQ(log.count("SOM/APLAUSOS"), 1);
            EXPECT_EQ(h.playing(), "SOM/APLAUSOS");
        } else {
            EXPECT_EQ(log.mid(log.size() - 2), (QStringList{"stop", "SOM/TUNK"}));
            EXPECT_EQ(h.playing(), "SOM/TUNK");
            EXPECT_FALSE(log.contains("SOM/APLAUSOS"));
        }
        // Nothing left falls: the fall timer ticks on, moving nothing.
        h.clearSounds();
        rnd.log.clear();
        h.fakes.clock.advance(20000);
        EXPECT_TRUE(h.soundLog().isEmpty());
        EXPECT_EQ(visibleFish(), 0);
        // No key reaches the game until the replay.
        const double left = aquario()->Left();
        key(Qt::Key_Left);
        EXPECT_DOUBLE_EQ(aquario()->Left(), left);
    }
}

TEST_F(FishGame, TheTwentiethEndsTheGameWhileALowerFishStillFallsAndIsLostAfterTheResult) {
    comeca(1440);
    soltaTodos(1440);
    p.tmrPeixe_Timer();  // the twentieth tick
    for (int i = 0; i < 20; ++i) fish(i)->setVisible(false);
    aquario()->setLeft(7680);
    fish(18)->Move(1440, 5750);
    fish(18)->setVisible(true);
    fish(19)->Move(8180, 4250);
    fish(19)->setVisible(true);
    h.clearSounds();
    p.tmrPeixeMov_Timer();
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/SPLASH", "stop", "SOM/APLAUSOS"}));
    EXPECT_EQ(p.lblPeixeParabens(0)->Caption(), resultado(1));
    EXPECT_TRUE(fish(18)->Visible());
    EXPECT_DOUBLE_EQ(fish(18)->Top(), 6000);
    EXPECT_FALSE(f.KeyPreview);

    // A drag over the aquarium does nothing now, and handles no events.
    const int calls = h.fakes.events.calls;
    drag(1, 0);
    EXPECT_DOUBLE_EQ(aquario()->Left(), 7680);
    EXPECT_EQ(h.fakes.events.calls, calls);

    h.clearSounds();
    h.fakes.clock.advance(450);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/TUNK"}));
    EXPECT_FALSE(fish(18)->Visible());
    EXPECT_EQ(p.lblPeixeParabens(0)->Caption(), resultado(1));
    EXPECT_EQ(p.lblPeixeParabens(1)->Caption(), resultado(1));
    EXPECT_EQ(p.intPeixesSalvos, 1);
}

TEST_F(FishGame, TheReplayReadiesAGameThatTheNextKeyOrDragStarts) {
    comeca(1440);
    soltaTodos(1440);
    for (int i = 0; i < 19; ++i) fish(i)->setVisible(false);
    fish(19)->setTop(6000);
    p.tmrPeixeMov_Timer();  // fish 19 lost: the end, nothing saved
    ASSERT_TRUE(p.lblPeixeNovamente->Visible());
    h.click(p.lblPeixeNovamente);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p.imgPeixe.Count(), 1);
    EXPECT_FALSE(p.lblPeixeNovamente->Visible());
    EXPECT_TRUE(f.KeyPreview);
    // The fall timer still ticks and moves nothing until the next start.
    ASSERT_TRUE(p.tmrPeixeMov.running());
    expectQuietFor(10000);
    EXPECT_FALSE(fish(0)->Visible());
    // A left-button drag over the aquarium starts the next game.
    rnd.script({0.0f, 0.0f});
    drag(1, 450);
    EXPECT_TRUE(p.blnPeixeIniciado);
    EXPECT_TRUE(fish(0)->Visible());
    EXPECT_TRUE(p.tmrPeixe.running());
}

TEST_F(FishGame, ASpawnTickLeftOverFromAGameThatEndedEarlyReleasesNothingInTheNext) {
    // Fish 19 saved before the spawn timer's twentieth tick came.
    comeca(1440);
    soltaTodos(1440);
    ASSERT_TRUE(p.tmrPeixe.Enabled());
    for (int i = 0; i < 19; ++i) fish(i)->setVisible(false);
    fish(19)->Move(8180, 4250);
    p.tmrPeixeMov_Timer();
    ASSERT_TRUE(p.lblPeixeNovamente->Visible());
    ASSERT_TRUE(p.tmrPeixe.Enabled());
    p.lblPeixeNovamente_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rnd.log.clear();
    h.fakes.clock.advance(3000);
    EXPECT_EQ(p.imgPeixe.Count(), 1);
    EXPECT_FALSE(fish(0)->Visible());
    EXPECT_FALSE(p.tmrPeixe.Enabled());
    EXPECT_TRUE(rnd.log.isEmpty());
    // The next start runs both timers as ever.
    rnd.script({0.0f});
    key(Qt::Key_Space);
    EXPECT_TRUE(p.tmrPeixe.running());
    h.fakes.clock.advance(3000);
    EXPECT_EQ(p.imgPeixe.Count(), 2);
}

// ---------------------------------------------------------------- inside the sounds' yields

TEST_F(FishGame, AStepWhoseGameWasLeftOrReadiedAgainInsideItsSoundStopsThere) {
    struct Case {
        const char* what;
        bool splash;      // the yield of a catch, or of a loss
        bool started;     // the yield after the sound started, or before
        bool reopen;      // back to the menu and the fish icon again
        bool startAgain;  // and a key starts the new game
    } cases[] = {
        {"back to the menu before a splash starts", true, false, false, false},
        {"back to the menu after a tunk started", false, true, false, false},
        {"a new opening after a splash started", true, true, true, false},
        {"a new opening before a tunk starts", false, false, true, false},
        {"a new game started before a splash starts", true, false, true, true},
        {"a new game started after a tunk started", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (p.picPeixe->Visible()) volta();
        comeca(1440);
        soltaTodos(1440);
        p.intPeixesSalvos = 1;  // the next catch would fill the aquarium to "A2"
        // Fish 0 ends in this step; fish 1 and fish 19 would end after it.
        aquario()->setLeft(7680);
        fish(0)->Move(c.splash ? 8180 : 1440, c.splash ? 4250 : 6000);
        fish(1)->Move(1440, 6000);
        fish(19)->Move(8180, 4250);
        auto hand = [&] {
            volta();
            if (!c.reopen) return;
            abre();
            if (c.startAgain) {
                rnd.script({0.0f, leftDraw(5000)});
                key(Qt::Key_Left);
            }
        };
        // The sound player yields before and after it starts a sound.
        if (c.started) h.fakes.events.post([&] { h.fakes.events.post(hand); });
        else h.fakes.events.post(hand);
        h.clearSounds();
        p.tmrPeixeMov_Timer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The sound whose yield it was, and nothing of the old game after it.
        const QString sound = c.splash ? "SOM/SPLASH" : "SOM/TUNK";
        QStringList hands{"stop"};  // the return's
        if (c.reopen) hands << "stop";  // the menu's
        const QStringList expected = c.started ? QStringList{"stop", sound} + hands : QStringList{"stop"} + hands + QStringList{sound};
        EXPECT_EQ(h.soundLog(), expected);
        EXPECT_FALSE(p.lblPeixeParabens(0)->Visible());
        EXPECT_FALSE(p.lblPeixeNovamente->Visible());
        if (c.reopen) {
            EXPECT_EQ(p.imgPeixe.Count(), 1);
            EXPECT_EQ(p.intPeixesSalvos, 0);
            EXPECT_EQ(aquario()->PictureName(), "PEIXE/A0");
            EXPECT_EQ(p.tmrPeixeMov.Interval(), 450);
            EXPECT_TRUE(f.KeyPreview);
            // The new game's fish 0 untouched by the old step.
            EXPECT_EQ(fish(0)->Visible(), c.startAgain);
            if (c.startAgain) {
                EXPECT_DOUBLE_EQ(fish(0)->Top(), 0);
                EXPECT_DOUBLE_EQ(fish(0)->Left(), 5000);
                EXPECT_DOUBLE_EQ(aquario()->Left(), 7180);
            }
        } else {
            EXPECT_FALSE(p.picPeixe->Visible());
            EXPECT_FALSE(f.KeyPreview);
            EXPECT_TRUE(fish(19)->Visible());  // not ended on the menu
            EXPECT_EQ(aquario()->PictureName(), "PEIXE/A0");
        }
        h.clearSounds();
        h.fakes.clock.advance(450);
        EXPECT_TRUE(h.soundLog().isEmpty());
    }
}

TEST_F(FishGame, AReplayClickedInsideTheApplauseKeepsTheKeysOnForTheNewGame) {
    comeca(1440);
    soltaTodos(1440);
    for (int i = 0; i < 19; ++i) fish(i)->setVisible(false);
    fish(19)->Move(8180, 4250);
    h.fakes.events.onEveryCall = [&] {
        if (p.lblPeixeNovamente->Visible() && h.playing() == "SOM/APLAUSOS") p.lblPeixeNovamente_Click();
    };
    p.tmrPeixeMov_Timer();
    h.fakes.events.onEveryCall = nullptr;
    EXPECT_FALSE(p.lblPeixeNovamente->Visible());
    EXPECT_FALSE(p.lblPeixeParabens(0)->Visible());
    EXPECT_TRUE(f.KeyPreview);
    rnd.script({0.0f});
    key(Qt::Key_Space);
    EXPECT_TRUE(p.blnPeixeIniciado);
}

TEST_F(FishGame, AFallTickDueInsideASplashDoesNotCatchTheSameFishAgain) {
    // The splash lets pending events run while the next fall tick falls due;
    // the step still running is not entered again, so its caught fish, not
    // yet hidden, counts once.
    comeca(1440);
    aquario()->setLeft(1000);
    fish(0)->Move(1900, 4250);  // 900 right of the aquarium: caught at 4500
    bool once = true;
    h.fakes.events.onEveryCall = [&] {
        if (std::exchange(once, false)) h.fakes.clock.advance(450);
    };
    h.clearSounds();
    h.fakes.clock.advance(450);
    h.fakes.events.onEveryCall = nullptr;
    EXPECT_EQ(p.intPeixesSalvos, 1);
    EXPECT_EQ(h.soundLog().count("SOM/SPLASH"), 1);
    EXPECT_FALSE(fish(0)->Visible());
}

// ---------------------------------------------------------------- the keys

TEST_F(FishGame, TheArrowsStepTheAquariumBy500StrictlyInsideItsBounds) {
    struct Case {
        double left;
        Qt::Key key;
        double expected;
    } cases[] = {
        {7680, Qt::Key_Left, 7180},  {1340, Qt::Key_Left, 1340},  {1341, Qt::Key_Left, 841},
        {1180, Qt::Key_Left, 1180},  {7200, Qt::Key_Right, 7200}, {7199, Qt::Key_Right, 7699},
        {7680, Qt::Key_Right, 7680}, {1180, Qt::Key_Right, 1680}, {400, Qt::Key_Right, 900},
        {9000, Qt::Key_Left, 8500},  {4000, Qt::Key_Space, 4000}, {4000, Qt::Key_Up, 4000},
        {4000, Qt::Key_Return, 4000},
    };
    comeca(1440);
    for (const Case& c : cases) {
        aquario()->setLeft(c.left);
        key(c.key);
        EXPECT_DOUBLE_EQ(aquario()->Left(), c.expected) << c.left << " key " << c.key;
        EXPECT_DOUBLE_EQ(aquario()->Top(), 4800);
    }
    // Held down, from the design place to the left stop and back.
    aquario()->setLeft(7680);
    for (int i = 0; i < 30; ++i) QTest::keyPress(h.window(), Qt::Key_Left);
    QTest::keyRelease(h.window(), Qt::Key_Left);
    EXPECT_DOUBLE_EQ(aquario()->Left(), 1180);
    for (int i = 0; i < 30; ++i) QTest::keyPress(h.window(), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(aquario()->Left(), 7680);
    EXPECT_TRUE(h.fakes.pointer.moves.empty());  // the keys never warp
}

TEST_F(FishGame, TheFirstKeyStartsTheGameAndAnArrowAlsoMovesTheAquarium) {
    struct Case {
        Qt::Key key;
        double left;
    } cases[] = {{Qt::Key_Left, 7180}, {Qt::Key_Right, 7680}, {Qt::Key_A, 7680}, {Qt::Key_Shift, 7680}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (p.picPeixe->Visible()) volta();
        abre();
        aquario()->setLeft(7680);
        rnd.script({0.0f});
        key(c.key);
        EXPECT_TRUE(p.blnPeixeIniciado);
        EXPECT_TRUE(fish(0)->Visible());
        EXPECT_DOUBLE_EQ(aquario()->Left(), c.left);
        if (c.key == Qt::Key_Right) {
            aquario()->setLeft(7180);
            key(Qt::Key_Right);
            EXPECT_DOUBLE_EQ(aquario()->Left(), 7680);
        }
    }
}

TEST_F(FishGame, KeysStillStartAndSteerWithTheEntryScreenCalledUpOverThePanel) {
    abre();
    h.click(f.lblQuestao);
    ASSERT_TRUE(f.entrada->picEnter->Visible());
    QWidget* front = f.childAt(h.centre(p.picPeixe));
    ASSERT_TRUE(front == f.entrada->picEnter || f.entrada->picEnter->isAncestorOf(front));
    rnd.script({0.0f});
    key(Qt::Key_Left);
    EXPECT_TRUE(p.blnPeixeIniciado);
    EXPECT_DOUBLE_EQ(aquario()->Left(), 7180);
    key(Qt::Key_Left);
    EXPECT_DOUBLE_EQ(aquario()->Left(), 6680);
    // The timers go on behind it.
    h.fakes.clock.advance(3000);
    EXPECT_EQ(p.imgPeixe.Count(), 2);
}

TEST_F(FishGame, KeysOnEveryOtherScreenLeaveTheFishGameAlone) {
    // The fish game visited once and left in its ready state.
    abre();
    aquario()->setLeft(5000);
    volta();
    struct Case {
        const char* what;
        int icon;  // -1: the menu itself
    } cases[] = {{"the menu", -1}, {"flies", 0}, {"quiz", 3}, {"sounds", 4}, {"cows", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.icon >= 0) f.menu->imgMenu_Click(c.icon);
        // As on the program's first screens, before any return turns it off.
        f.KeyPreview = true;
        rnd.log.clear();
        h.clearSounds();
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_A}) key(k);
        EXPECT_TRUE(h.soundLog().isEmpty());
        EXPECT_FALSE(p.blnPeixeIniciado);
        EXPECT_DOUBLE_EQ(aquario()->Left(), 5000);
        EXPECT_FALSE(fish(0)->Visible());
        EXPECT_FALSE(p.tmrPeixeMov.Enabled());
        if (c.icon >= 0) volta();
    }
    // The entry screen called up over the menu: still nothing.
    h.click(f.lblQuestao);
    f.KeyPreview = true;
    key(Qt::Key_Left);
    EXPECT_FALSE(p.blnPeixeIniciado);
    EXPECT_DOUBLE_EQ(aquario()->Left(), 5000);
}

// ---------------------------------------------------------------- the drag

TEST_F(FishGame, OnlyTheLeftButtonAloneDragsAndStartsTheGame) {
    abre();
    const int calls = h.fakes.events.calls;
    for (int button : {0, 2, 3, 4, 5, 6, 7}) {
        drag(button, 1500);
        EXPECT_FALSE(p.blnPeixeIniciado) << button;
        EXPECT_DOUBLE_EQ(aquario()->Left(), 7680) << button;
    }
    EXPECT_TRUE(rnd.log.isEmpty());
    EXPECT_EQ(h.fakes.events.calls, calls);
    EXPECT_TRUE(p.lblAjudaPeixe->Visible());

    // The first left move both starts the game and moves the aquarium.
    rnd.script({0.0f});
    drag(1, 1000);
    EXPECT_TRUE(p.blnPeixeIniciado);
    EXPECT_EQ(rnd.log, "RDRD");
    EXPECT_FALSE(p.lblAjudaPeixe->Visible());
    EXPECT_DOUBLE_EQ(aquario()->Left(), 7680 + 1000 - 450);
    EXPECT_EQ(h.fakes.events.calls, calls + 1);
    // Once running, the other masks still do nothing.
    for (int button : {0, 2, 3, 4}) {
        drag(button, 0);
        EXPECT_DOUBLE_EQ(aquario()->Left(), 8230) << button;
    }
    EXPECT_EQ(h.fakes.events.calls, calls + 1);
}

TEST_F(FishGame, ADragStepTestsTheBoundsBeforeItMovesAndWarpsThePointerBackAtThem) {
    // 1024 x 768: the background at 1805, 1205; the warp's targets (840, 4800)
    // and (7600, 4800) are 15125, 37859 and 43967, 37859 in screen units.
    struct Case {
        const char* what;
        double left, x, expected;
        int dx;  // 0: no warp
    } cases[] = {
        {"follows the pointer", 4000, 1000, 4550, 0},
        {"left 900 with X = 0 goes past the bound", 900, 0, 450, 0},
        {"and the next move clamps it", 450, 1000, 840, 15125},
        {"a left of exactly 840 is not clamped", 840, 0, 390, 0},
        {"one twip under it is", 839, 2000, 840, 15125},
        {"the widest step right", 7700, 2205, 9455, 0},
        {"and the next move clamps it", 9455, 0, 7700, 43967},
        {"a left of exactly 7700 is not clamped", 7700, 450, 7700, 0},
        {"one twip over it is", 7701, 0, 7700, 43967},
        {"a move from off the aquarium's edge, held by the press", 3000, -1000, 1550, 0},
        {"a jump far off its left edge stops 450 past the bound", 3000, -40000, 390, 0},
        {"and one far off its right edge 1770 past the bound", 3000, 40000, 9470, 0},
    };
    comeca(1440);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        aquario()->setLeft(c.left);
        h.fakes.pointer.moves.clear();
        const int calls = h.fakes.events.calls;
        drag(1, c.x);
        EXPECT_DOUBLE_EQ(aquario()->Left(), c.expected);
        EXPECT_DOUBLE_EQ(aquario()->Top(), 4800);
        EXPECT_EQ(h.fakes.events.calls, calls + 1);  // pending events, clamped or not
        if (c.dx == 0) {
            EXPECT_TRUE(h.fakes.pointer.moves.empty());
        } else {
            ASSERT_EQ(h.fakes.pointer.moves.size(), 1u);
            EXPECT_EQ(h.fakes.pointer.moves[0].flags, 0x8001u);
            EXPECT_EQ(h.fakes.pointer.moves[0].dx, c.dx);
            EXPECT_EQ(h.fakes.pointer.moves[0].dy, 37859);
        }
    }
    // With the anchor of 450 the warp's own move takes it inside the bounds.
    aquario()->setLeft(840);
    drag(1, 510);
    EXPECT_DOUBLE_EQ(aquario()->Left(), 900);
    aquario()->setLeft(7700);
    drag(1, 410);
    EXPECT_DOUBLE_EQ(aquario()->Left(), 7660);
}

TEST_F(FishGame, AMoveInsideTheDragsPendingEventsRunsTheDragAgainAndWinsTheLastWord) {
    comeca(1440);
    aquario()->setLeft(500);
    // The warp's own move arrives while the clamping step handles its events.
    h.fakes.pointer.onMove = [&](const RecordingPointer::Move&) {
        h.fakes.events.post([&] { drag(1, 510); });
    };
    drag(1, 0);
    h.fakes.pointer.onMove = nullptr;
    EXPECT_DOUBLE_EQ(aquario()->Left(), 900);
    EXPECT_EQ(h.fakes.pointer.moves.size(), 1u);
}

TEST_F(FishGame, RealPointerDragsFollowTheLeftButtonOnlyAndWildOnesStayInReach) {
    abre();
    const QPoint grip = h.at(aquario(), QPoint(30, 60));  // 450 twips in
    QTest::mouseMove(h.window(), grip);
    // The right button: nothing.
    QTest::mousePress(h.window(), Qt::RightButton, {}, grip);
    QTest::mouseMove(h.window(), grip - QPoint(100, 0));
    QTest::mouseRelease(h.window(), Qt::RightButton, {}, grip - QPoint(100, 0));
    EXPECT_FALSE(p.blnPeixeIniciado);
    EXPECT_DOUBLE_EQ(aquario()->Left(), 7680);

    // The left button: the game starts and the aquarium follows.
    rnd.script({0.0f});
    QTest::mouseMove(h.window(), grip);
    QTest::mousePress(h.window(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(h.window(), grip - QPoint(100, 0));
    EXPECT_TRUE(p.blnPeixeIniciado);
    EXPECT_DOUBLE_EQ(aquario()->Left(), 7680 - 1500);
    QTest::mouseMove(h.window(), grip - QPoint(130, 0));
    EXPECT_DOUBLE_EQ(aquario()->Left(), 7680 - 1950);

    // A wild drag far off the window's left and right: no step takes it
    // more than 450 past the left bound or 1770 past the right one, and the
    // next step clamps it.
    const struct {
        QPoint at;
        double left;
    } far[] = {{{-3000, grip.y()}, 390}, {{-2999, grip.y()}, 840}, {{5000, grip.y()}, 9470},
               {{5001, grip.y()}, 7700}, {{-200, 900}, 390}};
    for (const auto& q : far) {
        QTest::mouseMove(h.window(), q.at);
        EXPECT_DOUBLE_EQ(aquario()->Left(), q.left) << q.at.x() << "," << q.at.y();
    }
    QTest::mouseRelease(h.window(), Qt::LeftButton, {}, far[std::size(far) - 1].at);
    // Left outside its bounds but on the panel, so the next drag takes it back.
    h.fakes.pointer.moves.clear();
    const QPoint again = h.at(aquario(), QPoint(74, 60));
    QTest::mouseMove(h.window(), again);
    QTest::mousePress(h.window(), Qt::LeftButton, {}, again);
    QTest::mouseMove(h.window(), again + QPoint(1, 0));
    EXPECT_DOUBLE_EQ(aquario()->Left(), 840);
    EXPECT_EQ(h.fakes.pointer.moves.size(), 1u);
    QTest::mouseRelease(h.window(), Qt::LeftButton, {}, again + QPoint(1, 0));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// ---------------------------------------------------------------- leaving and the balloon

TEST_F(FishGame, LeavingMidGameAndComingBackGivesAFreshGameWithTheAquariumWhereItWas) {
    comeca(8180);
    h.fakes.clock.advance(3000 * 4);
    aquario()->setLeft(2345);
    volta();
    EXPECT_FALSE(p.tmrPeixe.Enabled());
    EXPECT_FALSE(p.tmrPeixeMov.Enabled());
    expectQuietFor(30000);
    abre();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p.imgPeixe.Count(), 1);
    EXPECT_FALSE(fish(0)->Visible());
    EXPECT_EQ(aquario()->PictureName(), "PEIXE/A0");
    EXPECT_DOUBLE_EQ(aquario()->Left(), 2345);
    EXPECT_EQ(p.intPeixesSalvos, 0);
    EXPECT_FALSE(p.blnPeixeIniciado);
    EXPECT_TRUE(p.lblAjudaPeixe->Visible());
}

TEST_F(FishGame, TheBalloonShowsAtTheOpeningHidesAtTheStartAndComesBackOverTheTitle) {
    abre();
    EXPECT_TRUE(p.lblAjudaPeixe->Visible());
    rnd.script({0.0f});
    key(Qt::Key_Space);
    EXPECT_FALSE(p.lblAjudaPeixe->Visible());
    EXPECT_EQ(f.tmrAjuda.Interval(), 0);
    h.moveOver(p.imgTituloPeixe);
    EXPECT_TRUE(p.lblAjudaPeixe->Visible());
    EXPECT_EQ(f.tmrAjuda.Interval(), 5000);
    h.fakes.clock.advance(5000);
    EXPECT_FALSE(p.lblAjudaPeixe->Visible());
    // Every move over the title shows it again and restarts the count.
    h.fakes.clock.advance(3000);
    h.move(h.centre(p.imgTituloPeixe) + QPoint(5, 0));
    EXPECT_TRUE(p.lblAjudaPeixe->Visible());
    h.fakes.clock.advance(4999);
    EXPECT_TRUE(p.lblAjudaPeixe->Visible());
    h.fakes.clock.advance(1);
    EXPECT_FALSE(p.lblAjudaPeixe->Visible());
}

}  // namespace
