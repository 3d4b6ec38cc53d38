// The bevel frame around the control at its centre, read back from the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PixelCanvas.h"
#include "TestParent.h"
#include "controls/BevelFrame.h"

namespace {

constexpr COLORREF darkGrey = RGB(128, 128, 128);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF lightGrey = RGB(192, 192, 192);
constexpr COLORREF face = TestParent::face;

// The field lies at (20, 20)-(60, 32); its bevel reaches 5 pixels beyond it.
constexpr RECT field{20, 20, 60, 32};
constexpr RECT bevelArea{15, 15, 65, 37};

struct Probe {
    const char* where;
    int x, y;
    COLORREF expected;
};

struct BevelCase {
    const char* name;
    DWORD fieldStyle;
    std::vector<Probe> probes;
};

// An enabled field: sunken ring 2 pixels out, black / light grey ring 1 pixel out.
const std::vector<Probe> enabledFrame = {
    {"outer ring, top-left corner", 18, 18, darkGrey},   {"outer ring, top edge", 40, 18, darkGrey},
    {"outer ring, left edge", 18, 26, darkGrey},         {"outer ring, top-right corner", 61, 18, white},
    {"outer ring, bottom-left corner", 18, 33, white},   {"outer ring, bottom-right corner", 61, 33, white},
    {"inner ring, top-left corner", 19, 19, black},      {"inner ring, top edge", 40, 19, black},
    {"inner ring, top-right corner", 60, 19, lightGrey}, {"inner ring, bottom edge", 40, 32, lightGrey},
    {"inner ring, right edge", 60, 26, lightGrey},       {"bevel area outside the frame", 17, 17, face},
    {"bevel area below the frame", 40, 35, face},        {"bevel's own corner", 15, 15, face},
};

// A disabled field: sunken ring 4 pixels out, raised ring 3 pixels out, 2 pixels of face.
const std::vector<Probe> disabledFrame = {
    {"outer ring, top-left corner", 16, 16, darkGrey},
    {"outer ring, top-right corner", 63, 16, white},
    {"outer ring, bottom-left corner", 16, 35, white},
    {"outer ring, bottom edge", 40, 35, white},
    {"inner ring, top-left corner", 17, 17, white},
    {"inner ring, left edge", 17, 26, white},
    {"inner ring, top-right corner", 62, 17, darkGrey},
    {"inner ring, bottom edge", 40, 34, darkGrey},
    {"gap, 2 pixels out", 18, 18, face},
    {"gap, 1 pixel out", 19, 26, face},
    {"gap, right side", 61, 26, face},
    {"gap, below", 40, 33, face},
    {"bevel area outside the frame", 15, 15, face},
};

const BevelCase bevelCases[] = {
    {"enabled field", WS_VISIBLE, enabledFrame},
    {"disabled field", WS_VISIBLE | WS_DISABLED, disabledFrame},
    {"hidden field is still framed", 0, enabledFrame},
    {"hidden disabled field is still framed", WS_DISABLED, disabledFrame},
};

TEST(BevelFrame, FramesTheFieldAtItsCentreByItsEnabledState) {
    for (const BevelCase& c : bevelCases) {
        SCOPED_TRACE(c.name);
        TestParent parent(100, 60);
        parent.addChild("edit", "12", c.fieldStyle | ES_RIGHT, field, 1000);
        parent.addChild(BevelFrame::className, "User1", WS_VISIBLE, bevelArea, 1017);
        const size_t objects = GdiObjectCount();
        const Pixmap screen = parent.paint();
        EXPECT_EQ(GdiObjectCount(), objects);
        for (const Probe& p : c.probes) {
            EXPECT_EQ(colourName(screen.colourAt(p.x, p.y)), colourName(p.expected)) << p.where;
        }
    }
}

TEST(BevelFrame, DrawsOnlyInsideItsOwnArea) {
    // Three pixels around a disabled field: the ring 4 pixels out falls outside the bevel.
    TestParent parent(100, 60);
    parent.addChild("edit", "12", WS_VISIBLE | WS_DISABLED, field, 1000);
    parent.addChild(BevelFrame::className, "User1", WS_VISIBLE, RECT{17, 17, 63, 35}, 1017);
    const Pixmap screen = parent.paint();
    EXPECT_EQ(colourName(screen.colourAt(16, 16)), colourName(face));
    EXPECT_EQ(colourName(screen.colourAt(40, 35)), colourName(face));
    EXPECT_EQ(colourName(screen.colourAt(17, 17)), colourName(white));
    EXPECT_EQ(colourName(screen.colourAt(62, 17)), colourName(darkGrey));
}

struct SelfFramingCase {
    const char* name;
    RECT field;
    RECT bevel;
    bool bevelFirst;
};

// Bevels whose centre lies on no other child: each frames its own rectangle, which
// falls outside its clipping.
const SelfFramingCase selfFramingCases[] = {
    {"bevel ahead of its field", field, bevelArea, true},
    {"centre beyond the parent's client area", RECT{85, 20, 125, 32}, RECT{80, 15, 130, 37}, false},
};

TEST(BevelFrame, BevelOnNoOtherChildFramesItselfOutOfSight) {
    for (const SelfFramingCase& c : selfFramingCases) {
        SCOPED_TRACE(c.name);
        TestParent parent(100, 60);
        HWND bevel;
        if (c.bevelFirst) bevel = parent.addChild(BevelFrame::className, "User1", WS_VISIBLE, c.bevel, 1017);
        parent.addChild("edit", "12", WS_VISIBLE, c.field, 1000);
        if (!c.bevelFirst) bevel = parent.addChild(BevelFrame::className, "User1", WS_VISIBLE, c.bevel, 1017);
        EXPECT_EQ(BevelFrame::framedControl(bevel), bevel);
        const Pixmap screen = parent.paint();
        // The row of the field's outer ring, were it framed.
        for (int x = c.bevel.left; x < std::min(c.bevel.right, 100); ++x) {
            EXPECT_EQ(colourName(screen.colourAt(x, c.field.top - 2)), colourName(face)) << x;
        }
    }
}

// The look follows the framed control at each paint, not when the control changes.
TEST(BevelFrame, TakesTheFieldsNewStateOnlyWhenRepainted) {
    TestParent parent(100, 60);
    const HWND edit = parent.addChild("edit", "12", WS_VISIBLE, field, 1000);
    parent.addChild(BevelFrame::className, "User1", WS_VISIBLE, bevelArea, 1017);
    parent.paint();
    EnableWindow(edit, FALSE);
    Pixmap screen = parent.paint();
    EXPECT_EQ(colourName(screen.colourAt(18, 18)), colourName(darkGrey));
    EXPECT_EQ(colourName(screen.colourAt(16, 16)), colourName(face));
    // The bevel does not erase, so the old rings go only with the dialog's face under them.
    InvalidateRect(parent.hwnd(), &bevelArea, TRUE);
    screen = parent.paint();
    EXPECT_EQ(colourName(screen.colourAt(18, 18)), colourName(face));
    EXPECT_EQ(colourName(screen.colourAt(16, 16)), colourName(darkGrey));
}

}  // namespace
