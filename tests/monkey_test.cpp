// A small hand on the mouse and the keyboard: many thousands of random
// moves, clicks, drags, key presses and jumps in time through the real
// window, with events also arriving inside the sound player's yields.  Run
// under AddressSanitizer and UndefinedBehaviorSanitizer in CI.  Nothing may
// crash, and what the child sees must stay consistent throughout.

#include "activities/comosele.h"
#include "activities/contar.h"
#include "activities/moscas.h"
#include "activities/peixe.h"
#include "activities/quem.h"
#include "activities/som.h"
#include "harness.h"
#include "shell/menu.h"

#include <gtest/gtest.h>

#include <random>

using namespace tiri;
using tiri::testing::Harness;

namespace {

void checkInvariants(Harness& h, int step) {
    FrmPrincipal& f = *h.frm;
    // At most one menu icon lit, each Tag its name or its name and "SS".
    const char* names[] = {"mosca", "comosele", "peixe", "quem", "somanimal", "contar"};
    int lit = 0;
    for (int i = 0; i < 6; ++i) {
        const QString tag = f.menu->imgMenu(i)->Tag;
        ASSERT_TRUE(tag == names[i] || tag == QString(names[i]) + "SS") << "step " << step << " tag " << tag.toStdString();
        if (tag.endsWith("SS")) ++lit;
    }
    ASSERT_LE(lit, 1) << "step " << step;
    // Flies 1 to 20 are loaded exactly while the fly panel is shown, and no
    // visible fly stands off the panel.
    Moscas& m = *f.moscas;
    for (int i = 1; i <= 20; ++i) ASSERT_EQ(m.imgMosca.exists(i), m.picMosca->Visible()) << "step " << step << " fly " << i;
    for (int i = 0; i <= 20; ++i) {
        Image* fly = m.imgMosca.find(i);
        if (!fly || !fly->Visible()) continue;
        ASSERT_GE(fly->Left(), 0) << "step " << step;
        ASSERT_GE(fly->Top(), 1200) << "step " << step;
        ASSERT_LE(fly->Left() + fly->Width(), 10790) << "step " << step;
        ASSERT_LE(fly->Top() + fly->Height(), 7300) << "step " << step;
    }
    // The output plays the player's own buffer or nothing.
    const auto* playing = h.fakes.wave.playing;
    ASSERT_TRUE(playing == nullptr || playing == f.sound.strSomAtual().constData()) << "step " << step;
    h.fakes.wave.touch();
}

}  // namespace

TEST(Monkey, RandomHandsNeverBreakTheGame) {
    Harness h;
    h.start();
    FrmPrincipal& f = *h.frm;
    std::mt19937 rng(20261221);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Real draws, so every activity sees varied sizes, places and answers.
    for (int i = 0; i < 4000; ++i) h.fakes.random.push(std::uniform_real_distribution<float>(0.0f, 0.9999f)(rng));

    const QRect closeBox(h.at(f.lblFechar, {0, 0}), f.lblFechar->size());
    const QRect linkBox(h.at(f.lblVelutra, {0, 0}), f.lblVelutra->size());
    auto randomPoint = [&] {
        // Mostly over the panels, sometimes anywhere on the strip and the frame.
        QPoint p = pick(5) ? QPoint(146 + pick(720), 104 + pick(488)) : QPoint(pick(1024), pick(768));
        if (closeBox.adjusted(-2, -2, 2, 2).contains(p)) p = QPoint(500, 300);
        return p;
    };
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_A, Qt::Key_Return, Qt::Key_Shift};
    Qt::MouseButton held = Qt::NoButton;
    QPoint last(500, 300);

    // Now and then a move or a click arrives while a sound is starting.
    int depth = 0;
    h.fakes.events.onEveryCall = [&] {
        if (depth > 2 || pick(4)) return;
        ++depth;
        const QPoint p = randomPoint();
        if (pick(3)) QTest::mouseMove(h.window(), p);
        else if (held == Qt::NoButton) QTest::mouseClick(h.window(), Qt::LeftButton, {}, p);
        --depth;
    };

    // Which screens the hand reached: a run that never left the menu would prove little.
    PictureBox* panels[] = {f.moscas->picMosca, f.comosele->picComosele, f.peixe->picPeixe,
                            f.quem->picQuem,    f.som->picSom,           f.contar->picContar};
    int seen[6] = {};
    int swatted = 0;

    const int steps = 12000;
    for (int step = 0; step < steps; ++step) {
        for (int i = 0; i < 6; ++i) seen[i] += panels[i]->Visible();
        for (int i = 1; i <= 20; ++i)
            if (Image* fly = f.moscas->imgMosca.find(i)) swatted += !fly->Visible();
        switch (pick(10)) {
            case 0: case 1: case 2: case 3:
                last = randomPoint();
                QTest::mouseMove(h.window(), last);
                break;
            case 4: case 5:
                if (held != Qt::NoButton) break;
                last = randomPoint();
                QTest::mouseClick(h.window(), pick(5) ? Qt::LeftButton : Qt::RightButton, {}, last);
                break;
            case 6:
                if (held == Qt::NoButton) {
                    held = pick(4) ? Qt::LeftButton : Qt::RightButton;
                    QTest::mousePress(h.window(), held, {}, last);
                } else {
                    QTest::mouseRelease(h.window(), held, {}, last);
                    held = Qt::NoButton;
                }
                break;
            case 7:
                QTest::keyClick(h.window(), keys[pick(6)]);
                break;
            case 8:
                h.fakes.clock.advance(pick(2500));
                break;
            case 9:
                // Back to the menu now and then, so every activity gets visited.
                if (f.lblVoltar->Visible() && !pick(3)) QTest::mouseClick(h.window(), Qt::LeftButton, {}, h.centre(f.lblVoltar));
                else if (linkBox.isValid() && !pick(20)) QTest::mouseClick(h.window(), Qt::LeftButton, {}, linkBox.center());
                break;
        }
        checkInvariants(h, step);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(f.isVisible()) << "step " << step;
    }
    if (held != Qt::NoButton) QTest::mouseRelease(h.window(), held, {}, last);
    h.fakes.events.onEveryCall = nullptr;
    for (int i = 0; i < 6; ++i) EXPECT_GT(seen[i], 0) << "activity " << i << " never opened";
    EXPECT_GT(swatted, 0) << "no fly was ever swatted";
}
