/*
 * Implements a single-selection list as a message handler over three pieces of state: the items,
 * the selected index (-1 for none) and the first item shown. Keyboard and mouse input ends in
 * select(), which clamps the index, scrolls, invalidates and then notifies the parent. The LB_
 * messages from the program change the same state but send no notification. Painting happens
 * separately in draw(), from whatever the state is by then. Since a notification or a focus change
 * can destroy the control, code that goes on after one checks alive() first.
 */
#include "platform/user/ListBoxControl.h"

#include <algorithm>
#include <cstring>

#include "platform/text/CaseFolding.h"
#include "platform/user/Look.h"
#include "platform/user/SystemControls.h"

namespace {

constexpr int kFrame = 1;  // the black frame inside the control's edge

}  // namespace

ListBoxControl::ListBoxControl(HWND hwnd, const CREATESTRUCT&) : WindowObject(hwnd) {}

LRESULT ListBoxControl::handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The flag is kept for draw(), which outlines the selected row only while the list has
            // the focus.
            focused_ = msg == WM_SETFOCUS;
            InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        case WM_KEYDOWN:
            return onKeyDown(wParam);
        case WM_CHAR:
            return onChar(wParam);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return onLButtonDown(lParam, msg == WM_LBUTTONDBLCLK);
        case WM_GETDLGCODE:
            // Tells the dialog's keyboard handling to leave arrow keys and typed characters to the
            // list instead of using them to move between controls.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_GETTEXT:
            return onGetText(wParam, lParam);
        case WM_GETTEXTLENGTH:
            return onGetTextLength();
        case WM_ENABLE:
            // The text colour depends on the enabled state, so the list must be painted again.
            InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        case LB_ADDSTRING:
            return onAddString(lParam);
        case LB_RESETCONTENT:
            items_.clear();
            selected_ = -1;
            // The first shown item goes back to 0 with the selection; a stale value would make
            // draw() start past the end of the refilled list.
            top_ = 0;
            InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        case LB_SETCURSEL:
            return onSetCurSel(wParam);
        case LB_GETCURSEL:
            return selected_;
        case LB_GETCOUNT:
            return static_cast<LRESULT>(items_.size());
        case LB_GETTEXT:
            return onGetItemText(wParam, lParam);
        case LB_GETTEXTLEN:
            return onGetItemTextLength(wParam);
        default:
            return DefWindowProc(hwnd_, msg, wParam, lParam);
    }
}

// Measured in the control's own font, on a device context borrowed for the call. The result is at
// least 1 because callers divide by it; 16 stands in when there is no device context.
int ListBoxControl::itemHeight() const {
    HDC dc = GetDC(hwnd_);
    if (!dc) return 16;
    if (font()) SelectObject(dc, font());
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    ReleaseDC(hwnd_, dc);
    return std::max(1, tm.tmHeight);
}

int ListBoxControl::visibleRows() const {
    RECT client;
    GetClientRect(hwnd_, &client);
    // Only whole rows count, but at least one. A client area 100 pixels high with items of 16
    // gives (100 - 2) / 16 = 6.
    return std::max(1, (client.height() - 2 * kFrame) / itemHeight());
}

// Moves the view no further than needed. With 6 rows and item 0 on top, selecting item 6 makes
// item 1 the first shown; a selection already in view changes nothing.
void ListBoxControl::scrollIntoView() {
    if (selected_ < 0) return;
    const int rows = visibleRows();
    if (selected_ < top_) top_ = selected_;
    if (selected_ >= top_ + rows) top_ = selected_ - rows + 1;
}

void ListBoxControl::select(int index) {
    if (items_.empty()) return;
    // Callers may pass any index, such as -1 from Up on the first item or one past the end from
    // Down; clamping stops at the ends.
    index = std::clamp(index, 0, static_cast<int>(items_.size()) - 1);
    // Choosing the selected item again neither repaints nor notifies.
    if (index == selected_) return;
    selected_ = index;
    scrollIntoView();
    InvalidateRect(hwnd_, nullptr, FALSE);
    notify(LBN_SELCHANGE);
}

// The notification goes last: the parent may destroy the list.
void ListBoxControl::notify(WORD code) {
    if (GetWindowLong(hwnd_, GWL_STYLE) & LBS_NOTIFY) notifyParent(hwnd_, code);
}

LRESULT ListBoxControl::onKeyDown(WPARAM key) {
    const int page = visibleRows();
    // With no selection, Down gives -1 + 1 = 0, the first item, and Page Down with a page of 6
    // gives item 5.
    const int current = selected_ < 0 ? -1 : selected_;
    switch (key) {
        case VK_UP:
            select(current < 0 ? 0 : current - 1);
            break;
        case VK_DOWN:
            select(current + 1);
            break;
        case VK_PRIOR:
            select(current - page);
            break;
        case VK_NEXT:
            select(current + page);
            break;
        case VK_HOME:
            select(0);
            break;
        case VK_END:
            select(static_cast<int>(items_.size()) - 1);
            break;
        default:
            break;
    }
    return 0;
}

// A letter selects the next item, after the selected one and wrapping around, that
// starts with it (without regard to case).
LRESULT ListBoxControl::onChar(WPARAM ch) {
    const char wanted = text::foldCase(static_cast<char>(ch));
    const int n = static_cast<int>(items_.size());
    // Control characters and the space select nothing. The empty list must leave here too, since
    // the loop below takes a remainder by n.
    if (ch <= ' ' || n == 0) return 0;
    for (int step = 1; step <= n; ++step) {
        // With 3 items and the last selected, the first step gives (2 + 1 + 3) % 3 = 0. With no
        // selection the search also begins at item 0, and the last step comes back to the selected
        // item itself.
        const int i = ((selected_ < 0 ? -1 : selected_) + step + n) % n;
        const std::string& item = items_[static_cast<size_t>(i)];
        if (!item.empty() && text::foldCase(item[0]) == wanted) {
            select(i);
            break;
        }
    }
    return 0;
}

LRESULT ListBoxControl::onLButtonDown(LPARAM lParam, bool doubleClick) {
    if (GetFocus() != hwnd_) {
        SetFocus(hwnd_);
        // Taking the focus runs other windows' handlers, which may destroy this list or move the
        // focus on; the click is then dropped.
        if (!alive() || GetFocus() != hwnd_) return 0;
    }
    const int y = static_cast<short>(HIWORD(lParam)) - kFrame;
    if (y < 0) return 0;
    // With item 3 on top, rows of 16 and a click at y = 40, (40 - 1) / 16 = 2 gives item 5. Clicks
    // below the last item are ignored, double clicks included.
    const int index = top_ + y / itemHeight();
    if (index >= static_cast<int>(items_.size())) return 0;
    select(index);
    // select() may have notified the parent, which may have destroyed the list in response.
    if (doubleClick && alive()) notify(LBN_DBLCLK);
    return 0;
}

LRESULT ListBoxControl::onGetText(WPARAM size, LPARAM buffer) const {
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) return 0;
    const std::string text = selected_ >= 0 ? items_[static_cast<size_t>(selected_)] : std::string();
    // The size counts the terminator: a buffer of 5 receives at most 4 characters.
    const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT ListBoxControl::onGetTextLength() const {
    return selected_ >= 0 ? static_cast<LRESULT>(items_[static_cast<size_t>(selected_)].size()) : 0;
}

LRESULT ListBoxControl::onAddString(LPARAM text) {
    const char* s = reinterpret_cast<const char*>(text);
    items_.emplace_back(s ? s : "");
    InvalidateRect(hwnd_, nullptr, FALSE);
    return static_cast<LRESULT>(items_.size() - 1);
}

LRESULT ListBoxControl::onSetCurSel(WPARAM index) {
    // Read as a signed 16-bit value, so 0xFFFF means -1 and clears the selection. That case
    // returns LB_ERR although it took effect, while an index past the end returns LB_ERR and
    // leaves the selection alone.
    const int i = static_cast<short>(index);
    if (i >= static_cast<int>(items_.size())) return LB_ERR;
    selected_ = i < 0 ? -1 : i;
    scrollIntoView();
    InvalidateRect(hwnd_, nullptr, FALSE);
    return i < 0 ? LB_ERR : i;
}

LRESULT ListBoxControl::onGetItemText(WPARAM index, LPARAM buffer) const {
    const size_t i = index;
    char* out = reinterpret_cast<char*>(buffer);
    if (i >= items_.size() || !out) return LB_ERR;
    // No buffer size comes with this message, so the caller must provide room for the length from
    // LB_GETTEXTLEN plus the terminator.
    std::memcpy(out, items_[i].c_str(), items_[i].size() + 1);
    return static_cast<LRESULT>(items_[i].size());
}

LRESULT ListBoxControl::onGetItemTextLength(WPARAM index) const {
    return index < items_.size() ? static_cast<LRESULT>(items_[index].size()) : LB_ERR;
}

void ListBoxControl::draw(HDC dc) {
    DcStateGuard guard(dc);
    RECT client;
    GetClientRect(hwnd_, &client);
    const bool enabled = IsWindowEnabled(hwnd_);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    Look::fillRect(dc, client, GetSysColor(COLOR_WINDOW));
    Look::drawFlatFrame(dc, client, GetSysColor(COLOR_WINDOWFRAME), kFrame);
    if (font()) SelectObject(dc, font());
    RECT inner = client;
    InflateRect(inner, -kFrame, -kFrame);
    // Clipping to the inside of the frame lets a partly visible last row be drawn without painting
    // over the border.
    IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    const int height = itemHeight();
    for (int i = top_; i < static_cast<int>(items_.size()); ++i) {
        RECT row{inner.left, inner.top + (i - top_) * height, inner.right,
                 inner.top + (i - top_ + 1) * height};
        if (row.top >= inner.bottom) break;
        const bool isSelected = i == selected_;
        if (isSelected) {
            Look::fillRect(dc, row, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        }
        RECT text = row;
        text.left += 2;
        // DT_NOPREFIX shows an ampersand in an item as it is instead of underlining the next
        // letter.
        DrawText(dc, items_[static_cast<size_t>(i)], &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        if (isSelected) {
            // The normal colours must return here, or the rows after the selected one would be
            // drawn in the highlight colours.
            SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            if (focused_) Look::drawFocusRect(dc, row);
        }
    }
}

void registerListBoxControl() {
    WNDCLASS wc;
    // Without CS_DBLCLKS the second click would arrive as another WM_LBUTTONDOWN and LBN_DBLCLK
    // would never be sent.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ListBoxControl::windowProc;
    wc.hInstance = HINSTANCE{};
    wc.lpszClassName = ListBoxControl::className;
    RegisterClass(&wc);
}
