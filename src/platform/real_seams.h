#pragma once
// The program's own seams: Qt timers, the system clock, a clock-stirred
// generator, the pointer through QCursor, the browser through QDesktopServices.

#include "platform/seams.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QSize>

namespace tiri {

class QtScheduler final : public Scheduler {
public:
    std::unique_ptr<TimerBackend> createTimer(std::function<void()> fire) override;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    QDateTime now() const override;
    qint64 ticks() const override;

private:
    QElapsedTimer elapsed_;
};

// A 64-bit generator whose reseed mixes the clock into the running state,
// so reseeding many times within one tick of the clock still varies.
class ClockRandom final : public RandomSource {
public:
    explicit ClockRandom(const Clock& clock);
    void reseed() override;
    float next() override;

private:
    const Clock& clock_;
    quint64 state_;
};

class QtPointerMover final : public PointerMover {
public:
    void mouseEvent(unsigned flags, int dx, int dy) override;
    // The pixel of a screen of the given size that dx, dy name.
    static QPoint pointerPixel(int dx, int dy, QSize screen);
};

class QtWebOpener final : public WebOpener {
public:
    void open(const QString& address) override;
};

class QtEventPump final : public EventPump {
public:
    void doEvents() override;
};

class QtScreen final : public Screen {
public:
    QSize sizePixels() const override;
};

// The program's seams, owned together.
class RealSeams {
public:
    RealSeams();
    ~RealSeams();
    Seams& seams() { return seams_; }

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    Seams seams_;
};

}  // namespace tiri
