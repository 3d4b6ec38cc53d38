/*
 * Implements the button as a layer over the system's push button. registerClass looks up that
 * button's window procedure and stores it with the instance; windowProc then answers a few
 * messages itself and hands the rest to the stored procedure through base. Painting reads its
 * whole input afresh from the window: the text is parsed for caption, icon and bevel, and the
 * pressed and focus bits come from BM_GETSTATE. No state is kept per button, so registration() is
 * the one thing the buttons share.
 */
#include "platform/ctl3d/Ctl3dButton.h"

#include <algorithm>

#include "platform/ctl3d/Ctl3dCaption.h"
#include "platform/user/Look.h"
#include "platform/user/WindowPaint.h"

namespace {

// The class as registered: the push button procedure it builds on and the
// instance whose icons it shows.
struct Registration {
    WNDPROC buttonProc = nullptr;
    HINSTANCE instance;
};

Registration& registration() {
    static Registration r;
    return r;
}

// Looks the class up first and registers the system classes only when it is missing, then tries
// once more. Null means that there is no push button to build on, and registerClass gives up.
WNDPROC systemButtonProc() {
    WNDCLASS wc;
    if (!GetClassInfo(HINSTANCE{}, "button", &wc)) {
        registerSystemClasses();
        if (!GetClassInfo(HINSTANCE{}, "button", &wc)) {
            return nullptr;
        }
    }
    return wc.lpfnWndProc;
}

}  // namespace

bool Ctl3dButton::registerClass(HINSTANCE instance) {
    const WNDPROC buttonProc = systemButtonProc();
    if (!buttonProc) {
        return false;
    }
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.lpszClassName = className;
    if (!RegisterClass(&wc)) {
        return false;
    }
    // Stored only after RegisterClass succeeds, so a refused second registration leaves the
    // procedure and instance of the existing class in place.
    registration() = Registration{buttonProc, instance};
    return true;
}

bool Ctl3dButton::unregisterClass(HINSTANCE instance) {
    // The stored registration stays as it is; the next successful registerClass overwrites it.
    return UnregisterClass(className, instance) != FALSE;
}

LRESULT Ctl3dButton::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Made anew for each message and holding just the handle, so it stays usable even when the
    // window is destroyed during the call.
    const Ctl3dButton button(hwnd);
    switch (msg) {
        case WM_CREATE:
            return button.onCreate(wParam, lParam);
        case WM_PAINT:
            return button.onPaint();
        case WM_SETFOCUS:
            return button.onSetFocus(wParam, lParam);
        case WM_KILLFOCUS:
            return button.onKillFocus(wParam, lParam);
        case WM_GETDLGCODE:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BM_SETSTYLE:
            return 0;
        default:
            return button.base(msg, wParam, lParam);
    }
}

LRESULT Ctl3dButton::base(UINT msg, WPARAM wParam, LPARAM lParam) const {
    const WNDPROC proc = registration().buttonProc;
    return proc ? CallWindowProc(proc, hwnd_, msg, wParam, lParam)
                : DefWindowProc(hwnd_, msg, wParam, lParam);
}

void Ctl3dButton::notify(WORD code) const { notifyParent(hwnd_, code); }

// Templates may or may not give the buttons WS_TABSTOP; the hidden OK button
// (id 1) must never be one, every other button always.
LRESULT Ctl3dButton::onCreate(WPARAM wParam, LPARAM lParam) const {
    // The style is changed before the push button handles WM_CREATE, and its other bits are kept.
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd_, GWL_STYLE));
    const bool tabStop = GetDlgCtrlID(hwnd_) != IDOK;
    SetWindowLong(hwnd_, GWL_STYLE,
                  static_cast<LONG>(tabStop ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP)));
    return base(WM_CREATE, wParam, lParam);
}

LRESULT Ctl3dButton::onPaint() const {
    WindowPaint paint(hwnd_);
    if (paint.dc()) {
        draw(paint.dc());
    }
    return 0;
}

// The focus notifications follow the push button's own handling; nothing of the
// button is touched after them, since the parent may destroy it meanwhile.
LRESULT Ctl3dButton::onSetFocus(WPARAM wParam, LPARAM lParam) const {
    base(WM_SETFOCUS, wParam, lParam);
    // The push button's handling may itself have destroyed the window, in which case no
    // notification is sent.
    if (IsWindow(hwnd_)) {
        notify(focusGained);
    }
    return 0;
}

LRESULT Ctl3dButton::onKillFocus(WPARAM wParam, LPARAM lParam) const {
    base(WM_KILLFOCUS, wParam, lParam);
    if (IsWindow(hwnd_)) {
        notify(focusLost);
    }
    return 0;
}

void Ctl3dButton::draw(HDC dc) const {
    DcStateGuard guard(dc);
    const RECT client = Look::paintControlBackground(
        hwnd_, dc, CTLCOLOR_BTN, {GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE)});

    const Ctl3dCaption caption = Ctl3dCaption::parse(GetWindowText(hwnd_));
    // This message comes back through windowProc, whose default case lets the push button
    // underneath answer it.
    const LRESULT state = SendMessage(hwnd_, BM_GETSTATE, 0, 0);
    const bool pressed = (state & pushedState) != 0;
    const bool focused = (state & focusState) != 0;
    const RECT content = Look::drawButtonFace(dc, client, {pressed, false, caption.bevel});
    // Keeps an oversized icon or caption from painting over the bevel.
    IntersectClipRect(dc, content.left, content.top, content.right, content.bottom);
    // The font has to be selected before the caption is measured, or the layout would not match
    // the text drawn. Without a font of its own the button uses the one already in the DC.
    if (const HFONT font = HFONT::fromParam(SendMessage(hwnd_, WM_GETFONT, 0, 0))) {
        SelectObject(dc, font);
    }

    const HICON icon = caption.iconId ? LoadIcon(registration().instance, caption.iconId) : HICON{};
    const SIZE iconSize = icon ? GetIconSize(icon) : SIZE{};
    const SIZE textSize = caption.caption.empty() ? SIZE{} : Look::measureCaption(dc, caption.caption);
    // The gap counts only between an icon and a caption; either one alone is centred without it.
    const int gap = icon && !caption.caption.empty() ? iconCaptionGap : 0;

    // Icon and caption as one block centred in the face; a block larger than the
    // face starts at its top-left corner and is clipped.
    POINT iconAt;
    RECT textArea;
    if (caption.placement == Ctl3dCaption::IconPlacement::Above) {
        // With a content height of 60, an icon of 32 and text of 13, the block is 32 + 3 + 13 = 48
        // high and starts 6 down: icon at 6, text from 41 to 54. At a content height of 40 the
        // offset would be -4, so it becomes 0.
        const int height = iconSize.cy + gap + textSize.cy;
        const int top = content.top + std::max(0, (content.height() - height) / 2);
        iconAt = POINT{content.left + (content.width() - iconSize.cx) / 2, top};
        textArea = RECT{content.left, top + iconSize.cy + gap, content.right, top + height};
    } else {
        // The same sum sideways: a content width of 100, an icon of 32 and text of 45 give a block
        // of 80 starting at 10, with the text from 45 to 90.
        const int width = iconSize.cx + gap + textSize.cx;
        const int left = content.left + std::max(0, (content.width() - width) / 2);
        iconAt = POINT{left, content.top + (content.height() - iconSize.cy) / 2};
        textArea = RECT{left + iconSize.cx + gap, content.top, left + width, content.bottom};
    }
    if (icon) {
        DrawIcon(dc, iconAt.x, iconAt.y, icon);
    }
    if (!caption.caption.empty()) {
        const RECT drawn = Look::drawCaption(dc, caption.caption, textArea, IsWindowEnabled(hwnd_));
        if (focused) {
            Look::drawFocusRect(dc, Look::focusAround(drawn, content));
        }
    } else if (focused) {
        // With no caption to surround, the outline follows the content area, so a button with just
        // an icon still shows its focus.
        Look::drawFocusRect(dc, content);
    }
}
