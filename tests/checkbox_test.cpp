// The check box of the platform layer: its value, what toggles it, the Click
// that every change raises (by the mouse or by code), and how it is drawn.

#include "platform/controls.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

#include "support.h"

using namespace tiri;
using namespace tiri::testing;

namespace {

class CheckBoxTest : public PanelWindow {
protected:
    void SetUp() override {
        makePanel({400, 200});
        box = new CheckBox(panel);
        box->Move(1500, 1500, 3615, 255);  // pixels 100..341 x 100..117
        box->setCaption(QStringLiteral("Ativar ajuda no Icone do Animal"));
        box->setFontSpec({QStringLiteral("Verdana"), 8.25, true});
        box->setBackColor(0x00FF8080u);
        box->setForeColor(0x0080FFFFu);
        box->Click = [this] { seen << box->Value(); };
        box->DblClick = [this] { ++dbl; };
        panel->Click = [this] { ++panelClicks; };
        show();
    }
    void click(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(win, b, {}, p);
    }

    CheckBox* box = nullptr;
    QList<int> seen;  // the value each Click found
    int dbl = 0;
    int panelClicks = 0;
};

TEST_F(CheckBoxTest, AClickTogglesItAndItsClickSeesTheNewValue) {
    EXPECT_EQ(box->Value(), 0);
    click({200, 108});
    EXPECT_EQ(box->Value(), 1);
    click({105, 108});  // on the square itself
    EXPECT_EQ(box->Value(), 0);
    EXPECT_EQ(seen, (QList<int>{1, 0}));
    EXPECT_EQ(panelClicks, 0);
}

TEST_F(CheckBoxTest, EveryChangeByCodeRaisesClickAndNoChangeRaisesNone) {
    struct Step {
        int set;
        bool raises;
    } steps[] = {{0, false}, {1, true}, {1, false}, {0, true}, {2, true}, {1, true}, {0, true}};
    for (const Step& s : steps) {
        seen.clear();
        box->setValue(s.set);
        EXPECT_EQ(box->Value(), s.set);
        // Compared as a standard vector: the toolkit's list comparison hands
        // two empty lists' null data to memcmp, which the sanitizer rejects.
        EXPECT_EQ(std::vector<int>(seen.begin(), seen.end()), s.raises ? std::vector<int>{s.set} : std::vector<int>{})
            << "to " << s.set;
    }
    // A click on a box that is not unchecked unchecks it.
    box->setValue(2);
    seen.clear();
    click({200, 108});
    EXPECT_EQ(box->Value(), 0);
    EXPECT_EQ(seen, QList<int>{0});
}

TEST_F(CheckBoxTest, ADoubleClickIsTwoClicks) {
    QTest::mouseDClick(win, Qt::LeftButton, {}, QPoint(200, 108));
    EXPECT_EQ(box->Value(), 0);
    EXPECT_EQ(seen, (QList<int>{1, 0}));
    EXPECT_EQ(dbl, 0);
}

TEST_F(CheckBoxTest, WhatIsNotAClickLeavesItAlone) {
    struct Case {
        const char* what;
        Qt::MouseButton button;
        QPoint press, release;
        bool hidden;
    } cases[] = {
        {"the right button", Qt::RightButton, {200, 108}, {200, 108}, false},
        {"the middle button", Qt::MiddleButton, {200, 108}, {200, 108}, false},
        {"released off the box", Qt::LeftButton, {200, 108}, {200, 150}, false},
        {"pressed off the box, released on it", Qt::LeftButton, {200, 150}, {200, 108}, false},
        {"a hidden box", Qt::LeftButton, {200, 108}, {200, 108}, true},
    };
    for (const Case& c : cases) {
        box->setVisible(!c.hidden);
        QTest::mousePress(win, c.button, {}, c.press);
        QTest::mouseRelease(win, c.button, {}, c.release);
        EXPECT_EQ(box->Value(), 0) << c.what;
        EXPECT_TRUE(seen.isEmpty()) << c.what;
    }
    box->setVisible(true);
}

TEST_F(CheckBoxTest, ItIsDrawnInItsColoursWithItsCaptionAndAMarkWhenChecked) {
    EXPECT_EQ(QFontInfo(box->font()).family(), "DejaVu Sans");
    EXPECT_EQ(box->font().pixelSize(), 11);
    EXPECT_TRUE(box->font().bold());
    auto count = [](const QImage& img, QRect r, QColor c) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += QColor(img.pixel(x, y)) == c;
        return n;
    };
    const QImage off = box->grab().toImage();
    ASSERT_EQ(off.size(), QSize(241, 17));
    const QColor back(0x80, 0x80, 0xFF), fore(0xFF, 0xFF, 0x80);
    EXPECT_EQ(QColor(off.pixel(off.width() - 1, 0)), back);
    EXPECT_EQ(QColor(off.pixel(off.width() - 1, off.height() - 1)), back);
    // The caption in the fore colour, right of the square and nowhere in it.
    const QRect square(0, 0, 16, 17), caption(16, 0, 225, 17);
    EXPECT_GT(count(off, caption, fore), 60);
    EXPECT_EQ(count(off, square, fore), 0);
    // The caption's last letter fits the box.
    const int textWidth = QFontMetrics(box->font()).horizontalAdvance(box->Caption());
    EXPECT_LE(18 + textWidth, off.width());
    // Checked, the square gets dark ink; the caption is drawn the same.
    const int inkOff = count(off, square.adjusted(3, 4, -3, -4), Qt::white);
    box->setValue(1);
    const QImage on = box->grab().toImage();
    EXPECT_LT(count(on, square.adjusted(3, 4, -3, -4), Qt::white), inkOff - 10);
    EXPECT_EQ(on.copy(caption), off.copy(caption));
}

}  // namespace
