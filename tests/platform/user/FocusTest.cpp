// The order of focus notifications, which the worksheets' focus handling relies on.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"

namespace {

class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerRecorderClass();
        // Drops the lines and the onMessage handler of an earlier test before the new windows send
        // their first messages.
        messageLog() = MessageLog{};
        top = CreateWindow("Recorder", "top", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, HWND{}, HMENU{}, HINSTANCE{},
                           nullptr);
        for (const char* name : {"a", "b", "c"}) {
            // For a child window the menu argument is its control id. The size is read before the
            // push, so a, b and c get 1, 2 and 3.
            child.push_back(CreateWindow("Recorder", name, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top,
                                         HMENU{static_cast<WORD>(child.size() + 1)}, HINSTANCE{}, nullptr));
        }
    }
    // Destroying the parent also destroys the children that are still there.
    void TearDown() override { DestroyWindow(top); }

    kit::StepRun screen;
    HWND top;
    std::vector<HWND> child;
};

TEST_F(FocusTest, KillFocusSeesTheReceiverThenSetFocusFollows) {
    SetFocus(child[0]);
    messageLog().lines.clear();
    EXPECT_EQ(SetFocus(child[1]), child[0]);
    // The old holder is told first, and its line already carries focus=b: the focus has moved by
    // the time WM_KILLFOCUS arrives.
    EXPECT_EQ(messageLog().lines, (std::vector<std::string>{"a:kill(b) focus=b", "b:set(a)"}));
    EXPECT_EQ(GetFocus(), child[1]);
}

TEST_F(FocusTest, AFocusChangeInsideKillFocusWinsOverTheOuterOne) {
    SetFocus(child[0]);
    messageLog().lines.clear();
    bool redirected = false;
    messageLog().onMessage = [&](HWND h, UINT msg, WPARAM) {
        // The flag limits the redirect to the first loss of focus. The inner SetFocus runs to its
        // end before the outer one resumes, so b gets a kill without ever having had a set, and
        // the outer call sends b nothing more.
        if (msg == WM_KILLFOCUS && h == child[0] && !redirected) {
            redirected = true;
            SetFocus(child[2]);
        }
    };
    SetFocus(child[1]);
    EXPECT_EQ(messageLog().lines,
              (std::vector<std::string>{"a:kill(b) focus=b", "b:kill(c) focus=c", "c:set(b)"}));
    EXPECT_EQ(GetFocus(), child[2]);
}

TEST_F(FocusTest, DestroyingTheFocusedWindowLeavesNoFocus) {
    SetFocus(child[1]);
    DestroyWindow(child[1]);
    EXPECT_FALSE(GetFocus());
    EXPECT_FALSE(IsWindow(child[1]));
}

TEST_F(FocusTest, DisablingTheFocusedWindowTakesTheFocusAway) {
    SetFocus(child[0]);
    EnableWindow(child[0], FALSE);
    EXPECT_FALSE(GetFocus());
}

// Activation has one path: by SetFocus or SetActiveWindow the window gets one
// WM_ACTIVATE, and the focus is handed over once.
TEST_F(FocusTest, ActivationSendsOneActivateWhicheverWayItComes) {
    const HWND other =
        CreateWindow("Recorder", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    const HWND inner = CreateWindow("Recorder", "d", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, other, HMENU{1},
                                    HINSTANCE{}, nullptr);
    // Puts activation back on top before recording starts, so that focusing inner has to activate
    // other.
    SetFocus(child[0]);
    std::vector<std::string> activated;
    messageLog().onMessage = [&](HWND h, UINT msg, WPARAM) {
        if (msg == WM_ACTIVATE) activated.push_back(nameOf(h));
    };
    messageLog().lines.clear();

    SetFocus(inner);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(activated, (std::vector<std::string>{"other"}));
    EXPECT_EQ(messageLog().lines, (std::vector<std::string>{"a:kill(d) focus=d", "d:set(a)"}));

    SetActiveWindow(top);
    // The repeated call must add no entry, since top is already active.
    SetActiveWindow(top);
    EXPECT_EQ(activated, (std::vector<std::string>{"other", "top"}));
    // A window that is no dialog takes the focus itself.
    EXPECT_EQ(GetFocus(), top);
    // This window has no parent, so TearDown would not destroy it along with top.
    DestroyWindow(other);
}

}  // namespace
