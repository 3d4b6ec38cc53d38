/*
 * Brings openbox up in steps: it is looked for, started, awaited until it announces itself, and
 * then tried with windows of the probe. The process is handed over only after the last step; on an
 * earlier return the local pointer destroys it, which kills openbox if it still runs.
 */
#include "tests/kit/desktop/WindowManager.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/kit/desktop/XDisplayProbe.h"

using namespace std::chrono_literals;

WindowManagerStart startWindowManager() {
    WindowManagerStart start;
    if (std::system("command -v openbox >/dev/null 2>&1") != 0) {
        start.error = "openbox is not installed (scripts/setup.sh installs it)";
        return start;
    }
    auto process = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox"});
    auto ended = [&] {
        if (process->running()) return false;
        // running has just stored the status, so a wait of 0 ms returns it at once.
        start.error = "openbox ended at start with status " + std::to_string(process->wait(0ms).value_or(-1)) +
                      ": " + process->standardError();
        return true;
    };
    XDisplayProbe probe;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!probe.hasWindowManager()) {
        if (ended()) return start;
        if (std::chrono::steady_clock::now() > deadline) {
            start.error = "openbox did not announce itself within 10 s: " + process->standardError();
            return start;
        }
        std::this_thread::sleep_for(10ms);
    }
    if (!probe.waitUntilManaging(5s)) {
        // If openbox has died, ended has already written the more exact reason.
        if (!ended())
            start.error = "openbox did not manage and let go of a window within 5 s: " + process->standardError();
        return start;
    }
    start.process = std::move(process);
    return start;
}
