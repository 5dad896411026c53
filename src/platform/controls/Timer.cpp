// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QTimerEvent>

namespace platform {

Timer::Timer(Container* parent, int interval, bool enabled)
    : timer_(parent->client()), interval_(interval), enabled_(enabled) {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Tick(); });
    // A timer made enabled with a positive interval starts counting at once.
    update();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    update();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    update();
}

// QTimer::start on a running timer restarts it. Changing the interval, or enabling it again,
// begins a full new interval. An interval of 0 or less stops it.
void Timer::update() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::fireNow() {
    if (!timer_.isActive())
        return;
    // The event carries the running timer's own id, so QTimer treats it as an expiry. Tick runs
    // before fireNow returns, and an inactive timer does nothing.
    QTimerEvent event(timer_.timerId());
    QCoreApplication::sendEvent(&timer_, &event);
}

} // namespace platform
