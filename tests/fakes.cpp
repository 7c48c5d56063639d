#include "fakes.h"

#include <algorithm>
#include <limits>

namespace tiri {

struct ManualClock::Entry {
    ManualClock* clock;
    std::function<void()> fire;
    bool running = false;
    qint64 interval = 0;
    qint64 due = 0;
    quint64 order = 0;
};

class ManualTimer final : public TimerBackend {
public:
    explicit ManualTimer(ManualClock::Entry* e) : e_(e) {}
    // Unlinks the entry from the clock's list before freeing it, so the clock must still exist
    // when a timer is destroyed.
    ~ManualTimer() override {
        auto& v = e_->clock->entries_;
        v.erase(std::remove(v.begin(), v.end(), e_), v.end());
        delete e_;
    }
    void start(int ms) override {
        // A zero interval must not run: advance() would re-arm it at the same due time and never
        // finish.
        e_->running = ms > 0;
        e_->interval = ms;
        e_->due = e_->clock->now_ + ms;
        e_->order = ++e_->clock->sequence_;
    }
    void stop() override { e_->running = false; }

private:
    ManualClock::Entry* e_;
};

ManualClock::ManualClock(QDateTime start) : start_(std::move(start)) {}

ManualClock::~ManualClock() = default;

std::unique_ptr<TimerBackend> ManualClock::createTimer(std::function<void()> fire) {
    auto* e = new Entry{this, std::move(fire)};
    entries_.push_back(e);
    return std::make_unique<ManualTimer>(e);
}

// Drops the part below a second: 1999 ms elapsed reads as start plus 1000 ms.
QDateTime ManualClock::now() const { return start_.addMSecs(now_ - now_ % 1000); }

void ManualClock::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    for (;;) {
        Entry* next = nullptr;
        for (Entry* e : entries_) {
            if (!e->running || e->due > target) continue;
            // Ties go to the timer armed first. With 20 ms and 40 ms timers started in that order,
            // the 20 ms one re-arms at 20, so at 40 the other fires first.
            if (!next || e->due < next->due || (e->due == next->due && e->order < next->order)) next = e;
        }
        if (!next) break;
        now_ = next->due;
        // Re-arm before firing, since the handler may delete this entry or set its own schedule.
        next->due += next->interval;
        next->order = ++sequence_;
        next->fire();  // may stop, restart or delete timers
    }
    // A handler that moved time on further, inside its yields, keeps it there.
    now_ = std::max(now_, target);
}

int ManualClock::runningTimers() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](Entry* e) { return e->running; }));
}

void ScriptedRandom::reseed() {
    ++reseeds;
    log += QLatin1Char('R');
}

float ScriptedRandom::next() {
    ++draws;
    log += QLatin1Char('D');
    // Once the script runs out, the last value repeats.
    if (!script_.empty()) {
        last_ = script_.front();
        script_.pop_front();
    }
    return last_;
}

void ScriptedRandom::script(std::initializer_list<float> values) {
    script_.assign(values.begin(), values.end());
}

int RecordingWaveOutput::deviceCount() {
    ++deviceQueries;
    return devices;
}

void RecordingWaveOutput::play(const char* wave, qsizetype size) {
    // The event copies the bytes, while playing keeps only the caller's pointer, which touch()
    // later reads; that buffer must stay alive until playback is stopped or replaced.
    events.push_back({Event::Play, QByteArray(wave, size)});
    playing = wave;
    playingSize = size;
}

void RecordingWaveOutput::stop() {
    events.push_back({Event::Stop, {}});
    playing = nullptr;
    playingSize = 0;
}

quint32 RecordingWaveOutput::touch() const {
    quint32 sum = 0;
    for (qsizetype i = 0; i < playingSize; ++i) sum = sum * 31 + static_cast<unsigned char>(playing[i]);
    return sum;
}

void RecordingPointer::mouseEvent(unsigned flags, int dx, int dy) {
    moves.push_back({flags, dx, dy});
    if (onMove) onMove(moves.back());
}

void FakeEventPump::doEvents() {
    ++calls;
    std::deque<std::function<void()>> now;
    // Hooks queued while these run wait for the next call.
    now.swap(pending_);
    for (auto& hook : now) hook();
    if (onEveryCall) onEveryCall();
}

FakeSeams::FakeSeams(QString programFolder, QString cacheFolder) {
    seams_.scheduler = &clock;
    seams_.clock = &clock;
    seams_.random = &random;
    seams_.wave = &wave;
    seams_.pointer = &pointer;
    seams_.web = &web;
    seams_.events = &events;
    seams_.screen = &screen;
    seams_.programFolder = std::move(programFolder);
    seams_.cacheFolder = std::move(cacheFolder);
}

}  // namespace tiri
