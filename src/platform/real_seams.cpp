#include "platform/real_seams.h"

#include "platform/qt_wave_output.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace tiri {

namespace {

class QtTimerBackend final : public TimerBackend {
public:
    explicit QtTimerBackend(std::function<void()> fire) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [f = std::move(fire)] { f(); });
    }
    void start(int ms) override { timer_.start(ms); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

quint64 splitmix(quint64& x) {
    quint64 z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

std::unique_ptr<TimerBackend> QtScheduler::createTimer(std::function<void()> fire) {
    return std::make_unique<QtTimerBackend>(std::move(fire));
}

SystemClock::SystemClock() { elapsed_.start(); }

QDateTime SystemClock::now() const {
    QDateTime t = QDateTime::currentDateTime();
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

qint64 SystemClock::ticks() const {
    return QDateTime::currentMSecsSinceEpoch() * 1000000 + elapsed_.nsecsElapsed() % 1000000;
}

ClockRandom::ClockRandom(const Clock& clock) : clock_(clock), state_(0x5DEECE66Dull) { reseed(); }

void ClockRandom::reseed() {
    state_ ^= static_cast<quint64>(clock_.ticks());
    splitmix(state_);
}

float ClockRandom::next() {
    // 24 random bits: every value is exactly representable as a float below 1.
    return static_cast<float>(splitmix(state_) >> 40) * (1.0f / 16777216.0f);
}

void QtPointerMover::mouseEvent(unsigned flags, int dx, int dy) {
    if (!(flags & kMouseMove) || !(flags & kMouseAbsolute)) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect g = screen->geometry();
    const QPoint p = pointerPixel(dx, dy, g.size());
    QCursor::setPos(screen, g.left() + p.x(), g.top() + p.y());
}

QPoint QtPointerMover::pointerPixel(int dx, int dy, QSize screen) {
    // 0 to 65535 spans the screen's width and height.  The units were taken
    // to the nearest whole number, half a unit either way: half a unit more
    // lands in the pixel that holds the point they were worked out from.
    const auto pixel = [](int units, int span) { return static_cast<int>(std::floor((units + 0.5) * span / 65535.0)); };
    return {pixel(dx, screen.width()), pixel(dy, screen.height())};
}

void QtWebOpener::open(const QString& address) {
    // Hands the address to the desktop's URL handler as an argument, never to a shell.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) return;
    QDesktopServices::openUrl(url);  // a failure (no browser) is ignored
}

void QtEventPump::doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

QSize QtScreen::sizePixels() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

struct RealSeams::Impl {
    QtScheduler scheduler;
    SystemClock clock;
    ClockRandom random{clock};
    QtWaveOutput wave;
    QtPointerMover pointer;
    QtWebOpener web;
    QtEventPump events;
    QtScreen screen;
};

RealSeams::RealSeams() : d_(std::make_unique<Impl>()) {
    seams_.scheduler = &d_->scheduler;
    seams_.clock = &d_->clock;
    seams_.random = &d_->random;
    seams_.wave = &d_->wave;
    seams_.pointer = &d_->pointer;
    seams_.web = &d_->web;
    seams_.events = &d_->events;
    seams_.screen = &d_->screen;
    seams_.programFolder = QCoreApplication::applicationDirPath();
    seams_.cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

RealSeams::~RealSeams() = default;

}  // namespace tiri
