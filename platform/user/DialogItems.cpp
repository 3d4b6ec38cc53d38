// The controls of a dialog by id, its tab order and its units.
#include "platform/user/DialogUnits.h"
#include "platform/user/WindowSystem.h"

using user::Window;
using user::WindowSystem;

HWND GetDlgItem(HWND dialog, int id) {
    Window* d = WindowSystem::get().window(dialog);
    if (!d) return HWND{};
    for (HWND c : d->children) {
        Window* w = WindowSystem::get().window(c);
        if (w && static_cast<short>(w->id) == static_cast<short>(id)) return c;
    }
    return HWND{};
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = WindowSystem::get().window(hwnd);
    return w ? static_cast<short>(w->id) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, std::string_view text) {
    return SetWindowText(GetDlgItem(dialog, id), text);
}

int GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
    return GetWindowText(GetDlgItem(dialog, id), buffer, size);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), msg, wParam, lParam);
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    Window* d = WindowSystem::get().window(dialog);
    if (!d || d->children.empty()) return HWND{};
    const std::vector<HWND>& c = d->children;
    size_t n = c.size();
    size_t at = n;  // no current control: start before the first (or after the last)
    for (size_t i = 0; i < n; ++i) {
        if (c[i] == control) at = i;
    }
    for (size_t step = 1; step <= n; ++step) {
        size_t i;
        if (at == n) {
            i = previous ? n - step : step - 1;
        } else {
            i = previous ? (at + n - step) % n : (at + step) % n;
        }
        // The control's own style counts, so a dialog not shown yet has its tab order.
        DWORD style = static_cast<DWORD>(GetWindowLong(c[i], GWL_STYLE));
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) return c[i];
    }
    return control;
}

LONG GetDialogBaseUnits() {
    SIZE base = user::DialogUnits::systemBase();
    return MAKELONG(static_cast<WORD>(base.cx), static_cast<WORD>(base.cy));
}

// A window that is no dialog converts with the system font, as a dialog without
// a font of its own does.
BOOL MapDialogRect(HWND dialog, RECT* rect) {
    if (!IsWindow(dialog) || !rect) return FALSE;
    user::DialogState* state = user::dialogState(dialog);
    const SIZE base = state ? state->unitsBase : user::DialogUnits::systemFontBase;
    *rect = user::DialogUnits(base, user::WindowSystem::get().pixelsPerInch()).edges(*rect);
    return TRUE;
}
