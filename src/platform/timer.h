#pragma once
// A timer with the rules of the original runtime: it fires every Interval ms
// while it is Enabled and its Interval is above 0; an Interval of 0 never
// fires.  Setting the Interval of an enabled timer (re)starts its count;
// enabling a timer that is already enabled leaves its count running.  A tick
// that comes while the timer's own handler runs (inside a yield) is dropped.

#include "platform/seams.h"

#include <functional>
#include <memory>

namespace tiri {

class Timer {
public:
    Timer(Scheduler& scheduler, int interval, bool enabled);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and with a positive interval.
    bool running() const { return enabled_ && interval_ > 0; }

    std::function<void()> onTimer;

private:
    void fire();
    std::unique_ptr<TimerBackend> backend_;
    int interval_;
    bool enabled_;
    bool firing_ = false;
};

}  // namespace tiri
