// Timers of windows and the clock.
#include "platform/user/WindowSystem.h"

using user::Window;
using user::ws;

// A null hwnd is passed on, but a handle that no longer names a window gets 0, meaning no timer.
UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, void*) {
    if (hwnd && !IsWindow(hwnd)) return 0;
    return ws().setTimer(hwnd, id, elapseMs);
}

BOOL KillTimer(HWND hwnd, UINT id) { return ws().killTimer(hwnd, id) ? TRUE : FALSE; }

DWORD GetTickCount() { return hasBackend() ? backend().tickCount() : 0; }
