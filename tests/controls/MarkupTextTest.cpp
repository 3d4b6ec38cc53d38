// The highlight text label: the marker colour rule, tabs and the font, compared with
// the same segments drawn one by one; and its paint inside a parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PixelCanvas.h"
#include "TestParent.h"
#include "controls/ControlDrawing.h"
#include "controls/MarkupText.h"

namespace {

// Checks the label by drawing its text twice, once with paintMarkupText and once segment by
// segment with plain text calls, and comparing the two pixmaps. Both canvases start with the same
// paper colour and context colours, so a difference comes from the splitting, colouring, tab or
// font handling. Paper differs from the background colour, which makes a fill that is too large or
// too small visible. The last test goes through the parent's paint instead and so covers the
// colour request as well.
constexpr COLORREF paper = RGB(90, 90, 90);
constexpr COLORREF background = RGB(255, 255, 255);
constexpr COLORREF parentColour = RGB(0, 128, 0);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr int canvasWidth = 900;
constexpr int canvasHeight = 24;

// A run of text in one colour with the markers already removed. The text may be empty, as when a
// marker stands at the very start or end.
struct Segment {
    std::string text;
    COLORREF colour;
};

// What paintMarkupText should produce: the background, then each segment where the
// previous one ended, tabs counted from x = 0.
void drawExpected(HDC dc, const RECT& rect, HFONT font, const std::vector<Segment>& segments) {
    // The fill takes the context's background colour, so SetBkColor must be called before this
    // function.
    TestBrush fill(GetBkColor(dc));
    FillRect(dc, rect, fill.get());
    // A null font leaves the context's current font in place.
    if (font) SelectObject(dc, font);
    int x = rect.left;
    for (const Segment& segment : segments) {
        SetTextColor(dc, segment.colour);
        // TabbedTextOut returns the drawn width in its low word, which moves x to the start of the
        // next segment. The last argument, 0, counts tab stops from x = 0 and not from the
        // segment's start.
        x += LOWORD(TabbedTextOut(dc, x, rect.top, segment.text, 0, nullptr, 0));
    }
}

// Sets the colours a parent would supply. The green text colour is neither the red nor the black
// of the marker rule, so text that keeps the parent's colour can be told apart.
void prepare(HDC dc) {
    SetTextColor(dc, parentColour);
    SetBkColor(dc, background);
}

class MarkupTextTest : public ::testing::Test {
protected:
    // The label is created without WS_VISIBLE, because the tests using it call paintMarkupText
    // directly.
    HWND makeLabel(const std::string& text) {
        const HWND label =
            parent_.addChild(MarkupText::className, text.c_str(), 0, RECT{0, 0, 200, 20}, 10);
        SendMessage(label, WM_SETFONT, font_.get().toParam(), MAKELPARAM(FALSE, 0));
        return label;
    }

    // Paints the label's text into one canvas and the expected segments into another.
    void expectDrawnAs(HWND label, const RECT& rect, HFONT font, const std::vector<Segment>& segments) {
        PixelCanvas actual(canvasWidth, canvasHeight, paper);
        prepare(actual.dc());
        paintMarkupText(label, actual.dc(), rect);
        PixelCanvas expected(canvasWidth, canvasHeight, paper);
        prepare(expected.dc());
        drawExpected(expected.dc(), rect, font, segments);
        const auto difference = firstDifference(actual.pixmap(), expected.pixmap());
        EXPECT_FALSE(difference) << *difference;
    }

    TestParent parent_{300, 100};
    TestFont font_{-14, "Arial"};
};

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<Segment> segments;
};

// The marker that ends a segment decides its colour: text ended by @> is red and what follows is
// black, while <@ only splits and keeps the current colour. In "<@Sales@> and <@costs@>." the
// first segment is empty in the parent's colour, "Sales" turns red at its @>, " and " is already
// black when <@ ends it, "costs" is red and "." is black.
const MarkupCase markupCases[] = {
    {"no markers: one call in the parent's colour", "Net income", {{"Net income", parentColour}}},
    {"first part, red passage, black rest",
     "Net <@Income@> total",
     {{"Net ", parentColour}, {"Income", red}, {" total", black}}},
    {"end marker at the start: empty red part, black rest",
     "@>Net income",
     {{"", red}, {"Net income", black}}},
    {"start marker at the end: empty last segment",
     "Net income<@",
     {{"Net income", parentColour}, {"", parentColour}}},
    {"start marker without an end only splits",
     "Net <@income",
     {{"Net ", parentColour}, {"income", parentColour}}},
    {"end marker without a start: everything before it is red",
     "Net @>income",
     {{"Net ", red}, {"income", black}}},
    {"lone < and @ are ordinary characters", "a<b @c> d@", {{"a<b @c> d@", parentColour}}},
    {"<@> is a start marker followed by >", "a<@>b", {{"a", parentColour}, {">b", parentColour}}},
    {"two red passages",
     "<@Sales@> and <@costs@>.",
     {{"", parentColour}, {"Sales", red}, {" and ", black}, {"costs", red}, {".", black}}},
    {"a tab after a marker still stops at the default stops from 0",
     "A<@\tB",
     {{"A", parentColour}, {"\tB", parentColour}}},
};

TEST_F(MarkupTextTest, MarkersSplitTheTextAndColourIt) {
    for (const MarkupCase& c : markupCases) {
        SCOPED_TRACE(c.name);
        const HWND label = makeLabel(c.text);
        expectDrawnAs(label, RECT{3, 2, 400, 22}, font_.get(), c.segments);
        DestroyWindow(label);
    }
}

TEST_F(MarkupTextTest, RedPassageIsRedAndNothingElse) {
    const HWND label = makeLabel("Net <@Income@> total");
    PixelCanvas canvas(canvasWidth, canvasHeight, paper);
    prepare(canvas.dc());
    paintMarkupText(label, canvas.dc(), RECT{0, 0, 400, 20});
    SIZE first, second;
    // Measured after painting, because paintMarkupText leaves the label's font selected; measured
    // earlier, the widths would be those of another font and the three areas would not match the
    // text.
    GetTextExtentPoint(canvas.dc(), "Net ", &first);
    GetTextExtentPoint(canvas.dc(), "Income", &second);
    const Pixmap& pixels = canvas.pixmap();
    EXPECT_EQ(countReddish(pixels, RECT{0, 0, first.cx, 20}), 0);
    EXPECT_GT(countReddish(pixels, RECT{first.cx, 0, first.cx + second.cx, 20}), 0);
    EXPECT_EQ(countReddish(pixels, RECT{first.cx + second.cx, 0, 400, 20}), 0);
    // Colour and font stay in the context: printing draws the following controls with them.
    EXPECT_EQ(GetTextColor(canvas.dc()), black);
    // SelectObject returns the font that was selected until now, which tells which font the
    // painting left behind.
    EXPECT_EQ(SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT)), font_.get());
}

TEST_F(MarkupTextTest, WithoutAFontTheContextsFontIsUsed) {
    const HWND label =
        parent_.addChild(MarkupText::className, "Net <@Income@>", 0, RECT{0, 0, 200, 20}, 10);
    // No WM_SETFONT was sent, so the stored font is still 0 and the expected drawing gets a null
    // font too.
    EXPECT_EQ(GetWindowLong(label, controlFontOffset), 0);
    expectDrawnAs(label, RECT{0, 0, 400, 20}, HFONT{}, {{"Net ", parentColour}, {"Income", red}});
}

TEST_F(MarkupTextTest, TabMovesToTheNextStopOfEightAverageWidthsFromZero) {
    const HWND label = makeLabel("H\tH");
    // With a left edge of 0 and of 7 the second H must land on the same x, which shows that stops
    // are counted from 0 and not from the label's edge.
    for (int left : {0, 7}) {
        SCOPED_TRACE(left);
        PixelCanvas actual(canvasWidth, canvasHeight, paper);
        prepare(actual.dc());
        paintMarkupText(label, actual.dc(), RECT{left, 0, 400, 20});

        PixelCanvas expected(canvasWidth, canvasHeight, paper);
        prepare(expected.dc());
        TestBrush fill(background);
        // The fill begins at left, so in the second round columns 0 to 6 keep the paper colour.
        FillRect(expected.dc(), RECT{left, 0, 400, 20}, fill.get());
        SelectObject(expected.dc(), font_.get());
        TEXTMETRIC metrics;
        GetTextMetrics(expected.dc(), &metrics);
        TextOut(expected.dc(), left, 0, "H");
        TextOut(expected.dc(), 8 * metrics.tmAveCharWidth, 0, "H");
        const auto difference = firstDifference(actual.pixmap(), expected.pixmap());
        EXPECT_FALSE(difference) << *difference;
    }
}

TEST_F(MarkupTextTest, DrawsAtMost255Characters) {
    const std::string shown(255, 'i');
    // The text has 259 characters. The four beyond the limit are wide letters, unlike the rest, so
    // the expected drawing with only the 255 narrow ones would not match if they were drawn.
    const HWND label = makeLabel(shown + "WWWW");
    expectDrawnAs(label, RECT{0, 0, canvasWidth, 20}, font_.get(), {{shown, parentColour}});
}

TEST_F(MarkupTextTest, PaintAsksTheParentForStaticColoursAndFillsTheLabel) {
    const RECT area{10, 10, 250, 30};
    const HWND label =
        parent_.addChild(MarkupText::className, "Net <@Income@> total", WS_VISIBLE, area, 10);
    SendMessage(label, WM_SETFONT, font_.get().toParam(), MAKELPARAM(TRUE, 0));
    EXPECT_EQ(static_cast<WORD>(GetWindowLong(label, controlFontOffset)), font_.get().value);

    const size_t objects = GdiObjectCount();
    const Pixmap screen = parent_.paint();
    // The count is the same again once the parent has painted, so the label leaves no brush
    // behind.
    EXPECT_EQ(GdiObjectCount(), objects);
    ASSERT_FALSE(parent_.ctlColors.empty());
    EXPECT_EQ(parent_.ctlColors.back().control, label);
    // The label asks for static colours, where the check box asks for button colours.
    EXPECT_EQ(parent_.ctlColors.back().kind, CTLCOLOR_STATIC);

    // Label coordinates start at (0, 0), so the canvas is 240 x 20, the same size as the area
    // cropped from the screen below.
    PixelCanvas expected(area.right - area.left, area.bottom - area.top, paper);
    SetBkColor(expected.dc(), TestParent::controlBack);
    SetTextColor(expected.dc(), TestParent::controlText);
    drawExpected(expected.dc(), RECT{0, 0, area.right - area.left, area.bottom - area.top}, font_.get(),
                 {{"Net ", TestParent::controlText}, {"Income", red}, {" total", black}});
    const auto difference = firstDifference(crop(screen, area), expected.pixmap());
    EXPECT_FALSE(difference) << *difference;
}

}  // namespace
