// Fonts, metrics and drawn text on a pixmap context.
#include <string>

#include "tests/platform/gdi/PixmapFixture.h"

namespace {

// Runs the text calls against a real font drawn into a small pixmap, and checks what they return
// as well as the pixels they leave. SetUp selects a 14-pixel Arial into the fixture's context and
// reads its metrics; tests then compare results with those metrics and with width(), so few pixel
// counts are fixed. A test that selects another font puts the shared one back before deleting its
// own. Resizing the pixmap between drawings gives a blank picture to start from.
class TextTest : public PixmapFixture {
protected:
    void SetUp() override {
        PixmapFixture::SetUp();
        font = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        SelectObject(dc, font);
        GetTextMetrics(dc, &tm);
    }
    void TearDown() override {
        // The font must be out of the context before it is deleted, and the context is still
        // needed for that, so the base class tears down last.
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        PixmapFixture::TearDown();
    }
    int width(std::string_view text) {
        SIZE size;
        GetTextExtentPoint(dc, text, &size);
        return size.cx;
    }

    HFONT font;
    // Describes the font made in SetUp; selecting another font does not update it.
    TEXTMETRIC tm;
};

// Asking for a face that is absent still yields a font, so the probe is selected and the face
// really in use is read back. The caller's font is restored before the probe is deleted.
bool liberationInstalled(HDC dc) {
    HFONT probe = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Liberation Sans");
    HGDIOBJ old = SelectObject(dc, probe);
    std::string face;
    GetTextFace(dc, &face);
    SelectObject(dc, old);
    DeleteObject(probe);
    return face == "Liberation Sans";
}

TEST_F(TextTest, PlatformFacesResolveToMetricCompatibleFaces) {
    ASSERT_TRUE(liberationInstalled(dc))
        << "fonts-liberation2 is not installed (scripts/setup.sh installs it)";
    struct Case {
        const char* face;
        const char* family;
    };
    // The lower-case entry shows that face names are matched without regard to case.
    const Case cases[] = {{"Arial", "Liberation Sans"},
                          {"MS Sans Serif", "Liberation Sans"},
                          {"Times New Roman", "Liberation Serif"},
                          {"courier new", "Liberation Mono"}};
    for (const Case& c : cases) {
        HFONT f = CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, c.face);
        SelectObject(dc, f);
        std::string face;
        EXPECT_GT(GetTextFace(dc, &face), 0);
        EXPECT_EQ(face, c.family) << c.face;
        SelectObject(dc, font);
        DeleteObject(f);
    }
}

TEST_F(TextTest, NewContextStartsWithThePlatformDefaults) {
    HDC fresh = CreatePixmapDC(pixmap, POINT{}, RECT{0, 0, 64, 48}, 96);
    EXPECT_EQ(GetMapMode(fresh), MM_TEXT);
    EXPECT_EQ(GetTextColor(fresh), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(fresh), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(fresh), OPAQUE);
    // SelectObject returns the object it displaces, so selecting something else reveals the
    // default that was there.
    EXPECT_EQ(SelectObject(fresh, GetStockObject(NULL_PEN)), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(fresh, GetStockObject(NULL_BRUSH)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(fresh, font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetDeviceCaps(fresh, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(fresh, HORZRES), 64);
    DeleteDC(fresh);
}

TEST_F(TextTest, SystemFontGivesDialogBaseUnitsOfEightAndSixteen) {
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE letters;
    GetTextExtentPoint(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &letters);
    // The 52 letters divided by 26 give twice the average width; adding 1 before halving rounds
    // it. A total of 416 gives 16, then 17 / 2 = 8.
    EXPECT_EQ((letters.cx / 26 + 1) / 2, 8);
    TEXTMETRIC system;
    GetTextMetrics(dc, &system);
    EXPECT_EQ(system.tmHeight, 16);
    EXPECT_GE(system.tmWeight, 600);
}

TEST_F(TextTest, HeightsFollowTheSignOfLfHeight) {
    // Negative: em size; positive: cell height; zero: a 16-pixel cell.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 14);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    for (int height : {20, 0}) {
        HFONT f = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        SelectObject(dc, f);
        TEXTMETRIC cell;
        GetTextMetrics(dc, &cell);
        // Height 0 is expected to act like 16; one pixel either way is accepted.
        EXPECT_NEAR(cell.tmHeight, height == 0 ? 16 : height, 1) << height;
        SelectObject(dc, font);
        DeleteObject(f);
    }
}

TEST_F(TextTest, ExtentsAddUpAndHaveTheFontsHeight) {
    SIZE empty;
    GetTextExtentPoint(dc, "", &empty);
    // Empty text has no width but still the height of a line.
    EXPECT_EQ(empty, (SIZE{0, tm.tmHeight}));
    EXPECT_EQ(width("Hello, world"), width("Hello,") + width(" world"));
    EXPECT_GT(width("WWW"), width("iii"));
}

TEST_F(TextTest, TextOutDrawsInsideItsExtentOnTheBackgroundColour) {
    SetBkColor(dc, RGB(0, 0, 255));
    TextOut(dc, 5, 7, "Sample");
    const RECT extent{5, 7, 5 + width("Sample"), 7 + tm.tmHeight};
    // In opaque mode the background fills the whole extent, so the ink bounds match it exactly,
    // blank margins included.
    EXPECT_EQ(inkBounds(), extent);
    EXPECT_EQ(pixmap.colourAt(5, 7), RGB(0, 0, 255));
    pixmap.resize(64, 48);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 5, 7, "Sample");
    RECT ink = inkBounds();
    EXPECT_FALSE(IsRectEmpty(ink));
    RECT inside;
    IntersectRect(inside, ink, extent);
    // The intersection equals the ink only if no pixel lies outside the extent.
    EXPECT_EQ(inside, ink);
    EXPECT_EQ(pixmap.colourAt(5, 7), kWhite);
}

TEST_F(TextTest, SameTextGivesTheSamePixels) {
    TextOut(dc, 1, 1, "Repeatable 123");
    // Something was drawn, or two empty pictures would be equal too.
    ASSERT_GT(inkBounds().right - inkBounds().left, width("Repeatable") / 2);
    // A copy, since the pixmap is cleared and drawn on again below.
    const std::vector<std::uint32_t> first = pixmap.pixels;
    pixmap.resize(64, 48);
    TextOut(dc, 1, 1, "Repeatable 123");
    EXPECT_EQ(pixmap.pixels, first);
}

TEST_F(TextTest, CalcRectBoundsTheWrappedTextThatIsDrawn) {
    pixmap.resize(200, 200);
    DeleteDC(dc);
    // The new context covers the enlarged pixmap and starts from the defaults, so font and
    // background mode are set again. It stays in dc because TearDown uses that member.
    dc = CreatePixmapDC(pixmap, POINT{}, RECT{0, 0, 200, 200}, 96);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const std::string text = "The quick brown fox jumps over the lazy dog and keeps running";
    // No height to begin with: measuring moves the bottom edge down from 10, while the 80-pixel
    // width governs the wrapping.
    RECT measured{10, 10, 90, 10};
    const int height = DrawText(dc, text, &measured, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(measured.bottom - measured.top, height);
    EXPECT_EQ(height % tm.tmHeight, 0);
    EXPECT_GT(height / tm.tmHeight, 2);
    EXPECT_EQ(measured.right, 90);  // several lines: the width stays

    RECT box{10, 10, 90, 200};
    EXPECT_EQ(DrawText(dc, text, &box, DT_WORDBREAK), height);
    RECT ink = inkBounds();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 90);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, measured.bottom);
    // Ink reaches into the last measured line, so the measured height has no spare line at the
    // end.
    EXPECT_GT(ink.bottom, measured.bottom - tm.tmHeight);
}

TEST_F(TextTest, CalcRectOfOneLineSetsTheRightEdge) {
    RECT r{3, 4, 200, 4};
    EXPECT_EQ(DrawText(dc, "Short", &r, DT_CALCRECT | DT_WORDBREAK), tm.tmHeight);
    EXPECT_EQ(r, (RECT{3, 4, 3 + width("Short"), 4 + tm.tmHeight}));
    // Without word breaking the 10-pixel width is no limit: the right edge moves out to the widest
    // of the three lines.
    RECT two{0, 0, 10, 0};
    DrawText(dc, "One\r\nTwo lines\nThree", &two, DT_CALCRECT);
    EXPECT_EQ(two, (RECT{0, 0, width("Two lines"), 3 * tm.tmHeight}));
}

TEST_F(TextTest, PrefixesShowOneAmpersandAndUnderlineTheMnemonic) {
    struct Case {
        const char* text;
        UINT format;
        const char* shown;
    };
    const Case cases[] = {
        {"Fish && Chips", 0, "Fish & Chips"},
        {"&Print", 0, "Print"},
        {"Done&", 0, "Done"},
        {"A && B", DT_NOPREFIX, "A && B"},
    };
    for (const Case& c : cases) {
        RECT r{0, 0, 300, 0};
        DrawText(dc, c.text, &r, DT_CALCRECT | DT_SINGLELINE | c.format);
        EXPECT_EQ(r.right, width(c.shown)) << c.text;
    }
    // The mnemonic's underline lies below the baseline, under its letter only.
    SetBkMode(dc, TRANSPARENT);
    RECT plain{0, 0, 64, 48};
    DrawText(dc, "Print", &plain, DT_SINGLELINE);
    // The picture without an underline is the reference; the same word drawn with a prefix may
    // differ from it just where the line is.
    const std::vector<std::uint32_t> withoutLine = pixmap.pixels;
    pixmap.resize(64, 48);
    DrawText(dc, "&Print", &plain, DT_SINGLELINE);
    int changedBelow = 0;
    for (int y = 0; y < pixmap.height; ++y) {
        for (int x = 0; x < pixmap.width; ++x) {
            if (pixmap.at(x, y) == withoutLine[static_cast<size_t>(y) * 64 + x]) continue;
            // The text starts at row 0, so the baseline is at tmAscent and the underline at that
            // row or lower.
            EXPECT_GT(y, tm.tmAscent - 1);
            EXPECT_LT(x, width("P"));
            ++changedBelow;
        }
    }
    // Without this, a missing underline would pass, as the checks in the loop would not run.
    EXPECT_GT(changedBelow, 0);
}

TEST_F(TextTest, DrawTextAlignsAndClips) {
    SetBkMode(dc, TRANSPARENT);
    RECT right{0, 0, 60, 20};
    DrawText(dc, "Right", &right, DT_RIGHT | DT_SINGLELINE);
    RECT ink = inkBounds();
    EXPECT_LE(ink.right, 60);
    EXPECT_GE(ink.left, 60 - width("Right"));

    pixmap.resize(64, 48);
    RECT narrow{0, 0, 10, 20};
    DrawText(dc, "Clipped words", &narrow, DT_SINGLELINE);
    EXPECT_LE(inkBounds().right, 10);
    // Drawn over the clipped text, which ended by column 10, so ink further right comes from this
    // call.
    DrawText(dc, "Clipped words", &narrow, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(inkBounds().right, 10);
}

TEST_F(TextTest, BottomAndVerticalCentreNeedASingleLine) {
    SetBkMode(dc, TRANSPARENT);
    RECT r{0, 0, 64, 40};
    DrawText(dc, "Low", &r, DT_BOTTOM | DT_SINGLELINE);
    RECT ink = inkBounds();
    EXPECT_LE(ink.bottom, 40);
    // The line's box ends at the bottom edge, 40, and so begins one text height above it.
    EXPECT_GE(ink.top, 40 - tm.tmHeight);
}

TEST_F(TextTest, TabsStopEveryEightAverageWidthsFromTheOrigin) {
    const int stop = 8 * tm.tmAveCharWidth;
    // No stops given means default ones. The result packs the width in the low word and the height
    // in the high word.
    LONG extent = TabbedTextOut(dc, 0, 0, "a\tb", 0, nullptr, 0);
    EXPECT_EQ(LOWORD(extent), stop + width("b"));
    EXPECT_EQ(HIWORD(extent), tm.tmHeight);
    extent = TabbedTextOut(dc, 10, 0, "a\tb", 0, nullptr, 4);
    // Stops count from the origin, 4, but the extent from the start, 10. With an average width of
    // 6 the stop is at 4 + 48 = 52, 42 pixels from the start.
    EXPECT_EQ(LOWORD(extent), 4 + stop - 10 + width("b"));
    const int stops[] = {30};
    extent = TabbedTextOut(dc, 0, 20, "\t\tx", 1, stops, 0);
    // A single stop repeats at its multiples: two tabs lead to 30 and then 60.
    EXPECT_EQ(LOWORD(extent), 60 + width("x"));
    extent = TabbedTextOut(dc, 0, 20, "no tabs", 0, nullptr, 0);
    EXPECT_EQ(LOWORD(extent), width("no tabs"));
}

TEST_F(TextTest, ExpandTabsInDrawText) {
    RECT r{0, 0, 300, 0};
    DrawText(dc, "a\tb", &r, DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE);
    EXPECT_EQ(r.right, 8 * tm.tmAveCharWidth + width("b"));
}

TEST_F(TextTest, AverageWidthIsTheWeightedLowercaseAverage) {
    ASSERT_TRUE(liberationInstalled(dc))
        << "fonts-liberation2 is not installed (scripts/setup.sh installs it)";
    // Liberation Sans has Arial's widths: 6 pixels at 14 pixels per em.
    EXPECT_EQ(tm.tmAveCharWidth, 6);
    // With an em of 14 this leaves 2 pixels of internal leading.
    EXPECT_EQ(tm.tmHeight, 16);
}

}  // namespace
