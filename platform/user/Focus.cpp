// The input focus, the active window, the mouse capture and the key state.
#include "platform/user/WindowSystem.h"

using user::Window;
using user::WindowSystem;
using user::ws;

HWND GetFocus() {
    HWND focus = ws().focusWindow();
    return IsWindow(focus) ? focus : HWND{};
}

// The dialog manager hears of each step through the focus hook (WindowSystem.h).
HWND SetFocus(HWND hwnd) {
    using Step = WindowSystem::FocusStep;
    HWND old = GetFocus();
    if (hwnd == old) return old;
    if (hwnd) {
        Window* top = ws().topLevelOf(ws().window(hwnd));
        if (!top || (top->style & WS_DISABLED)) return HWND{};
        // The window is activated without handing the focus around twice.
        ws().activate(*top);
        if (!IsWindow(hwnd)) return HWND{};
    }
    ws().setFocusWindow(hwnd);
    if (old) {
        ws().focusChanging(Step::Leaving, old);
        SendMessage(old, WM_KILLFOCUS, hwnd.toParam(), 0);
    }
    if (hwnd && ws().focusWindow() == hwnd && IsWindow(hwnd)) {
        ws().focusChanging(Step::Arriving, hwnd);
        SendMessage(hwnd, WM_SETFOCUS, old.toParam(), 0);
        if (ws().focusWindow() == hwnd) ws().focusChanging(Step::Arrived, hwnd);
    }
    return old;
}

HWND GetActiveWindow() {
    HWND active = ws().activeWindow();
    return IsWindow(active) ? active : HWND{};
}

HWND SetActiveWindow(HWND hwnd) {
    HWND old = GetActiveWindow();
    Window* w = ws().window(hwnd);
    if (!w || w->isChild() || (w->style & WS_DISABLED)) return old;
    if (old == hwnd) return old;
    ws().activate(*w);
    // The focus returns to where it was in that window: a dialog knows where; any
    // other window takes it itself.
    if (IsWindow(hwnd)) {
        Window* focusTop = ws().topLevelOf(ws().window(GetFocus()));
        if ((!focusTop || focusTop->handle != hwnd) &&
            !ws().focusChanging(WindowSystem::FocusStep::Activated, hwnd)) {
            SetFocus(hwnd);
        }
    }
    return old;
}

HWND SetCapture(HWND hwnd) {
    HWND old = GetCapture();
    Window* w = ws().window(hwnd);
    if (!w) return old;
    ws().setCaptureWindow(hwnd);
    Window* top = ws().topLevelOf(w);
    if (top && top->surface) backend().setMouseCapture(top->surface);
    return old;
}

BOOL ReleaseCapture() {
    ws().setCaptureWindow(HWND{});
    if (hasBackend()) backend().setMouseCapture(0);
    return TRUE;
}

HWND GetCapture() {
    HWND capture = ws().captureWindow();
    return IsWindow(capture) ? capture : HWND{};
}

short GetKeyState(int virtualKey) {
    unsigned m = ws().keyModifiers;
    bool down = (virtualKey == VK_SHIFT && (m & MOD_SHIFT)) || (virtualKey == VK_CONTROL && (m & MOD_CTRL)) ||
                (virtualKey == VK_MENU && (m & MOD_ALT));
    return down ? static_cast<short>(0x8000) : 0;
}
