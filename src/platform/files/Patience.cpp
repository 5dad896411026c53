// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Patience.h"

#include <QHash>
#include <QThreadPool>

namespace platform::patience {
namespace {

// Work that may hang at once before the next waits its patience out in the queue and counts as slow.
constexpr int kMostWorkers = 32;

// Threads that carry the work, kept for the next one: the classroom reads some fifty files while
// it starts, and a new thread for each made every read wait for the scheduler to start it, tens of
// milliseconds in all on a busy machine. Work that hangs keeps its thread; the next gets another.
QThreadPool& workers() {
    // Never destroyed: its destructor would wait for work that never returns.
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(kMostWorkers);
        return made;
    }();
    return *pool;
}

struct Hung {
    std::mutex mutex;
    QHash<QString, int> keys;
};

Hung& hung() {
    // Never destroyed: a hung thread may answer while the program ends.
    static auto* const made = new Hung;
    return *made;
}

} // namespace

void start(std::function<void()> work) {
    workers().start(std::move(work));
}

bool stillHung(const QString& key) {
    const std::lock_guard lock(hung().mutex);
    return hung().keys.contains(key);
}

void markHung(const QString& key) {
    const std::lock_guard lock(hung().mutex);
    ++hung().keys[key];
}

void markAnswered(const QString& key) {
    const std::lock_guard lock(hung().mutex);
    const auto found = hung().keys.find(key);
    if (found != hung().keys.end() && --*found <= 0)
        hung().keys.erase(found);
}

} // namespace platform::patience
