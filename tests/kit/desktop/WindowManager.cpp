#include "tests/kit/desktop/WindowManager.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "tests/kit/desktop/XDisplayProbe.h"

using namespace std::chrono_literals;

WindowManagerStart startWindowManager() {
    WindowManagerStart start;
    if (std::system("command -v openbox >/dev/null 2>&1") != 0) {
        start.skipReason = "openbox is not installed";
        return start;
    }
    auto process = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox"});
    XDisplayProbe probe;
    for (int attempt = 0; attempt < 500 && !probe.hasWindowManager(); ++attempt) {
        std::this_thread::sleep_for(10ms);
    }
    if (!probe.hasWindowManager() || !probe.waitUntilManaging(5s)) {
        start.error = "openbox did not come up: " + process->standardError();
        return start;
    }
    start.process = std::move(process);
    return start;
}
