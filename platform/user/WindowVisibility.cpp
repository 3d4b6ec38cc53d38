// Showing, hiding, enabling and disabling windows.
#include "platform/user/WindowSystem.h"

using user::Window;
using user::ws;

// Returns the earlier visibility rather than success, so FALSE can mean either a hidden window or
// a handle that names none.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    if (show == wasVisible) {
        if (show && command != SW_SHOWNA && !w->isChild()) SetActiveWindow(hwnd);
        return wasVisible;
    }
    SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window, so the pointer from before the call
    // must not be used again.
    w = ws().window(hwnd);
    if (!w) return wasVisible;
    if (show) {
        w->style |= WS_VISIBLE;
    } else {
        w->style &= ~WS_VISIBLE;
    }
    if (w->isChild()) {
        if (show) {
            ws().invalidate(*w, nullptr, true);
        } else if (Window* parent = ws().window(w->parent)) {
            // A child's rect is in its parent's client coordinates, so it serves unchanged as the
            // area of the parent to repaint.
            RECT r = w->rect;
            ws().invalidate(*parent, &r, true);
        }
    } else {
        ws().updateSurface(*w);
        if (show) {
            w->frameDirty = true;
            ws().invalidate(*w, nullptr, true);
            if (command != SW_SHOWNA) SetActiveWindow(hwnd);
        }
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = ws().window(hwnd);
    while (w) {
        // One hidden ancestor hides everything below it; a chain that breaks before reaching a
        // top-level window also ends in FALSE.
        if (!(w->style & WS_VISIBLE)) return FALSE;
        if (!w->isChild()) return TRUE;
        w = ws().window(w->parent);
    }
    return FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = ws().window(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    // Enabling an enabled window compares true with true and leaves here, so neither a repaint nor
    // WM_ENABLE follows.
    if ((enable != 0) == !wasDisabled) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        if (ws().focusWindow() == hwnd) SetFocus(HWND{});
    }
    if (w->isChild()) {
        ws().invalidate(*w, nullptr, true);
    } else {
        if (w->surface) backend().enableSurface(w->surface, enable != 0);
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = ws().window(hwnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}
