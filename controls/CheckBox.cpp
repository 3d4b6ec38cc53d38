#include "controls/CheckBox.h"

#include "controls/FrameBrushes.h"
#include "platform/user/Look.h"
#include "platform/user/WindowPaint.h"

// Mouse and keyboard, as the control turns them into its own messages:
// | input                     | state change                        | check value             |
// | left button down          | capture; set pressed                | -                       |
// | move while captured       | pressed = pointer inside the client | -                       |
// | left button up, captured  | release; if pressed: clear pressed  | if it was pressed: flip |
// | Space key down            | -                                   | flip                    |
// Every BM_SETCHECK, also with an unchanged value, notifies the parent with BN_CLICKED.
LRESULT CheckBox::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CheckBox box(hwnd);
    switch (msg) {
        case BM_GETCHECK:
            return box.onGetCheck();
        case BM_SETCHECK:
            return box.onSetCheck(wParam);
        case BM_GETSTATE:
            return box.onGetState();
        case BM_SETSTATE:
            return box.onSetState(wParam);
        case WM_SETFOCUS:
            return box.onSetFocus();
        case WM_KILLFOCUS:
            return box.onKillFocus();
        case WM_PAINT:
            return box.onPaint();
        case WM_SETFONT:
            return box.onSetFont(wParam, lParam);
        case WM_KEYDOWN:
            return box.onKeyDown(wParam, lParam);
        case WM_LBUTTONDOWN:
            return box.onLButtonDown();
        case WM_MOUSEMOVE:
            return box.onMouseMove(wParam, lParam);
        case WM_LBUTTONUP:
            return box.onLButtonUp();
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

WORD CheckBox::state() const { return LOWORD(GetWindowLong(hwnd_, stateOffset)); }

WORD CheckBox::checkValue() const { return LOWORD(GetWindowLong(hwnd_, checkOffset)); }

void CheckBox::setState(WORD state) { SendMessage(hwnd_, BM_SETSTATE, state, 0); }

void CheckBox::toggle() {
    const bool checked = SendMessage(hwnd_, BM_GETCHECK, 0, 0) != 0;
    SendMessage(hwnd_, BM_SETCHECK, checked ? 0 : 1, 0);
}

bool CheckBox::hasCapture() const { return GetCapture() == hwnd_; }

LRESULT CheckBox::onGetCheck() { return GetWindowLong(hwnd_, checkOffset); }

LRESULT CheckBox::onSetCheck(WPARAM value) {
    SetWindowLong(hwnd_, checkOffset, static_cast<LONG>(value));
    InvalidateRect(hwnd_, nullptr, FALSE);
    // The notification comes last: the parent may destroy the control while handling it.
    notifyParent(hwnd_, BN_CLICKED);
    return 0;
}

LRESULT CheckBox::onGetState() { return GetWindowLong(hwnd_, stateOffset); }

LRESULT CheckBox::onSetState(WPARAM state) {
    SetWindowLong(hwnd_, stateOffset, static_cast<LONG>(state));
    InvalidateRect(hwnd_, nullptr, FALSE);
    return 0;
}

LRESULT CheckBox::onSetFocus() {
    setState(state() | focusedBit);
    return 0;
}

LRESULT CheckBox::onKillFocus() {
    setState(state() & ~focusedBit);
    return 0;
}

LRESULT CheckBox::onSetFont(WPARAM wParam, LPARAM lParam) {
    SetWindowLong(hwnd_, fontOffset, static_cast<LONG>(wParam));
    return DefWindowProc(hwnd_, WM_SETFONT, wParam, lParam);
}

// Every key-down of Space toggles, so an auto-repeating key toggles repeatedly.
LRESULT CheckBox::onKeyDown(WPARAM key, LPARAM lParam) {
    if (key != VK_SPACE) return DefWindowProc(hwnd_, WM_KEYDOWN, key, lParam);
    toggle();
    return 0;
}

// A press does not take the focus.
LRESULT CheckBox::onLButtonDown() {
    SetCapture(hwnd_);
    setState(state() | pressedBit);
    return 0;
}

LRESULT CheckBox::onMouseMove(WPARAM keys, LPARAM lParam) {
    if (hasCapture()) {
        // Client coordinates, signed: the pointer may be left of or above the control.
        const POINT pointer{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        RECT client;
        GetClientRect(hwnd_, &client);
        const WORD current = state();
        const WORD moved = PtInRect(client, pointer) ? (current | pressedBit) : (current & ~pressedBit);
        if (moved != current) setState(moved);
    }
    return DefWindowProc(hwnd_, WM_MOUSEMOVE, keys, lParam);
}

// A press released outside (pressed bit cleared by the last move) changes nothing.
LRESULT CheckBox::onLButtonUp() {
    if (!hasCapture()) return 0;
    ReleaseCapture();
    const WORD current = state();
    if (current & pressedBit) {
        setState(current & ~pressedBit);
        toggle();
    }
    return 0;
}

LRESULT CheckBox::onPaint() {
    WindowPaint paint(hwnd_);
    // The parent sets the text and background colours; the brush it returns is not used.
    Look::askParentColours(hwnd_, paint.dc(), CTLCOLOR_BTN);
    draw(paint.dc());
    return 0;
}

// The box is a square as high as the control at its left end, the caption follows it:
// two rings of focus outline (or background), the sunken rings of a bevel, then the
// inside, h - 8 pixels square, dark grey while pressed and white otherwise.
void CheckBox::draw(HDC dc) {
    RECT client;
    GetClientRect(hwnd_, &client);
    const int height = client.bottom - client.top;
    RECT box{client.left, client.top, client.left + height, client.bottom};

    fillBackground(dc, client);
    const WORD bits = state();
    const WORD checked = checkValue();
    {
        FrameBrushes brushes;
        if (bits & focusedBit) {
            drawFrameEdges(dc, box, brushes.black(), brushes.black());
            InflateRect(box, -1, -1);
            drawFrameEdges(dc, box, brushes.black(), brushes.black());
            InflateRect(box, -1, -1);
        } else {
            InflateRect(box, -2, -2);
        }
        drawFrameEdges(dc, box, brushes.darkGrey(), brushes.white());
        InflateRect(box, -1, -1);
        drawFrameEdges(dc, box, brushes.black(), brushes.lightGrey());
        InflateRect(box, -1, -1);
        FillRect(dc, box, (bits & pressedBit) ? brushes.darkGrey() : brushes.white());
        if (checked != 0) {
            // Lines leave out their end point, so the cross spans the inside corner to corner.
            const HGDIOBJ previousPen = SelectObject(dc, GetStockObject(BLACK_PEN));
            MoveToEx(dc, box.left, box.top);
            LineTo(dc, box.right, box.bottom);
            MoveToEx(dc, box.right - 1, box.top);
            LineTo(dc, box.left - 1, box.bottom);
            SelectObject(dc, previousPen);
        }
    }

    if (const LONG font = GetWindowLong(hwnd_, fontOffset); font != 0) {
        SelectObject(dc, HFONT::fromParam(font));
    }
    char caption[controlTextBufferSize] = {};
    const int length = GetWindowText(hwnd_, caption, controlTextBufferSize);
    TextOut(dc, client.left + height, client.top,
            std::string_view(caption, length > 0 ? static_cast<size_t>(length) : 0));
}
