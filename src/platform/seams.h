#pragma once
// The seams between the game and the machine it runs on.  Each is a small
// interface with the program's own implementation (real_seams.h) and one that
// tests drive (fakes.h): time, the clock, randomness, the wave output, the
// pointer, the web browser, pending-event handling and the screen.

#include <QDateTime>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace tiri {

// One running timer as the scheduler keeps it.
class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    // Fires every `ms` milliseconds from now on, replacing any earlier start.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
};

class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual std::unique_ptr<TimerBackend> createTimer(std::function<void()> fire) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // The present date and time, to the second.
    virtual QDateTime now() const = 0;
    // Used to stir the random generator: changes at least every millisecond.
    virtual qint64 ticks() const = 0;
};

// Whole seconds from `from` to `to` (negative when `to` is earlier).
qint64 secondsBetween(const QDateTime& from, const QDateTime& to);

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Stirs the clock into the generator's running state: two reseeds within
    // one clock tick still give different draws.
    virtual void reseed() = 0;
    // The next uniform number in [0, 1), single precision.
    virtual float next() = 0;
};

// The whole part of r * span + base, worked out in double precision so that
// the largest r never rounds up to span.
int randomWhole(RandomSource& rnd, int span, int base);

// Plays a complete wave file held in memory, without blocking.
class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    virtual int deviceCount() = 0;
    // Ends whatever plays and starts this wave.  The bytes are not copied: the
    // caller keeps them in place until the next play() or stop() has returned.
    // Bytes that are not a playable wave play nothing.
    virtual void play(const char* wave, qsizetype size) = 0;
    virtual void stop() = 0;
};

// Moves the mouse pointer; flags as in kMouseMove | kMouseAbsolute, dx and dy
// in 1/65535 of the screen's width and height.
class PointerMover {
public:
    static constexpr unsigned kMouseMove = 0x0001;
    static constexpr unsigned kMouseAbsolute = 0x8000;
    virtual ~PointerMover() = default;
    virtual void mouseEvent(unsigned flags, int dx, int dy) = 0;
};

// Opens a web address in the user's browser; never through a shell.
class WebOpener {
public:
    virtual ~WebOpener() = default;
    virtual void open(const QString& address) = 0;
};

// Handles the window events that are pending, once.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void doEvents() = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual QSize sizePixels() const = 0;
};

// Everything the game needs from outside, handed to the window at start.
struct Seams {
    Scheduler* scheduler = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    WaveOutput* wave = nullptr;
    PointerMover* pointer = nullptr;
    WebOpener* web = nullptr;
    EventPump* events = nullptr;
    Screen* screen = nullptr;
    QString programFolder;  // where the picture file is written
    QString cacheFolder;    // where it goes when the program's folder is read-only
    QString catalogueRoot = QStringLiteral(":/res");
};

}  // namespace tiri
