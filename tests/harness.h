#pragma once
// The real window built on the fakes: time by clock.advance(ms), scripted
// draws by random.script({...}), sounds by what the recording output was asked
// to play, and real mouse and key events through the window when routing
// matters.

#include "fakes.h"
#include "shell/frm_principal.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <span>

#include "support.h"

namespace tiri::testing {

struct Harness {
    // catalogueRoot ":/res" is the game's own pictures and sounds;
    // ":/fixtures/res" the small test ones.
    explicit Harness(QSize screen = {1024, 768}, QString catalogueRoot = QStringLiteral(":/res"))
        : fakes(dir.path(), dir.path() + "/cache") {
        fakes.seams().catalogueRoot = std::move(catalogueRoot);
        fakes.screen.size = screen;
        frm = std::make_unique<FrmPrincipal>(fakes.seams());
        for (const QString& key : frm->catalogue.keys()) {
            const int slash = key.indexOf('/');
            byBytes.insert(frm->catalogue.bytes(key.mid(slash + 1), key.left(slash)), key);
        }
    }

    // Form_Load, then the window shown on a 1024 x 768 area so that real
    // mouse events reach the controls under them.
    void start(bool show = true) {
        frm->Form_Load();
        if (show) {
            frm->setGeometry(QRect(QPoint(0, 0), fakes.screen.size));
            frm->show();
            if (!QTest::qWaitForWindowExposed(frm.get())) ADD_FAILURE() << "window not exposed";
        }
    }

    // "TYPE/NAME" of the sound a play event carried ("" for no sound).
    QString name(const RecordingWaveOutput::Event& e) const {
        return e.kind == RecordingWaveOutput::Event::Stop ? QStringLiteral("stop") : byBytes.value(e.bytes, QStringLiteral("?"));
    }
    // Every play and stop so far, as "SOM/VACA" and "stop".
    QStringList soundLog() const {
        QStringList out;
        for (const auto& e : fakes.wave.events) out << name(e);
        return out;
    }
    // The sound playing now ("" when silent).
    QString playing() const {
        if (!fakes.wave.playing) return {};
        return byBytes.value(QByteArray(fakes.wave.playing, fakes.wave.playingSize), QStringLiteral("?"));
    }
    void clearSounds() { fakes.wave.events.clear(); }

    // A point of a control, in the window's pixels.
    QPoint at(QWidget* w, QPoint inside) const { return w->mapTo(frm.get(), inside); }
    QPoint centre(QWidget* w) const { return at(w, w->rect().center()); }
    // A point given in twips inside a control (a panel), rounded to the
    // nearest pixel, in the window's pixels.
    QPoint atTwips(QWidget* w, double left, double top) const {
        return at(w, QPoint(qRound(left / 15), qRound(top / 15)));
    }
    QWindow* window() const { return frm->windowHandle(); }
    void click(QWidget* w) { QTest::mouseClick(window(), Qt::LeftButton, {}, centre(w)); }
    void move(QPoint p) { QTest::mouseMove(window(), p); }
    void moveOver(QWidget* w) { move(centre(w)); }
    void key(Qt::Key k) { QTest::keyClick(window(), k); }

    QTemporaryDir dir;
    FakeSeams fakes;
    std::unique_ptr<FrmPrincipal> frm;
    QHash<QByteArray, QString> byBytes;
};

// The largest float below 1: the top of every draw's range.
inline constexpr float kQuaseUm = 0.99999994f;

// The draw that makes the whole part of r * span + base come out as value.
inline float drawFor(int value, int span, int base = 0) { return (value - base + 0.5f) / span; }

// The window started and past its entry screen, on the menu: the start of
// every activity's tests.
class AtTheMenu : public ::testing::Test {
protected:
    AtTheMenu() : f(*h.frm), rnd(h.fakes.random) {
        h.start();
        h.fakes.clock.advance(3000);  // past the entry screen
    }

    // "Voltar ao Menu".
    void volta() { f.lblVoltar_Click(); }
    // ms on the clock from now with no draw and no sound.
    void expectQuietFor(int ms) {
        rnd.log.clear();
        h.clearSounds();
        h.fakes.clock.advance(ms);
        EXPECT_TRUE(rnd.log.isEmpty());
        EXPECT_TRUE(h.soundLog().isEmpty());
    }

    Harness h;
    FrmPrincipal& f;
    ScriptedRandom& rnd;
};

// A control of a panel as the design places it.
struct DesignPlace {
    const char* name;
    Control* c;
    double left, top, width, height;  // width < 0: sized to its caption
    bool visible;
    int pointer;
    const QCursor* icon = nullptr;  // the pointer picture and hot spot it carries, where one is given
};

// Each control a child of panel at its designed place, shown or hidden, with
// its pointer.
inline void expectDesignPlaces(const QWidget* panel, std::span<const DesignPlace> places) {
    for (const DesignPlace& d : places) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(d.c->parentWidget(), panel);
        EXPECT_DOUBLE_EQ(d.c->Left(), d.left);
        EXPECT_DOUBLE_EQ(d.c->Top(), d.top);
        if (d.width >= 0) {
            EXPECT_DOUBLE_EQ(d.c->Width(), d.width);
            EXPECT_DOUBLE_EQ(d.c->Height(), d.height);
        }
        EXPECT_EQ(d.c->Visible(), d.visible);
        EXPECT_EQ(d.c->MousePointer(), d.pointer);
        if (!d.icon) continue;
        if (!d.c->MouseIcon()) {
            ADD_FAILURE() << "no pointer picture";
            continue;
        }
        EXPECT_EQ(d.c->MouseIcon()->pixmap().toImage(), d.icon->pixmap().toImage());
        EXPECT_EQ(d.c->MouseIcon()->hotSpot(), d.icon->hotSpot());
    }
}

// The child controls of a panel from the front to the back.
inline QList<QWidget*> frontToBack(const QWidget* panel) {
    QList<QWidget*> stack;
    for (QObject* o : panel->children())
        if (auto* w = qobject_cast<QWidget*>(o)) stack.prepend(w);
    return stack;
}

// The panel's child controls stacked as listed, the front-most first, and
// no others.
inline void expectStackedAsListed(const QWidget* panel, std::span<const DesignPlace> places) {
    QList<QWidget*> listed;
    for (const DesignPlace& d : places) listed << d.c;
    EXPECT_EQ(frontToBack(panel), listed);
}

}  // namespace tiri::testing
