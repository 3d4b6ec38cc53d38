// The application's controls in a dialog from a template, driven by keyboard and
// mouse through the window system.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestParent.h"
#include "controls/CheckBox.h"
#include "controls/ControlDrawing.h"
#include "controls/MarkupText.h"
#include "tests/kit/DialogRun.h"

namespace {

using kit::Command;
using kit::DialogRun;

// Drives the controls through a real dialog: the fixture registers the classes and installs a
// resource table, and each test queues steps with then and starts them with run. Input sent in one
// step is checked in the next one. The lambdas read the box through the fixture's helpers, which
// ask the running dialog for the control by its id.
constexpr int dialogId = 800;
constexpr int inputEdit = 1000;
constexpr int checkBox = 101;
constexpr int label = 102;

// The order of the items is the tab order. The edit comes first and so starts with the focus; the
// label has no WS_TABSTOP, so Tab on the check box wraps round to the edit.
constexpr resources::DialogItem items[] = {
    {"edit", inputEdit, "12", 10, 10, 50, 10, WS_VISIBLE | WS_TABSTOP | WS_BORDER},
    {"LWwsCheck", checkBox, "Deduct", 10, 30, 80, 10, WS_VISIBLE | WS_TABSTOP},
    {"LWwsText", label, "Net <@income@>", 10, 50, 100, 10, WS_VISIBLE},
};
constexpr resources::DialogTemplate dialogs[] = {
    {dialogId, "Controls", WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, 10, 10, 150, 70,
     8, "Arial", items},
};
constexpr resources::ResourceTable table{{}, dialogs, {}};

class ControlsInDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dialog creates its controls by class name, so the classes must exist before a test
        // runs it.
        registerControlClassesOnce();
        resources::install(table);
    }
    // Installs an empty table, so later tests do not find this dialog.
    void TearDown() override { resources::install({}); }

    LRESULT check() const { return SendMessage(script.item(checkBox), BM_GETCHECK, 0, 0); }
    LRESULT state() const { return SendMessage(script.item(checkBox), BM_GETSTATE, 0, 0); }
    // Counts only the box's own clicks; other commands in the list, such as those of the edit, do
    // not matter.
    int clicks() const {
        return static_cast<int>(
            std::count(script.commands.begin(), script.commands.end(), Command{checkBox, BN_CLICKED}));
    }
    // The top-left pixel of the check box: the focus outline or the background.
    COLORREF boxCorner() const {
        return script.shot().colourAt(script.at(checkBox, 0, 0).x, script.at(checkBox, 0, 0).y);
    }

    // Constructed before SetUp runs, when the resource table is not installed yet; the tests call
    // run only after that.
    DialogRun script{dialogId};
};

TEST_F(ControlsInDialogTest, SpaceTogglesTheFocusedCheckBoxWhichShowsItsOutline) {
    script.then([](DialogRun& s) { s.key(VK_TAB); })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), checkBox);
            EXPECT_EQ(state(), CheckBox::focusedBit);
            EXPECT_EQ(colourName(boxCorner()), colourName(RGB(0, 0, 0)));
            s.key(VK_SPACE);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(check(), 1);
            EXPECT_EQ(clicks(), 1);
            // Held down, the key repeats and toggles each time.
            s.keyDown(VK_SPACE);
            s.keyDown(VK_SPACE);
            s.keyUp(VK_SPACE);
        })
        .then([&](DialogRun& s) {
            // Two key-downs take the value from 1 to 0 and back to 1, so only the count, 1 + 2 =
            // 3, shows that both toggled.
            EXPECT_EQ(check(), 1);
            EXPECT_EQ(clicks(), 3);
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), inputEdit);
            EXPECT_EQ(state(), 0);
            EXPECT_NE(colourName(boxCorner()), colourName(RGB(0, 0, 0)));
        });
    script.run();
}

TEST_F(ControlsInDialogTest, AClickTogglesTheCheckBoxWithoutTakingTheFocus) {
    script.then([](DialogRun& s) { s.click(s.centreOf(checkBox)); })
        .then([&](DialogRun& s) {
            EXPECT_EQ(check(), 1);
            EXPECT_EQ(clicks(), 1);
            EXPECT_EQ(s.focusId(), inputEdit);
            // Pressed, moved away and let go outside: nothing changes.
            s.mouseDown(s.centreOf(checkBox));
            // This point is 20 pixels left of the box. The capture taken by the press still brings
            // the move and the release to it, which is how its pressed bit gets cleared.
            s.mouseMove(s.at(checkBox, -20, 5));
            s.mouseUp(s.at(checkBox, -20, 5));
        })
        .then([&](DialogRun&) {
            EXPECT_EQ(check(), 1);
            EXPECT_EQ(clicks(), 1);
            EXPECT_EQ(state(), 0);
        });
    script.run();
}

TEST_F(ControlsInDialogTest, TheControlsKeepTheDialogsFont) {
    script.then([](DialogRun& s) {
        // The cast zero-extends the handle to match the stored form; a handle of 0x8000 or more
        // could otherwise compare unequal.
        const LONG dialogFont = static_cast<WORD>(SendMessage(s.dialog(), WM_GETFONT, 0, 0));
        // Without this check, a dialog with no font and controls that stored nothing would agree
        // at 0.
        ASSERT_NE(dialogFont, 0);
        EXPECT_EQ(GetWindowLong(s.item(checkBox), CheckBox::fontOffset), dialogFont);
        EXPECT_EQ(GetWindowLong(s.item(label), controlFontOffset), dialogFont);
    });
    script.run();
}

}  // namespace
