// A window manager (openbox, which scripts/setup.sh installs) on the display that
// DISPLAY names, for the tests of framed windows.
#pragma once

#include <memory>
#include <string>

#include "tests/kit/desktop/ChildProcess.h"

struct WindowManagerStart {
    std::unique_ptr<ChildProcess> process;  // set when it frames new windows
    std::string error;                      // set when it did not come up: why, and what it said
};

// Starts openbox and waits until it announces itself, manages a new window and
// lets go of it again (openbox announces itself before it handles windows, and
// is done with the window before the next program's windows come).
WindowManagerStart startWindowManager();
