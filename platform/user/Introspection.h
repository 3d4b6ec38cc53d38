// What is on the screen, for the headless runner and the tests: the top-level
// windows and their controls as one line of JSON.
#pragma once

#include <string>
#include <vector>

#include "platform/user/User.h"

namespace user {

// The visible top-level windows, from the bottom to the top (the last is active).
std::vector<HWND> visibleTopLevelWindows();

// {"windows":[{"caption":..., "class":..., "template":ID or null, "rect":[l,t,r,b],
//  "enabled":bool, "controls":[{"id":N, "class":..., "text":..., "visible":bool,
//  "enabled":bool, "focus":bool, "rect":[l,t,r,b]}, ...]}, ...]}
std::string dumpWindowsJson();

// The control with `id` among the descendants of `top` ({} when none).
HWND findControl(HWND top, int id);

// Paints everything that waits to be painted and hands the pixels to the backend.
void paintPending();

}  // namespace user
