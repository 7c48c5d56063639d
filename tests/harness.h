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

}  // namespace tiri::testing
