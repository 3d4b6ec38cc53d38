/*
 * Drives edit controls in a modal dialog and checks their text, selection, notifications, undo,
 * clipboard use and painted pixels. A test collects steps on the fixture's script and run() plays
 * them. Keys and mouse input are queued and take effect before the next step, while SendMessage
 * and SetWindowText act at once and can be checked in the same step. The expected numbers rest on
 * the template's contents, "hello world" in nameEdit and "42" in amountEdit, and on nameEdit
 * having the focus with its whole text selected when the dialog opens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "StdControlsResources.h"
#include "tests/kit/DialogRun.h"
#include "tests/kit/PixelProbe.h"

namespace {

using namespace kit;

using namespace stdtest;

// The helpers resolve a control by id on each call and need the dialog to be open, so tests use
// them inside steps.
class EditControlTest : public testing::Test {
protected:
    // Runs before the test body, so the template is installed by the time run() opens the dialog.
    void SetUp() override { resources::install(table()); }

    HWND edit(int id) const { return script.item(id); }
    std::string text(int id) const { return GetWindowText(edit(id)); }
    // The text that the window system keeps for the window, past the control.
    std::string storedText(int id) const {
        char buffer[256];
        // Calling DefWindowProc directly goes round the control's own answer to WM_GETTEXT.
        // Comparing the result with text() shows that both copies of the text stay in step.
        DefWindowProc(edit(id), WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    // EM_GETSEL packs the start into the low word and the end into the high word, so 0x000B0000 is
    // {0, 11}. Equal numbers mean a bare caret with nothing selected.
    std::pair<int, int> selection(int id) const {
        const LRESULT r = SendMessage(edit(id), EM_GETSEL, 0, 0);
        return {LOWORD(r), HIWORD(r)};
    }
    // Counts the border, which is drawn inside the client area: with a border of one pixel, width
    // - 2 is the last column within it.
    int width(int id) const {
        RECT r;
        GetClientRect(edit(id), &r);
        return r.width();
    }
    // Goes through the dialog and not SetFocus, so the field's whole text gets selected as it does
    // with Tab. It takes effect at once, ahead of input queued in the same step.
    void focus(int id) { SendMessage(script.dialog(), WM_NEXTDLGCTL, edit(id).toParam(), TRUE); }
    // The last argument names the button, 2 being the middle one; press and release must name the
    // same.
    static void middleClick(DialogRun& s, POINT p) {
        s.mouseDown(p, 0, 1, 2);
        s.mouseUp(p, 2);
    }

    DialogRun script{dialogId};
};

TEST_F(EditControlTest, FocusFromTheDialogSelectsAllAndTypingReplacesIt) {
    script
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), nameEdit);
            EXPECT_EQ(selection(nameEdit), std::make_pair(0, 11));
            EXPECT_EQ(s.commands, (std::vector<Command>{{nameEdit, EN_SETFOCUS}}));
            // Drops the notification from the opening, so the next step can compare the whole
            // list.
            s.commands.clear();
            s.type("ab");
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(text(nameEdit), "ab");
            EXPECT_EQ(storedText(nameEdit), "ab");
            EXPECT_EQ(selection(nameEdit), std::make_pair(2, 2));
            EXPECT_TRUE(SendMessage(edit(nameEdit), EM_GETMODIFY, 0, 0));
            // The two characters arrive one by one, and each sends its own pair. Replacing the
            // selected text with the "a" counts as a single change, so there are four commands and
            // not six.
            EXPECT_EQ(s.commands, (std::vector<Command>{{nameEdit, EN_UPDATE},
                                                        {nameEdit, EN_CHANGE},
                                                        {nameEdit, EN_UPDATE},
                                                        {nameEdit, EN_CHANGE}}));
        });
    script.run();
}

TEST_F(EditControlTest, TabSendsKillFocusThenSetFocus) {
    script
        .then([&](DialogRun& s) {
            s.commands.clear();
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), amountEdit);
            // The field that loses the focus reports before the one that gains it.
            EXPECT_EQ(s.commands,
                      (std::vector<Command>{{nameEdit, EN_KILLFOCUS}, {amountEdit, EN_SETFOCUS}}));
            EXPECT_EQ(selection(amountEdit), std::make_pair(0, 2));
        });
    script.run();
}

// A text set by the program puts the caret at the start, clears the modified flag and sends the
// parent nothing. The calls are direct, so one step is enough.
TEST_F(EditControlTest, SetTextReplacesContentWithoutNotifying) {
    script.then([&](DialogRun& s) {
        s.commands.clear();
        SetWindowText(edit(nameEdit), "new");
        EXPECT_EQ(text(nameEdit), "new");
        EXPECT_EQ(GetWindowTextLength(edit(nameEdit)), 3);
        EXPECT_EQ(selection(nameEdit), std::make_pair(0, 0));
        EXPECT_FALSE(SendMessage(edit(nameEdit), EM_GETMODIFY, 0, 0));
        EXPECT_TRUE(s.commands.empty());
    });
    script.run();
}

TEST_F(EditControlTest, MouseClickTakesFocusAndPlacesCaretWithoutSelecting) {
    // The "42" is right-aligned, so a click near the right edge puts the caret behind it, at 2.
    // Unlike a focus change by Tab, the click leaves nothing selected.
    script.then([&](DialogRun& s) { s.click(s.at(amountEdit, width(amountEdit) - 2, 3)); })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), amountEdit);
            EXPECT_EQ(selection(amountEdit), std::make_pair(2, 2));
            s.click(s.at(nameEdit, 2, 3));
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), nameEdit);
            EXPECT_EQ(selection(nameEdit), std::make_pair(0, 0));
        });
    script.run();
}

TEST_F(EditControlTest, DragSelectsAndShiftClickExtends) {
    script
        .then([&](DialogRun& s) {
            s.mouseDown(s.at(nameEdit, 2, 3));
            s.mouseMove(s.at(nameEdit, width(nameEdit) - 2, 3));
            s.mouseUp(s.at(nameEdit, width(nameEdit) - 2, 3));
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(selection(nameEdit), std::make_pair(0, 11));
            // The drag must give the capture back on release, or later mouse input would still go
            // to this field.
            EXPECT_EQ(GetCapture(), HWND{});
            // The plain click drops the selection and sets the anchor at 0; the press with Shift
            // then extends from there to the end.
            s.click(s.at(nameEdit, 2, 3));
            s.mouseDown(s.at(nameEdit, width(nameEdit) - 2, 3), MOD_SHIFT);
            s.mouseUp(s.at(nameEdit, width(nameEdit) - 2, 3));
        })
        .then([&](DialogRun&) { EXPECT_EQ(selection(nameEdit), std::make_pair(0, 11)); });
    script.run();
}

TEST_F(EditControlTest, DoubleClickSelectsTheWord) {
    script
        .then([&](DialogRun& s) {
            // Past the end of the text: the last word.
            const POINT p = s.at(nameEdit, width(nameEdit) - 2, 3);
            s.mouseDown(p);
            s.mouseUp(p);
            // The click count of 2 marks the second press of a double click.
            s.mouseDown(p, 0, 2);
            s.mouseUp(p);
        })
        .then([&](DialogRun& s) {
            // "world" covers 6 to 11; the space at 5 is not part of the word.
            EXPECT_EQ(selection(nameEdit), std::make_pair(6, 11));
            const POINT p = s.at(nameEdit, 3, 3);
            s.mouseDown(p, 0, 2);
            s.mouseUp(p);
        })
        .then([&](DialogRun&) { EXPECT_EQ(selection(nameEdit), std::make_pair(0, 5)); });
    script.run();
}

TEST_F(EditControlTest, ShiftArrowsSelectAndBackspaceRemoves) {
    script
        .then([&](DialogRun& s) {
            // End drops the opening selection and puts the caret at 11, so two steps left with
            // Shift select 9 to 11.
            s.key(VK_END);
            s.key(VK_LEFT, MOD_SHIFT);
            s.key(VK_LEFT, MOD_SHIFT);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(selection(nameEdit), std::make_pair(9, 11));
            // Backspace removes the selected "ld" as a whole, leaving "hello wor"; Home and Delete
            // then take the "h".
            s.key(VK_BACK);
            s.key(VK_HOME);
            s.key(VK_DELETE);
        })
        .then([&](DialogRun&) {
            EXPECT_EQ(text(nameEdit), "ello wor");
            EXPECT_EQ(storedText(nameEdit), "ello wor");
        });
    script.run();
}

TEST_F(EditControlTest, CtrlKeysUseTheClipboard) {
    script
        .then([&](DialogRun& s) {
            s.key(VK_HOME);
            // Selects just the "h", which the paste at the end appends: "hello worldh".
            s.key(VK_RIGHT, MOD_SHIFT);
            s.key('C', MOD_CTRL);
            s.key(VK_END);
            s.key('V', MOD_CTRL);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(GetClipboardText(), "h");
            EXPECT_EQ(text(nameEdit), "hello worldh");
            s.key('A', MOD_CTRL);
            s.key('X', MOD_CTRL);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(text(nameEdit), "");
            EXPECT_EQ(GetClipboardText(), "hello worldh");
            // A single-line field takes the first line of a paste, so "34" is dropped.
            SetClipboardText("12\r\n34");
            s.key('V', MOD_CTRL);
        })
        .then([&](DialogRun&) { EXPECT_EQ(text(nameEdit), "12"); });
    script.run();
}

// Ctrl+Z and Alt+Backspace undo the last change and then redo it, telling the parent
// as any change does; a text set by the program leaves nothing to undo.
TEST_F(EditControlTest, CtrlZAndAltBackspaceUndoAndRedo) {
    script
        .then([&](DialogRun& s) {
            // The whole text is selected: the typing replaces it.
            s.type("42");
            // Both typed characters go back in one undo, together with the replacement of the old
            // text, and the old selection returns too.
            s.key('Z', MOD_CTRL);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(text(nameEdit), "hello world");
            EXPECT_EQ(selection(nameEdit), (std::pair<int, int>{0, 11}));
            EXPECT_EQ(script.commands.back(), (Command{nameEdit, EN_CHANGE}));
            // A second undo reverses the first, so it brings the "42" back.
            s.key(VK_BACK, MOD_ALT);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(text(nameEdit), "42");
            EXPECT_EQ(SendMessage(edit(nameEdit), EM_CANUNDO, 0, 0), TRUE);
            SetWindowText(edit(nameEdit), "set");
            EXPECT_EQ(SendMessage(edit(nameEdit), EM_CANUNDO, 0, 0), FALSE);
            s.key('Z', MOD_CTRL);
        })
        .then([&](DialogRun&) {
            EXPECT_EQ(text(nameEdit), "set");
            // The caret is at 0 after SetWindowText, so this makes "!set". The insertion can be
            // undone although wParam is 0: EM_UNDO answers TRUE and the text is "set" again.
            EXPECT_EQ(SendMessage(edit(nameEdit), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("!")), 0);
            EXPECT_EQ(SendMessage(edit(nameEdit), EM_UNDO, 0, 0), TRUE);
            EXPECT_EQ(text(nameEdit), "set");
            // After the undo, the "!" could still be redone. Emptying the buffer drops that too,
            // so WM_UNDO answers FALSE and changes nothing.
            SendMessage(edit(nameEdit), EM_EMPTYUNDOBUFFER, 0, 0);
            EXPECT_EQ(SendMessage(edit(nameEdit), WM_UNDO, 0, 0), FALSE);
            EXPECT_EQ(text(nameEdit), "set");
        });
    script.run();
}

TEST_F(EditControlTest, ClipboardMessages) {
    script.then([&](DialogRun&) {
        // The range is packed into lParam, start low and end high; here it covers "hello".
        SendMessage(edit(nameEdit), EM_SETSEL, 0, MAKELPARAM(0, 5));
        SendMessage(edit(nameEdit), WM_COPY, 0, 0);
        EXPECT_EQ(GetClipboardText(), "hello");
        // WM_CLEAR deletes without touching the clipboard, so the paste below can put "hello" back
        // at the caret.
        SendMessage(edit(nameEdit), WM_CLEAR, 0, 0);
        EXPECT_EQ(text(nameEdit), " world");
        SendMessage(edit(nameEdit), WM_PASTE, 0, 0);
        EXPECT_EQ(text(nameEdit), "hello world");
        // An end past the text is cut to its length: 5 to 0xFFFF selects 5 to 11, which is "
        // world".
        SendMessage(edit(nameEdit), EM_SETSEL, 0, MAKELPARAM(5, 0xFFFF));
        SendMessage(edit(nameEdit), WM_CUT, 0, 0);
        EXPECT_EQ(text(nameEdit), "hello");
        EXPECT_EQ(GetClipboardText(), " world");
        // The cut left an empty selection at 5, so replacing it is a plain insertion there.
        SendMessage(edit(nameEdit), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("!"));
        EXPECT_EQ(text(nameEdit), "hello!");
    });
    script.run();
}

// A selection the user makes becomes the primary selection of the desktop, by the
// mouse (a drag, a double click) or the keyboard (Shift with a move, Ctrl+A); the
// whole text that the dialog selects when it gives a field the focus does not.
TEST_F(EditControlTest, SelectingTextSetsThePrimarySelection) {
    // Set before the dialog opens, so that the next check can tell whether the opening selection
    // overwrote it.
    script.screen().setPrimarySelectionText("selected elsewhere");
    script
        .then([&](DialogRun& s) {
            EXPECT_EQ(selection(nameEdit), std::make_pair(0, 11));
            EXPECT_EQ(GetPrimarySelectionText(), "selected elsewhere");
            s.key(VK_HOME);
            s.key(VK_RIGHT, MOD_SHIFT);
            s.key(VK_RIGHT, MOD_SHIFT);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(GetPrimarySelectionText(), "he");
            // Dragged from right to left: the selection is the same as for a drag to the right.
            s.mouseDown(s.at(nameEdit, width(nameEdit) - 2, 3));
            s.mouseMove(s.at(nameEdit, 2, 3));
            s.mouseUp(s.at(nameEdit, 2, 3));
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(GetPrimarySelectionText(), "hello world");
            // Tab selects "42" through the dialog, which must leave the primary selection alone;
            // Ctrl+A on the same text is the user's own act and sets it.
            s.key(VK_TAB);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(selection(amountEdit), std::make_pair(0, 2));
            EXPECT_EQ(GetPrimarySelectionText(), "hello world");
            s.key('A', MOD_CTRL);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(GetPrimarySelectionText(), "42");
            const POINT p = s.at(nameEdit, 3, 3);
            s.mouseDown(p);
            s.mouseUp(p);
            s.mouseDown(p, 0, 2);
            s.mouseUp(p);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(GetPrimarySelectionText(), "hello");
            // A click that selects nothing leaves the primary selection as it is.
            s.click(s.at(nameEdit, 3, 3));
        })
        .then([&](DialogRun&) { EXPECT_EQ(GetPrimarySelectionText(), "hello"); });
    script.run();
}

// The middle button pastes the primary selection at the point pressed, into the
// field it gives the focus to as a click does; its first line, as one step of
// undo. Without a selection, or in a read-only field, nothing changes.
TEST_F(EditControlTest, MiddleClickPastesThePrimarySelectionAtThePointPressed) {
    script
        .then([&](DialogRun& s) {
            // Two lines, of which the "XY" alone is expected in the field.
            SetPrimarySelectionText("XY\r\nZ");
            s.commands.clear();
            // Left of the right-aligned "42".
            middleClick(s, s.at(amountEdit, 2, 3));
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), amountEdit);
            EXPECT_EQ(text(amountEdit), "XY42");
            EXPECT_EQ(selection(amountEdit), std::make_pair(2, 2));
            // The focus changes hands before the text changes, and the paste sends one pair of
            // notifications for both characters, where typing them would send two.
            EXPECT_EQ(s.commands, (std::vector<Command>{{nameEdit, EN_KILLFOCUS},
                                                        {amountEdit, EN_SETFOCUS},
                                                        {amountEdit, EN_UPDATE},
                                                        {amountEdit, EN_CHANGE}}));
            // One undo must take back the whole paste, not just its last character.
            s.key('Z', MOD_CTRL);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(text(amountEdit), "42");
            // Before the first letter: the selection there goes, the text stays.
            SendMessage(edit(nameEdit), EM_SETSEL, 0, MAKELPARAM(0, 5));
            SetPrimarySelectionText("!");
            middleClick(s, s.at(nameEdit, 1, 3));
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), nameEdit);
            EXPECT_EQ(text(nameEdit), "!hello world");
            SetPrimarySelectionText("");
            s.commands.clear();
            // The field already has the focus, so no focus notification can hide a change: the
            // command list must stay empty.
            middleClick(s, s.at(nameEdit, width(nameEdit) - 2, 3));
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(text(nameEdit), "!hello world");
            EXPECT_TRUE(s.commands.empty());
            SetPrimarySelectionText("x");
            // The click on a read-only field still moves the focus; just the paste is refused.
            EXPECT_TRUE(SendMessage(edit(emptyEdit), EM_SETREADONLY, TRUE, 0));
            middleClick(s, s.at(emptyEdit, 2, 3));
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(s.focusId(), emptyEdit);
            EXPECT_EQ(text(emptyEdit), "");
        });
    script.run();
}

TEST_F(EditControlTest, LimitAndReadOnly) {
    script
        .then([&](DialogRun& s) {
            // With a limit of 3, the "d" of "abcd" is refused and the rest stays.
            SendMessage(edit(emptyEdit), EM_LIMITTEXT, 3, 0);
            focus(emptyEdit);
            s.type("abcd");
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(text(emptyEdit), "abc");
            EXPECT_TRUE(SendMessage(edit(emptyEdit), EM_SETREADONLY, TRUE, 0));
            // The state is kept in the window's style bits, so it can be read back from there.
            EXPECT_TRUE(GetWindowLong(edit(emptyEdit), GWL_STYLE) & ES_READONLY);
            s.commands.clear();
            // Tries deleting, typing and cutting; none may change the text or notify the parent.
            s.key(VK_BACK);
            s.type("x");
            s.key('X', MOD_CTRL);
        })
        .then([&](DialogRun& s) {
            EXPECT_EQ(text(emptyEdit), "abc");
            EXPECT_TRUE(s.commands.empty());
        });
    script.run();
}

TEST_F(EditControlTest, LongTextScrollsToKeepTheCaretInView) {
    // Measured from the text, so the bounds below follow a change of it. They need a text more
    // than twice as long as the part the field can show.
    const int length = static_cast<int>(std::string(longText).size());
    script
        .then([&](DialogRun& s) {
            // The dialog selects the whole text, the caret at its end.
            focus(narrowEdit);
            // A click places the caret at the character under the pointer, so its position tells
            // how far the field has scrolled.
            s.click(s.at(narrowEdit, 1, 3));
        })
        .then([&](DialogRun& s) {
            // Scrolled to the end, the left edge shows a character far into the text.
            EXPECT_GT(selection(narrowEdit).first, length / 2);
            s.key(VK_HOME);
            // Home scrolls back to the start. A click at the right edge then lands behind the last
            // character in view, past 0 but well before the middle.
            s.click(s.at(narrowEdit, width(narrowEdit) - 2, 3));
        })
        .then([&](DialogRun&) {
            const int caret = selection(narrowEdit).first;
            EXPECT_GT(caret, 0);
            EXPECT_LT(caret, length / 2);
        });
    script.run();
}

TEST_F(EditControlTest, ParentMayDestroyTheEditInsideNotifications) {
    // The handler destroys the field while its own notification is being sent, once in a focus
    // change and once in the middle of typing. The control must not touch its window after the
    // parent returns.
    script.onCommand = [](DialogRun& s, int id, WORD code) {
        if ((id == nameEdit && code == EN_KILLFOCUS) || (id == emptyEdit && code == EN_UPDATE)) {
            DestroyWindow(s.item(id));
        }
    };
    script.then([&](DialogRun& s) { s.key(VK_TAB); })
        .then([&](DialogRun& s) {
            // The lookup by id no longer finds a window, yet the focus change goes on to the next
            // field.
            EXPECT_FALSE(IsWindow(edit(nameEdit)));
            EXPECT_EQ(s.focusId(), amountEdit);
            focus(emptyEdit);
            // Cleared after focus(), whose notifications are recorded at once.
            s.commands.clear();
            s.type("z");
        })
        .then([&](DialogRun& s) {
            EXPECT_FALSE(IsWindow(edit(emptyEdit)));
            // EN_CHANGE would normally follow, but the field is gone after EN_UPDATE.
            EXPECT_EQ(s.commands, (std::vector<Command>{{emptyEdit, EN_UPDATE}}));
        });
    script.run();
}

TEST_F(EditControlTest, DrawsAlignedTextSelectionAndCaret) {
    script.then([&](DialogRun&) {
        const Pixmap screen = script.shot();
        // Left aligned: the text starts at the left edge, inside the border.
        const RECT name = screenClientRect(edit(nameEdit));
        RECT inside = name;
        // Leaves out the border of one pixel, so the search sees just the inside.
        InflateRect(inside, -1, -1);
        // The focused field shows its whole text selected.
        const auto highlighted = [](COLORREF c) { return c == GetSysColor(COLOR_HIGHLIGHT); };
        const auto selected = columnsWhere(screen, inside, highlighted);
        ASSERT_TRUE(selected);
        // Counted from the outer edge: one column of border and at most two of margin.
        EXPECT_LE(selected->first - name.left, 3);
        // The border is the window frame colour.
        EXPECT_EQ(screen.colourAt(name.left, name.top + 3), GetSysColor(COLOR_WINDOWFRAME));

        // Right aligned, not focused: the text ends at the right edge, no highlight.
        const RECT amount = screenClientRect(edit(amountEdit));
        const auto text = columnsWhere(screen, amount, isDark);
        ASSERT_TRUE(text);
        // `right` lies one past the last column. For a field ending at 100, the last ink must be
        // at 96 or later.
        EXPECT_GE(text->last, amount.right - 4);
        // Ink starting in the right half rules out left-aligned text. This needs a field without a
        // dark border, which would itself be found at the left edge.
        EXPECT_GT(text->first, amount.left + amount.width() / 2);
        EXPECT_EQ(countWhere(screen, amount, highlighted), 0);
    });
    script.run();
}

// A single-line field shows its line in the middle of its height, a multi-line one
// from its top; disabled, with the parent's default colours, its text is grey.
TEST_F(EditControlTest, ASingleLineIsCentredAndADisabledFieldGrey) {
    script
        .then([&](DialogRun&) {
            const Pixmap screen = script.shot();
            RECT name = screenClientRect(edit(nameEdit));
            InflateRect(name, -1, -1);
            // The whole text is selected: the highlight is the line's height.
            int top = -1, bottom = -1;
            // Scans one column down the inside of the field; `top` ends as the first highlighted
            // row and `bottom` as one past the last.
            for (int y = name.top; y < name.bottom; ++y) {
                if (screen.colourAt(name.left + 2, y) != GetSysColor(COLOR_HIGHLIGHT)) continue;
                if (top < 0) top = y;
                bottom = y + 1;
            }
            ASSERT_GE(top, 0);
            // An odd remainder cannot be split evenly: a line of 15 in a height of 20 leaves 2
            // above and 3 below, so a difference of 1 is allowed.
            EXPECT_LE(std::abs((top - name.top) - (name.bottom - bottom)), 1) << top << ".." << bottom;
            // Without a real gap the comparison above would hold for a line at the top that fills
            // the field.
            EXPECT_GT(top - name.top, 1);

            const RECT amount = screenClientRect(edit(amountEdit));
            int firstInk = -1;
            for (int y = amount.top; y < amount.bottom && firstInk < 0; ++y) {
                // Looks at one row at a time; the first with a dark pixel is the top of the text.
                if (countWhere(screen, RECT{amount.left, y, amount.right, y + 1}, isDark) > 0) firstInk = y;
            }
            EXPECT_LE(firstInk - amount.top, 4);
            EnableWindow(edit(nameEdit), FALSE);
        })
        .then([&](DialogRun&) {
            const Pixmap screen = script.shot();
            RECT name = screenClientRect(edit(nameEdit));
            InflateRect(name, -1, -1);
            // The dark border is left out by the shrunken rectangle, so a dark pixel here would be
            // text still drawn in its enabled colour.
            EXPECT_EQ(countWhere(screen, name, isDark), 0);
            EXPECT_GT(countWhere(screen, name, [](COLORREF c) { return c == GetSysColor(COLOR_GRAYTEXT); }),
                      0);
        });
    script.run();
}

TEST_F(EditControlTest, EmptyFocusedFieldShowsOnlyTheCaret) {
    script.then([&](DialogRun&) { focus(emptyEdit); })
        .then([&](DialogRun&) {
            const Pixmap screen = script.shot();
            const RECT area = screenClientRect(edit(emptyEdit));
            const auto dark = columnsWhere(screen, area, isDark);
            ASSERT_TRUE(dark);
            // With no text to draw, the caret is the one dark thing in the field, and it is a
            // single column wide.
            EXPECT_EQ(dark->first, dark->last);  // one column
            EXPECT_LE(dark->first - area.left, 2);
            focus(nameEdit);
        })
        .then([&](DialogRun&) {
            const Pixmap screen = script.shot();
            // Once the focus has left, the caret must be gone and the search finds no column.
            EXPECT_FALSE(columnsWhere(screen, screenClientRect(edit(emptyEdit)), isDark));
        });
    script.run();
}

TEST_F(EditControlTest, DialogCodeAndFont) {
    script.then([&](DialogRun&) {
        // The field asks the dialog for characters and arrow keys but not for Tab, which therefore
        // still moves the focus.
        EXPECT_EQ(SendMessage(edit(nameEdit), WM_GETDLGCODE, 0, 0),
                  DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
        const HFONT font = CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        SendMessage(edit(nameEdit), WM_SETFONT, font.toParam(), TRUE);
        EXPECT_EQ(HFONT::fromParam(SendMessage(edit(nameEdit), WM_GETFONT, 0, 0)), font);
        // Takes the font out of the control before it is deleted, so the control does not keep a
        // handle to a deleted font.
        SendMessage(edit(nameEdit), WM_SETFONT, 0, FALSE);
        DeleteObject(font);
    });
    script.run();
}

}  // namespace
