#pragma once
// Seams that tests drive: a manual clock that fires due timers as the test
// advances time, scripted random draws, a wave output that records what it
// was asked to play, and recorders for the pointer, the browser and yields.

#include "platform/seams.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>

#include <deque>
#include <vector>

namespace tiri {

class ManualClock final : public Scheduler, public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0)));
    ~ManualClock() override;

    std::unique_ptr<TimerBackend> createTimer(std::function<void()> fire) override;
    QDateTime now() const override;
    qint64 ticks() const override { return now_; }

    // Moves time on by ms, firing every timer that falls due, in time order
    // (timers due at the same moment fire in the order they were started).
    void advance(qint64 ms);
    qint64 elapsedMs() const { return now_; }
    // How many timers are running now.
    int runningTimers() const;

private:
    struct Entry;
    friend class ManualTimer;
    QDateTime start_;
    qint64 now_ = 0;
    quint64 sequence_ = 0;
    std::vector<Entry*> entries_;
};

// Hands out a script of draws; once the script runs out it repeats its last
// value (or 0 when it was empty).  Counts reseeds and draws.
class ScriptedRandom final : public RandomSource {
public:
    void reseed() override;
    float next() override;
    void script(std::initializer_list<float> values);
    void push(float value) { script_.push_back(value); }
    int reseeds = 0;
    int draws = 0;
    // Each entry: 'R' for a reseed, 'D' for a draw, in the order they came.
    QString log;

private:
    std::deque<float> script_;
    float last_ = 0.0f;
};

class RecordingWaveOutput final : public WaveOutput {
public:
    int deviceCount() override;
    void play(const char* wave, qsizetype size) override;
    void stop() override;

    // Reads every byte of the wave being played, as the real device would:
    // under AddressSanitizer this catches a buffer released too early.
    quint32 touch() const;

    int devices = 1;
    int deviceQueries = 0;
    struct Event {
        enum Kind { Play, Stop } kind;
        QByteArray bytes;  // a copy of the wave, for Play
    };
    std::vector<Event> events;
    // The wave playing now, or nullptr.
    const char* playing = nullptr;
    qsizetype playingSize = 0;
};

class RecordingPointer final : public PointerMover {
public:
    void mouseEvent(unsigned flags, int dx, int dy) override;
    struct Move {
        unsigned flags;
        int dx, dy;
    };
    std::vector<Move> moves;
    // Called after each move is recorded (a test may move a real cursor here).
    std::function<void(const Move&)> onMove;
};

class RecordingWeb final : public WebOpener {
public:
    void open(const QString& address) override { opened << address; }
    QStringList opened;
};

// Runs the hooks queued before the call, as pending events; hooks queued by
// a hook run at the next call.
class FakeEventPump final : public EventPump {
public:
    void doEvents() override;
    void post(std::function<void()> hook) { pending_.push_back(std::move(hook)); }
    int calls = 0;
    // Runs on every call, after the queued hooks.
    std::function<void()> onEveryCall;

private:
    std::deque<std::function<void()>> pending_;
};

class FixedScreen final : public Screen {
public:
    explicit FixedScreen(QSize s = QSize(1024, 768)) : size(s) {}
    QSize sizePixels() const override { return size; }
    QSize size;
};

// All the fakes, wired into one Seams.
class FakeSeams {
public:
    explicit FakeSeams(QString programFolder = {}, QString cacheFolder = {});
    Seams& seams() { return seams_; }

    ManualClock clock;
    ScriptedRandom random;
    RecordingWaveOutput wave;
    RecordingPointer pointer;
    RecordingWeb web;
    FakeEventPump events;
    FixedScreen screen;

private:
    Seams seams_;
};

}  // namespace tiri
