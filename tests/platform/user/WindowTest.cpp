// Classes, child order and geometry of the window system.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"

namespace {

LRESULT plainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

WNDCLASS plainClass(const char* name) {
    WNDCLASS wc;
    wc.lpfnWndProc = plainProc;
    wc.lpszClassName = name;
    return wc;
}

TEST(WindowClassTest, RegisteringTwiceFailsAndReleasingUnknownFails) {
    kit::StepRun screen;
    WNDCLASS wc = plainClass("Twice");
    EXPECT_NE(RegisterClass(&wc), 0);
    WNDCLASS other = plainClass("TWICE");  // names compare without regard to case
    EXPECT_EQ(RegisterClass(&other), 0);
    EXPECT_TRUE(UnregisterClass("twice", HINSTANCE{}));
    EXPECT_FALSE(UnregisterClass("twice", HINSTANCE{}));
    EXPECT_FALSE(UnregisterClass("NeverRegistered", HINSTANCE{}));
}

TEST(WindowClassTest, AClassWithLiveWindowsCannotBeReleased) {
    kit::StepRun screen;
    WNDCLASS wc = plainClass("Busy");
    RegisterClass(&wc);
    HWND w = CreateWindow("Busy", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    EXPECT_FALSE(UnregisterClass("Busy", HINSTANCE{}));
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClass("Busy", HINSTANCE{}));
}

// Six extra bytes: a long at 0 to 2 and a word at 0 to 4 fit; anything that reaches
// past the end, and a negative index other than the style and id, reads 0 and writes
// nothing, so the bytes that are there stay as they were.
TEST(WindowClassTest, ExtraBytesOutsideTheirRangeReadZeroAndWriteNothing) {
    kit::StepRun screen;
    WNDCLASS wc = plainClass("Extra");
    wc.cbWndExtra = 6;
    RegisterClass(&wc);
    HWND w = CreateWindow("Extra", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    EXPECT_EQ(SetWindowLong(w, 0, 0x11223344), 0);
    EXPECT_EQ(SetWindowWord(w, 4, 0x5566), 0);
    EXPECT_EQ(GetWindowLong(w, 2), 0x55661122);  // bytes 2 to 5, little-endian
    EXPECT_EQ(GetWindowWord(w, 3), 0x6611);

    for (int index : {3, 4, 5, 6, 100, -1, -2, -3, -4, -8, -100}) {
        EXPECT_EQ(GetWindowLong(w, index), 0) << index;
        EXPECT_EQ(SetWindowLong(w, index, -1), 0) << index;
    }
    for (int index : {5, 6, 100, -1, -2, -100}) {
        EXPECT_EQ(GetWindowWord(w, index), 0) << index;
        EXPECT_EQ(SetWindowWord(w, index, 0xFFFF), 0) << index;
    }
    EXPECT_EQ(GetWindowLong(w, 0), 0x11223344);
    EXPECT_EQ(GetWindowWord(w, 4), 0x5566);
    // The style and the id are not extra bytes, and stay apart from them.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)) & WS_POPUP, WS_POPUP);
    SetWindowLong(w, GWL_ID, 77);
    EXPECT_EQ(GetWindowWord(w, GWL_ID), 77);
    EXPECT_EQ(GetWindowLong(w, 0), 0x11223344);
    DestroyWindow(w);
    UnregisterClass("Extra", HINSTANCE{});
}

TEST(ChildWindowTest, ChildOrderAndPointLookupIncludeHiddenAndDisabled) {
    kit::StepRun screen;
    WNDCLASS wc = plainClass("Plain");
    RegisterClass(&wc);
    HWND top = CreateWindow("Plain", "top", WS_POPUP | WS_VISIBLE, 100, 50, 200, 100, HWND{}, HMENU{},
                            HINSTANCE{}, nullptr);
    HWND hidden =
        CreateWindow("Plain", "hidden", WS_CHILD, 10, 10, 50, 20, top, HMENU{1}, HINSTANCE{}, nullptr);
    HWND disabled = CreateWindow("Plain", "disabled", WS_CHILD | WS_VISIBLE | WS_DISABLED, 10, 10, 80, 40,
                                 top, HMENU{2}, HINSTANCE{}, nullptr);
    HWND outside = CreateWindow("Plain", "outside", WS_CHILD | WS_VISIBLE, 10, 500, 50, 20, top, HMENU{3},
                                HINSTANCE{}, nullptr);
    std::vector<HWND> order;
    EnumChildWindows(top, [&](HWND c) {
        order.push_back(c);
        return TRUE;
    });
    EXPECT_EQ(order, (std::vector<HWND>{hidden, disabled, outside}));
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{20, 15}), hidden);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{70, 40}), disabled);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{150, 80}), top);
    EXPECT_FALSE(ChildWindowFromPoint(top, POINT{20, 505}));  // outside the client area
    EXPECT_TRUE(IsWindow(outside));
    RECT r;
    GetWindowRect(outside, &r);
    EXPECT_EQ(r, (RECT{110, 550, 160, 570}));  // a popup without border: client = window
    POINT p{110, 550};
    ScreenToClient(top, &p);
    EXPECT_EQ(p, (POINT{10, 500}));
    DestroyWindow(top);
    EXPECT_FALSE(IsWindow(hidden));
}

}  // namespace
