// Basic types of the window system: integers of the 16-bit platform, handles,
// colours, points and rectangles. Header only; needs nothing but the standard library.
#pragma once

#include <compare>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using COLORREF = DWORD;

// Message parameters keep the 16-bit platform's split: wParam is 16 bits (a handle,
// an id, a key), lParam carries 32 bits of values or, where a message passes one,
// a pointer, which is why it is pointer-sized here.
using WPARAM = std::uint16_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

constexpr WORD LOWORD(std::intptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::intptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    return static_cast<LPARAM>(static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16)));
}
constexpr LONG MAKELONG(WORD low, WORD high) { return static_cast<LONG>(MAKELPARAM(low, high)); }

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// A 16-bit handle. Each kind of handle is its own type; the null handle is {}.
// A handle travels in a message as its 16-bit value (toParam / fromParam).
template <class Tag>
struct Handle {
    WORD value = 0;
    constexpr explicit operator bool() const { return value != 0; }
    constexpr auto operator<=>(const Handle&) const = default;
    constexpr WPARAM toParam() const { return value; }
    static constexpr Handle fromParam(std::intptr_t v) { return Handle{static_cast<WORD>(v & 0xFFFF)}; }
};

using HWND = Handle<struct WindowTag>;
using HDC = Handle<struct DeviceContextTag>;
using HGDIOBJ = Handle<struct GdiObjectTag>;
using HINSTANCE = Handle<struct InstanceTag>;
using HICON = Handle<struct IconTag>;
using HCURSOR = Handle<struct CursorTag>;
using HMENU = Handle<struct MenuTag>;

// Fonts, brushes, pens and bitmaps share the one table of GDI objects, so a
// typed handle converts to the generic one and back, as on the platform.
template <class Tag>
struct GdiHandle : HGDIOBJ {
    constexpr GdiHandle() = default;
    constexpr explicit GdiHandle(HGDIOBJ h) : HGDIOBJ(h) {}
    static constexpr GdiHandle fromParam(std::intptr_t v) { return GdiHandle(HGDIOBJ::fromParam(v)); }
};
using HFONT = GdiHandle<struct FontTag>;
using HBRUSH = GdiHandle<struct BrushTag>;
using HPEN = GdiHandle<struct PenTag>;
using HBITMAP = GdiHandle<struct BitmapTag>;

struct POINT {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const POINT&) const = default;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
    constexpr bool operator==(const SIZE&) const = default;
};

// Rectangles exclude their right and bottom edges.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr bool operator==(const RECT&) const = default;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
};

constexpr bool IsRectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
constexpr bool PtInRect(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
constexpr void OffsetRect(RECT& r, int dx, int dy) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
}
constexpr void InflateRect(RECT& r, int dx, int dy) {
    r.left -= dx;
    r.right += dx;
    r.top -= dy;
    r.bottom += dy;
}
constexpr BOOL IntersectRect(RECT& out, const RECT& a, const RECT& b) {
    RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
           a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (IsRectEmpty(r)) {
        out = RECT{};
        return FALSE;
    }
    out = r;
    return TRUE;
}
constexpr BOOL UnionRect(RECT& out, const RECT& a, const RECT& b) {
    if (IsRectEmpty(a)) {
        out = b;
    } else if (IsRectEmpty(b)) {
        out = a;
    } else {
        out = RECT{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                   a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
    }
    return !IsRectEmpty(out);
}
