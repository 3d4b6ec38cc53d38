// The platform's drawing operations: each finds its context or object in the handle
// tables and hands the work to DeviceContext, FontCache and TextLayout.
#include "platform/gdi/Gdi.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontCache.h"
#include "platform/gdi/GdiObjectTable.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/TextLayout.h"
#include "platform/gdi/Units.h"

using gdi::DeviceContext;
using gdi::GdiObjectTable;

namespace {

// The setters mask colours to 24 bits, so this value cannot be one that they stored.
constexpr COLORREF kInvalidColour = 0xFFFFFFFF;

HandleTable<DeviceContext>& contexts() {
    // The object table comes first so that it outlives the contexts that select from it.
    GdiObjectTable::instance();
    static HandleTable<DeviceContext> table;
    return table;
}

HandleTable<gdi::Icon>& icons() {
    static HandleTable<gdi::Icon> table;
    return table;
}

DeviceContext* context(HDC dc) { return contexts().find(dc.value); }

// Gives a new context its first pen, brush and font, then hands it to the table. The selecting
// must come before the move, which empties dc. A null context from the factories becomes an empty
// handle.
HDC addContext(std::unique_ptr<DeviceContext> dc) {
    if (!dc) return {};
    GdiObjectTable& objects = GdiObjectTable::instance();
    dc->select(objects.stock(BLACK_PEN));
    dc->select(objects.stock(WHITE_BRUSH));
    dc->select(objects.stock(SYSTEM_FONT));
    return HDC{contexts().add(std::move(dc))};
}

// Positions of the characters of a one-line text from the font's advances.
std::vector<int> positions(const gdi::FontInstance& font, std::string_view text) {
    std::vector<int> x(text.size());
    int at = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        x[i] = at;
        at += font.advance(static_cast<unsigned char>(text[i]));
    }
    return x;
}

// Rounds the quotient down, where plain division rounds towards zero: for -3 and 8 the quotient is
// 0, but the remainder is not zero and the signs differ, so the result is -1. TabbedTextOut needs
// this for positions left of its tab origin. b may not be zero.
int floorDivide(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

// ---------------------------------------------------------------------------
// Contexts.

HDC CreatePixmapDC(Pixmap& target, POINT origin, const RECT& clip, int pixelsPerInch) {
    return addContext(DeviceContext::forPixmap(target, origin, clip, pixelsPerInch));
}

HDC CreateSurfaceDC(const SurfacePixels& target, POINT origin, const RECT& clip, int pixelsPerInch) {
    return addContext(DeviceContext::forSurface(target, origin, clip, pixelsPerInch));
}

HDC CreatePdfDC(const std::string& path, const PrinterPage& page) {
    return addContext(DeviceContext::forPdf(path, page));
}

HDC CreatePdfStreamDC(PdfWriter write, const PrinterPage& page) {
    return addContext(DeviceContext::forPdfStream(std::move(write), page));
}

int StartPage(HDC dc) {
    DeviceContext* c = context(dc);
    return c ? c->startPage() : -1;
}

int EndPage(HDC dc) {
    DeviceContext* c = context(dc);
    return c ? c->endPage() : -1;
}

BOOL DeleteDC(HDC dc) {
    // The table gives up its ownership here, so the context is destroyed on return whether or not
    // finish() succeeds. FALSE means an unknown handle or a failed finish.
    std::unique_ptr<DeviceContext> c = contexts().remove(dc.value);
    if (!c) return FALSE;
    return c->finish() ? TRUE : FALSE;
}

int SaveDC(HDC dc) {
    DeviceContext* c = context(dc);
    return c ? c->save() : 0;
}

BOOL RestoreDC(HDC dc, int saved) {
    DeviceContext* c = context(dc);
    // The && binds tighter than the ?:, so an unknown context and a refused restore both end in
    // FALSE.
    return c && c->restore(saved) ? TRUE : FALSE;
}

int GetDeviceCaps(HDC dc, int index) {
    DeviceContext* c = context(dc);
    return c ? c->deviceCaps(index) : 0;
}

// ---------------------------------------------------------------------------
// Mapping.

int SetMapMode(HDC dc, int mode) {
    DeviceContext* c = context(dc);
    return c ? c->setMapMode(mode) : 0;
}

int GetMapMode(HDC dc) {
    DeviceContext* c = context(dc);
    return c ? c->state().mapMode : 0;
}

namespace {

// The member pointer says which origin to change, so that the window and viewport calls share one
// body. The origin is stored in every mapping mode, unlike the extents below.
BOOL setOrigin(HDC dc, POINT gdi::DcState::*member, int x, int y, POINT* old) {
    DeviceContext* c = context(dc);
    if (!c) return FALSE;
    if (old) *old = c->state().*member;
    c->state().*member = POINT{x, y};
    return TRUE;
}

// Extents count only in MM_ANISOTROPIC and may not be zero.
BOOL setExtent(HDC dc, SIZE gdi::DcState::*member, int x, int y, SIZE* old) {
    DeviceContext* c = context(dc);
    if (!c) return FALSE;
    // The old extent is reported before the mode is looked at, so a caller gets it even when the
    // new one is ignored or refused.
    if (old) *old = c->state().*member;
    // This test comes before the one for zero: outside MM_ANISOTROPIC a zero extent is ignored
    // with TRUE, and only inside it does zero fail.
    if (c->state().mapMode != MM_ANISOTROPIC) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    c->state().*member = SIZE{x, y};
    return TRUE;
}

}  // namespace

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old) {
    return setOrigin(dc, &gdi::DcState::windowOrg, x, y, old);
}
BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* old) {
    return setExtent(dc, &gdi::DcState::windowExt, x, y, old);
}
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) {
    return setOrigin(dc, &gdi::DcState::viewportOrg, x, y, old);
}
BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* old) {
    return setExtent(dc, &gdi::DcState::viewportExt, x, y, old);
}

BOOL LPtoDP(HDC dc, POINT* points, int count) {
    DeviceContext* c = context(dc);
    if (!c) return FALSE;
    // The points are converted in place. A count of zero changes nothing and still succeeds.
    for (int i = 0; i < count; ++i) points[i] = c->toDevice(points[i]);
    return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
    DeviceContext* c = context(dc);
    if (!c) return FALSE;
    for (int i = 0; i < count; ++i) points[i] = c->toLogical(points[i]);
    return TRUE;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* c = context(dc);
    return c ? c->intersectClip(RECT{left, top, right, bottom}) : 0;
}

int GetClipBox(HDC dc, RECT* rect) {
    DeviceContext* c = context(dc);
    return c ? c->clipBox(rect) : 0;
}

// ---------------------------------------------------------------------------
// Objects.

HGDIOBJ GetStockObject(int which) { return GdiObjectTable::instance().stock(which); }

HBRUSH CreateSolidBrush(COLORREF colour) {
    return HBRUSH(
        GdiObjectTable::instance().add(std::make_unique<gdi::GdiObject>(gdi::BrushData{colour & 0xFFFFFF})));
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    // An unknown style becomes a solid pen instead of failing. A negative width becomes 0 below,
    // which Rectangle draws one device pixel wide.
    if (style != PS_SOLID && style != PS_DOT && style != PS_NULL) style = PS_SOLID;
    return HPEN(GdiObjectTable::instance().add(
        std::make_unique<gdi::GdiObject>(gdi::PenData{style, std::max(0, width), colour & 0xFFFFFF})));
}

HFONT CreateFontIndirect(const LOGFONT& lf) {
    LOGFONT font = lf;
    // The platform's face name field holds 32 characters with its terminating zero, so 31 are left
    // for the name. The cut is made on a copy, as lf belongs to the caller.
    if (font.lfFaceName.size() > 31) font.lfFaceName.resize(31);
    return HFONT(GdiObjectTable::instance().add(std::make_unique<gdi::GdiObject>(gdi::FontData{font})));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily, std::string_view faceName) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    lf.lfFaceName = std::string(faceName);
    // Going through CreateFontIndirect gives the face name the same limit on both ways of making a
    // font.
    return CreateFontIndirect(lf);
}

// With a null out this only tells whether the handle is a font. The name that comes back is the
// one stored, already cut to 31 characters.
bool GetFontLogFont(HFONT font, LOGFONT* out) {
    const gdi::GdiObject* object = GdiObjectTable::instance().find(font);
    if (!object || !object->font()) return false;
    if (out) *out = object->font()->font;
    return true;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* c = context(dc);
    return c ? c->select(object) : HGDIOBJ{};
}

BOOL DeleteObject(HGDIOBJ object) { return GdiObjectTable::instance().remove(object) ? TRUE : FALSE; }

bool IsGdiObject(HGDIOBJ object) { return GdiObjectTable::instance().find(object) != nullptr; }

size_t GdiObjectCount() { return GdiObjectTable::instance().size(); }

// ---------------------------------------------------------------------------
// Colours and modes.

namespace {

// Stores a value in one field of the context's state and returns the one before it. T is deduced
// from the member, the value and the failure result alike, so all three must have exactly the same
// type.
template <class T>
T exchange(HDC dc, T gdi::DcState::*member, T value, T failure) {
    DeviceContext* c = context(dc);
    if (!c) return failure;
    return std::exchange(c->state().*member, value);
}

// The reading counterpart of exchange: the failure value comes back only when the context is
// unknown.
template <class T>
T read(HDC dc, T gdi::DcState::*member, T failure) {
    DeviceContext* c = context(dc);
    return c ? c->state().*member : failure;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    return exchange(dc, &gdi::DcState::textColour, colour & 0xFFFFFF, kInvalidColour);
}
COLORREF GetTextColor(HDC dc) { return read(dc, &gdi::DcState::textColour, kInvalidColour); }
COLORREF SetBkColor(HDC dc, COLORREF colour) {
    return exchange(dc, &gdi::DcState::bkColour, colour & 0xFFFFFF, kInvalidColour);
}
COLORREF GetBkColor(HDC dc) { return read(dc, &gdi::DcState::bkColour, kInvalidColour); }
int SetBkMode(HDC dc, int mode) {
    // Any other mode is refused before the state is touched, with the same 0 that an unknown
    // context gives.
    if (mode != OPAQUE && mode != TRANSPARENT) return 0;
    return exchange(dc, &gdi::DcState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) { return read(dc, &gdi::DcState::bkMode, 0); }

// ---------------------------------------------------------------------------
// Shapes.

namespace {

// Looks the brush up by its handle at each call. An unknown handle gives null, which FillRect and
// FrameRect test together with the context.
const gdi::BrushData* brushOf(HBRUSH brush) {
    const gdi::GdiObject* object = GdiObjectTable::instance().find(brush);
    return object ? object->brush() : nullptr;
}

}  // namespace

int FillRect(HDC dc, const RECT& rect, HBRUSH brush) {
    DeviceContext* c = context(dc);
    const gdi::BrushData* b = brushOf(brush);
    if (!c || !b) return 0;
    // A hollow brush paints nothing, yet the call counts as successful.
    if (!b->hollow) c->fill(c->toDevice(rect), b->colour);
    return 1;
}

int FrameRect(HDC dc, const RECT& rect, HBRUSH brush) {
    DeviceContext* c = context(dc);
    const gdi::BrushData* b = brushOf(brush);
    if (!c || !b) return 0;
    if (b->hollow || IsRectEmpty(rect)) return 1;
    // The border is one logical unit wide.
    RECT outer = c->toDevice(rect);
    // The inner edge is moved in by one unit before the conversion, so the border grows with the
    // mapping: one pixel at a scale of 1, two at a scale of 2.
    RECT inner = c->toDevice(RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1});
    // A rectangle one unit wide turns inside out when shrunk: 0 to 1 becomes 1 to 0. Raising the
    // right edge to 1 leaves an empty inside, and the left strip alone covers the rectangle.
    inner.right = std::max(inner.right, inner.left);
    inner.bottom = std::max(inner.bottom, inner.top);
    // The top and bottom strips take the full width and the side strips only the rows between
    // them, so the corners are not painted twice.
    c->fill({RECT{outer.left, outer.top, outer.right, inner.top},
             RECT{outer.left, inner.bottom, outer.right, outer.bottom},
             RECT{outer.left, inner.top, inner.left, inner.bottom},
             RECT{inner.right, inner.top, outer.right, inner.bottom}},
            b->colour);
    return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* c = context(dc);
    if (!c) return FALSE;
    RECT outer = c->toDevice(RECT{left, top, right, bottom});
    const gdi::PenData& pen = c->pen();
    const gdi::BrushData* brush = c->brush();
    if (pen.style == PS_NULL) {
        // Without an outline the platform's rectangle is one pixel smaller.
        if (brush && !brush->hollow)
            c->fill(RECT{outer.left, outer.top, outer.right - 1, outer.bottom - 1}, brush->colour);
        return TRUE;
    }
    // A pen of width 0 is one device pixel wide at any scale. Others follow the horizontal scale
    // for all four sides: width 3 at 1.5 is 4.5, rounded to 5. The absolute value keeps the width
    // positive when the mapping mirrors the x axis.
    const int w =
        pen.width <= 0 ? 1 : std::max(1, static_cast<int>(std::lround(pen.width * std::abs(c->scaleX()))));
    // The right and bottom edges may not pass the left and top ones. With a pen of 2 on a
    // rectangle from 0 to 3, the inside runs from 2 to 2 and is empty, the left strip covers 0 to
    // 2 and the right one 2 to 3.
    RECT inner{outer.left + w, outer.top + w, std::max(outer.left + w, outer.right - w),
               std::max(outer.top + w, outer.bottom - w)};
    // The brush fills only what the pen leaves free, so the two colours do not overlap.
    if (brush && !brush->hollow) c->fill(inner, brush->colour);
    c->fill({RECT{outer.left, outer.top, outer.right, inner.top},
             RECT{outer.left, inner.bottom, outer.right, outer.bottom},
             RECT{outer.left, inner.top, inner.left, inner.bottom},
             RECT{inner.right, inner.top, outer.right, inner.bottom}},
            pen.colour);
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* old) {
    DeviceContext* c = context(dc);
    if (!c) return FALSE;
    if (old) *old = c->state().position;
    // The position stays in logical units, so a change of mapping before the next LineTo also
    // changes where that line starts on the device.
    c->state().position = POINT{x, y};
    return TRUE;
}

DWORD MoveTo(HDC dc, int x, int y) {
    POINT old;
    if (!MoveToEx(dc, x, y, &old)) return 0;
    // The old x goes into the low word and y into the high word, and only the low 16 bits of each
    // survive: (10, 20) gives 20 * 65536 + 10 = 1310730.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(old.x), static_cast<WORD>(old.y)));
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* c = context(dc);
    if (!c) return FALSE;
    // The line must be drawn before the position is overwritten, since the old position is its
    // start. Both ends are passed in logical units.
    c->drawLine(c->state().position, POINT{x, y});
    c->state().position = POINT{x, y};
    return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    DeviceContext* c = context(dc);
    return c ? c->setPixel(c->toDevice(POINT{x, y}), colour & 0xFFFFFF) : kInvalidColour;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    DeviceContext* c = context(dc);
    return c ? c->getPixel(c->toDevice(POINT{x, y})) : kInvalidColour;
}

void DrawFocusRect(HDC dc, const RECT& rect) {
    DeviceContext* c = context(dc);
    if (!c) return;
    RECT r = c->toDevice(rect);
    // Tested after the conversion, because a rectangle with an area in logical units can shrink to
    // nothing in device pixels.
    if (IsRectEmpty(r)) return;
    // Every other pixel of the outline, starting with the top-left corner.
    std::vector<RECT> dots;
    auto dot = [&](int x, int y) {
        // Parity is counted from the rectangle's own corner, so the pattern does not depend on
        // where the rectangle lies. Pixels (0, 0), (2, 0) and (1, 1) from the corner would
        // qualify, (1, 0) would not.
        if (((x - r.left) + (y - r.top)) % 2 == 0) dots.push_back(RECT{x, y, x + 1, y + 1});
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        // In a rectangle one pixel high the top and bottom rows are the same, and without this
        // test its dots would be handed to invert twice. The test for the right column below does
        // the same for a width of one.
        if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    // The first and last rows are left out, as the loop above has already taken the corners.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
    c->invert(dots);
}

BOOL InvertRect(HDC dc, const RECT& rect) {
    DeviceContext* c = context(dc);
    if (!c) return FALSE;
    c->invert({c->toDevice(rect)});
    return TRUE;
}

// ---------------------------------------------------------------------------
// Text.

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* tm) {
    DeviceContext* c = context(dc);
    const gdi::FontInstance* font = c ? c->font() : nullptr;
    if (!font || !tm) return FALSE;
    const TEXTMETRIC& d = font->metrics();
    tm->tmHeight = c->toLogicalHeight(d.tmHeight);
    tm->tmAscent = c->toLogicalHeight(d.tmAscent);
    // Taken as the difference so that ascent and descent add up to the height. Converted by
    // itself, the descent could be rounded so that the sum is one off.
    tm->tmDescent = tm->tmHeight - tm->tmAscent;
    tm->tmInternalLeading = c->toLogicalHeight(d.tmInternalLeading);
    tm->tmExternalLeading = c->toLogicalHeight(d.tmExternalLeading);
    tm->tmAveCharWidth = c->toLogicalWidth(d.tmAveCharWidth);
    tm->tmMaxCharWidth = c->toLogicalWidth(d.tmMaxCharWidth);
    // A weight is not a length, so it is copied without conversion.
    tm->tmWeight = d.tmWeight;
    return TRUE;
}

BOOL GetTextExtentPoint(HDC dc, std::string_view text, SIZE* size) {
    DeviceContext* c = context(dc);
    const gdi::FontInstance* font = c ? c->font() : nullptr;
    if (!font || !size) return FALSE;
    // The advances are summed in device pixels and converted once, so the rounding does not pile
    // up from character to character. The text counts as one line, whatever characters it holds.
    size->cx = c->toLogicalWidth(font->width(text));
    size->cy = c->toLogicalHeight(font->metrics().tmHeight);
    return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, std::string_view text) {
    DeviceContext* c = context(dc);
    const gdi::FontInstance* font = c ? c->font() : nullptr;
    if (!font) return FALSE;
    std::vector<int> xs = positions(*font, text);
    // The positions in xs count from the start of the text, and only that start goes through the
    // mapping. The run points into xs, which must therefore live until drawText returns.
    c->drawText(c->toDevice(POINT{x, y}), *font, gdi::GlyphRun{text, xs.data(), nullptr, font->width(text)});
    return TRUE;
}

LONG TabbedTextOut(HDC dc, int x, int y, std::string_view text, int tabCount, const int* tabStops,
                   int tabOrigin) {
    DeviceContext* c = context(dc);
    const gdi::FontInstance* font = c ? c->font() : nullptr;
    if (!font) return 0;
    // Everything in device pixels, so widths add up without rounding.
    const POINT start = c->toDevice(POINT{x, y});
    // Tab stops are counted from tabOrigin, not from x, so texts that start at different places
    // can share the same columns.
    const int origin = c->toDevice(POINT{tabOrigin, y}).x;
    const double sx = std::abs(c->scaleX());
    const int height = font->metrics().tmHeight;
    const int standardSpacing = std::max(1, 8 * font->metrics().tmAveCharWidth);
    auto deviceStop = [&](int logical) { return static_cast<int>(std::lround(logical * sx)); };
    // Finds the first stop to the right of a device position. A single positive tabStops entry is
    // a repeating distance, while several are offsets from the origin, searched in order and so
    // expected to ascend. With origin 0 and spacing 40, position 85 gives (2 + 1) * 40 = 120.
    // Position 80 gives 120 as well, so a tab on a stop still moves on. Spacing is at least 1,
    // which keeps the division valid.
    auto nextStop = [&](int at) {
        int spacing = standardSpacing;
        if (tabStops && tabCount == 1 && tabStops[0] > 0) spacing = std::max(1, deviceStop(tabStops[0]));
        if (tabStops && tabCount > 1) {
            for (int i = 0; i < tabCount; ++i) {
                if (origin + deviceStop(tabStops[i]) > at) return origin + deviceStop(tabStops[i]);
            }
        }
        // Past the listed stops, the standard spacing goes on.
        return origin + (floorDivide(at - origin, spacing) + 1) * spacing;
    };
    int at = start.x;
    size_t begin = 0;
    while (true) {
        // Without another tab, find returns npos, and the minimum turns that into the end of the
        // text, so the last segment needs no case of its own.
        size_t end = std::min(text.find('\t', begin), text.size());
        std::string_view segment = text.substr(begin, end - begin);
        std::vector<int> xs = positions(*font, segment);
        const int width = font->width(segment);
        c->drawText(POINT{at, start.y}, *font, gdi::GlyphRun{segment, xs.data(), nullptr, width});
        at += width;
        // The last segment has no tab after it. A text that ends in a tab goes round once more
        // with begin equal to its size, which substr accepts and answers with an empty segment.
        if (end == text.size()) break;
        const int stop = nextStop(at);
        // The gap a tab leaves belongs to no segment, so in opaque mode its background is painted
        // here, up to the stop and one line high.
        if (c->state().bkMode == OPAQUE)
            c->fill(RECT{at, start.y, stop, start.y + height}, c->state().bkColour);
        at = stop;
        begin = end + 1;
    }
    // The low word is the distance from x to the end of the text, tabs included, and the high word
    // is the height of the line, both in logical units.
    return MAKELONG(static_cast<WORD>(c->toLogicalWidth(at - start.x)),
                    static_cast<WORD>(c->toLogicalHeight(height)));
}

int DrawText(HDC dc, std::string_view text, RECT* rect, UINT format) {
    DeviceContext* c = context(dc);
    const gdi::FontInstance* font = c ? c->font() : nullptr;
    if (!font || !rect) return 0;
    const RECT box = c->toDevice(*rect);
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    gdi::TextLayoutOptions options;
    options.prefix = (format & DT_NOPREFIX) == 0;
    options.singleLine = singleLine;
    // A single line is never wrapped, even when the caller asks for both.
    options.wordBreak = (format & DT_WORDBREAK) != 0 && !singleLine;
    options.expandTabs = (format & DT_EXPANDTABS) != 0;
    // Layout works in device pixels throughout: the box was converted above, and the advances and
    // the tab width come from the realized font.
    options.width = box.width();
    options.tabWidth = std::max(1, 8 * font->metrics().tmAveCharWidth);
    std::vector<gdi::TextLine> lines = gdi::TextLayout::layout(text, font->advances(), options);

    const int lineHeight = font->metrics().tmHeight;
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    int top = box.top;
    // Vertical placing applies to single lines only, and DT_VCENTER wins over DT_BOTTOM. A line of
    // 20 in a box of 30 starts 5 pixels below its top.
    if (singleLine && (format & DT_VCENTER)) {
        top = box.top + (box.height() - lineHeight) / 2;
    } else if (singleLine && (format & DT_BOTTOM)) {
        top = box.bottom - lineHeight;
    }
    // For a line placed in the middle or at the bottom the result runs from the top of the box to
    // the bottom of the text: 5 + 20 = 25 for the line above. Otherwise it is the height of the
    // text alone.
    const int result = (singleLine && (format & (DT_VCENTER | DT_BOTTOM)))
                           ? c->toLogicalHeight(top + textHeight - box.top)
                           : c->toLogicalHeight(textHeight);

    // Here the rectangle is fitted to the text and nothing is drawn. Its left and top stay, and
    // the result is the plain text height without any vertical offset.
    if (format & DT_CALCRECT) {
        rect->bottom = rect->top + c->toLogicalHeight(textHeight);
        // Text wrapped to several lines keeps the width it was wrapped to. One line, or text
        // without wrapping, takes the width of its widest line, which may narrow or widen the
        // rectangle.
        if (lines.size() <= 1 || !options.wordBreak) {
            int widest = 0;
            for (const gdi::TextLine& line : lines) widest = std::max(widest, line.width);
            rect->right = rect->left + c->toLogicalWidth(widest);
        }
        return c->toLogicalHeight(textHeight);
    }

    // The clip is the whole box in device pixels, so lines below its bottom are still passed to
    // drawText and cut there.
    const RECT* clip = (format & DT_NOCLIP) ? nullptr : &box;
    int y = top;
    for (const gdi::TextLine& line : lines) {
        int x = box.left;
        if (format & DT_CENTER) {
            // A line wider than the box gets a negative offset and sticks out equally on both
            // sides: 120 in a box of 100 starts 10 pixels to its left. DT_CENTER wins over
            // DT_RIGHT.
            x = box.left + (box.width() - line.width) / 2;
        } else if (format & DT_RIGHT) {
            x = box.right - line.width;
        }
        c->drawText(POINT{x, y}, *font, gdi::GlyphRun{line.text, line.x.data(), &line.underlined, line.width},
                    clip);
        y += lineHeight;
    }
    return result;
}

// ---------------------------------------------------------------------------
// Icons.

HICON CreateIconFromPixels(int width, int height, const std::uint32_t* argb) {
    if (width <= 0 || height <= 0 || !argb) return {};
    return HICON{icons().add(std::make_unique<gdi::Icon>(width, height, argb))};
}

// Makes an icon scaled from its design size to a screen of the given density. An unchanged size
// passes the pixels straight on, whole multiples repeat them, and other sizes blend neighbours.
HICON CreateIconForScreen(int width, int height, const std::uint32_t* argb, int pixelsPerInch) {
    if (width <= 0 || height <= 0 || !argb) return {};
    const int newWidth = std::max(1, gdi::scaleToScreen(width, pixelsPerInch));
    const int newHeight = std::max(1, gdi::scaleToScreen(height, pixelsPerInch));
    if (newWidth == width && newHeight == height) return CreateIconFromPixels(width, height, argb);
    // Pixels are stored row by row. The cast makes the index a size_t before the multiplication,
    // so it is not computed in int.
    const auto at = [&](int x, int y) { return argb[static_cast<size_t>(y) * width + x]; };
    std::vector<std::uint32_t> grown(static_cast<size_t>(newWidth) * newHeight);
    // At whole multiples each old pixel becomes a block of equal ones, which keeps edges sharp.
    // From 16 to 32 wide, new column 5 reads old column 5 * 16 / 32 = 2.
    if (newWidth % width == 0 && newHeight % height == 0) {
        for (int y = 0; y < newHeight; ++y) {
            for (int x = 0; x < newWidth; ++x) {
                grown[static_cast<size_t>(y) * newWidth + x] =
                    at(x * width / newWidth, y * height / newHeight);
            }
        }
        return CreateIconFromPixels(newWidth, newHeight, grown.data());
    }
    // Each new pixel covers [x * width / newWidth, (x + 1) * width / newWidth) of the old
    // ones across, and likewise down; the colours are averaged with their alpha.
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            double sum[4] = {0, 0, 0, 0};
            double area = 0;
            // Both grids are measured in a common integer scale, where an old row is newHeight
            // long and a new one height long. The same holds across: from 2 columns to 3, new
            // column 1 covers 2 to 4, old column 0 covers 0 to 3 and old column 1 covers 3 to 6,
            // so each contributes 1.
            for (int sy = y * height / newHeight; sy < height && sy * newHeight < (y + 1) * height; ++sy) {
                const double down = std::min<double>((sy + 1) * newHeight, (y + 1) * height) -
                                    std::max<double>(sy * newHeight, y * height);
                for (int sx = x * width / newWidth; sx < width && sx * newWidth < (x + 1) * width; ++sx) {
                    const double across = std::min<double>((sx + 1) * newWidth, (x + 1) * width) -
                                          std::max<double>(sx * newWidth, x * width);
                    const double w = down * across;
                    const std::uint32_t p = at(sx, sy);
                    // Colours are weighted by their alpha, so the colour stored in a fully
                    // transparent pixel has no influence on its neighbours.
                    const double alpha = (p >> 24) / 255.0;
                    sum[0] += w * alpha * 255.0;
                    sum[1] += w * alpha * (p >> 16 & 0xFF);
                    sum[2] += w * alpha * (p >> 8 & 0xFF);
                    sum[3] += w * alpha * (p & 0xFF);
                    area += w;
                }
            }
            std::uint32_t out = 0;
            // With no alpha at all the divisions by sum[0] would be 0 / 0, so the pixel stays 0,
            // fully transparent.
            if (sum[0] > 0) {
                // Rounding errors could push a value just over 255, and it would then spill into
                // the channel above it, so it is clamped first.
                const auto channel = [](double v) {
                    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 255.0)));
                };
                // Alpha is averaged over the area, but colours are divided by the summed alpha to
                // undo the weighting. An opaque red and a transparent pixel in equal parts give
                // alpha 127.5, rounded to 128, with red still at 255.
                out = channel(sum[0] / area) << 24 | channel(sum[1] / sum[0] * 255.0) << 16 |
                      channel(sum[2] / sum[0] * 255.0) << 8 | channel(sum[3] / sum[0] * 255.0);
            }
            grown[static_cast<size_t>(y) * newWidth + x] = out;
        }
    }
    return CreateIconFromPixels(newWidth, newHeight, grown.data());
}

BOOL DestroyIcon(HICON icon) { return icons().remove(icon.value) ? TRUE : FALSE; }

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    DeviceContext* c = context(dc);
    const gdi::Icon* i = icons().find(icon.value);
    // The context and the icon are both looked up before anything is drawn, so either handle being
    // unknown gives FALSE and leaves the target untouched.
    if (!c || !i) return FALSE;
    // On the screen an icon is drawn at its own size in device pixels; on a printed
    // page it covers as many logical units as it has pixels, so it prints at the
    // size it has on the screen.
    const POINT at = c->toDevice(POINT{x, y});
    c->drawIcon(c->isPdf() ? c->toDevice(RECT{x, y, x + i->width(), y + i->height()})
                           : RECT{at.x, at.y, at.x + i->width(), at.y + i->height()},
                *i);
    return TRUE;
}

SIZE GetIconSize(HICON icon) {
    const gdi::Icon* i = icons().find(icon.value);
    // An unknown icon gives a default SIZE rather than an error.
    return i ? SIZE{i->width(), i->height()} : SIZE{};
}

// ---------------------------------------------------------------------------

int GetTextFace(HDC dc, std::string* name) {
    DeviceContext* c = context(dc);
    const gdi::FontInstance* font = c ? c->font() : nullptr;
    if (!font) return 0;
    // The name comes from the font file that was opened, so it can differ from the face name asked
    // for in the LOGFONT. With a null name the call only returns the length, which counts no
    // terminating zero.
    if (name) *name = font->face().family();
    return static_cast<int>(font->face().family().size());
}
