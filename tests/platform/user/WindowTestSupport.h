// A recording window class for the window tests (their screen and steps are the
// kit's StepRun).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/user/User.h"
#include "tests/kit/StepRun.h"

// A window class whose windows log the messages that matter to focus tests.
struct MessageLog {
    std::vector<std::string> lines;
    std::function<void(HWND, UINT, WPARAM)> onMessage;  // extra behaviour for a test
};
MessageLog& messageLog();
// Registers "Recorder" once; it logs WM_SETFOCUS/WM_KILLFOCUS as "<text>:set(<from>)"
// and "<text>:kill(<to>) focus=<GetFocus text>", and answers WM_GETDLGCODE with 0.
void registerRecorderClass();
std::string nameOf(HWND h);
