/*
 * Runs a push button from its window messages. handle passes mouse and space-key messages to
 * methods that update press_ through changePress, which redraws when the pressed look changes; a
 * completed press ends in click, which notifies the parent. Losing the focus, being disabled and
 * WM_CANCELMODE all drop a press through onCancelMode. The look joins press_ with highlighted_,
 * which BM_SETSTATE sets without a press, and with focused_.
 */
#include "platform/user/ButtonControl.h"

#include "platform/user/Look.h"
#include "platform/user/SystemControls.h"

namespace {

constexpr int bevelWidth = 2;

}  // namespace

ButtonControl::ButtonControl(HWND hwnd, const CREATESTRUCT&) : WindowObject(hwnd) {}

LRESULT ButtonControl::handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SETFOCUS:
            return onSetFocus();
        case WM_KILLFOCUS:
            return onKillFocus();
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:  // a quick second click presses it again
            return onLButtonDown();
        case WM_MOUSEMOVE:
            return onMouseMove(lParam);
        case WM_LBUTTONUP:
            return onLButtonUp(lParam);
        case WM_CANCELMODE:
            return onCancelMode();
        case WM_KEYDOWN:
            return onKeyDown(wParam);
        case WM_KEYUP:
            return onKeyUp(wParam);
        case WM_SETTEXT:
            return onSetText(wParam, lParam);
        case WM_ENABLE:
            return onEnable(wParam);
        case WM_GETDLGCODE:
            return onGetDlgCode();
        case BM_SETSTYLE:
            return onSetStyle(wParam, lParam);
        case BM_GETSTATE:
            return onGetState();
        case BM_SETSTATE:
            return onSetState(wParam);
        case BM_GETCHECK:
            return 0;  // push buttons have no check
        default:
            return DefWindowProc(hwnd_, msg, wParam, lParam);
    }
}

DWORD ButtonControl::style() const { return static_cast<DWORD>(GetWindowLong(hwnd_, GWL_STYLE)); }

bool ButtonControl::isDefault() const { return (style() & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

bool ButtonControl::inside(LPARAM lParam) const {
    RECT client;
    GetClientRect(hwnd_, &client);
    // While the mouse is captured, the pointer may be left of or above the button. The casts keep
    // such coordinates negative: 0xFFFB is -5, not 65531.
    return PtInRect(client, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
}

// No erasing is asked for, since draw paints the background itself.
void ButtonControl::redraw() { InvalidateRect(hwnd_, nullptr, FALSE); }

template <class Change>
bool ButtonControl::changePress(Change change) {
    // The look is compared before and after, so a change that leaves it the same costs no repaint.
    // The result is the change's own answer, not whether the look changed.
    const bool before = press_.pressed();
    const bool result = change(press_);
    if (press_.pressed() != before) {
        redraw();
    }
    return result;
}

// The command goes last: the parent may end the dialog or destroy the button.
void ButtonControl::click() { notifyParent(hwnd_, BN_CLICKED); }

void ButtonControl::draw(HDC dc) {
    DcStateGuard guard(dc);
    // The parent's brush shows in the rounded-off corners.
    const RECT client = Look::paintControlBackground(
        hwnd_, dc, CTLCOLOR_BTN, {GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOW)});
    const RECT content =
        Look::drawButtonFace(dc, client, {press_.pressed() || highlighted_, isDefault(), bevelWidth});
    // Selected before the caption is drawn, so that the text and the focus rectangle placed around
    // it follow this font.
    if (font()) {
        SelectObject(dc, font());
    }
    const RECT caption = Look::drawCaption(dc, GetWindowText(hwnd_), content, IsWindowEnabled(hwnd_));
    if (focused_) {
        Look::drawFocusRect(dc, Look::focusAround(caption, content));
    }
}

LRESULT ButtonControl::onSetFocus() {
    focused_ = true;
    redraw();
    return 0;
}

LRESULT ButtonControl::onKillFocus() {
    focused_ = false;
    // Without this, a press begun before the focus left would stay held.
    onCancelMode();
    redraw();
    return 0;
}

LRESULT ButtonControl::onLButtonDown() {
    if (GetFocus() != hwnd_) {
        // The focus change may run a message box or destroy the button; when the
        // focus does not come here after all, the press is dropped.
        SetFocus(hwnd_);
        // alive comes first, because the rest of the method uses members that are of use only
        // while the button exists.
        if (!alive() || GetFocus() != hwnd_) {
            return 0;
        }
    }
    changePress([](PressState& p) {
        p.mouseDown();
        return false;
    });
    // The capture brings moves and the release here even when the pointer has left the button, so
    // the press can still be ended.
    if (press_.mouseHeld()) {
        SetCapture(hwnd_);
    }
    return 0;
}

LRESULT ButtonControl::onMouseMove(LPARAM lParam) {
    const bool in = inside(lParam);
    changePress([in](PressState& p) {
        p.mouseMove(in);
        return false;
    });
    return 0;
}

LRESULT ButtonControl::onLButtonUp(LPARAM lParam) {
    // A release whose press did not begin on this button is no click.
    if (!press_.mouseHeld()) {
        return 0;
    }
    const bool in = inside(lParam);
    const bool clicked = changePress([in](PressState& p) { return p.mouseUp(in); });
    // The capture is given up before click, whose handler may open a dialog or destroy the button.
    if (GetCapture() == hwnd_) {
        ReleaseCapture();
    }
    if (clicked) {
        click();
    }
    return 0;
}

LRESULT ButtonControl::onCancelMode() {
    // Read before the cancel below changes the state; afterwards it would no longer tell whether
    // the mouse was holding the button.
    const bool held = press_.mouseHeld();
    changePress([](PressState& p) {
        p.cancel();
        return false;
    });
    // Both tests are needed: a press by key takes no capture, and a capture that has passed to
    // another window is not this button's to release.
    if (held && GetCapture() == hwnd_) {
        ReleaseCapture();
    }
    return 0;
}

LRESULT ButtonControl::onKeyDown(WPARAM key) {
    if (key != VK_SPACE) {
        return DefWindowProc(hwnd_, WM_KEYDOWN, key, 0);
    }
    changePress([](PressState& p) {
        p.keyDown();
        return false;
    });
    return 0;
}

LRESULT ButtonControl::onKeyUp(WPARAM key) {
    if (key != VK_SPACE) {
        return DefWindowProc(hwnd_, WM_KEYUP, key, 0);
    }
    // The space key clicks on its release, so a press cancelled in between can be dropped without
    // a command.
    if (changePress([](PressState& p) { return p.keyUp(); })) {
        click();
    }
    return 0;
}

LRESULT ButtonControl::onSetText(WPARAM wParam, LPARAM lParam) {
    // The new text has to be stored first, as draw reads it back with GetWindowText.
    const LRESULT result = DefWindowProc(hwnd_, WM_SETTEXT, wParam, lParam);
    redraw();
    return result;
}

LRESULT ButtonControl::onEnable(WPARAM enabled) {
    // A button disabled in mid-press lets go of the press and the capture.
    if (!enabled) {
        onCancelMode();
    }
    redraw();
    return 0;
}

LRESULT ButtonControl::onGetDlgCode() const {
    // Tells the dialog whether this is its default button, read from the current style so that a
    // BM_SETSTYLE counts at once.
    return DLGC_BUTTON | (isDefault() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

LRESULT ButtonControl::onSetStyle(WPARAM newStyle, LPARAM lParam) {
    const DWORD s = style();
    // Only the type bits are taken from newStyle; the window's other style bits stay as they are.
    const DWORD changed = (s & ~BS_TYPEMASK) | (newStyle & BS_TYPEMASK);
    if (changed == s) {
        return 0;
    }
    SetWindowLong(hwnd_, GWL_STYLE, static_cast<LONG>(changed));
    if (LOWORD(lParam)) {
        redraw();
    }
    return 0;
}

LRESULT ButtonControl::onGetState() const {
    // The highlight bit reports the look, whether it comes from a press or from BM_SETSTATE, just
    // as draw shows it.
    return (press_.pressed() || highlighted_ ? highlightBit : 0) | (focused_ ? focusBit : 0);
}

LRESULT ButtonControl::onSetState(WPARAM highlight) {
    if (highlighted_ != (highlight != 0)) {
        highlighted_ = highlight != 0;
        redraw();
    }
    return 0;
}

void registerButtonControl() {
    WNDCLASS wc;
    // With this style a quick second press arrives as WM_LBUTTONDBLCLK, which handle treats as
    // WM_LBUTTONDOWN.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ButtonControl::windowProc;
    wc.hInstance = HINSTANCE{};
    wc.lpszClassName = ButtonControl::className;
    RegisterClass(&wc);
}
