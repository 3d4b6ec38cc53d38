// An in-memory pixmap with a device context over all of it, for pixel tests.
#pragma once

#include <optional>
#include <string>

#include "platform/gdi/Gdi.h"

class PixelCanvas {
public:
    PixelCanvas(int width, int height, COLORREF paper);
    ~PixelCanvas();
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    HDC dc() const { return dc_; }
    const Pixmap& pixmap() const { return pixmap_; }
    COLORREF at(int x, int y) const { return pixmap_.colourAt(x, y); }

private:
    Pixmap pixmap_;
    HDC dc_;
};

// A solid brush owned for the length of a test.
class TestBrush {
public:
    explicit TestBrush(COLORREF colour) : brush_(CreateSolidBrush(colour)) {}
    ~TestBrush() { DeleteObject(brush_); }
    TestBrush(const TestBrush&) = delete;
    TestBrush& operator=(const TestBrush&) = delete;
    HBRUSH get() const { return brush_; }

private:
    HBRUSH brush_;
};

// A font owned for the length of a test.
class TestFont {
public:
    TestFont(int height, const char* face);
    ~TestFont() { DeleteObject(font_); }
    TestFont(const TestFont&) = delete;
    TestFont& operator=(const TestFont&) = delete;
    HFONT get() const { return font_; }

private:
    HFONT font_;
};

// "x,y: expected ... got ..." for the first pixel where two pixmaps of the same
// size differ; nothing when they are equal.
std::optional<std::string> firstDifference(const Pixmap& actual, const Pixmap& expected);

// Pixels of `area` that have exactly `colour`.
int countColour(const Pixmap& pixmap, const RECT& area, COLORREF colour);

// Pixels of `area` that are clearly red: a strong red channel, weak green and blue.
int countReddish(const Pixmap& pixmap, const RECT& area);

// The smallest rectangle around the pixels of `area` that are not `paper` (empty: none).
RECT inkBounds(const Pixmap& pixmap, const RECT& area, COLORREF paper);

// The pixels of `area` as a pixmap of their own.
Pixmap crop(const Pixmap& pixmap, const RECT& area);

std::string colourName(COLORREF colour);
