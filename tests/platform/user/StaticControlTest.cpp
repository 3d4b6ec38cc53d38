#include <gtest/gtest.h>

#include "StdControlsResources.h"
#include "platform/user/StaticControl.h"
#include "tests/kit/DialogRun.h"
#include "tests/kit/PixelProbe.h"

namespace {

using namespace kit;

using namespace stdtest;

TEST(StaticControlFormat, EachStyleLaysOutItsText) {
    struct Case {
        DWORD style;
        UINT format;
    };
    const Case cases[] = {
        {SS_LEFT, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS},
        {SS_CENTER, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS},
        {SS_RIGHT, DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS},
        {SS_SIMPLE, DT_LEFT | DT_SINGLELINE},
        {SS_LEFTNOWORDWRAP, DT_LEFT | DT_EXPANDTABS},
        {SS_RIGHT | SS_NOPREFIX, DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX},
        {SS_LEFT | WS_CHILD | WS_VISIBLE | WS_GROUP, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StaticControl::textFormat(c.style), c.format) << std::hex << c.style;
    }
}

TEST(StaticControlIconText, ReadsHashAndNumber) {
    struct Case {
        const char* text;
        int id;
    };
    const Case cases[] = {{"#115", 115}, {"#4000", 4000}, {"115", 0}, {"#", 0},  {"#12a", 0},
                          {"#0", 0},     {"#70000", 0},   {"", 0},    {"#-3", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(StaticControl::iconIdOf(c.text), c.id) << c.text;
    }
}

class StaticControlTest : public testing::Test {
protected:
    void SetUp() override { resources::install(table()); }
    DialogRun script{dialogId};
};

TEST_F(StaticControlTest, IconControlShowsItsResourceIcon) {
    script.then([&](DialogRun& s) {
        const HWND control = s.item(iconStatic);
        const HICON icon = HICON::fromParam(SendMessage(control, STM_GETICON, 0, 0));
        EXPECT_EQ(icon, LoadIcon(GetAppInstance(), iconId));
        const RECT area = screenClientRect(control);
        const Pixmap screen = s.shot();
        EXPECT_EQ(screen.colourAt(area.left, area.top), RGB(255, 0, 0));
        EXPECT_EQ(screen.colourAt(area.left + 3, area.top + 3), RGB(255, 0, 0));
        EXPECT_NE(screen.colourAt(area.left + 4, area.top + 4), RGB(255, 0, 0));

        const HICON other = LoadIcon(HINSTANCE{}, IDI_HAND);
        EXPECT_EQ(HICON::fromParam(SendMessage(control, STM_SETICON, other.toParam(), 0)), icon);
        EXPECT_EQ(HICON::fromParam(SendMessage(control, STM_GETICON, 0, 0)), other);
    });
    script.run();
}

// The template gives the icon control 20 x 20 units; it takes the size of its icon, at
// the place the template gives, and of the next icon it is given.
TEST_F(StaticControlTest, IconControlIsAsLargeAsItsIcon) {
    script.then([&](DialogRun& s) {
        const HWND control = s.item(iconStatic);
        RECT r;
        GetWindowRect(control, &r);
        EXPECT_EQ(r.width(), 4);
        EXPECT_EQ(r.height(), 4);
        RECT units{150, 10, 0, 0};
        MapDialogRect(s.dialog(), &units);
        POINT origin{0, 0};
        ClientToScreen(s.dialog(), &origin);
        EXPECT_EQ(r.left - origin.x, units.left);
        EXPECT_EQ(r.top - origin.y, units.top);

        SendMessage(control, STM_SETICON, LoadIcon(HINSTANCE{}, IDI_HAND).toParam(), 0);
        GetWindowRect(control, &r);
        EXPECT_EQ(r.width(), 32);
        EXPECT_EQ(r.height(), 32);
    });
    script.run();
}

// A word-wrapped text that needs more lines than its control holds makes the control
// as tall as the text: a label of one line grows about its middle, a taller text
// block downward; a text that fits again gives the control back its own place.
TEST_F(StaticControlTest, ATextNeedingMoreLinesMakesItsControlTaller) {
    script.then([&](DialogRun& s) {
        const HFONT font = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        const int line = 16;  // the font's cell
        const auto place = [&](HWND control) {
            RECT r;
            GetWindowRect(control, &r);
            POINT topLeft{r.left, r.top};
            ScreenToClient(s.dialog(), &topLeft);
            return RECT{topLeft.x, topLeft.y, topLeft.x + r.width(), topLeft.y + r.height()};
        };
        struct Case {
            int height;  // of the control as made
            RECT grown;  // with three lines of text
        };
        // Three lines are 31 pixels more than 17: 15 of them above, 16 below.
        const Case cases[] = {{17, RECT{20, 100 - 15, 80, 100 - 15 + 3 * line}},
                              {40, RECT{20, 100, 80, 100 + 3 * line}}};
        for (const Case& c : cases) {
            const HWND label = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 20, 100, 60,
                                            c.height, s.dialog(), HMENU{}, GetAppInstance(), nullptr);
            SendMessage(label, WM_SETFONT, font.toParam(), FALSE);
            SetWindowText(label, "Three short lines");
            EXPECT_EQ(place(label), c.grown) << c.height;
            SetWindowText(label, "One");
            EXPECT_EQ(place(label), (RECT{20, 100, 80, 100 + c.height})) << c.height;
            // A move gives it a new place to grow from.
            MoveWindow(label, 20, 200, 60, c.height, FALSE);
            SetWindowText(label, "Three short lines");
            RECT moved = c.grown;
            OffsetRect(moved, 0, 100);
            EXPECT_EQ(place(label), moved) << c.height;
            DestroyWindow(label);
        }
        DeleteObject(font);
    });
    script.run();
}

// A static that overlaps an earlier one leaves the earlier one's pixels in the shared
// part as that one drew them: the descenders of a label stay over the note below it.
TEST_F(StaticControlTest, ALaterStaticLeavesTheEarlierOnesTextWhereTheyOverlap) {
    script.then([&](DialogRun& s) {
        const HWND label = CreateWindow("static", "gjpqy", WS_CHILD | WS_VISIBLE | SS_LEFT, 20, 100, 60, 16,
                                        s.dialog(), HMENU{}, GetAppInstance(), nullptr);
        const HFONT font = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        SendMessage(label, WM_SETFONT, font.toParam(), FALSE);
        const RECT band{20, 112, 80, 116};  // the descenders, in the dialog's client area
        RECT onScreen = band;
        POINT origin{0, 0};
        ClientToScreen(s.dialog(), &origin);
        OffsetRect(onScreen, origin.x, origin.y);
        const int alone = countWhere(s.shot(), onScreen, isDark);
        ASSERT_GT(alone, 0);

        const HWND note = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 20, 112, 60, 12,
                                       s.dialog(), HMENU{}, GetAppInstance(), nullptr);
        EXPECT_EQ(countWhere(s.shot(), onScreen, isDark), alone);
        // A new text of the note leaves no trace of the old one in the shared part.
        SetWindowText(note, "Wide Wide");
        SetWindowText(note, "");
        EXPECT_EQ(countWhere(s.shot(), onScreen, isDark), alone);
        DestroyWindow(note);
        DestroyWindow(label);
        DeleteObject(font);
    });
    script.run();
}

TEST_F(StaticControlTest, AlignmentAndDisabledText) {
    script.then([&](DialogRun& s) {
        const Pixmap screen = s.shot();
        const RECT right = screenClientRect(s.item(rightStatic));
        const auto rightText = columnsWhere(screen, right, isDark);
        ASSERT_TRUE(rightText);
        EXPECT_GE(rightText->last, right.right - 3);

        const RECT centre = screenClientRect(s.item(centreStatic));
        const auto centreText = columnsWhere(screen, centre, isDark);
        ASSERT_TRUE(centreText);
        EXPECT_NEAR(centreText->first - centre.left, centre.right - 1 - centreText->last, 3);

        const RECT grey = screenClientRect(s.item(greyStatic));
        EXPECT_FALSE(columnsWhere(screen, grey, isDark));
        EXPECT_GT(countWhere(screen, grey, [](COLORREF c) { return c == GetSysColor(COLOR_GRAYTEXT); }), 0);
    });
    script.run();
}

TEST_F(StaticControlTest, LabelMnemonicFocusesTheNextControl) {
    script.then([&](DialogRun& s) { s.key('M', MOD_ALT); }).then([&](DialogRun& s) {
        EXPECT_EQ(s.focusId(), emptyEdit);
    });
    script.run();
}

TEST_F(StaticControlTest, DialogCodeFontAndText) {
    script.then([&](DialogRun& s) {
        const HWND label = s.item(rightStatic);
        EXPECT_EQ(SendMessage(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
        const HFONT font = CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        SendMessage(label, WM_SETFONT, font.toParam(), TRUE);
        EXPECT_EQ(HFONT::fromParam(SendMessage(label, WM_GETFONT, 0, 0)), font);
        SetWindowText(label, "Other");
        EXPECT_EQ(GetWindowText(label), "Other");
        SendMessage(label, WM_SETFONT, 0, FALSE);
        DeleteObject(font);
    });
    script.run();
}

}  // namespace
