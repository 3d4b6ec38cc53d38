#include "controls/MarkupText.h"

#include "controls/ControlDrawing.h"
#include "platform/user/Look.h"
#include "platform/user/WindowPaint.h"

LRESULT MarkupText::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MarkupText label(hwnd);
    switch (msg) {
        case WM_PAINT:
            return label.onPaint();
        case WM_SETFONT:
            return label.onSetFont(wParam, lParam);
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT MarkupText::onPaint() {
    RECT client;
    GetClientRect(hwnd_, &client);
    WindowPaint paint(hwnd_);
    // The parent sets the text and background colours; the brush it returns is not used.
    Look::askParentColours(hwnd_, paint.dc(), CTLCOLOR_STATIC);
    paintMarkupText(hwnd_, paint.dc(), client);
    return 0;
}

// The label only remembers the font; it does not own it and does not redraw here.
LRESULT MarkupText::onSetFont(WPARAM wParam, LPARAM lParam) {
    SetWindowLong(hwnd_, controlFontOffset, static_cast<LONG>(wParam));
    return DefWindowProc(hwnd_, WM_SETFONT, wParam, lParam);
}
