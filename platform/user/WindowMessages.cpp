// Sending and posting messages, and what a window does by default.
#include <algorithm>
#include <cstdint>

#include "platform/user/Introspection.h"
#include "platform/user/WindowSystem.h"

using user::copyText;
using user::Window;
using user::ws;

// Calls the window's procedure directly and returns its result; a window that is gone or has no
// procedure gives 0.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = ws().window(hwnd);
    if (!w || !w->proc) return 0;
    // The procedure may destroy the window, so only the handle is used afterwards.
    const LRESULT result = w->proc(hwnd, msg, wParam, lParam);
    if (msg == BM_SETCHECK) user::notifyWindowEvent(user::WindowEvent::StateChanged, hwnd);
    return result;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

void notifyParent(HWND control, WORD code) {
    if (const HWND parent = GetParent(control)) {
        // The id travels in wParam, the control's handle in the low word of lParam and the code in
        // the high word: handle 5 with code 2 gives 0x00020005.
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
                    MAKELPARAM(control.value, code));
    }
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return FALSE;
    ws().postMessage(hwnd, msg, wParam, lParam);
    return TRUE;
}

BOOL DispatchWaitingMessages() { return ws().dispatchWaiting() ? TRUE : FALSE; }

BOOL WaitAndDispatchMessages(UINT timeoutMs) {
    // Capped before the cast, so that 0xFFFFFFFF becomes the longest wait and not -1.
    return ws().waitAndDispatch(static_cast<int>(std::min<UINT>(timeoutMs, INT32_MAX))) ? TRUE : FALSE;
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = ws().window(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            const std::string_view newText = text ? text : "";
            // Compared before the assignment, so listeners hear only of real changes; a null text
            // counts as an empty one.
            const bool changed = w->text != newText;
            w->text = newText;
            if (changed) user::notifyWindowEvent(user::WindowEvent::TextChanged, hwnd);
            // A listener may have destroyed the window. The text was set all the same, hence TRUE.
            w = ws().window(hwnd);
            if (!w) return TRUE;
            if (!w->isChild()) {
                w->frameDirty = true;
                // The text is held in Windows-1252, while the surface title takes UTF-8.
                if (w->surface) backend().setSurfaceTitle(w->surface, utf8FromWindows1252(w->text));
            }
            return TRUE;
        }
        case WM_GETTEXT:
            return copyText(w->text, reinterpret_cast<char*>(lParam), wParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // Even with nothing drawn, BeginPaint clears the invalid area and has the background
            // erased, so the window does not stay due for painting.
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            HBRUSH brush = w->cls ? w->cls->record.hbrBackground : HBRUSH{};
            // The 0 tells BeginPaint that nothing was erased, and it then leaves fErase set for
            // the painter.
            if (!brush) return 0;
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(HDC::fromParam(wParam), r, brush);
            return 1;
        }
        case WM_CTLCOLOR: {
            HDC dc = HDC::fromParam(wParam);
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            // The result is the background brush, packed into the return value as a handle.
            return ws().solidBrush(GetSysColor(COLOR_WINDOW)).toParam();
        }
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits are masked off before comparing: 0xF062 counts as 0xF060, which is
            // SC_CLOSE.
            if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
            return 0;
        case WM_SYSKEYDOWN:
            if (wParam == VK_F1 + 3) {  // Alt+F4 closes the window
                // The key may arrive at a control deep inside the window, so the chain of parents
                // is climbed to its end.
                HWND top = hwnd;
                while (GetParent(top)) top = GetParent(top);
                // Posted rather than sent, so the window is not closed while this key message is
                // still being handled.
                PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        default:
            return 0;
    }
}
