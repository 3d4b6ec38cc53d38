// A window manager (openbox) on the display that DISPLAY names, for the tests of
// framed windows.
#pragma once

#include <memory>
#include <string>

#include "tests/kit/desktop/ChildProcess.h"

struct WindowManagerStart {
    std::unique_ptr<ChildProcess> process;  // set when it frames new windows
    std::string skipReason;                 // set when the machine has no openbox
    std::string error;                      // set when it did not come up: what it said
};

// Starts openbox and waits until it announces itself and frames a new window
// (openbox announces itself before it handles windows).
WindowManagerStart startWindowManager();
