#pragma once
// Shared by the tests: readable output for Qt types, and a bare window for
// the platform controls on their own.

#include "platform/controls.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(", ").toStdString() << ']'; }

namespace tiri::testing {

// A top-level window with one panel that fills it, where real mouse events
// through the window meet the controls placed on the panel.
class PanelWindow : public ::testing::Test {
protected:
    // The window resized to size pixels and its panel made, as large.
    void makePanel(QSize size) {
        top.resize(size);
        panel = new PictureBox(&top);
        panel->Move(0, 0, size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel);
    }
    // The window shown, and its handle for the mouse events.
    void show() {
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        win = top.windowHandle();
    }

    QWidget top;
    PictureBox* panel = nullptr;
    QWindow* win = nullptr;
};

}  // namespace tiri::testing
