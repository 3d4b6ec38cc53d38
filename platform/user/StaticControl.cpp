#include "platform/user/StaticControl.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/user/Look.h"
#include "platform/user/SystemControls.h"

namespace {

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
    : WindowObject(hwnd), instance_(create.hInstance) {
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
        default:
            return DefWindowProc(hwnd_, msg, wParam, lParam);
    }
}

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
    if (icon) {
        icon_ = icon;
    }
}

void StaticControl::draw(HDC dc) {
    DcStateGuard guard(dc);
    RECT client = Look::paintControlBackground(
        hwnd_, dc, CTLCOLOR_STATIC, {GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW)});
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
    InvalidateRect(hwnd_, nullptr, TRUE);
    return result;
}

LRESULT StaticControl::onSetIcon(WPARAM wParam) {
    const HICON old = std::exchange(icon_, HICON::fromParam(wParam));
    if (old != icon_) {
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
    return old.toParam();
}

LRESULT StaticControl::onGetIcon() const { return icon_.toParam(); }

LRESULT StaticControl::onEnable() {
    InvalidateRect(hwnd_, nullptr, TRUE);
    return 0;
}

void registerStaticControl() {
    WNDCLASS wc;
    wc.lpfnWndProc = StaticControl::windowProc;
    wc.hInstance = HINSTANCE{};
    wc.lpszClassName = StaticControl::className;
    RegisterClass(&wc);
}
