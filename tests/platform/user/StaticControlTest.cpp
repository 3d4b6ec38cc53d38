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
