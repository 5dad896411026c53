// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the classroom touches a file of its start folder: a read, a stat or a folder listing
// on a hung network or USB disk sleeps in the kernel, where no signal reaches it, so the work runs
// on a thread of its own and the event thread waits for it only so long. A file whose work is still
// hung answers at once as unreadable the next time, instead of costing the same wait again.
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {

// How long a read or a look-up may keep the event thread waiting; a disk slower than this counts
// as failed.
constexpr int kFilePatienceMs = 4000;

namespace patience {
// Runs work on a thread kept for such work; it is never waited for at the program's end.
void start(std::function<void()> work);
// Work for key has outlived its caller's patience and not returned yet.
bool stillHung(const QString& key);
void markHung(const QString& key);
void markAnswered(const QString& key);
} // namespace patience

// work() on a thread of its own, its result when it is done within kFilePatienceMs; nullopt when it
// is not, or when earlier work for the same key (a path) still hangs.
template <typename Result, typename Work> std::optional<Result> withPatience(const QString& key, Work work) {
    if (patience::stillHung(key))
        return std::nullopt;
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
        bool givenUp = false;
    };
    auto shared = std::make_shared<Shared>();
    patience::start([shared, key, work = std::move(work)]() mutable {
        Result result = work();
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        if (shared->givenUp)
            patience::markAnswered(key);
        shared->done.notify_one();
    });
    std::unique_lock lock(shared->mutex);
    if (!shared->done.wait_for(lock, std::chrono::milliseconds(kFilePatienceMs),
                               [&] { return shared->result.has_value(); })) {
        shared->givenUp = true;
        patience::markHung(key);
        return std::nullopt;
    }
    return std::move(shared->result);
}

} // namespace platform
