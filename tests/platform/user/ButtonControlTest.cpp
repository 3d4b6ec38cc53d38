/*
 * Plays mouse and keyboard input against the push buttons of a test dialog and checks the pressed
 * state, the capture, the focus, the default look and the commands sent to the parent. A test
 * first collects steps on the fixture's script; nothing happens until run() opens the dialog and
 * plays them. Input sent in one step takes effect before the next, so a step checks what the
 * previous one caused and then sends its own. Moving an expectation up into the step that sends
 * the input would test the old state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StdControlsResources.h"
#include "tests/kit/DialogRun.h"
#include "tests/kit/PixelProbe.h"

namespace {

using namespace kit;

using namespace stdtest;

constexpr Command goClicked{goButton, BN_CLICKED};

// The script is a member, so a test starts with its own dialog and an empty command list. The
// helpers look a control up by its id when called, so they belong inside steps, where the dialog
// exists.
class ButtonControlTest : public testing::Test {
protected:
    void SetUp() override { resources::install(table()); }

    HWND button(int id) const { return script.item(id); }
    // BM_GETSTATE also reports the check state and the focus in other bits, hence the mask.
    bool highlighted(int id) const { return (SendMessage(button(id), BM_GETSTATE, 0, 0) & 0x0004) != 0; }
    // Compares id and code together, so other notifications are not counted as clicks.
    int clicks(int id) const {
        return static_cast<int>(
            std::count(script.commands.begin(), script.commands.end(), Command{id, BN_CLICKED}));
    }
    // Five pixels past the right edge at half height: for a button of 60 by 20, client point (65,
    // 10), turned into screen coordinates.
    POINT outside(int id) const {
        RECT r;
        GetClientRect(button(id), &r);
        return script.at(id, r.right + 5, r.bottom / 2);
    }

    DialogRun script{dialogId};
};

TEST_F(ButtonControlTest, ClickTakesTheFocusAndSendsClicked) {
    script.then([&](DialogRun& s) { s.mouseDown(s.centreOf(goButton)); })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), goButton);
            EXPECT_TRUE(highlighted(goButton));
            EXPECT_EQ(GetCapture(), button(goButton));
            // The press alone sends no command; BN_CLICKED comes with the release.
            EXPECT_EQ(clicks(goButton), 0);
            s.mouseUp(s.centreOf(goButton));
        })
        .then([&](DialogRun& s) {
            EXPECT_FALSE(highlighted(goButton));
            EXPECT_EQ(GetCapture(), HWND{});
            EXPECT_EQ(s.commands.back(), goClicked);
            EXPECT_EQ(clicks(goButton), 1);
        });
    script.run();
}

// While held, the button keeps the capture and its highlight follows the pointer in and out. The
// place of the release decides whether it is a click.
TEST_F(ButtonControlTest, LettingGoOutsideSendsNothing) {
    script
        .then([&](DialogRun& s) {
            s.mouseDown(s.centreOf(goButton));
            s.mouseMove(outside(goButton));
        })
        .then([&](DialogRun& s) {
            EXPECT_FALSE(highlighted(goButton));
            s.mouseMove(s.centreOf(goButton));
        })
        .then([&](DialogRun& s) {
            EXPECT_TRUE(highlighted(goButton));
            s.mouseMove(outside(goButton));
            s.mouseUp(outside(goButton));
        })
        .then([&](DialogRun&) {
            EXPECT_EQ(clicks(goButton), 0);
            EXPECT_EQ(GetCapture(), HWND{});
        });
    script.run();
}

TEST_F(ButtonControlTest, SpacePressesUntilReleased) {
    script
        .then([&](DialogRun& s) {
            // With TRUE as the last argument, WM_NEXTDLGCTL takes the window to focus and not a
            // direction.
            SendMessage(s.dialog(), WM_NEXTDLGCTL, button(goButton).toParam(), TRUE);
            s.keyDown(VK_SPACE);
        })
        .then([&](DialogRun& s) {
            EXPECT_TRUE(highlighted(goButton));
            EXPECT_EQ(clicks(goButton), 0);
            s.keyUp(VK_SPACE);
        })
        .then([&](DialogRun&) {
            EXPECT_FALSE(highlighted(goButton));
            EXPECT_EQ(clicks(goButton), 1);
        });
    script.run();
}

TEST_F(ButtonControlTest, FocusLostWhileHeldCancelsThePress) {
    script
        .then([&](DialogRun& s) {
            SendMessage(s.dialog(), WM_NEXTDLGCTL, button(goButton).toParam(), TRUE);
            s.keyDown(VK_SPACE);
        })
        .then([&](DialogRun& s) {
            // SetFocus acts at once while the key-up is still to come, so the release reaches the
            // edit and not the button.
            SetFocus(s.item(nameEdit));
            s.keyUp(VK_SPACE);
        })
        .then([&](DialogRun&) {
            EXPECT_FALSE(highlighted(goButton));
            EXPECT_EQ(clicks(goButton), 0);
        });
    script.run();
}

TEST_F(ButtonControlTest, DefaultLookFollowsTheFocusThroughSetStyle) {
    // Asks the button itself, which reports in its dialog code whether it is the default.
    const auto isDefault = [&](int id) {
        return (SendMessage(button(id), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
    };
    script
        .then([&](DialogRun& s) {
            EXPECT_TRUE(isDefault(okButton));
            EXPECT_FALSE(isDefault(goButton));
            EXPECT_EQ(SendMessage(button(goButton), WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
            const Pixmap screen = s.shot();
            // The default button has a second black line inside its outline.
            const RECT ok = screenClientRect(button(okButton));
            const RECT go = screenClientRect(button(goButton));
            EXPECT_EQ(screen.colourAt(ok.left + 1, ok.top + 4), GetSysColor(COLOR_WINDOWFRAME));
            EXPECT_EQ(screen.colourAt(go.left + 1, go.top + 4), GetSysColor(COLOR_BTNHIGHLIGHT));
            SendMessage(s.dialog(), WM_NEXTDLGCTL, button(goButton).toParam(), TRUE);
        })
        .then([&](DialogRun&) {
            EXPECT_TRUE(isDefault(goButton));
            EXPECT_FALSE(isDefault(okButton));
        });
    script.run();
}

TEST_F(ButtonControlTest, PressedFaceLosesItsHighlight) {
    script
        .then([&](DialogRun& s) {
            const RECT go = screenClientRect(button(goButton));
            EXPECT_EQ(s.shot().colourAt(go.left + 1, go.top + 4), GetSysColor(COLOR_BTNHIGHLIGHT));
            s.mouseDown(s.centreOf(goButton));
        })
        .then([&](DialogRun& s) {
            // The press gave the button the focus, so it is the default now: its
            // black border is one pixel wider and the face lies one pixel further in.
            const RECT go = screenClientRect(button(goButton));
            EXPECT_EQ(s.shot().colourAt(go.left + 1, go.top + 4), RGB(0, 0, 0));
            EXPECT_EQ(s.shot().colourAt(go.left + 2, go.top + 4), GetSysColor(COLOR_BTNSHADOW));
            s.mouseUp(s.centreOf(goButton));
        });
    script.run();
}

TEST_F(ButtonControlTest, ParentMayEndOrDestroyInsideTheClick) {
    script.onCommand = [](DialogRun& s, int id, WORD code) {
        if (id == goButton && code == BN_CLICKED) {
            // Destroyed while its click is still being handled: the button must not use its window
            // once the parent's handler returns.
            DestroyWindow(s.item(goButton));
            EndDialog(s.dialog(), 7);
        }
    };
    // Ended by the click: a dialog still waiting would be closed with 0 instead.
    script.then([&](DialogRun& s) { s.click(s.centreOf(goButton)); });
    EXPECT_EQ(script.run(), 7);
}

}  // namespace
