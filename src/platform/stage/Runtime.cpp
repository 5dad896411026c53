// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Runtime.h"

#include <QApplication>
#include <QDir>
#include <QThread>
#include <QTime>

namespace platform {
namespace {
// When set, it replaces the real clock for secondsSinceMidnight, and so for waitProcessingEvents
// too.
std::function<double()> clockOverride;
bool ended = false;
constexpr double secondsPerDay = 24 * 60 * 60;
} // namespace

QString Runtime::currentDirectory() {
    return QDir::currentPath();
}

double Runtime::secondsSinceMidnight() {
    if (clockOverride)
        return clockOverride();
    // Milliseconds since midnight over 1000, so 13:00:00.250 gives 46800.25.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void Runtime::setClock(std::function<double()> clock) {
    clockOverride = std::move(clock);
}

void Runtime::doEvents() {
    // Handles pending events for at most 50 milliseconds per call.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void Runtime::waitProcessingEvents(double seconds) {
    const double start = secondsSinceMidnight();
    for (;;) {
        double elapsed = secondsSinceMidnight() - start;
        // Start 86399.9 and now 0.1 give -86399.8; adding 86400 makes 0.2 seconds elapsed.
        if (elapsed < 0) // the clock passed midnight
            elapsed += secondsPerDay;
        if (elapsed >= seconds)
            return;
        doEvents();
        // The short sleep keeps the wait from spinning a core between rounds of events.
        QThread::msleep(5);
    }
}

void Runtime::endProgram(int code) {
    // Stays true until resetEndRequested, so endRequested reports the request whether or not an
    // event loop was running to end.
    ended = true;
    QCoreApplication::exit(code);
}

bool Runtime::endRequested() {
    return ended;
}

void Runtime::resetEndRequested() {
    ended = false;
}

} // namespace platform
