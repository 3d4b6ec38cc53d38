/*
 * Opens one connection and registers onTimeout with this object as its data, so each poll interval
 * of silence is put to waiting_ until the destructor closes the connection.
 */
#include "platform/print/CupsConnection.h"

#include <algorithm>

#include "platform/print/CupsLibrary.h"

CupsConnection::CupsConnection(const CupsLibrary& cups, std::chrono::milliseconds connectTime,
                               Waiting waiting)
    : cups_(cups), waiting_(std::move(waiting)), progress_(Clock::now()) {
    // httpConnect2 takes milliseconds as an int; zero or less is raised to 1.
    const int ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(1, connectTime.count()));
    http_ = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                              ms, nullptr);
    if (http_) {
        cups.httpSetTimeout(http_, std::chrono::duration<double>(pollInterval).count(), onTimeout, this);
    }
}

CupsConnection::~CupsConnection() {
    if (http_) cups_.httpClose(http_);
}

// The library's question after each poll interval of silence: 1 waits on, 0
// fails the request.
int CupsConnection::onTimeout(http_t*, void* data) {
    auto* self = static_cast<CupsConnection*>(data);
    // gaveUp_ is final: later timeouts fail without asking waiting_ again.
    if (self->gaveUp_ || !self->waiting_(Clock::now() - self->progress_)) {
        self->gaveUp_ = true;
        return 0;
    }
    return 1;
}
