/*
 * Backs pixel tests with drawing in memory: a canvas is filled with its paper colour and drawn on
 * through its device context, and the free functions then read the pixmap behind it. They compare
 * two pixmaps, count or bound the pixels that match, or copy a region out. Counting and bounding
 * clip their area to the pixmap, while crop takes its area as given.
 */
#include "PixelCanvas.h"

#include <algorithm>
#include <cstdio>

// The context is created over pixmap_, so pixmap_ must stay declared before dc_: members are built
// in declaration order.
PixelCanvas::PixelCanvas(int width, int height, COLORREF paper)
    : pixmap_(width, height), dc_(CreatePixmapDC(pixmap_, POINT{0, 0}, RECT{0, 0, width, height}, 96)) {
    TestBrush brush(paper);
    FillRect(dc_, RECT{0, 0, width, height}, brush.get());
}

PixelCanvas::~PixelCanvas() { DeleteDC(dc_); }

TestFont::TestFont(int height, const char* face)
    : font_(CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, face)) {}

std::string colourName(COLORREF colour) {
    char text[32];
    std::snprintf(text, sizeof text, "RGB(%d,%d,%d)", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

std::optional<std::string> firstDifference(const Pixmap& actual, const Pixmap& expected) {
    if (actual.width != expected.width || actual.height != expected.height) return "sizes differ";
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (actual.colourAt(x, y) != expected.colourAt(x, y)) {
                return std::to_string(x) + "," + std::to_string(y) + ": expected " +
                       colourName(expected.colourAt(x, y)) + ", got " + colourName(actual.colourAt(x, y));
            }
        }
    }
    return std::nullopt;
}

namespace {

template <class Predicate>
int countPixels(const Pixmap& pixmap, const RECT& area, Predicate predicate) {
    int count = 0;
    // An area from -5 to 10 on a pixmap 8 high visits rows 0 to 7; an empty area visits none.
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, pixmap.height); ++y) {
        for (int x = std::max(area.left, 0); x < std::min(area.right, pixmap.width); ++x) {
            if (predicate(pixmap.colourAt(x, y))) ++count;
        }
    }
    return count;
}

}  // namespace

int countColour(const Pixmap& pixmap, const RECT& area, COLORREF colour) {
    return countPixels(pixmap, area, [colour](COLORREF c) { return c == colour; });
}

int countReddish(const Pixmap& pixmap, const RECT& area) {
    return countPixels(pixmap, area, [](COLORREF c) {
        // With red 200, green may reach 140 (140 + 60 = 200) but not 141.
        return GetRValue(c) >= 160 && GetGValue(c) + 60 <= GetRValue(c) && GetBValue(c) + 60 <= GetRValue(c);
    });
}

RECT inkBounds(const Pixmap& pixmap, const RECT& area, COLORREF paper) {
    RECT bounds{};
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, pixmap.height); ++y) {
        for (int x = std::max(area.left, 0); x < std::min(area.right, pixmap.width); ++x) {
            if (pixmap.colourAt(x, y) == paper) continue;
            // UnionRect ignores an empty rectangle, so the first pixel replaces the zero start
            // instead of stretching the bounds to 0,0. Pixels (3,4) and (7,2) give {3,2,8,5}.
            UnionRect(bounds, bounds, RECT{x, y, x + 1, y + 1});
        }
    }
    return bounds;
}

Pixmap crop(const Pixmap& pixmap, const RECT& area) {
    Pixmap part(area.right - area.left, area.bottom - area.top);
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            // The stride counts bytes at four per pixel, so a quarter of it steps one row.
            part.pixels[static_cast<size_t>(y) * (part.stride / 4) + x] =
                pixmap.at(area.left + x, area.top + y);
        }
    }
    return part;
}
