/*
 * Replays scripted editing sessions on EditState and checks the text, both ends of the selection
 * and whether the last step changed anything. Small factory functions wrap one editing call each
 * in a Step closure, and a table lists sequences of them with the expected outcome. One
 * parameterised test gives each row a fresh EditState, sets it up and runs the steps in order, so
 * rows share no state. Four separate tests cover what the table does not look at: the modified
 * flag, the ordered selection and the bounds of the limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/user/EditState.h"

namespace {

using Move = EditState::Move;
using Step = std::function<bool(EditState&)>;

// Steps of a session; each returns whether the text changed.
Step typed(std::string text) {
    // The text is captured by copy because the Step is kept in the table and runs long after this
    // function has returned.
    return [text](EditState& s) {
        bool changed = false;
        for (char c : text) {
            // type(c) must stay on the left of ||, or the first accepted character would
            // short-circuit the rest and they would never be typed. With "abcd" and a limit of 3
            // the calls give true, true, true, false, and the step still reports true.
            changed = s.type(c) || changed;
        }
        return changed;
    };
}
// Moving the caret reports false even when it moves, since a Step reports text changes only. With
// shift the anchor stays put: from 4 in "abcd", two shifted Lefts give anchor 4 and caret 2.
Step moved(Move m, bool shift = false) {
    return [=](EditState& s) {
        s.move(m, shift);
        return false;
    };
}
Step backspace() {
    return [](EditState& s) { return s.backspace(); };
}
Step deleted() {
    return [](EditState& s) { return s.deleteForward(); };
}
Step cleared() {
    return [](EditState& s) { return s.clear(); };
}
Step pasted(std::string text) {
    return [text](EditState& s) { return s.paste(text); };
}
// Goes through replaceSelection, the program's way in, which works on read-only text where paste
// is refused. It still obeys the limit: "XYZ" put into "ab" with a limit of 4 is cut to "XY".
Step replaced(std::string text) {
    return [text](EditState& s) { return s.replaceSelection(text); };
}
// For start below end, start becomes the anchor and end the caret. Positions past the text are
// clamped, so (7, 9) on "abc" gives 3 and 3.
Step selected(int start, int end) {
    return [=](EditState& s) {
        s.setSelection(start, end);
        return false;
    };
}
// Without shift both ends go to the position, and a following drag moves only the caret. With
// shift the anchor of the earlier press is kept: 1, then 5 with shift, selects 1 to 5.
Step pressed(int position, bool shift = false) {
    return [=](EditState& s) {
        s.press(position, shift);
        return false;
    };
}
Step dragged(int position) {
    return [=](EditState& s) {
        s.drag(position);
        return false;
    };
}
// Undo swaps with the state it replaces, so a second undone() acts as redo and also reports a
// change.
Step undone() {
    return [](EditState& s) { return s.undo(); };
}
// Reports false although the text is replaced, so a row should not end with this step to check for
// a change.
Step setTo(std::string text) {
    return [text](EditState& s) {
        s.setText(text);
        return false;
    };
}
Step doubleClicked(int index) {
    return [=](EditState& s) {
        s.selectWordAt(index);
        return false;
    };
}

// Rows fill this by position, so a reordered or inserted field shifts the values of every row in
// the table.
struct Session {
    const char* name;
    std::string initial;
    int limit;
    bool readOnly;
    std::vector<Step> steps;
    std::string text;
    // The anchor is the end of the selection that stays and the caret the end that moves. They are
    // equal when nothing is selected, and the anchor is the larger one after selecting backwards.
    int anchor;
    int caret;
    bool lastChanged;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Session. Without it a failure would show the raw bytes of the row instead of its name.
void PrintTo(const Session& session, std::ostream* os) { *os << session.name; }

class EditStateSessions : public testing::TestWithParam<Session> {};

TEST_P(EditStateSessions, EndsWithTextAndSelection) {
    const Session& session = GetParam();
    EditState state;
    // The text goes in before the limit so that a row can start with more than its limit allows,
    // such as six characters under a limit of 3. It also leaves the caret at 0, which is why rows
    // that edit at the end begin with a move to End.
    state.setText(session.initial);
    state.setLimit(session.limit);
    state.setReadOnly(session.readOnly);
    bool changed = false;
    for (const Step& step : session.steps) {
        // Overwritten, not accumulated: only the last step counts. In ReadOnlyRefusesUndo the
        // replacement reports true, then the refused undo reports false, and false is what the row
        // expects.
        changed = step(state);
    }
    EXPECT_EQ(state.text(), session.text);
    EXPECT_EQ(state.anchor(), session.anchor);
    EXPECT_EQ(state.caret(), session.caret);
    EXPECT_EQ(changed, session.lastChanged);
}

// The runner sets a limit for every row, so rows that are not about limits pass this one. It has
// to exceed the longest text they build.
constexpr int noLimit = EditState::defaultLimit;

// Positions lie between characters, counted from 0. In "one two  three" the words start at 0, 4
// and 9, so two WordLefts from the end at 14 stop at 9 and then 4. For the limit, what counts is
// the length after the selection is removed: "abcdef" under a limit of 3 lets X replace the
// selected "a", as the length stays 6, but refuses the Y that would make it 7.
const Session sessions[] = {
    // Typing and deleting.
    {"TypeIntoEmpty", "", noLimit, false, {typed("abc")}, "abc", 3, 3, true},
    {"TypeReplacesSelection", "hello", noLimit, false, {selected(1, 4), typed("X")}, "hXo", 2, 2, true},
    {"BackspaceAtStartDoesNothing", "ab", noLimit, false, {backspace()}, "ab", 0, 0, false},
    {"BackspaceRemovesCharacterBefore",
     "abc",
     noLimit,
     false,
     {moved(Move::End), backspace()},
     "ab",
     2,
     2,
     true},
    {"BackspaceRemovesSelection", "abcd", noLimit, false, {selected(1, 3), backspace()}, "ad", 1, 1, true},
    {"DeleteAtEndDoesNothing", "ab", noLimit, false, {moved(Move::End), deleted()}, "ab", 2, 2, false},
    {"DeleteRemovesCharacterAfter", "abc", noLimit, false, {moved(Move::Right), deleted()}, "ac", 1, 1, true},
    {"ClearWithoutSelectionDoesNothing", "abc", noLimit, false, {cleared()}, "abc", 0, 0, false},
    {"ClearRemovesSelection", "abc", noLimit, false, {selected(0, 2), cleared()}, "c", 0, 0, true},

    // Caret movement and Shift selection.
    {"ArrowsStopAtTheEnds",
     "ab",
     noLimit,
     false,
     {moved(Move::Left), moved(Move::End), moved(Move::Right)},
     "ab",
     2,
     2,
     false},
    {"ShiftLeftSelectsBackwards",
     "abcd",
     noLimit,
     false,
     {moved(Move::End), moved(Move::Left, true), moved(Move::Left, true)},
     "abcd",
     4,
     2,
     false},
    {"ShiftHomeFromTheMiddle",
     "abcd",
     noLimit,
     false,
     {moved(Move::Right), moved(Move::Right), moved(Move::Home, true)},
     "abcd",
     2,
     0,
     false},
    {"ShiftEndThenShiftLeftShrinks",
     "abcd",
     noLimit,
     false,
     {moved(Move::Right), moved(Move::End, true), moved(Move::Left, true)},
     "abcd",
     1,
     3,
     false},
    {"LeftCollapsesToSelectionStart",
     "abcd",
     noLimit,
     false,
     {selected(3, 1), moved(Move::Left)},
     "abcd",
     1,
     1,
     false},
    {"RightCollapsesToSelectionEnd",
     "abcd",
     noLimit,
     false,
     {selected(3, 1), moved(Move::Right)},
     "abcd",
     3,
     3,
     false},
    {"HomeDropsTheSelection",
     "abcd",
     noLimit,
     false,
     {selected(1, 3), moved(Move::Home)},
     "abcd",
     0,
     0,
     false},
    {"WordLeftSkipsBlanksThenWord",
     "one two  three",
     noLimit,
     false,
     {moved(Move::End), moved(Move::WordLeft), moved(Move::WordLeft)},
     "one two  three",
     4,
     4,
     false},
    {"WordRightGoesToNextWordStart",
     "one two  three",
     noLimit,
     false,
     {moved(Move::WordRight), moved(Move::WordRight)},
     "one two  three",
     9,
     9,
     false},
    {"ShiftWordRightSelectsWord",
     "one two",
     noLimit,
     false,
     {moved(Move::WordRight, true)},
     "one two",
     0,
     4,
     false},

    // The program's selection.
    {"SelectionToFFFFMeansEnd", "12.50", noLimit, false, {selected(0, 0xFFFF)}, "12.50", 0, 5, false},
    {"SelectionBeyondTextIsClamped", "abc", noLimit, false, {selected(7, 9)}, "abc", 3, 3, false},

    // Mouse.
    {"PressPlacesCaret", "abcdef", noLimit, false, {selected(0, 6), pressed(2)}, "abcdef", 2, 2, false},
    {"DragSelectsFromPress", "abcdef", noLimit, false, {pressed(1), dragged(4)}, "abcdef", 1, 4, false},
    {"DragBackPastPress",
     "abcdef",
     noLimit,
     false,
     {pressed(3), dragged(5), dragged(0)},
     "abcdef",
     3,
     0,
     false},
    {"ShiftPressExtends", "abcdef", noLimit, false, {pressed(1), pressed(5, true)}, "abcdef", 1, 5, false},
    {"DoubleClickSelectsWord",
     "one two three",
     noLimit,
     false,
     {doubleClicked(5)},
     "one two three",
     4,
     7,
     false},
    {"DoubleClickOnBlanksSelectsBlanks", "a   b", noLimit, false, {doubleClicked(2)}, "a   b", 1, 4, false},
    {"DoubleClickPastEndSelectsLastWord",
     "one two",
     noLimit,
     false,
     {doubleClicked(40)},
     "one two",
     4,
     7,
     false},
    {"DoubleClickOnEmptyText", "", noLimit, false, {doubleClicked(0)}, "", 0, 0, false},

    // Text limit.
    {"TypingStopsAtLimit", "", 3, false, {typed("abcd")}, "abc", 3, 3, true},
    {"TypingAtLimitIsRefused", "abc", 3, false, {moved(Move::End), typed("d")}, "abc", 3, 3, false},
    {"TypingOverSelectionAtLimit", "abc", 3, false, {selected(1, 2), typed("X")}, "aXc", 2, 2, true},
    {"PasteIsCutToLimit", "a", 3, false, {moved(Move::End), pasted("12345")}, "a12", 3, 3, true},
    {"PasteIntoFullTextIsRefused", "abc", 3, false, {pasted("1")}, "abc", 0, 0, false},
    {"ReplaceSelectionIsCutToLimit", "ab", 4, false, {selected(1, 1), replaced("XYZ")}, "aXYb", 3, 3, true},
    {"LongerTextMayReplaceButNotGrow",
     "abcdef",
     3,
     false,
     {selected(0, 1), typed("XY")},
     "Xbcdef",
     1,
     1,
     true},

    // Paste takes the first line only.
    {"PasteFirstLine", "", noLimit, false, {pasted("12\r\n34")}, "12", 2, 2, true},
    {"PasteEmptyFirstLineClearsSelection",
     "abc",
     noLimit,
     false,
     {selected(0, 3), pasted("\nx")},
     "",
     0,
     0,
     true},
    {"PasteNothingWithoutSelection", "abc", noLimit, false, {pasted("")}, "abc", 0, 0, false},
    // An empty clipboard leaves the selected text where it is.
    {"PasteNothingKeepsTheSelection",
     "abc",
     noLimit,
     false,
     {selected(0, 3), pasted("")},
     "abc",
     0,
     3,
     false},

    // Read-only text can be navigated and selected, not changed by the user.
    {"ReadOnlyRefusesTyping", "abc", noLimit, true, {moved(Move::End), typed("d")}, "abc", 3, 3, false},
    {"ReadOnlyRefusesBackspace", "abc", noLimit, true, {moved(Move::End), backspace()}, "abc", 3, 3, false},
    {"ReadOnlyRefusesDelete", "abc", noLimit, true, {deleted()}, "abc", 0, 0, false},
    {"ReadOnlyRefusesPaste", "abc", noLimit, true, {selected(0, 3), pasted("x")}, "abc", 0, 3, false},
    {"ReadOnlyRefusesClear", "abc", noLimit, true, {selected(0, 3), cleared()}, "abc", 0, 3, false},
    {"ReadOnlyTakesProgramReplace", "abc", noLimit, true, {selected(0, 3), replaced("x")}, "x", 1, 1, true},

    // Undo: one step back to the text and selection before the last change; a second
    // undo puts the change back. A run of typing, of Backspaces or of Deletes is one change.
    {"UndoTypingOverASelection",
     "$1,234",
     noLimit,
     false,
     {selected(0, 6), typed("5"), undone()},
     "$1,234",
     0,
     6,
     true},
    {"SecondUndoRedoes",
     "$1,234",
     noLimit,
     false,
     {selected(0, 6), typed("50"), undone(), undone()},
     "50",
     2,
     2,
     true},
    {"UndoARunOfTyping", "x", noLimit, false, {moved(Move::End), typed("abc"), undone()}, "x", 1, 1, true},
    {"UndoARunOfBackspaces",
     "abcd",
     noLimit,
     false,
     {moved(Move::End), backspace(), backspace(), undone()},
     "abcd",
     4,
     4,
     true},
    {"UndoARunOfDeletes",
     "abcd",
     noLimit,
     false,
     {deleted(), deleted(), deleted(), undone()},
     "abcd",
     0,
     0,
     true},
    {"AMovedCaretStartsAnotherChange",
     "",
     noLimit,
     false,
     {typed("ab"), moved(Move::Left), typed("c"), undone()},
     "ab",
     1,
     1,
     true},
    {"TypingAfterBackspacesIsAnotherChange",
     "ab",
     noLimit,
     false,
     {moved(Move::End), backspace(), typed("c"), undone()},
     "a",
     1,
     1,
     true},
    {"UndoPaste", "ab", noLimit, false, {moved(Move::End), pasted("cd"), undone()}, "ab", 2, 2, true},
    {"UndoClear", "abc", noLimit, false, {selected(1, 3), cleared(), undone()}, "abc", 1, 3, true},
    {"NothingToUndo", "abc", noLimit, false, {undone()}, "abc", 0, 0, false},
    {"TheProgramsTextForgetsTheUndo",
     "",
     noLimit,
     false,
     {typed("ab"), setTo("12"), undone()},
     "12",
     0,
     0,
     false},
    {"ReadOnlyRefusesUndo",
     "abc",
     noLimit,
     true,
     {selected(0, 3), replaced("x"), undone()},
     "x",
     1,
     1,
     false},
};

// The last argument names each test after its row. GoogleTest accepts only letters, digits and
// underscores here and needs the names to be unique, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Table, EditStateSessions, testing::ValuesIn(sessions),
                         [](const testing::TestParamInfo<Session>& info) {
                             return std::string(info.param.name);
                         });

TEST(EditState, SetTextResetsCaretSelectionAndModified) {
    EditState state;
    state.setText("abc");
    state.selectAll();
    // Replaces the selected "abc", which leaves the caret at 1 and the modified flag set. Both
    // therefore differ from the values expected after the next setText.
    state.type('x');
    ASSERT_TRUE(state.modified());
    state.setText("hello");
    EXPECT_EQ(state.caret(), 0);
    EXPECT_FALSE(state.hasSelection());
    EXPECT_FALSE(state.modified());
}

TEST(EditState, ModifiedOnlyByChanges) {
    EditState state;
    state.setText("abc");
    // The shifted move selects the whole text, so the single backspace empties it and the later
    // one finds nothing on either side.
    state.move(Move::End, true);
    state.backspace();
    EXPECT_TRUE(state.modified());
    state.setModified(false);
    state.move(Move::Home, false);
    state.backspace();  // nothing to delete
    EXPECT_FALSE(state.modified());
}

TEST(EditState, SelectionIsOrderedAndSelectedTextFollowsIt) {
    EditState state;
    state.setText("abcdef");
    state.setSelection(4, 1);
    // The selection is reported in ascending order with its end excluded: (4, 1) becomes {1, 4},
    // which covers characters 1 to 3, "bcd". The outer parentheses keep the macro from splitting
    // its arguments at the comma inside the braces.
    EXPECT_EQ(state.selection(), (EditState::Selection{1, 4}));
    EXPECT_EQ(state.selectedText(), "bcd");
}

TEST(EditState, LimitZeroMeansLargest) {
    EditState state;
    state.setLimit(0);
    EXPECT_EQ(state.limit(), EditState::maximumLimit);
    // A limit above the maximum is clamped rather than wrapped; cut to 16 bits, 70000 would have
    // become 4464.
    state.setLimit(70000);
    EXPECT_EQ(state.limit(), EditState::maximumLimit);
}

}  // namespace
