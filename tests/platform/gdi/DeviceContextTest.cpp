// Shapes, clipping, saved state and icons, checked pixel by pixel on an in-memory pixmap.
#include <vector>

#include "tests/platform/gdi/PixmapFixture.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

using ShapeTest = PixmapFixture;

TEST_F(ShapeTest, FillRectCoversExactlyTheRectangle) {
    // The fourth rectangle sticks out at the top left, so only {0, 0, 2, 3} may turn red. The last
    // has no width: FillRect still returns 1, and the whole pixmap has to stay white.
    const RECT cases[] = {{0, 0, 1, 1}, {3, 4, 20, 9}, {60, 40, 64, 48}, {-5, -5, 2, 3}, {10, 10, 10, 20}};
    for (const RECT& r : cases) {
        // coversExactly wants white outside the rectangle, so each round relies on resize to give
        // back a white pixmap. The context made in SetUp goes on drawing on the same Pixmap
        // object.
        pixmap.resize(64, 48);
        HBRUSH brush = CreateSolidBrush(kRed);
        EXPECT_EQ(FillRect(dc, r, brush), 1);
        DeleteObject(brush);
        RECT visible;
        IntersectRect(visible, r, RECT{0, 0, 64, 48});
        EXPECT_TRUE(coversExactly(visible, kRed))
            << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST_F(ShapeTest, LinesLeaveOutTheirEndPoint) {
    struct Case {
        POINT from, to;
        std::vector<POINT> pixels;
    };
    // The start is drawn and the end isn't, so the direction matters: from 6 to 2 gives x = 6, 5,
    // 4, 3, while from 2 to 6 gives 2, 3, 4, 5. A line that ends where it starts draws nothing.
    const Case cases[] = {
        {{2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {{6, 3}, {2, 3}, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        {{5, 1}, {5, 4}, {{5, 1}, {5, 2}, {5, 3}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        {{4, 4}, {4, 4}, {}},
    };
    for (const Case& c : cases) {
        pixmap.resize(64, 48);
        MoveToEx(dc, c.from.x, c.from.y);
        LineTo(dc, c.to.x, c.to.y);
        // Black pixels are counted over the whole pixmap. The right count together with every
        // listed pixel being black rules out stray pixels elsewhere, which the list alone would
        // miss.
        int black = 0;
        for (int y = 0; y < pixmap.height; ++y) {
            for (int x = 0; x < pixmap.width; ++x) black += pixmap.colourAt(x, y) == RGB(0, 0, 0);
        }
        EXPECT_EQ(black, static_cast<int>(c.pixels.size()));
        for (POINT p : c.pixels) EXPECT_EQ(pixmap.colourAt(p.x, p.y), RGB(0, 0, 0)) << p.x << "," << p.y;
    }
}

TEST_F(ShapeTest, LineToMovesTheCurrentPosition) {
    MoveToEx(dc, 1, 1);
    LineTo(dc, 5, 1);
    POINT old;
    // The last parameter receives the position before the move, which is how the end point of
    // LineTo becomes visible.
    MoveToEx(dc, 0, 0, &old);
    EXPECT_EQ(old, (POINT{5, 1}));
    // MoveTo packs the previous position into its result with x in the low word. The move just
    // above went to (0, 0), hence 0 and not 7.
    EXPECT_EQ(LOWORD(MoveTo(dc, 7, 8)), 0);
}

TEST_F(ShapeTest, FrameRectDrawsOnlyTheOutline) {
    HBRUSH brush = CreateSolidBrush(kRed);
    FrameRect(dc, RECT{2, 3, 10, 8}, brush);
    DeleteObject(brush);
    EXPECT_EQ(inkBounds(), (RECT{2, 3, 10, 8}));
    // The right and bottom edges are exclusive, so the outline's last corner is (9, 7), one short
    // of (10, 8).
    EXPECT_EQ(pixmap.colourAt(9, 7), kRed);
    EXPECT_EQ(pixmap.colourAt(3, 4), kWhite);
    EXPECT_EQ(pixmap.colourAt(8, 6), kWhite);
}

TEST_F(ShapeTest, RectangleFillsInsideTheOutlineOfThePen) {
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ old = SelectObject(dc, pen);
    Rectangle(dc, 1, 1, 6, 5);
    // The pen has to leave the context before it is deleted, since DeleteObject refuses an object
    // that is still selected.
    SelectObject(dc, old);
    DeleteObject(pen);
    EXPECT_EQ(inkBounds(), (RECT{1, 1, 6, 5}));
    EXPECT_EQ(pixmap.colourAt(1, 1), kRed);
    // With right 6 and bottom 5 exclusive, the pen's last corner is (5, 4), and the brush fills x
    // 2 to 4 and y 2 to 3.
    EXPECT_EQ(pixmap.colourAt(5, 4), kRed);
    EXPECT_EQ(pixmap.colourAt(2, 2), RGB(0, 0, 0));
}

TEST_F(ShapeTest, DrawingStaysInsideTheClip) {
    EXPECT_EQ(IntersectClipRect(dc, 10, 10, 20, 15), SIMPLEREGION);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{10, 10, 20, 15}));
    // Text and line come before the fill, and both reach beyond the clip. Ink that escaped would
    // stay outside the box and make coversExactly fail, while the fill evens out what was drawn
    // inside.
    TextOut(dc, 0, 0, "Clipped text");
    MoveToEx(dc, 0, 30);
    LineTo(dc, 64, 8);
    FillRect(dc, RECT{0, 0, 64, 48}, HBRUSH(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(coversExactly(RECT{10, 10, 20, 15}, RGB(0, 0, 0)));
    // A pixel outside the clip can't be read either: the result is CLR_INVALID, not the white that
    // the pixmap holds there.
    EXPECT_EQ(GetPixel(dc, 0, 0), 0xFFFFFFFFu);
    // Each call intersects with the clip already set. The new box shares nothing with {10, 10, 20,
    // 15}, so the region becomes empty.
    EXPECT_EQ(IntersectClipRect(dc, 30, 30, 40, 40), NULLREGION);
}

TEST_F(ShapeTest, PixmapOriginAndClipAreInPixmapCoordinates) {
    // The child's (0, 0) lies on pixmap pixel (20, 10), so its (1, 1) is (21, 11). The clip isn't
    // shifted by that origin: it is {20, 10, 30, 14} of the pixmap itself.
    HDC child = CreatePixmapDC(pixmap, POINT{20, 10}, RECT{20, 10, 30, 14}, 96);
    FillRect(child, RECT{0, 0, 100, 100}, HBRUSH(GetStockObject(BLACK_BRUSH)));
    SetPixel(child, 1, 1, kRed);
    EXPECT_EQ(GetPixel(child, 1, 1), kRed);
    DeleteDC(child);
    EXPECT_EQ(pixmap.colourAt(21, 11), kRed);
    // Paints the red pixel black again through the buffer, at row 11 times width 64 plus column
    // 21, so that the clip area has one colour for the check below.
    pixmap.pixels[static_cast<size_t>(11) * 64 + 21] = 0xFF000000;
    EXPECT_TRUE(coversExactly(RECT{20, 10, 30, 14}, RGB(0, 0, 0)));
}

TEST_F(ShapeTest, FocusRectInvertsEveryOtherPixelAndUndoesItself) {
    FillRect(dc, RECT{0, 0, 64, 48}, HBRUSH(GetStockObject(GRAY_BRUSH)));
    const std::vector<std::uint32_t> before = pixmap.pixels;
    DrawFocusRect(dc, RECT{4, 4, 12, 9});
    // Inverting takes each channel to 255 minus its value, so the grey 128 becomes 127. Along the
    // edge the pixels alternate, starting with an inverted one at the corner.
    EXPECT_EQ(pixmap.colourAt(4, 4), RGB(127, 127, 127));
    EXPECT_EQ(pixmap.colourAt(5, 4), RGB(128, 128, 128));
    EXPECT_EQ(pixmap.colourAt(6, 4), RGB(127, 127, 127));
    EXPECT_EQ(pixmap.colourAt(4, 6), RGB(127, 127, 127));
    EXPECT_EQ(pixmap.colourAt(6, 6), RGB(128, 128, 128));  // inside
    DrawFocusRect(dc, RECT{4, 4, 12, 9});
    // The second call inverts the same pixels again, 127 back to 128, so the buffer has to match
    // bit for bit.
    EXPECT_EQ(pixmap.pixels, before);
    InvertRect(dc, RECT{0, 0, 2, 2});
    EXPECT_EQ(pixmap.colourAt(1, 1), RGB(127, 127, 127));
}

TEST_F(ShapeTest, SavedStateComesBackWithTheGuard) {
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    {
        DcStateGuard guard(dc);
        SetTextColor(dc, kRed);
        SetBkMode(dc, TRANSPARENT);
        SetMapMode(dc, MM_ANISOTROPIC);
        SetViewportExtEx(dc, 2, 2);
        SelectObject(dc, pen);
        IntersectClipRect(dc, 0, 0, 1, 1);
        // The pen is selected inside the guarded block, so deleting it has to fail here. The same
        // call succeeds at the end of the test, once the guard has put the old pen back.
        EXPECT_FALSE(DeleteObject(pen));
    }
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    RECT box;
    GetClipBox(dc, &box);
    EXPECT_EQ(box, (RECT{0, 0, 64, 48}));
    // SelectObject returns what was selected before. Getting the stock pen back shows that the
    // guard restored it in place of the red one.
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(ShapeTest, RestoreDcTakesAbsoluteAndRelativeLevels) {
    EXPECT_EQ(SaveDC(dc), 1);
    SetTextColor(dc, RGB(1, 1, 1));
    EXPECT_EQ(SaveDC(dc), 2);
    SetTextColor(dc, RGB(2, 2, 2));
    EXPECT_EQ(SaveDC(dc), 3);
    // A negative level counts back from the newest save: -1 takes off level 3 and brings back the
    // colour that was set when it was saved.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetTextColor(dc), RGB(2, 2, 2));
    // A positive level names a save directly. Going back to level 1 also discards level 2 above
    // it, so both calls that follow find nothing to restore.
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_FALSE(RestoreDC(dc, 1));
    EXPECT_FALSE(RestoreDC(dc, -1));
}

// An icon for the standard screen grows with the screen: by whole pixels where the
// size is a whole multiple, otherwise each new pixel averages, by alpha, what it covers.
TEST(IconForScreenTest, GrowsInProportionToTheScreen) {
    // Row by row from the top: red and blue, then transparent and green.
    const std::uint32_t argb[] = {0xFFFF0000, 0xFF0000FF, 0x00000000, 0xFF00FF00};
    // Each call draws on a fresh white pixmap, so a transparent part of the icon reads as white.
    const auto pixelsOf = [](HICON icon, int x, int y) {
        Pixmap out(8, 8);
        HDC dc = CreatePixmapDC(out, POINT{}, RECT{0, 0, 8, 8}, 96);
        FillRect(dc, RECT{0, 0, 8, 8}, HBRUSH(GetStockObject(WHITE_BRUSH)));
        DrawIcon(dc, 0, 0, icon);
        DeleteDC(dc);
        return out.colourAt(x, y);
    };
    const HICON same = CreateIconForScreen(2, 2, argb, 96);
    EXPECT_EQ(GetIconSize(same), (SIZE{2, 2}));
    // 192 is twice 96, so each source pixel becomes a block of 2 by 2. Pixel (3, 1) lies in the
    // top right block, which is blue, and (1, 3) in the transparent one below left.
    const HICON doubled = CreateIconForScreen(2, 2, argb, 192);
    EXPECT_EQ(GetIconSize(doubled), (SIZE{4, 4}));
    EXPECT_EQ(pixelsOf(doubled, 3, 1), RGB(0, 0, 255));
    EXPECT_EQ(pixelsOf(doubled, 1, 3), RGB(255, 255, 255));
    // 144 is one and a half times 96, which gives 3 by 3. Each new pixel is two thirds of an old
    // one wide, so the corners lie within one source pixel and keep its colour.
    const HICON half = CreateIconForScreen(2, 2, argb, 144);
    EXPECT_EQ(GetIconSize(half), (SIZE{3, 3}));
    EXPECT_EQ(pixelsOf(half, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(pixelsOf(half, 2, 2), RGB(0, 255, 0));
    // The middle covers a quarter of each: three opaque colours, a quarter transparent.
    const COLORREF middle = pixelsOf(half, 1, 1);
    // Red, blue and green each fill one channel, so the opaque part averages 255 / 3 = 85. It
    // covers three quarters, about 63, and the white behind adds a quarter of 255, about 64: 127
    // in every channel.
    for (int channel : {GetRValue(middle), GetGValue(middle), GetBValue(middle)})
        EXPECT_NEAR(channel, 85 * 3 / 4 + 64, 2);
    for (HICON icon : {same, doubled, half}) DestroyIcon(icon);
}

TEST_F(ShapeTest, IconsBlendTheirAlphaAtTheirOwnSize) {
    const std::uint32_t argb[] = {0xFFFF0000, 0x00000000, 0x800000FF, 0xFF00FF00};
    HICON icon = CreateIconFromPixels(2, 2, argb);
    EXPECT_EQ(GetIconSize(icon), (SIZE{2, 2}));
    // The mapping doubles positions, so (5, 5) lands on (10, 10), but the icon still covers 2 by 2
    // device pixels, as the ink bounds confirm.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, 2, 2);
    EXPECT_TRUE(DrawIcon(dc, 5, 5, icon));
    EXPECT_EQ(pixmap.colourAt(10, 10), kRed);
    EXPECT_EQ(pixmap.colourAt(11, 10), kWhite);
    // Alpha 0x80 is 128 of 255. Blue over white keeps 127 / 255 of the white's red channel, about
    // 127, while blue is 255 in both and doesn't change.
    COLORREF half = pixmap.colourAt(10, 11);
    EXPECT_NEAR(GetRValue(half), 127, 1);
    EXPECT_EQ(GetBValue(half), 255);
    EXPECT_EQ(pixmap.colourAt(11, 11), RGB(0, 255, 0));
    EXPECT_EQ(inkBounds(), (RECT{10, 10, 12, 12}));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(dc, 0, 0, icon));
}

// Filling, text and inverting all rewrite pixels, and inverting is the delicate one: flipping all
// 32 bits would turn the alpha byte from FF to 00. The assertion stops at the first bad pixel
// instead of reporting thousands.
TEST_F(ShapeTest, PixelsKeepAnOpaqueAlphaByte) {
    FillRect(dc, RECT{0, 0, 30, 30}, HBRUSH(GetStockObject(DKGRAY_BRUSH)));
    TextOut(dc, 0, 0, "Alpha");
    InvertRect(dc, RECT{0, 0, 10, 10});
    for (std::uint32_t p : pixmap.pixels) ASSERT_EQ(p >> 24, 0xFFu);
}

}  // namespace
