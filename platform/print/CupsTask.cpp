/*
 * Runs work on a detached thread with its own connection while the calling thread asks waiting,
 * about every 50 ms, whether to go on. Both threads hold the Shared block, so it lives until the
 * later one lets go. The worker reports through done, under the mutex, and the atomic progress_;
 * the caller gives up through the atomic abandoned_, which stillWanted reads at each timeout of
 * the library.
 */
#include "platform/print/CupsTask.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/print/CupsLibrary.h"

namespace {

struct Shared {
    CupsTask::Context context;
    std::mutex mutex;
    std::condition_variable doneChanged;
    bool done = false;
};

// The library's question after each poll interval of silence: 1 waits on, 0
// fails the request.
int stillWanted(http_t*, void* data) { return static_cast<CupsTask::Context*>(data)->wanted() ? 1 : 0; }

}  // namespace

bool CupsTask::run(Work work, const Waiting& waiting, std::chrono::milliseconds connectTime) {
    const CupsLibrary* cups = CupsLibrary::get();
    if (!cups) return false;
    auto shared = std::make_shared<Shared>();
    const int connectMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(1, connectTime.count()));
    std::thread([shared, work = std::move(work), cups, connectMs] {
        Context& context = shared->context;
        context.http_ = cups->httpConnect2(cups->cupsServer(), cups->ippPort(), nullptr, AF_UNSPEC,
                                           cups->cupsEncryption(), 1, connectMs, nullptr);
        if (context.http_) {
            cups->httpSetTimeout(context.http_, std::chrono::duration<double>(pollInterval).count(),
                                 stillWanted, &context);
        }
        context.progressed();
        // Called even without a connection, so the work must check http() itself.
        work(context);
        if (context.http_) cups->httpClose(context.http_);
        context.http_ = nullptr;
        // done is set after the connection is closed, so when run() returns true the thread no
        // longer uses it.
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->done = true;
        shared->doneChanged.notify_all();
    }).detach();

    std::unique_lock<std::mutex> lock(shared->mutex);
    for (;;) {
        if (shared->doneChanged.wait_for(lock, pollInterval, [&] { return shared->done; })) return true;
        // The mutex is free while waiting runs, so the worker can finish meanwhile. done is
        // therefore checked again afterwards, and finished work wins over an answer of false.
        lock.unlock();
        const Clock::time_point progress{Clock::duration{shared->context.progress_.load()}};
        const bool goOn = waiting(Clock::now() - progress);
        lock.lock();
        if (shared->done) return true;
        if (!goOn) {
            shared->context.abandoned_.store(true);
            return false;
        }
    }
}
