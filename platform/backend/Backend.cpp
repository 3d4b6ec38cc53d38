/*
 * Keeps the one backend of the process, which it owns, and a wait lock, which it only points to.
 * backend() aborts unless setBackend gave it one first; hasBackend() lets a caller check.
 */
#include "platform/backend/Backend.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::unique_ptr<Backend>& slot() {
    static std::unique_ptr<Backend> current;
    return current;
}
}  // namespace

void setBackend(std::unique_ptr<Backend> b) { slot() = std::move(b); }

Backend& backend() {
    if (!slot()) {
        std::fputs("sumpad: no screen backend was set up\n", stderr);
        std::abort();
    }
    return *slot();
}

bool hasBackend() { return slot() != nullptr; }

namespace {
WaitLock* currentWaitLock = nullptr;
}  // namespace

void setWaitLock(WaitLock* lock) { currentWaitLock = lock; }

WaitLock* waitLock() { return currentWaitLock; }
