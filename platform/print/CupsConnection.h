// A connection of our own to the print server (CUPS_SERVER, else the system's),
// on which no request waits without bound. While the server keeps a request
// waiting, `waiting` is asked every `pollInterval` with the time since the last
// progress (the connection's start, or progressed()); it lets the windows live
// and answers whether to wait on. When it answers false, the request fails at
// once and the connection is dropped with it.
#pragma once

#include <cups/cups.h>

#include <chrono>
#include <functional>

struct CupsLibrary;

class CupsConnection {
public:
    using Clock = std::chrono::steady_clock;
    using Waiting = std::function<bool(Clock::duration sinceProgress)>;
    static constexpr std::chrono::milliseconds pollInterval{50};

    // Connects within `connectTime`; get() is null when that failed.
    CupsConnection(const CupsLibrary& cups, std::chrono::milliseconds connectTime, Waiting waiting);
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    http_t* get() const { return http_; }
    // Something moved (a request answered, a piece of the document taken): the
    // time without progress starts again.
    void progressed() { progress_ = Clock::now(); }
    // Whether `waiting` ended a wait since the connection was made.
    bool gaveUp() const { return gaveUp_; }

private:
    static int onTimeout(http_t* http, void* self);

    const CupsLibrary& cups_;
    Waiting waiting_;
    Clock::time_point progress_;
    bool gaveUp_ = false;
    http_t* http_ = nullptr;
};
