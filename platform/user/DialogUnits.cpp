#include "platform/user/DialogUnits.h"

#include "platform/gdi/Units.h"
#include "platform/user/WindowSystem.h"

namespace user {

SIZE DialogUnits::systemBase() {
    WindowSystem& ws = WindowSystem::get();
    return SIZE{ws.scaled(8), ws.scaled(16)};
}

DialogUnits DialogUnits::ofFont(HFONT font) {
    if (!font) return DialogUnits(systemBase());
    HDC dc = GetDC(HWND{});
    Pixmap scratch(1, 1);
    if (!dc) dc = CreatePixmapDC(scratch, POINT{}, RECT{0, 0, 1, 1}, WindowSystem::get().pixelsPerInch());
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent;
    GetTextExtentPoint(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &extent);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    if (old) SelectObject(dc, old);
    DeleteDC(dc);
    return DialogUnits(SIZE{(extent.cx / 26 + 1) / 2, tm.tmHeight});
}

int DialogUnits::x(int units) const { return gdi::mulDiv(units, base_.cx, 4); }

int DialogUnits::y(int units) const { return gdi::mulDiv(units, base_.cy, 8); }

RECT DialogUnits::edges(const RECT& units) const {
    return RECT{x(units.left), y(units.top), x(units.right), y(units.bottom)};
}

RECT DialogUnits::placed(int left, int top, int cx, int cy) const {
    RECT r{x(left), y(top), 0, 0};
    r.right = r.left + x(cx);
    r.bottom = r.top + y(cy);
    return r;
}

}  // namespace user
