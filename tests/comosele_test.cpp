// How it is read: the panel, the start's shuffle, previous and next, the say
// operation and its syllables, the keys, the return to the menu, and
// operations arriving inside the recording's yields; on the real window with
// scripted draws, the manual clock and real key and mouse events.

#include "activities/comosele.h"
#include "activities/contar.h"
#include "activities/moscas.h"
#include "activities/peixe.h"
#include "activities/quem.h"
#include "activities/som.h"
#include "platform/real_seams.h"
#include "shell/entrada.h"
#include "shell/menu.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "harness.h"

using namespace tiri;
using namespace tiri::testing;

namespace {

// The draw that gives slot s of 0 to 6.
float slot(int s) { return (s + 0.5f) / 7; }

using Slots = std::array<int, 7>;
// Each name in the start's order at its own index: RATO 0, VACA 1, CAVALO 2,
// FOCA 3, MACACO 4, TATU 5, ARARA 6.
constexpr Slots kEmOrdem = {0, 1, 2, 3, 4, 5, 6};

// Fixture that works the syllable activity on the real form. The base class supplies the form f,
// the harness h, the scripted generator rnd and volta(), the way back to the menu. A typical test
// scripts the draws, opens the panel through the menu, clears the logs, performs one operation,
// and then compares caption, slot, timer and sounds. The clock moves only when a test advances it,
// so each syllable tick falls at a known moment.
class Syllables : public AtTheMenu {
protected:
    // The base is built first, so f.comosele already exists when the reference is bound.
    Syllables() : c(*f.comosele) {}

    // Scripts a start that puts the k-th name in lugares[k] and shows slot atual.
    void script(const Slots& lugares, int atual) {
        // The start takes one draw per name, in the order RATO to ARARA, then one for the slot to
        // show, and the pushes follow that order. lugares has to be a permutation: a repeated slot
        // would be drawn again, using up the next name's value and shifting everything after it.
        rnd.script({});
        for (int s : lugares) rnd.push(slot(s));
        rnd.push(slot(atual));
    }
    // The menu's syllable icon, with the start's draws scripted.
    void abre(const Slots& lugares = kEmOrdem, int atual = 0) {
        script(lugares, atual);
        f.menu->imgMenu_Click(1);
    }

    // Reads the name through the slot array, so it gives what should be on show, independently of
    // the caption; the tests compare the two.
    QString atual() const { return c.strComoBichos[c.intComoAtual]; }
    QString caption() const { return c.lblComoTitulo->Caption(); }

    // What every showing of an animal leaves: its name, its picture written
    // to the picture file (removed before the operation) and loaded from it.
    void expectShown(const QString& name) const {
        // The caller must remove the picture file before the operation. Otherwise a file left by
        // an earlier showing of the same animal would pass the comparison even if nothing had been
        // written this time.
        EXPECT_EQ(atual(), name);
        EXPECT_EQ(caption(), name);
        EXPECT_EQ(c.imgComoBicho->PictureName(), "COMOSELE/" + name);
        const QByteArray bytes = f.catalogue.bytes(name, "COMOSELE");
        QFile file(h.dir.filePath("tmp.gif"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the picture file was not written";
        EXPECT_EQ(file.readAll(), bytes);
        const QImage picture = decodePicture(bytes);
        EXPECT_EQ(c.imgComoBicho->Picture(), picture);
        // Unstretched: the image takes the picture's size.
        EXPECT_DOUBLE_EQ(c.imgComoBicho->Width(), picture.width() * 15.0);
        // Sizes are in units of 15 to the pixel, so a picture 200 pixels high must give a height
        // of 3000.
        EXPECT_DOUBLE_EQ(c.imgComoBicho->Height(), picture.height() * 15.0);
    }
    // The result of the removal is ignored, because the file may not exist yet, as before the
    // first showing.
    void removePictureFile() const { QFile::remove(h.dir.filePath("tmp.gif")); }

    // A key press through the window, as held keys repeat it.
    void keyDown(Qt::Key key, bool autoRepeat = false) {
        // Sends a press with no release straight to the form, and returns once it has been
        // handled. The autoRepeat flag is what marks the later presses of a held key.
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(h.frm.get(), &e);
    }

    ComoSeLe& c;
};

// ---------------------------------------------------------------- the panel

TEST_F(Syllables, ThePanelsControlsHaveTheirDesignValues) {
    // Nothing has opened the activity yet, so this sees the design values. A start would replace
    // the caption and the picture, which is why the caption is still a spelled-out CAVALO here.
    EXPECT_EQ(c.picComosele->parentWidget(), f.picFundo);
    EXPECT_FALSE(c.picComosele->Visible());
    EXPECT_DOUBLE_EQ(c.picComosele->Left(), 390);
    EXPECT_DOUBLE_EQ(c.picComosele->Top(), 350);
    EXPECT_EQ(c.picComosele->Picture().size(), QSize(719, 487));
    EXPECT_EQ(c.tmrComo.Interval(), 1000);
    EXPECT_FALSE(c.tmrComo.Enabled());

    const QCursor* som = &f.pointers[DesignPointer::Som];
    const QCursor* clicavel = &f.pointers[DesignPointer::Clicavel];
    const DesignPlace cases[] = {
        {"lblComoTitulo", c.lblComoTitulo, 3960, 6400, 2895, 495, true, vbDefault},
        {"imgComoBicho", c.imgComoBicho, 3365, 935, 4170, 4930, true, vbDefault},
        {"imgComoSom(0)", c.imgComoSom(0), 2880, 6600, 495, 495, true, vbCustom, som},
        {"imgComoSom(1)", c.imgComoSom(1), 7560, 6600, 495, 495, true, vbCustom, som},
        {"imgComoAnterior", c.imgComoAnterior, 240, 6000, 2055, 1095, true, vbCustom, clicavel},
        {"imgComoProximo", c.imgComoProximo, 8640, 6000, 2055, 1095, true, vbCustom, clicavel},
    };
    expectDesignPlaces(c.picComosele, cases);
    // The zones are bare: the panel's picture shows through them.
    for (Image* zone : {c.imgComoSom(0), c.imgComoSom(1), c.imgComoAnterior, c.imgComoProximo})
        EXPECT_TRUE(zone->Picture().isNull());
    EXPECT_EQ(c.imgComoSom.Count(), 2);

    EXPECT_EQ(caption(), "CA - VA - LO");
    EXPECT_EQ(c.lblComoTitulo->font().family(), "Verdana");
    EXPECT_EQ(c.lblComoTitulo->font().pixelSize(), 27);  // 20.25 pt
    EXPECT_TRUE(c.lblComoTitulo->font().bold());
    EXPECT_EQ(c.lblComoTitulo->foreColor(), vbColor(0x80000012u));
    EXPECT_FALSE(c.imgComoBicho->Stretch());
    EXPECT_EQ(c.imgComoBicho->Picture(), decodePicture(f.catalogue.bytes("CAVALO", "COMOSELE")));
    // Every name has its picture and its recording.
    for (const QString& name : ComoSeLe::nomes()) {
        EXPECT_FALSE(f.catalogue.bytes(name, "COMOSELE").isEmpty()) << name.toStdString();
        // A recording is stored under the picture's name with an S added: RATO is the picture,
        // RATOS the sound.
        EXPECT_FALSE(f.catalogue.bytes(name + "S", "COMOSELE").isEmpty()) << name.toStdString();
    }
}

// ---------------------------------------------------------------- the start

TEST_F(Syllables, TheStartReseedsBeforeEveryDrawAndRedrawsUntilAFreeSlot) {
    // Each row gives the raw draws and the order they must produce. In the second row RATO takes
    // 2; VACA draws 2, 2, 4 and takes 4; CAVALO draws 4, 2, 0 and takes 0; FOCA takes 1; MACACO
    // draws 0, 1, 2, 4, 3 and takes 3; TATU takes 6; ARARA draws 6, 6, 5 and takes 5. The last
    // draw, 6, shows TATU.
    struct Case {
        const char* what;
        std::vector<float> draws;
        // Seven names and the slot to show need 8 draws at least, and each taken slot adds one.
        // The second row has ten such redraws, hence 18.
        int sorteios;  // each after a reseed
        std::array<const char*, 7> expected;
        int atual;
    } cases[] = {
        {"no slot drawn twice",
         {slot(6), slot(5), slot(4), slot(3), slot(2), slot(1), slot(0), slot(3)},
         8,
         {"ARARA", "TATU", "MACACO", "FOCA", "CAVALO", "VACA", "RATO"},
         3},
        {"taken lugares drawn again",
         {slot(2), slot(2), slot(2), slot(4), slot(4), slot(2), slot(0), slot(1), slot(0), slot(1), slot(2),
          slot(4), slot(3), slot(6), slot(6), slot(6), slot(5), slot(6)},
         18,
         {"CAVALO", "FOCA", "RATO", "MACACO", "VACA", "ARARA", "TATU"},
         6},
        {"both ends of the draws' range",
         {0.0f, kQuaseUm, kQuaseUm, 0.0f, slot(1), slot(2), slot(3), slot(4), slot(5), 0.0f},
         10,
         {"RATO", "CAVALO", "FOCA", "MACACO", "TATU", "ARARA", "VACA"},
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The rows share one window, so from the second row on the panel is still open and must be
        // left before the menu icon is used again.
        if (c.picComosele->Visible()) volta();
        rnd.script({});
        for (float d : k.draws) rnd.push(d);
        rnd.log.clear();
        h.clearSounds();
        removePictureFile();
        // Turned off first, so that finding it on afterwards shows that opening the activity did
        // it.
        f.KeyPreview = false;
        f.menu->imgMenu_Click(1);
        // R is a reseed and D a draw. The exact string checks the order within each pair as well
        // as the count, so a redraw without its own reseed would fail.
        EXPECT_EQ(rnd.log, QString("RD").repeated(k.sorteios));
        for (int i = 0; i < 7; ++i) EXPECT_EQ(c.strComoBichos[i], k.expected[i]) << "slot " << i;
        EXPECT_EQ(c.intComoAtual, k.atual);
        expectShown(k.expected[k.atual]);
        EXPECT_TRUE(f.KeyPreview);
        EXPECT_EQ(h.soundLog(), QStringList{"stop"});  // the menu's: the start plays nothing
        EXPECT_FALSE(c.tmrComo.Enabled());
        EXPECT_TRUE(c.picComosele->Visible());
    }
}

TEST_F(Syllables, TheAnimalShownMayStandInAnySlotAndIsLoadedAfreshEveryTime) {
    for (int atual = 0; atual < 7; ++atual) {
        SCOPED_TRACE(atual);
        if (c.picComosele->Visible()) volta();
        removePictureFile();
        // The list is indexed by name, not by slot: RATO goes to 3, VACA to 0, CAVALO to 6, FOCA
        // to 1, MACACO to 5, TATU to 2 and ARARA to 4. Read by slot, that is the bySlot table
        // below.
        abre({3, 0, 6, 1, 5, 2, 4}, atual);
        EXPECT_EQ(c.intComoAtual, atual);
        const char* bySlot[7] = {"VACA", "FOCA", "TATU", "RATO", "ARARA", "MACACO", "CAVALO"};
        expectShown(bySlot[atual]);
    }
    // The same animal again: its picture written and read again.
    volta();
    // With the file gone, a start that skipped the write because CAVALO was already loaded would
    // be caught.
    removePictureFile();
    abre({3, 0, 6, 1, 5, 2, 4}, 6);
    expectShown("CAVALO");
}

TEST_F(Syllables, AClockThatStandsStillStillGivesAPermutationAndVaryingStarts) {
    // The game's own generator on the test clock, which does not move.
    ClockRandom clockRandom(h.fakes.clock);
    // Replaces the scripted generator for this test, so the draws come from ClockRandom and rnd
    // plays no part.
    h.fakes.seams().random = &clockRandom;
    const qint64 ticks = h.fakes.clock.ticks();
    // Takes the array by value, so sorting does not disturb the activity's own slots.
    auto sorted = [](std::array<QString, 7> a) {
        std::sort(a.begin(), a.end());
        return a;
    };
    const auto all = sorted(ComoSeLe::nomes());
    QSet<QString> orders;
    QSet<int> shown;
    for (int visit = 0; visit < 40; ++visit) {
        f.menu->imgMenu_Click(1);
        // Equal sorted lists mean that each name is there exactly once: none lost, none doubled.
        // The order itself is judged after the loop.
        ASSERT_EQ(sorted(c.strComoBichos), all) << "visit " << visit;
        orders << QStringList(c.strComoBichos.begin(), c.strComoBichos.end()).join(',');
        shown << c.intComoAtual;
        EXPECT_EQ(caption(), atual());
        volta();
    }
    // The clock has not moved, so the variety counted below cannot come from passing time. Seven
    // names have 5040 orders, so 40 visits should seldom repeat one; the bounds leave room for a
    // few repeats.
    EXPECT_EQ(h.fakes.clock.ticks(), ticks);
    EXPECT_GT(orders.size(), 30);
    EXPECT_GE(shown.size(), 5);
}

TEST_F(Syllables, AGeneratorStuckOnOneValueCannotHangTheStart) {
    rnd.script({0.0f});  // slot 0, for ever
    f.menu->imgMenu_Click(1);
    // Each name after the first gives up on the draws and takes the first
    // free slot.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(c.strComoBichos[i], ComoSeLe::nomes()[i]);
    // The first name finds slot 0 free with one draw. The other six each make a first draw and
    // kMaxSorteios redraws before giving up, and one last draw picks the slot to show. With a
    // limit of 10 that would be 1 + 6 * 11 + 1 = 68.
    EXPECT_EQ(rnd.draws, 1 + 6 * (1 + ComoSeLe::kMaxSorteios) + 1);
    EXPECT_EQ(c.intComoAtual, 0);
    EXPECT_EQ(caption(), "RATO");
}

// ---------------------------------------------------------------- previous and next

TEST_F(Syllables, PreviousAndNextWrapStopTheSoundOnlyAndDrawNothing) {
    struct Case {
        const char* what;
        int from;
        bool next;
        int to;
    } cases[] = {
        {"next from the last slot", 6, true, 0},   {"previous from the first slot", 0, false, 6},
        {"next in the middle", 3, true, 4},        {"previous in the middle", 3, false, 2},
        {"next from the first slot", 0, true, 1},  {"previous from the last slot", 6, false, 5},
    };
    // An order unlike the names' own, so that stepping through the slots cannot be confused with
    // stepping through the list of names. By slot it reads CAVALO, TATU, VACA, MACACO, ARARA,
    // RATO, FOCA, so next from slot 6 wraps from FOCA to CAVALO.
    const Slots lugares = {5, 2, 0, 6, 3, 1, 4};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (c.picComosele->Visible()) volta();
        abre(lugares, k.from);
        // Cleared after the opening, whose own draws and stop would otherwise be taken for the
        // arrow's.
        rnd.log.clear();
        h.clearSounds();
        removePictureFile();
        if (k.next) c.imgComoProximo->Click();
        else c.imgComoAnterior->Click();
        EXPECT_EQ(c.intComoAtual, k.to);
        expectShown(c.strComoBichos[k.to]);
        EXPECT_EQ(h.soundLog(), QStringList{"stop"});
        EXPECT_TRUE(rnd.log.isEmpty());
        EXPECT_FALSE(c.tmrComo.Enabled());
    }
}

TEST_F(Syllables, SevenStepsEitherWayVisitEveryAnimalAndComeBack) {
    for (bool next : {true, false}) {
        SCOPED_TRACE(next ? "next" : "previous");
        if (c.picComosele->Visible()) volta();
        abre({4, 6, 1, 0, 2, 5, 3}, 2);
        const QString first = atual();
        QSet<QString> seen;
        for (int i = 0; i < 7; ++i) {
            const int before = c.intComoAtual;
            if (next) h.click(c.imgComoProximo);
            else h.click(c.imgComoAnterior);
            // Going back is written as adding 6 modulo 7, which keeps the value from going
            // negative: from slot 0 it gives 6, from slot 3 it gives 2.
            EXPECT_EQ(c.intComoAtual, next ? (before + 1) % 7 : (before + 6) % 7);
            EXPECT_EQ(caption(), atual());
            seen << atual();
        }
        EXPECT_EQ(seen.size(), 7);
        EXPECT_EQ(atual(), first);
    }
}

// ---------------------------------------------------------------- say and the syllables

TEST_F(Syllables, SayingPlaysTheRecordingAndSpellsTheNameASyllableASecond) {
    struct Case {
        const char* name;
        int atual;  // its slot, all names in their own order
        QStringList stages;
    } cases[] = {
        {"RATO", 0, {"RA", "RA - TO"}},
        {"VACA", 1, {"VA", "VA - CA"}},
        {"CAVALO", 2, {"CA", "CA - VA", "CA - VA - LO"}},
        {"FOCA", 3, {"FO", "FO - CA"}},
        {"MACACO", 4, {"MA", "MA - CA", "MA - CA - CO"}},
        {"TATU", 5, {"TA", "TA - TU"}},
        {"ARARA", 6, {"A", "A - RA", "A - RA - RA"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (c.picComosele->Visible()) volta();
        abre(kEmOrdem, k.atual);
        // Moves the clock off the moment of opening. If the ticks were counted from there, the
        // first one would come 750 ms after the say and the check at 999 ms would fail.
        h.fakes.clock.advance(250);  // the sequence counts from the say, not from the start
        h.clearSounds();
        c.imgComoSom_Click(0);
        EXPECT_EQ(h.soundLog(), (QStringList{"stop", QString("COMOSELE/") + k.name + "S"}));
        EXPECT_EQ(h.playing(), QString("COMOSELE/") + k.name + "S");
        // Stage i must hold from i seconds to just before i + 1. The steps of 999 and 1 ms pin the
        // change to the exact tick. CAVALO, with three stages, gets its whole name back at 3 s,
        // when the timer also stops.
        for (int i = 0; i < k.stages.size(); ++i) {
            EXPECT_EQ(caption(), k.stages[i]) << "at " << i << " s";
            EXPECT_TRUE(c.tmrComo.Enabled());
            h.fakes.clock.advance(999);
            EXPECT_EQ(caption(), k.stages[i]) << "just before " << i + 1 << " s";
            h.fakes.clock.advance(1);
        }
        EXPECT_EQ(caption(), k.name);
        EXPECT_FALSE(c.tmrComo.Enabled());
        h.fakes.clock.advance(10000);
        EXPECT_EQ(caption(), k.name);
        EXPECT_EQ(h.soundLog().size(), 2);  // the stages make no sound
        EXPECT_EQ(c.imgComoBicho->PictureName(), QString("COMOSELE/") + k.name);
    }
}

// A tick looks the caption up among the current animal's stages. If it is there, the next stage
// follows, or the whole name after the last one; if not, the whole name comes at once and the
// timer stops. With VACA current, "CA" is not one of "VA" and "VA - CA", so the result is "VACA".
TEST_F(Syllables, TheStepComparesTheCaptionWithTheCurrentAnimalsStagesExactly) {
    struct Case {
        const char* current;
        const char* caption;
        const char* next;
        bool stillOn;
    } cases[] = {
        {"VACA", "VA", "VA - CA", true},
        {"VACA", "VA - CA", "VACA", false},
        {"VACA", "CA", "VACA", false},  // another animal's first stage
        {"CAVALO", "CA", "CA - VA", true},
        {"CAVALO", "CA - VA", "CA - VA - LO", true},
        {"CAVALO", "CA - VA - LO", "CAVALO", false},
        {"ARARA", "A", "A - RA", true},
        {"ARARA", "A - RA", "A - RA - RA", true},
        {"ARARA", "RA", "ARARA", false},
        {"MACACO", "ma", "MACACO", false},      // case counts
        {"MACACO", "MA -CA", "MACACO", false},  // so do the spaces
        {"MACACO", "MA - CA ", "MACACO", false},
        {"FOCA", "FOCA", "FOCA", false},
        {"TATU", "RA - TO", "TATU", false},
        {"RATO", "", "RATO", false},
    };
    abre();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.current) + " with \"" + k.caption + "\"");
        // Picks the animal by finding its slot and writing the index directly, without an arrow,
        // so the picture stays as it was; only the caption and the timer matter here.
        c.intComoAtual = static_cast<qint16>(std::find(c.strComoBichos.begin(), c.strComoBichos.end(), k.current) -
                                             c.strComoBichos.begin());
        c.lblComoTitulo->setCaption(k.caption);
        c.tmrComo.setEnabled(true);
        h.fakes.clock.advance(1000);
        EXPECT_EQ(caption(), k.next);
        EXPECT_EQ(c.tmrComo.Enabled(), k.stillOn);
        // Rows that end in the middle of a sequence leave the timer running. Stopping it gives the
        // next row a full second from its own start.
        c.tmrComo.setEnabled(false);
    }
}

TEST_F(Syllables, ASecondSayRestartsTheRecordingAndTheFirstStage) {
    abre(kEmOrdem, 2);  // CAVALO
    c.imgComoSom_Click(1);
    h.fakes.clock.advance(2000);
    ASSERT_EQ(caption(), "CA - VA - LO");
    h.clearSounds();
    // The first say used the right megaphone and this one uses the left: the index makes no
    // difference to what is said.
    c.imgComoSom_Click(0);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "COMOSELE/CAVALOS"}));
    EXPECT_EQ(caption(), "CA");
    EXPECT_TRUE(c.tmrComo.Enabled());
    // The whole sequence again, one stage a tick.
    h.fakes.clock.advance(1000);
    EXPECT_EQ(caption(), "CA - VA");
    h.fakes.clock.advance(1000);
    EXPECT_EQ(caption(), "CA - VA - LO");
    h.fakes.clock.advance(1000);
    EXPECT_EQ(caption(), "CAVALO");
    EXPECT_FALSE(c.tmrComo.Enabled());
}

TEST_F(Syllables, AnArrowDuringASequenceShowsTheNewNameAndTheNextTickEndsIt) {
    struct Case {
        const char* what;
        bool next;
        const char* shown;
    } cases[] = {{"next", true, "FOCA"}, {"previous", false, "VACA"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (c.picComosele->Visible()) volta();
        abre(kEmOrdem, 2);  // CAVALO
        c.imgComoSom_Click(0);
        h.fakes.clock.advance(1000);
        ASSERT_EQ(caption(), "CA - VA");
        h.clearSounds();
        // The arrow comes 1400 ms after the say, between two ticks. It leaves the timer alone, so
        // the pending tick still falls at 2000 ms, 600 ms later. That tick finds a whole name,
        // which is no stage, and so ends the sequence without spelling the new animal.
        h.fakes.clock.advance(400);
        removePictureFile();
        if (k.next) c.imgComoProximo->Click();
        else c.imgComoAnterior->Click();
        expectShown(k.shown);
        EXPECT_EQ(h.soundLog(), QStringList{"stop"});
        EXPECT_EQ(h.playing(), "");
        EXPECT_TRUE(c.tmrComo.Enabled());
        h.fakes.clock.advance(600);
        EXPECT_EQ(caption(), k.shown);
        EXPECT_FALSE(c.tmrComo.Enabled());
        h.fakes.clock.advance(5000);
        EXPECT_EQ(caption(), k.shown);
    }
}

// ---------------------------------------------------------------- keys and clicks

TEST_F(Syllables, EveryWayOfAskingSaysTheWordAndTheArrowsWalk) {
    enum Does { Diz, Anterior, Proximo };
    struct Case {
        const char* what;
        std::function<void()> act;
        Does does;
    } cases[] = {
        {"left megaphone", [&] { h.click(c.imgComoSom(0)); }, Diz},
        {"right megaphone", [&] { h.click(c.imgComoSom(1)); }, Diz},
        {"space", [&] { h.key(Qt::Key_Space); }, Diz},
        {"a letter", [&] { h.key(Qt::Key_A); }, Diz},
        {"Enter", [&] { h.key(Qt::Key_Return); }, Diz},
        {"Shift alone", [&] { h.key(Qt::Key_Shift); }, Diz},
        {"up arrow", [&] { h.key(Qt::Key_Up); }, Diz},
        {"down arrow", [&] { h.key(Qt::Key_Down); }, Diz},
        {"Escape", [&] { h.key(Qt::Key_Escape); }, Diz},
        {"a held key repeating", [&] { keyDown(Qt::Key_B, true); }, Diz},
        {"left arrow", [&] { h.key(Qt::Key_Left); }, Anterior},
        {"a held left arrow repeating", [&] { keyDown(Qt::Key_Left, true); }, Anterior},
        {"Anterior", [&] { h.click(c.imgComoAnterior); }, Anterior},
        {"right arrow", [&] { h.key(Qt::Key_Right); }, Proximo},
        {"a held right arrow repeating", [&] { keyDown(Qt::Key_Right, true); }, Proximo},
        {"Próximo", [&] { h.click(c.imgComoProximo); }, Proximo},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (c.picComosele->Visible()) volta();
        abre(kEmOrdem, 4);  // MACACO
        h.clearSounds();
        k.act();
        switch (k.does) {
            // Keys other than the left and right arrows ask for the word, among them Escape, a
            // lone Shift and the up and down arrows.
            case Diz:
                EXPECT_EQ(h.soundLog(), (QStringList{"stop", "COMOSELE/MACACOS"}));
                EXPECT_EQ(caption(), "MA");
                EXPECT_EQ(c.intComoAtual, 4);
                EXPECT_TRUE(c.tmrComo.Enabled());
                break;
            case Anterior:
            case Proximo:
                EXPECT_EQ(h.soundLog(), QStringList{"stop"});
                EXPECT_EQ(caption(), QString(k.does == Anterior ? "FOCA" : "TATU"));
                EXPECT_FALSE(c.tmrComo.Enabled());
                break;
        }
        // MACACO has three stages, so three ticks stop the timer. Opening the panel does not stop
        // it, and a sequence still running would break the arrow rows, which expect it off.
        h.fakes.clock.advance(3000);  // any sequence ends
    }
}

TEST_F(Syllables, AHeldKeySaysTheWordAgainAtEveryRepeat) {
    abre(kEmOrdem, 0);  // RATO
    h.clearSounds();
    keyDown(Qt::Key_Space);
    h.fakes.clock.advance(1000);
    EXPECT_EQ(caption(), "RA - TO");
    for (int i = 0; i < 5; ++i) {
        keyDown(Qt::Key_Space, true);
        EXPECT_EQ(caption(), "RA");
        // Five repeats 30 ms apart make 150 ms, well short of a tick, so the caption stays at the
        // first stage for as long as the key is held.
        h.fakes.clock.advance(30);
    }
    EXPECT_EQ(h.soundLog().count("COMOSELE/RATOS"), 6);
    // One press and five repeats give six recordings, each with a stop before it: 12 entries.
    EXPECT_EQ(h.soundLog().size(), 12);
    // Once the key is let go, the last sequence runs to its end.
    h.fakes.clock.advance(3000);
    EXPECT_EQ(caption(), "RATO");
    EXPECT_FALSE(c.tmrComo.Enabled());
    // A held right arrow walks through the animals.
    for (int i = 0; i < 9; ++i) keyDown(Qt::Key_Right, i > 0);
    // Nine steps to the right from slot 0 wrap once: 9 modulo 7 is 2.
    EXPECT_EQ(c.intComoAtual, 2);
    EXPECT_EQ(caption(), "CAVALO");
}

TEST_F(Syllables, KeysOnOtherScreensLeaveTheActivityAlone) {
    // The activity's last visit left it still, on CAVALO.
    abre(kEmOrdem, 2);
    volta();
    struct Case {
        const char* what;
        std::function<void()> show;
    } cases[] = {
        {"entry screen", [&] { h.click(f.lblQuestao); }},
        {"menu", [] {}},
        {"fly game", [&] { f.menu->imgMenu_Click(0); }},
        {"fish game", [&] { f.menu->imgMenu_Click(2); }},
        {"quiz", [&] { f.menu->imgMenu_Click(3); }},
        {"sounds board", [&] { f.menu->imgMenu_Click(4); }},
        {"counting", [&] { f.menu->imgMenu_Click(5); }},
    };
    // Varied draws for the games that open on the way.
    std::mt19937 gen(7);
    // A fixed seed makes the games open the same way on every run. The upper bound stays below 1,
    // as a draw must.
    for (int i = 0; i < 3000; ++i) rnd.push(std::uniform_real_distribution<float>(0.0f, 0.999f)(gen));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.show();
        // Forces the keys through to the form, so what keeps the activity still has to be its own
        // closed panel and not the setting of KeyPreview.
        f.KeyPreview = true;  // whatever the screen did with it: let every key through
        h.clearSounds();
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_A}) h.key(key);
        EXPECT_FALSE(h.soundLog().join(',').contains("COMOSELE")) << h.soundLog().join(',').toStdString();
        EXPECT_EQ(c.intComoAtual, 2);
        EXPECT_EQ(caption(), "CAVALO");
        EXPECT_FALSE(c.tmrComo.Enabled());
        // Each row must end back on the menu, since the next one opens its screen from there. The
        // entry screen is dismissed first, then any open game is left.
        if (f.entrada->picEnter->Visible()) h.click(f.entrada->picEnter);
        if (f.lblVoltar->Visible()) volta();
    }
}

// The counterpart of the test before: here the activity was open when the entry screen came over
// it, and so it still answers. The arrow moves from slot 5, TATU, to slot 6, ARARA.
TEST_F(Syllables, WithTheEntryScreenCalledBackOverThePanelTheKeysStillReachIt) {
    abre(kEmOrdem, 5);  // TATU
    h.click(f.lblQuestao);
    ASSERT_TRUE(f.entrada->picEnter->Visible());
    h.key(Qt::Key_Right);
    EXPECT_EQ(caption(), "ARARA");
    h.clearSounds();
    h.key(Qt::Key_Space);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "COMOSELE/ARARAS"}));
    EXPECT_EQ(caption(), "A");
}

// ---------------------------------------------------------------- leaving and coming back

TEST_F(Syllables, LeavingDuringASequenceLetsTheHiddenCaptionFinishInSilence) {
    abre(kEmOrdem, 4);  // MACACO
    c.imgComoSom_Click(0);
    h.fakes.clock.advance(1000);
    ASSERT_EQ(caption(), "MA - CA");
    volta();
    EXPECT_FALSE(c.picComosele->Visible());
    EXPECT_FALSE(f.KeyPreview);
    EXPECT_EQ(h.playing(), "");
    // Cleared after the return, whose stop is expected, so that the log must then stay empty
    // through the two remaining ticks and the key press.
    h.clearSounds();
    h.fakes.clock.advance(1000);
    EXPECT_EQ(caption(), "MA - CA - CO");
    EXPECT_TRUE(c.tmrComo.Enabled());
    h.fakes.clock.advance(1000);
    EXPECT_EQ(caption(), "MACACO");
    EXPECT_FALSE(c.tmrComo.Enabled());
    h.key(Qt::Key_Space);  // the keys are off on the menu
    h.fakes.clock.advance(5000);
    EXPECT_TRUE(h.soundLog().isEmpty());
    EXPECT_EQ(caption(), "MACACO");

    removePictureFile();
    // The reversed order puts ARARA, the last name, in slot 0 and TATU in slot 1. The new visit
    // must replace the MACACO caption left behind by the old one.
    abre({6, 5, 4, 3, 2, 1, 0}, 1);  // TATU in slot 1
    expectShown("TATU");
    EXPECT_EQ(c.strComoBichos[0], "ARARA");
}

TEST_F(Syllables, TheStartLeavesASequenceRunningToItsNextTick) {
    abre(kEmOrdem, 6);  // ARARA
    c.imgComoSom_Click(0);
    ASSERT_EQ(caption(), "A");
    h.fakes.clock.advance(300);
    volta();
    h.clearSounds();
    abre(kEmOrdem, 5);  // TATU
    EXPECT_EQ(h.soundLog(), QStringList{"stop"});  // the menu's
    EXPECT_EQ(caption(), "TATU");
    EXPECT_TRUE(c.tmrComo.Enabled());
    // The tick from the ARARA sequence is due 1000 ms after the say; 300 have passed, so 700
    // remain. It finds "TATU", which is not a stage, writes the same name again and stops the
    // timer, so nothing changes on the screen.
    h.fakes.clock.advance(700);
    EXPECT_EQ(caption(), "TATU");
    EXPECT_FALSE(c.tmrComo.Enabled());
}

// ---------------------------------------------------------------- inside the recording's yields

TEST_F(Syllables, AnOperationInsideTheSayGivesTheCaptionOfTheAnimalShownAfterIt) {
    // The say starts on CAVALO; something runs in the first yield of the
    // player (before the recording starts) or in the second (after).
    struct Case {
        const char* what;
        int yield;
        std::function<void()> op;
        const char* shown;    // the animal shown afterwards
        QStringList stages;   // what follows, one a second; empty: the panel still
        // Shows how the two operations interleave. With next before the start, the say's stop
        // comes first, then the arrow's stop, and then the CAVALO recording plays although FOCA is
        // now on show. With next after the start, the arrow's stop comes last and silences the
        // recording.
        QStringList sounds;   // checked where given
    } cases[] = {
        {"next before the start", 0, [&] { c.imgComoProximo->Click(); }, "FOCA", {"FO", "FO - CA"},
         {"stop", "stop", "COMOSELE/CAVALOS"}},
        {"next after the start", 1, [&] { c.imgComoProximo->Click(); }, "FOCA", {"FO", "FO - CA"},
         {"stop", "COMOSELE/CAVALOS", "stop"}},
        {"previous before the start", 0, [&] { h.key(Qt::Key_Left); }, "VACA", {"VA", "VA - CA"},
         {"stop", "stop", "COMOSELE/CAVALOS"}},
        {"previous after the start", 1, [&] { h.key(Qt::Key_Left); }, "VACA", {"VA", "VA - CA"},
         {"stop", "COMOSELE/CAVALOS", "stop"}},
        {"a key saying it again", 0, [&] { keyDown(Qt::Key_Space, true); }, "CAVALO", {"CA", "CA - VA", "CA - VA - LO"},
         {"stop", "stop", "COMOSELE/CAVALOS", "COMOSELE/CAVALOS"}},
        {"a click on the other megaphone", 1, [&] { h.click(c.imgComoSom(1)); }, "CAVALO",
         {"CA", "CA - VA", "CA - VA - LO"}, {"stop", "COMOSELE/CAVALOS", "stop", "COMOSELE/CAVALOS"}},
        {"a tick of a running sequence", 1, [&] { h.fakes.clock.advance(1000); }, "CAVALO",
         {"CA", "CA - VA", "CA - VA - LO"}, {"stop", "COMOSELE/CAVALOS"}},
        {"a return to the menu", 1, [&] { volta(); }, "CAVALO", {}, {"stop", "COMOSELE/CAVALOS", "stop"}},
        {"a return and a new visit", 0,
         [&] {
             volta();
             abre(kEmOrdem, 0);
         },
         "RATO", {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (c.picComosele->Visible()) volta();
        abre(kEmOrdem, 2);
        // Compared as a string, because comparing two char pointers would compare addresses. This
        // row needs a sequence already under way: at 1500 ms the caption is "CA - VA", and the
        // tick inside the yield must not leave its result in place of the new say's first stage.
        if (k.what == std::string("a tick of a running sequence")) {
            c.imgComoSom_Click(0);
            h.fakes.clock.advance(1500);
            ASSERT_EQ(caption(), "CA - VA");
        }
        h.clearSounds();
        int calls = 0;
        h.fakes.events.onEveryCall = [&] {
            // The count goes up before the operation runs, so yields raised by the operation
            // itself see a higher number and do not start it again.
            if (calls++ == k.yield) k.op();
        };
        c.imgComoSom_Click(0);
        // Removed before the checks, so that the clock steps below and the next row's opening run
        // without it.
        h.fakes.events.onEveryCall = nullptr;
        // Guards against an empty pass: if the player yielded fewer times than the row assumes,
        // the operation would never have run.
        ASSERT_GT(calls, k.yield);
        if (!k.sounds.isEmpty()) EXPECT_EQ(h.soundLog(), k.sounds);
        EXPECT_EQ(atual(), k.shown);
        EXPECT_EQ(c.imgComoBicho->PictureName(), QString("COMOSELE/") + k.shown);
        if (k.stages.isEmpty()) {
            // Left, or left and opened again: no spelling of the old visit.
            EXPECT_EQ(caption(), k.shown);
            EXPECT_FALSE(c.tmrComo.Enabled());
            continue;
        }
        for (const QString& stage : k.stages) {
            EXPECT_EQ(caption(), stage);
            EXPECT_TRUE(c.tmrComo.Enabled());
            h.fakes.clock.advance(1000);
        }
        EXPECT_EQ(caption(), k.shown);
        EXPECT_FALSE(c.tmrComo.Enabled());
    }
}

TEST_F(Syllables, BurstsOfKeysAndClicksNeverShowAnotherAnimalsCaption) {
    // The fixed seed makes a failing run repeatable.
    std::mt19937 gen(20261222);
    auto pick = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
    abre({2, 5, 0, 6, 3, 1, 4}, 3);
    // The rule that must hold even halfway through an operation: the caption is the current
    // animal's name or one of its stages, the picture is that animal's, and with the timer off the
    // caption is the whole name. A failed ASSERT leaves only this lambda, so the main loop has to
    // look for the failure itself.
    auto check = [&](const char* where) {
        const QString name = atual();
        const QString shown = caption();
        ASSERT_TRUE(shown == name || ComoSeLe::etapas(name).contains(shown))
            << where << ": \"" << shown.toStdString() << "\" over " << name.toStdString();
        ASSERT_EQ(c.imgComoBicho->PictureName(), "COMOSELE/" + name) << where;
        // Still means the whole name.
        if (!c.tmrComo.Enabled()) ASSERT_EQ(shown, name) << where;
    };
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_A, Qt::Key_Return};
    auto act = [&] {
        switch (pick(6)) {
            case 0: keyDown(keys[pick(5)], pick(2)); break;
            case 1: h.click(c.imgComoSom(pick(2))); break;
            case 2: h.click(pick(2) ? c.imgComoAnterior : c.imgComoProximo); break;
            case 3: QTest::mouseDClick(h.window(), Qt::LeftButton, {}, h.centre(c.imgComoSom(pick(2)))); break;
            case 4: QTest::mouseDClick(h.window(), Qt::LeftButton, {}, h.centre(pick(2) ? c.imgComoAnterior : c.imgComoProximo)); break;
            case 5: h.fakes.clock.advance(pick(1500)); break;
        }
    };
    int depth = 0;
    h.fakes.events.onEveryCall = [&] {
        check("inside a yield");
        // Roughly one yield in three starts another operation, which may yield in turn. The depth
        // test allows four operations inside one another and then stops, so the recursion is
        // bounded.
        if (depth > 3 || pick(3)) return;
        ++depth;
        act();
        --depth;
    };
    for (int step = 0; step < 2000; ++step) {
        act();
        check("after a step");
        if (::testing::Test::HasFatalFailure()) break;
    }
    h.fakes.events.onEveryCall = nullptr;
    // No animal has more than three stages, so three seconds are enough to end any sequence still
    // running.
    h.fakes.clock.advance(3000);
    EXPECT_EQ(caption(), atual());
    EXPECT_FALSE(c.tmrComo.Enabled());
}

}  // namespace
