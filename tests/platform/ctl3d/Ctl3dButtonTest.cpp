/*
 * Tests the icon button class inside a scripted dialog: its registration, tab order,
 * notifications, ways of being pressed, font and drawing. The fixture registers the class before
 * each test and releases it afterwards. A test queues steps on the shared script, and run() then
 * shows the dialog and works through them. Input sent in one step is usually checked in the next,
 * once the dialog has handled it. Notifications gather in script.commands as pairs of id and code,
 * where code 0 is a press; the drawing tests read pixels from a screenshot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Ctl3dResources.h"
#include "platform/ctl3d/Ctl3d.h"
#include "platform/ctl3d/Ctl3dButton.h"
#include "tests/kit/DialogRun.h"
#include "tests/kit/PixelProbe.h"

namespace {

using namespace kit;

using namespace ctl3dtest;

constexpr WORD gained = Ctl3dButton::focusGained;
constexpr WORD lost = Ctl3dButton::focusLost;

bool isIconGreen(COLORREF c) { return c == RGB(0, 192, 0); }
// Caption text and the focus outline drawn over the grey face, not the icons.
bool isBlackish(COLORREF c) { return std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) < 100; }

class Ctl3dButtonTest : public testing::Test {
protected:
    void SetUp() override {
        resources::install(table());
        ASSERT_TRUE(Ctl3dRegister(GetAppInstance()));
    }
    // The result is not checked, because a test may already have released the class itself.
    void TearDown() override { Ctl3dUnregister(GetAppInstance()); }

    // Counts one exact pair of id and code, for tests where focus notifications in the same list
    // do not matter.
    int count(Command c) const {
        return static_cast<int>(std::count(script.commands.begin(), script.commands.end(), c));
    }
    // The face inside the outline and the bevel.
    RECT face(int id, int bevel = 2) const {
        RECT r = screenClientRect(script.item(id));
        // The inset is one pixel of outline plus the bevel on each side: 3 pixels by default and 4
        // with a bevel of 3. A client area of 40 by 20 leaves a face of 34 by 14 by default.
        // Without it, the black outline would count as caption text.
        InflateRect(r, -(1 + bevel), -(1 + bevel));
        return r;
    }

    // A member is constructed before SetUp runs, so building the script must not depend on the
    // resources or the class registered there.
    DialogRun script{dialogId};
};

TEST_F(Ctl3dButtonTest, RegistrationAndRelease) {
    // SetUp has already registered the class, so a second registration is refused. After the
    // release a second release is refused too, and no button can be created until the class is
    // registered again.
    EXPECT_FALSE(Ctl3dRegister(GetAppInstance()));
    EXPECT_TRUE(Ctl3dUnregister(GetAppInstance()));
    EXPECT_FALSE(Ctl3dUnregister(GetAppInstance()));
    EXPECT_FALSE(CreateWindow("LWCtl3dBtn", "OK;4000;2;0", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{},
                              GetAppInstance(), nullptr));
    EXPECT_TRUE(Ctl3dRegister(GetAppInstance()));
    const HWND button = CreateWindow("LWCtl3dBtn", "OK;4000;2;0", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{},
                                     GetAppInstance(), nullptr);
    EXPECT_TRUE(button);
    // Not while a button of the class exists.
    EXPECT_FALSE(Ctl3dUnregister(GetAppInstance()));
    // The class can be released again only once this button is gone, which TearDown relies on.
    DestroyWindow(button);
}

TEST_F(Ctl3dButtonTest, EveryButtonButTheHiddenOkIsATabStop) {
    std::vector<int> order;
    script
        .then([&](DialogRun& s) {
            EXPECT_FALSE(GetWindowLong(s.item(hiddenOk), GWL_STYLE) & WS_TABSTOP);
            EXPECT_TRUE(GetWindowLong(s.item(printButton), GWL_STYLE) & WS_TABSTOP);
            EXPECT_TRUE(GetWindowLong(s.item(doneButton), GWL_STYLE) & WS_TABSTOP);
            // Each step records the focus before sending its key, so the effect of a Tab shows up
            // in the next step's entry.
            order.push_back(s.focusId());
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            order.push_back(s.focusId());
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            order.push_back(s.focusId());
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            order.push_back(s.focusId());
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            order.push_back(s.focusId());
            s.key(VK_TAB, MOD_SHIFT);
        })
        .then([&](DialogRun& s) { order.push_back(s.focusId()); });
    script.run();
    // Five keys give six entries. The fourth Tab wraps from the last button to the field, and
    // Shift+Tab wraps back. The hidden OK button is never visited.
    EXPECT_EQ(order,
              (std::vector<int>{inputEdit, printButton, doneButton, aboveButton, inputEdit, aboveButton}));
}

TEST_F(Ctl3dButtonTest, FocusChangesNotifyLossThenGain) {
    script
        .then([&](DialogRun& s) {
            // Removes the field's EN_SETFOCUS from the opening of the dialog, so the lists below
            // can be compared whole.
            s.commands.clear();
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.commands, (std::vector<Command>{{inputEdit, EN_KILLFOCUS}, {printButton, gained}}));
            s.commands.clear();
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.commands, (std::vector<Command>{{printButton, lost}, {doneButton, gained}}));
            s.commands.clear();
            // The hidden OK button takes the focus when it is given.
            SendMessage(s.dialog(), WM_NEXTDLGCTL, s.item(hiddenOk).toParam(), TRUE);
            // SendMessage returns after the message has been handled, so the focus and the
            // notifications can be checked in the same step.
            EXPECT_EQ(s.focusId(), hiddenOk);
            EXPECT_EQ(s.commands, (std::vector<Command>{{doneButton, lost}, {hiddenOk, gained}}));
        });
    script.run();
}

TEST_F(Ctl3dButtonTest, SpaceOnTheFocusedButtonPressesIt) {
    script
        .then([&](DialogRun& s) {
            s.key(VK_TAB);
            s.keyDown(VK_SPACE);
        })
        .then([&](DialogRun& s) {
            // Holding the space bar down does not press yet; the press comes with the release, and
            // only once.
            EXPECT_EQ(count({printButton, 0}), 0);
            s.keyUp(VK_SPACE);
        })
        .then([&](DialogRun&) {
            EXPECT_EQ(count({printButton, 0}), 1);
        });
    script.run();
}

TEST_F(Ctl3dButtonTest, MousePressAndReleaseInsidePressesIt) {
    script.then([&](DialogRun& s) { s.click(s.centreOf(doneButton)); })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), doneButton);
            // The whole list is compared to fix the order: the button has gained the focus before
            // its press is reported, so the parent can deal with the field it left first.
            EXPECT_EQ(s.commands, (std::vector<Command>{{inputEdit, EN_SETFOCUS},
                                                        {inputEdit, EN_KILLFOCUS},
                                                        {doneButton, gained},
                                                        {doneButton, 0}}));
            s.mouseDown(s.centreOf(printButton));
            // The button is let go outside its area, which cancels the press.
            s.mouseMove(s.at(printButton, -10, -10));
            s.mouseUp(s.at(printButton, -10, -10));
        })
        .then([&](DialogRun&) {
            EXPECT_EQ(count({printButton, 0}), 0);
        });
    script.run();
}

// A mnemonic presses its button as a click does: the button takes the focus first,
// and a control that keeps the focus (a field refusing its text) keeps the button
// from acting.
TEST_F(Ctl3dButtonTest, MnemonicTakesTheFocusFirstAndPressesOnlyWhenItArrived) {
    bool keepFocus = false;
    script.onCommand = [&](DialogRun& s, int id, WORD code) {
        // Stands in for a field that refuses its text: it takes the focus back from inside its own
        // loss notification, while the button is still in the middle of its mnemonic.
        if (keepFocus && id == inputEdit && code == EN_KILLFOCUS) SetFocus(s.item(inputEdit));
    };
    script.then([&](DialogRun& s) { s.key('P', MOD_ALT); })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), printButton);
            EXPECT_EQ(s.commands, (std::vector<Command>{{inputEdit, EN_SETFOCUS},
                                                        {inputEdit, EN_KILLFOCUS},
                                                        {printButton, gained},
                                                        {printButton, 0}}));
            // The focus returns to the field before keepFocus is set, so the next mnemonic has to
            // take it from a field that refuses to give it up.
            SetFocus(s.item(inputEdit));
            keepFocus = true;
            s.key('D', MOD_ALT);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), inputEdit);
            EXPECT_EQ(count({doneButton, 0}), 0);
            keepFocus = false;
            s.key('D', MOD_ALT);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), doneButton);
            // The count covers the whole run, so 1 also shows that the refused attempt was not
            // carried out later.
            EXPECT_EQ(count({doneButton, 0}), 1);
        });
    script.run();
}

TEST_F(Ctl3dButtonTest, KeepsTheFontItIsGiven) {
    script.then([&](DialogRun& s) {
        const HWND button = s.item(printButton);
        const HFONT font = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        SendMessage(button, WM_SETFONT, font.toParam(), FALSE);
        EXPECT_EQ(HFONT::fromParam(SendMessage(button, WM_GETFONT, 0, 0)), font);
        EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
        // The button is taken off the font before the font is deleted, so that it does not go on
        // using a dead handle.
        SendMessage(button, WM_SETFONT, 0, FALSE);
        DeleteObject(font);
    });
    script.run();
}

TEST_F(Ctl3dButtonTest, ParentMayDestroyOrEndInsideNotifications) {
    // The print button is destroyed inside its own notification of losing the focus, and the
    // dialog is ended inside the press of Done. The button code must therefore cope with its
    // window being gone when the parent's handler returns.
    script.onCommand = [](DialogRun& s, int id, WORD code) {
        if (id == printButton && code == lost) {
            DestroyWindow(s.item(printButton));
        }
        if (id == doneButton && code == 0) {
            EndDialog(s.dialog(), 5);
        }
    };
    script
        .then([&](DialogRun& s) {
            // Two Tabs go from the field to Print and on to Done. Leaving Print destroys it, and
            // the focus must still arrive at Done.
            s.key(VK_TAB);
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            EXPECT_FALSE(IsWindow(s.item(printButton)));
            EXPECT_EQ(s.focusId(), doneButton);
            s.key(VK_SPACE);
        });
    // Ended by Done: a dialog still waiting would be closed with 0 instead.
    EXPECT_EQ(script.run(), 5);
}

TEST_F(Ctl3dButtonTest, DrawsTheIconBesideOrAboveTheCaption) {
    script.then([&](DialogRun& s) {
        const Pixmap screen = s.shot();
        const RECT print = face(printButton);
        // Icon and caption are told apart by colour: the green has a channel of 192, well above
        // the limit of 100 for blackish, so no pixel counts as both. The icon's last column must
        // lie left of the first column of the text.
        const auto icon = columnsWhere(screen, print, isIconGreen);
        const auto text = columnsWhere(screen, print, isBlackish);
        ASSERT_TRUE(icon);
        ASSERT_TRUE(text);
        EXPECT_LT(icon->last, text->first);

        // This button has a wider bevel, so its face starts one pixel further in. Rows are
        // compared here instead of columns, as the icon stands above the caption.
        const RECT above = face(aboveButton, 3);
        const auto iconRows = rowsWhere(screen, above, isIconGreen);
        const auto textRows = rowsWhere(screen, above, isBlackish);
        ASSERT_TRUE(iconRows);
        ASSERT_TRUE(textRows);
        EXPECT_LT(iconRows->last, textRows->first);
        // A bevel of three pixels.
        const RECT client = screenClientRect(s.item(aboveButton));
        // Column 0 is the outline, columns 1 to 3 are the highlighted bevel, and column 4 checked
        // below is already the face, so the bevel is exactly three wide.
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(screen.colourAt(client.left + i, client.top + 8), GetSysColor(COLOR_BTNHIGHLIGHT)) << i;
        }
        EXPECT_EQ(screen.colourAt(client.left + 4, client.top + 8), GetSysColor(COLOR_BTNFACE));
    });
    script.run();
}

TEST_F(Ctl3dButtonTest, PressedLookMovesTheContent) {
    // Kept outside the steps, because the position measured before the press is compared with the
    // one in the next step.
    std::optional<ColumnSpan> upIcon;
    script
        .then([&](DialogRun& s) {
            const Pixmap screen = s.shot();
            upIcon = rowsWhere(screen, face(doneButton), [](COLORREF c) { return c == RGB(0, 0, 255); });
            const RECT client = screenClientRect(s.item(doneButton));
            EXPECT_EQ(screen.colourAt(client.left + 1, client.top + 5), GetSysColor(COLOR_BTNHIGHLIGHT));
            // The mouse button stays down until the end of the next step, so the screenshot there
            // shows the pressed look.
            s.mouseDown(s.centreOf(doneButton));
        })
        .then([&](DialogRun& s) {
            const Pixmap screen = s.shot();
            const RECT client = screenClientRect(s.item(doneButton));
            EXPECT_EQ(screen.colourAt(client.left + 1, client.top + 5), GetSysColor(COLOR_BTNSHADOW));
            const auto downIcon =
                rowsWhere(screen, face(doneButton), [](COLORREF c) { return c == RGB(0, 0, 255); });
            ASSERT_TRUE(upIcon);
            ASSERT_TRUE(downIcon);
            // The content moves down by one pixel: an icon starting at row 10 must start at row 11
            // while pressed.
            EXPECT_EQ(downIcon->first, upIcon->first + 1);
            s.mouseUp(s.centreOf(doneButton));
        });
    script.run();
}

TEST_F(Ctl3dButtonTest, FocusOutlineOnlyWhileFocused) {
    int unfocused = 0;
    script
        .then([&](DialogRun& s) {
            // The caption is blackish as well, so its pixels are counted first as a baseline; only
            // an increase shows the focus outline.
            unfocused = countWhere(s.shot(), face(printButton), isBlackish);
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), printButton);
            EXPECT_GT(countWhere(s.shot(), face(printButton), isBlackish), unfocused);
        });
    script.run();
}

}  // namespace
