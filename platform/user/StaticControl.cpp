/*
 * Shows a text label or an icon and keeps its window large enough for it. Messages enter through
 * handle(); a new text is stored first, then measured by fitText(), which moves the window only if
 * its place must change. place_ holds the rectangle the control was given, and fitting_ marks the
 * control's own text moves so that onPlaced() does not take them for a new place. overlapped()
 * finds the statics sharing pixels with this one, for draw() to spare their background and for
 * repaintOverlapped() to have the shared parts painted again.
 */
#include "platform/user/StaticControl.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/user/Look.h"
#include "platform/user/SystemControls.h"

namespace {

// The low four bits hold one number, not flags, so types are compared after masking: SS_RIGHT |
// SS_NOPREFIX is 0x82 and masks to 0x02.
constexpr DWORD typeMask = 0x0F;

struct TextStyle {
    DWORD type;
    UINT format;
};

// How each text style lays out its text.
constexpr std::array<TextStyle, 5> textStyles{{
    {SS_LEFT, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS},
    {SS_CENTER, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS},
    {SS_RIGHT, DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS},
    {SS_SIMPLE, DT_LEFT | DT_SINGLELINE},
    {SS_LEFTNOWORDWRAP, DT_LEFT | DT_EXPANDTABS},
}};

}  // namespace

StaticControl::StaticControl(HWND hwnd, const CREATESTRUCT& create)
    : WindowObject(hwnd),
      instance_(create.hInstance),
      place_{create.x, create.y, create.x + create.cx, create.y + create.cy} {
    if ((create.style & typeMask) == SS_ICON && create.lpszName) {
        loadIconFromText(create.lpszName);
    }
}

LRESULT StaticControl::handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SETTEXT:
            return onSetText(wParam, lParam);
        case STM_SETICON:
            return onSetIcon(wParam);
        case STM_GETICON:
            return onGetIcon();
        case WM_ENABLE:
            return onEnable();
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_MOVE:
        case WM_SIZE:
            return onPlaced(msg, wParam, lParam);
        default:
            return DefWindowProc(hwnd_, msg, wParam, lParam);
    }
}

// A type that is not in the table, such as SS_ICON, keeps the left-aligned, wrapped default.
UINT StaticControl::textFormat(DWORD style) {
    UINT format = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
    for (const TextStyle& entry : textStyles) {
        if (entry.type == (style & typeMask)) {
            format = entry.format;
        }
    }
    return (style & SS_NOPREFIX) ? format | DT_NOPREFIX : format;
}

int StaticControl::iconIdOf(std::string_view text) {
    if (text.size() < 2 || text.front() != '#') {
        return 0;
    }
    int id = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data() + 1, end, id);
    // The number must fill the rest of the text: "#101" gives 101, but "#12a" stops early, "#-5"
    // is not positive and "#70000" exceeds 0xFFFF, so these give 0.
    if (error != std::errc{} || ptr != end || id <= 0 || id > 0xFFFF) {
        return 0;
    }
    return id;
}

DWORD StaticControl::style() const { return static_cast<DWORD>(GetWindowLong(hwnd_, GWL_STYLE)); }

bool StaticControl::isIcon() const { return (style() & typeMask) == SS_ICON; }

void StaticControl::loadIconFromText(std::string_view text) {
    const int id = iconIdOf(text);
    if (id == 0) {
        return;
    }
    HICON icon = LoadIcon(instance_, id);
    // A control made for the system instance may still name an application icon.
    if (!icon && !instance_) {
        icon = LoadIcon(GetAppInstance(), id);
    }
    // When nothing loads, the former icon and size stay.
    if (icon) {
        icon_ = icon;
        fitIcon();
    }
}

// GetWindowRect() answers in screen coordinates, while MoveWindow() and place_ use the parent's
// client area, so the corner is converted and the size carried over.
RECT StaticControl::placeNow() const {
    RECT r;
    GetWindowRect(hwnd_, &r);
    POINT topLeft{r.left, r.top};
    if (const HWND parent = GetParent(hwnd_)) {
        ScreenToClient(parent, &topLeft);
    }
    return RECT{topLeft.x, topLeft.y, topLeft.x + r.width(), topLeft.y + r.height()};
}

// An icon control is as large as its icon, whatever its template said, so it never
// paints its background over its neighbours.
void StaticControl::fitIcon() {
    const SIZE size = GetIconSize(icon_);
    const RECT now = placeNow();
    if (size.cx <= 0 || size.cy <= 0 || (now.width() == size.cx && now.height() == size.cy)) {
        return;
    }
    MoveWindow(hwnd_, now.left, now.top, size.cx, size.cy, TRUE);
}

bool StaticControl::wraps(DWORD style) {
    const DWORD type = style & typeMask;
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
}

// Measures against place_ rather than the present size, so repeated calls do not add up.
void StaticControl::fitText() {
    if (!wraps(style())) {
        return;
    }
    const std::string text = GetWindowText(hwnd_);
    const HDC dc = GetDC(hwnd_);
    if (!dc) {
        return;
    }
    const int saved = SaveDC(dc);
    if (font()) {
        SelectObject(dc, font());
    }
    TEXTMETRIC tm;
    // Read after the font is selected, because tmHeight decides below whether the place counts as
    // one line.
    GetTextMetrics(dc, &tm);
    RECT needed{0, 0, place_.width(), 0};
    DrawText(dc, text, &needed, textFormat(style()) | DT_CALCRECT);
    RestoreDC(dc, saved);
    ReleaseDC(hwnd_, dc);

    RECT fitted = place_;
    const int missing = needed.bottom - place_.height();
    if (!text.empty() && missing > 0) {
        // With a place from 100 to 116, a line height of 16 and a text needing 32, missing is 16
        // and 16 < 32, so the top rises by 8 and the control spans 92 to 124.
        if (place_.height() < 2 * tm.tmHeight) {
            fitted.top -= missing / 2;
        }
        fitted.bottom = fitted.top + needed.bottom;
    }
    if (fitted == placeNow()) {
        return;
    }
    // The flag covers the whole call, so a WM_MOVE or WM_SIZE arriving during it leaves place_
    // alone; otherwise the grown size would become the new place.
    fitting_ = true;
    MoveWindow(hwnd_, fitted.left, fitted.top, fitted.width(), fitted.height(), TRUE);
    fitting_ = false;
}

// A move by anybody else gives the control its place anew.
LRESULT StaticControl::onPlaced(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!fitting_) {
        place_ = placeNow();
    }
    return DefWindowProc(hwnd_, msg, wParam, lParam);
}

// Walks the siblings in child order: with `before` it stops at this control, otherwise it collects
// only after passing it. Without a parent the result is empty.
std::vector<RECT> StaticControl::overlapped(bool before) const {
    std::vector<RECT> found;
    const HWND parent = GetParent(hwnd_);
    if (!parent) {
        return found;
    }
    RECT mine;
    GetWindowRect(hwnd_, &mine);
    bool passed = false;
    for (HWND sibling = GetWindow(parent, GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling == hwnd_) {
            if (before) {
                break;
            }
            passed = true;
            continue;
        }
        if ((before || passed) && IsWindowVisible(sibling) && GetClassName(sibling) == className) {
            RECT theirs;
            RECT shared;
            GetWindowRect(sibling, &theirs);
            if (IntersectRect(shared, mine, theirs)) {
                found.push_back(shared);
            }
        }
    }
    return found;
}

// Statics of the template that overlap: a later one leaves the earlier one's area as
// it painted it and draws only its text there, so neither text loses the pixels it
// has in the other's rectangle (the descenders of a label over the note below it).
void StaticControl::draw(HDC dc) {
    DcStateGuard guard(dc);
    std::vector<RECT> leaveOut = overlapped(true);
    RECT window;
    GetWindowRect(hwnd_, &window);
    // From screen to window coordinates: a shared strip from (10, 26) to (110, 30) in a window at
    // (10, 26) becomes (0, 0) to (100, 4).
    for (RECT& r : leaveOut) {
        OffsetRect(r, -window.left, -window.top);
    }
    RECT client = Look::paintControlBackground(
        hwnd_, dc, CTLCOLOR_STATIC,
        {GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW)}, leaveOut);
    if (isIcon()) {
        if (icon_) {
            DrawIcon(dc, client.left, client.top, icon_);
        }
        return;
    }
    if (!IsWindowEnabled(hwnd_)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    SetBkMode(dc, TRANSPARENT);
    if (font()) {
        SelectObject(dc, font());
    }
    const std::string text = GetWindowText(hwnd_);
    DrawText(dc, text, &client, textFormat(style()));
}

LRESULT StaticControl::onSetText(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefWindowProc(hwnd_, WM_SETTEXT, wParam, lParam);
    if (isIcon() && lParam) {
        loadIconFromText(reinterpret_cast<const char*>(lParam));
    }
    // The order matters: fitText() reads the stored text back, and the overlaps are looked up once
    // the window has its new size.
    fitText();
    InvalidateRect(hwnd_, nullptr, TRUE);
    repaintOverlapped();
    return result;
}

LRESULT StaticControl::onSetIcon(WPARAM wParam) {
    // The previous handle goes back to the sender and is not destroyed here.
    const HICON old = std::exchange(icon_, HICON::fromParam(wParam));
    if (old != icon_) {
        fitIcon();
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
    return old.toParam();
}

LRESULT StaticControl::onGetIcon() const { return icon_.toParam(); }

// draw() picks the grey text colour from the enabled state, so a change needs a repaint.
LRESULT StaticControl::onEnable() {
    InvalidateRect(hwnd_, nullptr, TRUE);
    return 0;
}

// What the statics that overlap this one show in the shared area is painted again, in
// child order, so a changed text leaves nothing of the old one behind.
void StaticControl::repaintOverlapped() {
    const HWND parent = GetParent(hwnd_);
    for (bool before : {true, false}) {
        // Without a parent the list is empty, so the null handle is never used in the body.
        for (RECT shared : overlapped(before)) {
            POINT topLeft{shared.left, shared.top};
            ScreenToClient(parent, &topLeft);
            OffsetRect(shared, topLeft.x - shared.left, topLeft.y - shared.top);
            InvalidateRect(parent, &shared, FALSE);
        }
    }
}

void registerStaticControl() {
    WNDCLASS wc;
    wc.lpfnWndProc = StaticControl::windowProc;
    wc.hInstance = HINSTANCE{};
    wc.lpszClassName = StaticControl::className;
    RegisterClass(&wc);
}
