// The animal sounds board: its zones, title and balloon, the call of each
// animal under a real click, the bare farm between them, the balloon's
// comings and goings and a call cut by the next click, on the real window.

#include "activities/som.h"
#include "shell/menu.h"

#include <gtest/gtest.h>

#include "harness.h"

using namespace tiri;
using namespace tiri::testing;

namespace {

// The nine hot zones as the board is designed: places and sizes in twips
// inside the panel (every one a whole number of pixels), and their calls.
struct Zona {
    const char* bicho;
    int left, top, width, height;
    const char* som;
};
const Zona kZonas[] = {
    {"cow", 0, 3000, 3945, 3090, "SOM/VACA"},         {"dog", 7080, 3600, 1695, 3375, "SOM/CACHORRO"},
    {"rooster", 240, 840, 1545, 1845, "SOM/GALO"},    {"bird", 2520, 240, 1485, 1275, "SOM/PASSARO"},
    {"frog", 9480, 5280, 1140, 810, "SOM/SAPO"},      {"cat", 6000, 1920, 1545, 990, "SOM/GATO"},
    {"duck", 4680, 6000, 1635, 930, "SOM/PATO"},      {"sheep", 4560, 3720, 1125, 2115, "SOM/OVELHA"},
    {"owl", 9600, 120, 1005, 1425, "SOM/CORUJA"},
};

class SoundsBoard : public AtTheMenu {
protected:
    SoundsBoard() : s(*f.som) {}

    // The menu's sounds icon.
    void abre() { f.menu->imgMenu_Click(4); }

    // A real left click on the panel's pixel x, y.
    void clickAt(int x, int y) { QTest::mouseClick(h.window(), Qt::LeftButton, {}, h.at(s.picSom, QPoint(x, y))); }
    // A real left click in the middle of zone z.
    void clickZone(const Zona& z) {
        clickAt((z.left + z.width / 2) / 15, (z.top + z.height / 2) / 15);
    }

    SomAnimal& s;
};

// ---------------------------------------------------------------- the panel

TEST_F(SoundsBoard, ThePanelsControlsHaveTheirDesignValues) {
    EXPECT_EQ(s.picSom->parentWidget(), f.picFundo);
    EXPECT_FALSE(s.picSom->Visible());
    ASSERT_EQ(s.imgSons.Count(), 9);
    ASSERT_EQ(s.imgSons.UBound(), 8);
    std::vector<DesignPlace> places;
    for (int i = 0; i < 9; ++i) {
        const Zona& z = kZonas[i];
        places.push_back({z.bicho, s.imgSons(i), double(z.left), double(z.top), double(z.width), double(z.height), true,
                          vbCustom, &f.pointers[DesignPointer::Som]});
    }
    places.push_back({"imgTituloSom", s.imgTituloSom, 4320, 120, 5070, 1095, true, vbArrowQuestion});
    expectDesignPlaces(s.picSom, places);
    for (int i = 0; i < 9; ++i) {
        const Zona& z = kZonas[i];
        Image* zona = s.imgSons(i);
        SCOPED_TRACE(z.bicho);
        EXPECT_EQ(zona->geometry(), QRect(z.left / 15, z.top / 15, z.width / 15, z.height / 15));
        EXPECT_TRUE(zona->Picture().isNull());  // the farm shows through
    }

    // The title: its lettering unstretched inside a one-pixel border.
    EXPECT_EQ(s.imgTituloSom->Picture().size(), QSize(336, 71));
    EXPECT_FALSE(s.imgTituloSom->Stretch());
    EXPECT_FALSE(s.lblAjudaSom->Visible());

    // Zones, title, balloon, from the bottom up.
    QList<QWidget*> stack;
    for (QObject* o : s.picSom->children())
        if (auto* w = qobject_cast<QWidget*>(o)) stack << w;
    QList<QWidget*> expected;
    for (int i = 0; i < 9; ++i) expected << s.imgSons(i);
    expected << s.imgTituloSom << s.lblAjudaSom;
    EXPECT_EQ(stack, expected);
    // None overlaps another, so that order changes nothing.
    for (int a = 0; a < stack.size(); ++a)
        for (int b = a + 1; b < stack.size(); ++b)
            EXPECT_FALSE(stack[a]->geometry().intersects(stack[b]->geometry())) << a << " and " << b;
}

// ---------------------------------------------------------------- the calls

TEST_F(SoundsBoard, EveryZonePlaysItsOwnCallOverItsWholeRectangle) {
    abre();
    for (const Zona& z : kZonas) {
        SCOPED_TRACE(z.bicho);
        const int x0 = z.left / 15, y0 = z.top / 15;
        const int x1 = (z.left + z.width) / 15 - 1, y1 = (z.top + z.height) / 15 - 1;
        const QPoint points[] = {{x0, y0}, {(x0 + x1) / 2, (y0 + y1) / 2}, {x1, y1}, {x1, y0}, {x0, y1}};
        for (QPoint p : points) {
            s.lblAjudaSom->setVisible(true);
            h.clearSounds();
            clickAt(p.x(), p.y());
            EXPECT_EQ(h.soundLog(), (QStringList{"stop", z.som})) << p.x() << "," << p.y();
            EXPECT_EQ(h.playing(), z.som);
            EXPECT_FALSE(s.lblAjudaSom->Visible());
        }
    }
}

TEST_F(SoundsBoard, TheBareFarmBetweenTheZonesIsSilent) {
    abre();
    f.Efeito(QStringLiteral("GALO"));
    // One pixel outside each side of each zone, where that is still on the
    // panel, and a few points of open farm.
    QList<QPoint> bare = {{280, 150}, {290, 420}, {440, 220}, {600, 250}, {700, 470}, {150, 470}};
    for (const Zona& z : kZonas) {
        const int x0 = z.left / 15, y0 = z.top / 15, x1 = (z.left + z.width) / 15, y1 = (z.top + z.height) / 15;
        const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        for (QPoint p : {QPoint(x0 - 1, my), QPoint(x1, my), QPoint(mx, y0 - 1), QPoint(mx, y1)})
            if (p.x() >= 0 && p.y() >= 0 && p.x() < 719 && p.y() < 487) bare << p;
    }
    s.lblAjudaSom->setVisible(true);
    h.clearSounds();
    for (QPoint p : bare) {
        clickAt(p.x(), p.y());
        EXPECT_TRUE(h.soundLog().isEmpty()) << p.x() << "," << p.y() << ": " << h.soundLog().join(' ').toStdString();
        h.clearSounds();
    }
    // The call playing before goes on, and the balloon stays.
    EXPECT_EQ(h.playing(), "SOM/GALO");
    EXPECT_TRUE(s.lblAjudaSom->Visible());
}

TEST_F(SoundsBoard, TheNextClickCutsTheCallAlsoForTheSameAnimal) {
    abre();
    const Zona& vaca = kZonas[0];
    const Zona& cachorro = kZonas[1];
    h.clearSounds();
    clickZone(vaca);
    h.fakes.clock.advance(300);  // the call is still playing
    clickZone(vaca);
    // Stopped and played again from the whole wave: its beginning.
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/VACA", "stop", "SOM/VACA"}));
    EXPECT_EQ(h.playing(), "SOM/VACA");
    h.clearSounds();
    h.fakes.clock.advance(300);
    clickZone(cachorro);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop", "SOM/CACHORRO"}));
    EXPECT_EQ(h.playing(), "SOM/CACHORRO");
}

TEST_F(SoundsBoard, OpeningStopsTheSoundAndTheBoardStaysSilentUntilAnAnimalIsClicked) {
    f.Efeito(QStringLiteral("APLAUSOS"));
    h.clearSounds();
    abre();
    EXPECT_TRUE(s.picSom->Visible());
    EXPECT_TRUE(f.lblVoltar->Visible());
    EXPECT_EQ(h.soundLog(), (QStringList{"stop"}));
    EXPECT_EQ(h.playing(), "");
    h.fakes.clock.advance(60000);
    EXPECT_EQ(h.soundLog(), (QStringList{"stop"}));
    // The return stops the call playing.
    clickZone(kZonas[8]);
    EXPECT_EQ(h.playing(), "SOM/CORUJA");
    volta();
    EXPECT_EQ(h.playing(), "");
    EXPECT_FALSE(s.picSom->Visible());
}

TEST_F(SoundsBoard, WithoutASoundDeviceAClickStillHidesTheBalloon) {
    abre();
    h.fakes.wave.devices = 0;
    h.clearSounds();
    clickZone(kZonas[6]);
    EXPECT_FALSE(s.lblAjudaSom->Visible());
    for (const auto& e : h.fakes.wave.events) EXPECT_NE(e.kind, RecordingWaveOutput::Event::Play);
    EXPECT_EQ(h.playing(), "");
}

// ---------------------------------------------------------------- the balloon

TEST_F(SoundsBoard, TheBalloonGoesWithAnAnimalComesBackFromTheTitleAndGoesAtTheNextTick) {
    abre();
    EXPECT_TRUE(s.lblAjudaSom->Visible());
    // Until a title arms the help timer, nothing but an animal hides it.
    EXPECT_EQ(f.tmrAjuda.Interval(), 0);
    h.fakes.clock.advance(60000);
    EXPECT_TRUE(s.lblAjudaSom->Visible());
    clickZone(kZonas[5]);
    EXPECT_FALSE(s.lblAjudaSom->Visible());

    h.clearSounds();
    h.click(s.imgTituloSom);
    EXPECT_TRUE(s.lblAjudaSom->Visible());
    EXPECT_EQ(f.tmrAjuda.Interval(), 5000);
    EXPECT_EQ(h.soundLog(), QStringList{});  // the title plays nothing
    h.fakes.clock.advance(4999);
    EXPECT_TRUE(s.lblAjudaSom->Visible());
    h.fakes.clock.advance(1);
    EXPECT_FALSE(s.lblAjudaSom->Visible());

    // Shown again between two ticks: gone at the next one, within 5000 ms.
    h.fakes.clock.advance(2000);
    h.click(s.imgTituloSom);
    EXPECT_TRUE(s.lblAjudaSom->Visible());
    h.fakes.clock.advance(5000);
    EXPECT_FALSE(s.lblAjudaSom->Visible());

    // The return leaves it as it was; the next opening shows it.
    volta();
    EXPECT_FALSE(s.lblAjudaSom->Visible());
    abre();
    EXPECT_TRUE(s.lblAjudaSom->Visible());
}

}  // namespace
