/*
 * Turns dialog units into pixels for one font and one screen density. A `DialogUnits` pairs base
 * units measured at standard density with the real pixels per inch, and the two meet only when `x`
 * or `y` converts a value. `ofTemplateFont` measures a font to get such a pair; `edges` and
 * `placed` build rectangles from the two conversions.
 */
#include "platform/user/DialogUnits.h"

#include <string>

#include "platform/gdi/Units.h"
#include "platform/user/WindowSystem.h"

namespace user {

SIZE DialogUnits::systemBase() {
    WindowSystem& ws = WindowSystem::get();
    return SIZE{ws.scaled(systemFontBase.cx), ws.scaled(systemFontBase.cy)};
}

DialogUnits DialogUnits::ofTemplateFont(int pointSize, std::string_view faceName) {
    const int pixelsPerInch = WindowSystem::get().pixelsPerInch();
    // No face name means the system font, whose base units are fixed, so nothing is created or
    // measured.
    if (faceName.empty()) return DialogUnits(systemFontBase, pixelsPerInch);
    // The font as the standard screen has it; a context's text is measured in its pixels.
    const HFONT font = CreateFont(-gdi::pointsToPixels(pointSize, gdi::standardPixelsPerInch), 0, 0, 0,
                                  FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, faceName);
    Pixmap scratch(1, 1);
    HDC dc = CreatePixmapDC(scratch, POINT{}, RECT{0, 0, 1, 1}, gdi::standardPixelsPerInch);
    SelectObject(dc, font);
    SIZE extent;
    GetTextExtentPoint(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &extent);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    DeleteDC(dc);
    DeleteObject(font);
    return DialogUnits(SIZE{(extent.cx / 26 + 1) / 2, tm.tmHeight}, pixelsPerInch);
}

DialogUnits::DialogUnits(SIZE standardBase, int pixelsPerInch)
    : base_(standardBase), pixelsPerInch_(pixelsPerInch > 0 ? pixelsPerInch : gdi::standardPixelsPerInch) {}

int DialogUnits::x(int units) const {
    // Density and base go into one division, so only the end result is rounded: 40 units with base
    // 7 at 120 pixels per inch make 87.5, while a base first rounded from 8.75 to 9 would make 90.
    return gdi::mulDiv(units * base_.cx, pixelsPerInch_, 4 * gdi::standardPixelsPerInch);
}

int DialogUnits::y(int units) const {
    return gdi::mulDiv(units * base_.cy, pixelsPerInch_, 8 * gdi::standardPixelsPerInch);
}

RECT DialogUnits::edges(const RECT& units) const {
    return RECT{x(units.left), y(units.top), x(units.right), y(units.bottom)};
}

// Controls with equal `cx` come out equally wide wherever they stand; converting the right edge
// instead could differ by a pixel.
RECT DialogUnits::placed(int left, int top, int cx, int cy) const {
    RECT r{x(left), y(top), 0, 0};
    r.right = r.left + x(cx);
    r.bottom = r.top + y(cy);
    return r;
}

}  // namespace user
