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

// What a screen reader hears of the windows: the window system calls the hook
// (when one is set) after each of these changes, with the window it concerns.
enum class WindowEvent {
    Created,       // after WM_CREATE
    Destroying,    // before WM_DESTROY, while the window and its children still exist
    Shown,         // ShowWindow made it visible
    Hidden,        // ShowWindow made it invisible
    TextChanged,   // its text differs from before (WM_SETTEXT reached DefWindowProc)
    StateChanged,  // a check state was set (BM_SETCHECK)
    Focused,       // it has the focus now
    Activated,     // this top-level window became the active one
};
using WindowEventHook = void (*)(WindowEvent event, HWND window);
void setWindowEventHook(WindowEventHook hook);
void notifyWindowEvent(WindowEvent event, HWND window);

// The text the window system keeps for a window, which every control brings up
// to date through DefWindowProc (also while it handles WM_SETTEXT).
std::string windowText(HWND window);

// Whether this top-level window is a message box (an alert).
bool isMessageBox(HWND window);

// Paints everything that waits to be painted and hands the pixels to the backend.
void paintPending();

}  // namespace user
