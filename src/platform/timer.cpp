#include "platform/timer.h"

namespace tiri {

Timer::Timer(Scheduler& scheduler, int interval, bool enabled)
    : backend_(scheduler.createTimer([this] { fire(); })), interval_(interval), enabled_(enabled) {
    if (running()) backend_->start(interval_);
}

void Timer::setInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    if (running()) backend_->start(interval_);
    else backend_->stop();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (running()) backend_->start(interval_);
    else backend_->stop();
}

void Timer::fire() {
    // A tick that falls due while this timer's own handler is still running,
    // in one of its yields to pending events, is not delivered inside it: as
    // with the toolkit's timers, a handler is never re-entered by its timer.
    if (firing_ || !running() || !onTimer) return;
    firing_ = true;
    onTimer();
    firing_ = false;
}

}  // namespace tiri
