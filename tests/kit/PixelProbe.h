// Looking at the pixels of one window on the headless screen: its client area on the
// screen, and the columns, rows and pixels of an area that hold wanted colours.
#pragma once

#include <functional>
#include <optional>

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

namespace kit {

// The client area of a window on the screen.
inline RECT screenClientRect(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(r, origin.x, origin.y);
    return r;
}

inline bool isDark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 200; }

// The first and last columns (or rows) of `area` holding a pixel that `wanted`
// accepts.
struct ColumnSpan {
    int first;
    int last;
};
inline std::optional<ColumnSpan> spanWhere(const Pixmap& screen, const RECT& area,
                                           const std::function<bool(COLORREF)>& wanted, bool rows) {
    std::optional<ColumnSpan> span;
    const int from = rows ? area.top : area.left, to = rows ? area.bottom : area.right;
    const int acrossFrom = rows ? area.left : area.top, acrossTo = rows ? area.right : area.bottom;
    for (int i = from; i < to; ++i) {
        for (int j = acrossFrom; j < acrossTo; ++j) {
            if (wanted(rows ? screen.colourAt(j, i) : screen.colourAt(i, j))) {
                if (!span) span = ColumnSpan{i, i};
                span->last = i;
                break;
            }
        }
    }
    return span;
}
inline std::optional<ColumnSpan> columnsWhere(const Pixmap& screen, const RECT& area,
                                              const std::function<bool(COLORREF)>& wanted) {
    return spanWhere(screen, area, wanted, false);
}
inline std::optional<ColumnSpan> rowsWhere(const Pixmap& screen, const RECT& area,
                                           const std::function<bool(COLORREF)>& wanted) {
    return spanWhere(screen, area, wanted, true);
}

inline int countWhere(const Pixmap& screen, const RECT& area, const std::function<bool(COLORREF)>& wanted) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            n += wanted(screen.colourAt(x, y)) ? 1 : 0;
        }
    }
    return n;
}

}  // namespace kit
