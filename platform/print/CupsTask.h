// Work for the print server, done on a thread of its own over a connection of
// its own, so that no wait of the CUPS library holds up the program: not a host
// name looked up, a connection made, the second the library waits for a
// server's "continue" before each request, nor a server that does not answer.
// The caller's thread waits for the work meanwhile, letting its windows live,
// and may give up on it. Work that was given up on ends on its own soon after
// (every wait of its connection ends once nobody wants the work any more); what
// it did is dropped, and a request it had not finished never reaches the server
// whole.
#pragma once

#include <cups/cups.h>

#include <atomic>
#include <chrono>
#include <functional>

class CupsTask {
public:
    using Clock = std::chrono::steady_clock;
    // How often the caller is asked while the work runs.
    static constexpr std::chrono::milliseconds pollInterval{50};

    // What the work is given, on its own thread.
    class Context {
    public:
        // The connection, made within the connect time; null when none could be.
        http_t* http() const { return http_; }
        // False once the caller gave up on the work.
        bool wanted() const { return !abandoned_.load(); }
        // Something moved (a request answered, a piece of a document taken).
        void progressed() { progress_.store(Clock::now().time_since_epoch().count()); }

    private:
        friend class CupsTask;
        http_t* http_ = nullptr;
        std::atomic<bool> abandoned_{false};
        std::atomic<Clock::rep> progress_{Clock::now().time_since_epoch().count()};
    };
    using Work = std::function<void(Context& context)>;
    // Asked on the caller's thread every poll interval until the work is done,
    // with the time since the work last progressed (or started); it lets the
    // windows live, and false gives up on the work.
    using Waiting = std::function<bool(Clock::duration sinceProgress)>;

    // Runs `work` and waits for it: true when it was done, false when `waiting`
    // gave up on it. What the work leaves for the caller must be held by the
    // work itself (a shared pointer), since it may outlive this call.
    static bool run(Work work, const Waiting& waiting, std::chrono::milliseconds connectTime);
};
