// The shared frame and background drawing, pixel by pixel on an in-memory pixmap.
#include <gtest/gtest.h>

#include "PixelCanvas.h"
#include "controls/ControlDrawing.h"

namespace {

constexpr COLORREF paper = RGB(10, 20, 30);
constexpr COLORREF topLeftColour = RGB(255, 0, 0);
constexpr COLORREF bottomRightColour = RGB(0, 0, 255);

struct EdgePixel {
    const char* where;
    int x, y;
    COLORREF expected;
};

// The outline of RECT{2, 3, 10, 9}: the corners decide which edge was drawn last.
constexpr EdgePixel edgePixels[] = {
    {"top-left corner", 2, 3, topLeftColour},
    {"top-right corner", 9, 3, bottomRightColour},
    {"bottom-left corner", 2, 8, bottomRightColour},
    {"bottom-right corner", 9, 8, bottomRightColour},
    {"top edge", 6, 3, topLeftColour},
    {"pixel left of the top-right corner", 8, 3, topLeftColour},
    {"left edge", 2, 6, topLeftColour},
    {"pixel above the bottom-left corner", 2, 7, topLeftColour},
    {"right edge", 9, 6, bottomRightColour},
    {"bottom edge", 6, 8, bottomRightColour},
    {"inside, next to the top-left corner", 3, 4, paper},
    {"inside, next to the bottom-right corner", 8, 7, paper},
    {"left of the rectangle", 1, 3, paper},
    {"above the rectangle", 2, 2, paper},
    {"right of the rectangle (right edge excluded)", 10, 8, paper},
    {"below the rectangle (bottom edge excluded)", 9, 9, paper},
};

TEST(DrawFrameEdges, DrawsAOnePixelOutlineInsideTheRectangleAndNothingElse) {
    PixelCanvas canvas(12, 12, paper);
    TestBrush topLeft(topLeftColour);
    TestBrush bottomRight(bottomRightColour);
    drawFrameEdges(canvas.dc(), RECT{2, 3, 10, 9}, topLeft.get(), bottomRight.get());
    for (const EdgePixel& p : edgePixels) {
        EXPECT_EQ(colourName(canvas.at(p.x, p.y)), colourName(p.expected)) << p.where;
    }
    // An 8 x 6 rectangle has 2 * 8 + 2 * 4 border pixels: the top edge but its last
    // pixel and the left edge but its last pixel (11) are top-left, the rest (13) not.
    EXPECT_EQ(countColour(canvas.pixmap(), RECT{0, 0, 12, 12}, topLeftColour), 11);
    EXPECT_EQ(countColour(canvas.pixmap(), RECT{0, 0, 12, 12}, bottomRightColour), 13);
    EXPECT_EQ(countColour(canvas.pixmap(), RECT{3, 4, 9, 8}, paper), 6 * 4);
}

TEST(FillBackground, FillsWithTheContextsBackgroundColourAndFreesItsBrush) {
    PixelCanvas canvas(8, 8, paper);
    SetBkColor(canvas.dc(), RGB(0, 128, 128));
    const size_t objects = GdiObjectCount();
    fillBackground(canvas.dc(), RECT{1, 2, 5, 6});
    EXPECT_EQ(GdiObjectCount(), objects);
    EXPECT_EQ(countColour(canvas.pixmap(), RECT{1, 2, 5, 6}, RGB(0, 128, 128)), 16);
    EXPECT_EQ(countColour(canvas.pixmap(), RECT{0, 0, 8, 8}, paper), 64 - 16);
}

}  // namespace
