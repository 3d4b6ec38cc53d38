// The check box: its press, check and focus behaviour through messages, and its look.
#include <gtest/gtest.h>

#include <vector>

#include "PixelCanvas.h"
#include "TestParent.h"
#include "controls/CheckBox.h"

namespace {

// Sends window messages straight to a check box in a test parent and compares the stored check and
// state values, the parent's recorded commands and the painted pixels with what is expected. The
// fixture builds parent, edit and box anew for each test, so no window state passes from one test
// to another. Tests that walk a table use one box for all rows and set it up at the start of each
// row. Two tests register a parent class of their own, because they have to act while the box's
// notification is still running.
constexpr COLORREF darkGrey = RGB(128, 128, 128);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF lightGrey = RGB(192, 192, 192);
constexpr int boxId = 101;

// 16 pixels high at (10, 10): the box is (10, 10)-(26, 26), its inside (14, 14)-(22, 22).
constexpr RECT boxArea{10, 10, 110, 26};

// Packs client coordinates the way mouse messages carry them, x in the low word and y in the high
// word. A negative coordinate survives only as 16 bits: -1 becomes 0xFFFF, so the box must read
// the word as signed to see a pointer left of or above it.
LPARAM at(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

class CheckBoxTest : public ::testing::Test {
protected:
    LRESULT send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessage(box_, msg, wParam, lParam);
    }
    LRESULT check() { return send(BM_GETCHECK); }
    LRESULT state() { return send(BM_GETSTATE); }
    // Comparing the whole vector with this list checks the number of notifications, their id,
    // window and code, and that no other command reached the parent.
    std::vector<CommandRecord> clicks(int count) {
        return std::vector<CommandRecord>(count, CommandRecord{boxId, box_, BN_CLICKED});
    }

    // Must stay the first member: the initialisers of other_ and box_ below call addChild on it,
    // and members are initialised in order of declaration.
    TestParent parent_{200, 60};
    // Gives the focus a place to go when it leaves the box. Its left edge at 120 keeps 10 pixels
    // of bare parent beside the box, which ends at 110.
    HWND other_ = parent_.addChild("edit", "", WS_VISIBLE, RECT{120, 10, 180, 26}, 102);
    HWND box_ = parent_.addChild(CheckBox::className, "Deduct", WS_VISIBLE, boxArea, boxId);
};

TEST_F(CheckBoxTest, StartsUncheckedAndUnpressedInItsExtraBytes) {
    // Reads the extra bytes directly as well as through messages, since the drawing test below
    // writes state and check through these same offsets.
    EXPECT_EQ(GetWindowLong(box_, CheckBox::fontOffset), 0);
    EXPECT_EQ(GetWindowLong(box_, CheckBox::checkOffset), 0);
    EXPECT_EQ(GetWindowLong(box_, CheckBox::stateOffset), 0);
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(state(), 0);
}

TEST_F(CheckBoxTest, PressAndReleaseInsideTogglesOnceAndNotifiesOnce) {
    send(WM_LBUTTONDOWN, MK_LBUTTON, at(5, 5));
    // The capture makes moves and the release reach the box even when the pointer has left it.
    EXPECT_EQ(GetCapture(), box_);
    EXPECT_EQ(state(), CheckBox::pressedBit);
    EXPECT_EQ(check(), 0);
    // The press alone tells the parent nothing; the value changes and the notification goes out on
    // release.
    EXPECT_TRUE(parent_.commands.empty());
    EXPECT_NE(GetFocus(), box_);  // a press does not take the focus

    send(WM_LBUTTONUP, 0, at(5, 5));
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(parent_.commands, clicks(1));

    send(WM_LBUTTONDOWN, MK_LBUTTON, at(5, 5));
    send(WM_LBUTTONUP, 0, at(5, 5));
    EXPECT_EQ(check(), 0);
    // The command list is not cleared between the two clicks, so it holds both records.
    EXPECT_EQ(parent_.commands, clicks(2));
}

struct Move {
    POINT to;  // client coordinates of the 100 x 16 control
    bool pressed;
};

// One press at (5, 5), a path of moves, and a release at the last point of that path. The path
// must not be empty, because the test takes its last element. The row's result follows from that
// last point: inside gives 1, outside gives 0.
struct MouseCase {
    const char* name;
    std::vector<Move> moves;  // while the button is down
    LRESULT checkAfterRelease;
};

// The client area is 100 x 16 with right and bottom edges excluded: (99, 15) is the last pixel
// inside, while x = 100 or y = 16 is already outside.
const MouseCase mouseCases[] = {
    {"moved within the control", {{{30, 8}, true}, {{99, 15}, true}, {{0, 0}, true}}, 1},
    {"moved out to the left and released there", {{{-1, 5}, false}}, 0},
    {"moved out below", {{{5, 16}, false}}, 0},
    {"moved out to the right", {{{100, 5}, false}}, 0},
    {"moved out and back in", {{{5, 40}, false}, {{5, 5}, true}}, 1},
    {"moved out, in and out again", {{{150, 5}, false}, {{5, 5}, true}, {{5, -3}, false}}, 0},
};

TEST_F(CheckBoxTest, PressedOnlyWhileThePointerIsInside) {
    for (const MouseCase& c : mouseCases) {
        SCOPED_TRACE(c.name);
        // Resets the value left by the previous row. BM_SETCHECK itself notifies the parent, so
        // the command list has to be cleared after it, or each row would count one record too
        // many.
        send(BM_SETCHECK, 0);
        parent_.commands.clear();
        send(WM_LBUTTONDOWN, MK_LBUTTON, at(5, 5));
        for (const Move& m : c.moves) {
            send(WM_MOUSEMOVE, MK_LBUTTON, at(m.to.x, m.to.y));
            // Checked after each single move, so a box that updates its pressed bit only on
            // release would fail.
            EXPECT_EQ(state(), m.pressed ? CheckBox::pressedBit : 0) << m.to.x << "," << m.to.y;
        }
        const POINT last = c.moves.back().to;
        send(WM_LBUTTONUP, 0, at(last.x, last.y));
        EXPECT_EQ(GetCapture(), HWND{});
        EXPECT_EQ(state(), 0);
        EXPECT_EQ(check(), c.checkAfterRelease);
        // Each row starts at 0, so a final 1 means exactly one toggle and one notification; a
        // release outside must send none.
        EXPECT_EQ(parent_.commands, clicks(c.checkAfterRelease ? 1 : 0));
    }
}

// No press comes first, so the box does not hold the capture. The MK_LBUTTON flag and a point
// inside it are not enough to press or toggle it.
TEST_F(CheckBoxTest, MouseWithoutCaptureChangesNothing) {
    send(WM_MOUSEMOVE, MK_LBUTTON, at(5, 5));
    send(WM_LBUTTONUP, 0, at(5, 5));
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(check(), 0);
    EXPECT_TRUE(parent_.commands.empty());
}

TEST_F(CheckBoxTest, SetCheckNotifiesEveryTimeAndKeepsTheValue) {
    send(BM_SETCHECK, 1);
    // Setting the value it already has still notifies, which is why three messages give three
    // records below.
    send(BM_SETCHECK, 1);
    EXPECT_EQ(check(), 1);
    // The value is stored as given, not reduced to 0 or 1.
    send(BM_SETCHECK, 7);
    EXPECT_EQ(check(), 7);
    EXPECT_EQ(parent_.commands, clicks(3));
    // Any value other than 0 is checked: the space key unchecks it.
    send(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(check(), 0);
}

TEST_F(CheckBoxTest, SpaceTogglesOnEveryKeyDownOtherKeysDoNothing) {
    send(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(check(), 1);
    send(WM_KEYDOWN, VK_SPACE);  // an auto-repeat
    EXPECT_EQ(check(), 0);
    send(WM_KEYDOWN, VK_RETURN);
    // Neither another key nor the release of the space key toggles, so the count stays at the two
    // space key-downs.
    send(WM_KEYUP, VK_SPACE);
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(parent_.commands, clicks(2));
}

TEST_F(CheckBoxTest, FocusSetsAndClearsOnlyTheFocusedBit) {
    // Presets a bit besides the focus bit. It must come through gaining focus, a space key and
    // losing focus unchanged; a handler that assigned the whole state word instead of changing one
    // bit would lose it.
    send(BM_SETSTATE, 0x0010);
    SetFocus(box_);
    EXPECT_EQ(state(), 0x0010 | CheckBox::focusedBit);
    send(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(check(), 1);
    SetFocus(other_);
    EXPECT_EQ(state(), 0x0010);
}

// A parent that reads the box's value inside each notification, as a dialog's
// handler does: the box has stored its new value before it tells.
TEST_F(CheckBoxTest, ParentReadsTheNewValueInsideTheNotification) {
    struct Reader {
        static LRESULT proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
            // The notification code is in the high word of lParam and the control's window in its
            // low word, from which fromParam rebuilds the handle.
            if (msg == WM_COMMAND && HIWORD(lParam) == BN_CLICKED) {
                seen().push_back(SendMessage(HWND::fromParam(LOWORD(lParam)), BM_GETCHECK, 0, 0));
            }
            return DefWindowProc(hwnd, msg, wParam, lParam);
        }
        // A local class cannot have static data members, so the values live in a function-local
        // static that the window procedure and the test both reach.
        static std::vector<LRESULT>& seen() {
            static std::vector<LRESULT> values;
            return values;
        }
    };
    WNDCLASS record;
    record.lpfnWndProc = &Reader::proc;
    record.hInstance = GetAppInstance();
    record.lpszClassName = "ReadingParent";
    ASSERT_NE(RegisterClass(&record), 0);
    const HWND parent =
        CreateWindow("ReadingParent", "", WS_POPUP, 0, 0, 50, 50, HWND{}, HMENU{}, GetAppInstance(), nullptr);
    const HWND box = CreateWindow(CheckBox::className, "x", WS_CHILD | WS_VISIBLE, 0, 0, 40, 16, parent,
                                  HMENU{1}, GetAppInstance(), nullptr);
    SendMessage(box, WM_LBUTTONDOWN, MK_LBUTTON, at(2, 2));
    SendMessage(box, WM_LBUTTONUP, 0, at(2, 2));  // checks
    SendMessage(box, WM_KEYDOWN, VK_SPACE, 0);    // unchecks
    SendMessage(box, BM_SETCHECK, 7, 0);
    SendMessage(box, WM_KEYDOWN, VK_SPACE, 0);  // unchecks
    SendMessage(box, WM_KEYDOWN, VK_SPACE, 0);  // checks
    // One entry per notification: the release stores 1, space makes it 0, BM_SETCHECK stores 7,
    // space turns that non-zero value into 0, and the last space gives 1. The button press adds no
    // entry.
    EXPECT_EQ(Reader::seen(), (std::vector<LRESULT>{1, 0, 7, 0, 1}));
    // The windows go first, since a class cannot be unregistered while a window of it exists.
    DestroyWindow(parent);
    UnregisterClass("ReadingParent", GetAppInstance());
}

TEST_F(CheckBoxTest, ParentMayDestroyTheControlWhileNotified) {
    struct Destroyer {
        static LRESULT proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
            // Runs inside the box's own handling of the button release: when this returns, the
            // box's window no longer exists, so the box must not use it after notifying.
            if (msg == WM_COMMAND) DestroyWindow(HWND::fromParam(LOWORD(lParam)));
            return DefWindowProc(hwnd, msg, wParam, lParam);
        }
    };
    WNDCLASS record;
    record.lpfnWndProc = &Destroyer::proc;
    record.hInstance = GetAppInstance();
    record.lpszClassName = "DestroyingParent";
    ASSERT_NE(RegisterClass(&record), 0);
    const HWND parent = CreateWindow("DestroyingParent", "", WS_POPUP, 0, 0, 50, 50, HWND{}, HMENU{},
                                     GetAppInstance(), nullptr);
    const HWND box = CreateWindow(CheckBox::className, "x", WS_CHILD | WS_VISIBLE, 0, 0, 40, 16, parent,
                                  HMENU{1}, GetAppInstance(), nullptr);
    SendMessage(box, WM_LBUTTONDOWN, MK_LBUTTON, at(2, 2));
    SendMessage(box, WM_LBUTTONUP, 0, at(2, 2));
    // Proves that the notification arrived and that the box was really destroyed during it, not
    // later together with its parent.
    EXPECT_FALSE(IsWindow(box));
    DestroyWindow(parent);
    UnregisterClass("DestroyingParent", GetAppInstance());
}

// The look, read from the screen.
struct LookProbe {
    const char* where;
    // Coordinates in the painted parent, not in the control: the box's own top-left pixel is (10,
    // 10).
    int x, y;
    COLORREF expected;
};

// State and check are written straight into the extra bytes, so a row can show a look without the
// input that normally leads to it.
struct LookCase {
    const char* name;
    WORD state;
    WPARAM check;
    std::vector<LookProbe> probes;
};

// Probes shared by the looks without focus. Going inwards, each ring is one pixel wide: 10 and 11
// are background, 12 is the sunken ring, 13 the black ring, and the inside runs from 14 to 21. At
// the top-right and bottom-left corners, where two edges meet, the lighter bottom-right colour
// wins.
const std::vector<LookProbe> plainBox = {
    {"outer rings: background", 10, 10, TestParent::controlBack},
    {"outer rings: background, 1 in", 11, 11, TestParent::controlBack},
    {"outer rings: bottom right", 25, 25, TestParent::controlBack},
    {"sunken ring, top-left", 12, 12, darkGrey},
    {"sunken ring, top-right", 23, 12, white},
    {"sunken ring, bottom-left", 12, 23, white},
    {"black ring, top-left", 13, 13, black},
    {"black ring, right edge", 22, 18, lightGrey},
    {"black ring, bottom-left", 13, 22, lightGrey},
    {"background right of the caption", 105, 12, TestParent::controlBack},
};

// Takes its lists by value, so appending leaves plainBox unchanged for the next row.
std::vector<LookProbe> with(std::vector<LookProbe> probes, std::vector<LookProbe> more) {
    probes.insert(probes.end(), more.begin(), more.end());
    return probes;
}

// The focused row does not build on plainBox, because the two outer rings that are background
// there turn black here. For the cross, the inside is 8 x 8 pixels, so its diagonals end at 14 and
// 21, and the pixel right next to a corner stays white.
const LookCase lookCases[] = {
    {"unchecked", 0, 0,
     with(plainBox, {{"inside, corner", 14, 14, white}, {"inside, centre", 18, 17, white}})},
    {"pressed", CheckBox::pressedBit, 0,
     with(plainBox, {{"inside, corner", 14, 14, darkGrey}, {"inside, opposite corner", 21, 21, darkGrey}})},
    {"checked: a cross corner to corner", 0, 1,
     with(plainBox, {{"cross, top-left", 14, 14, black},
                     {"cross, bottom-right", 21, 21, black},
                     {"cross, top-right", 21, 14, black},
                     {"cross, bottom-left", 14, 21, black},
                     {"beside the cross", 15, 14, white},
                     {"between the arms", 17, 14, white}})},
    {"focused: two black rings",
     CheckBox::focusedBit,
     0,
     {{"focus ring, top-left", 10, 10, black},
      {"focus ring, top-right", 25, 10, black},
      {"focus ring, bottom-left", 10, 25, black},
      {"focus ring, bottom-right", 25, 25, black},
      {"second focus ring", 11, 11, black},
      {"second focus ring, bottom-right", 24, 24, black},
      {"sunken ring", 12, 12, darkGrey},
      {"inside", 14, 14, white}}},
};

TEST_F(CheckBoxTest, DrawsTheBoxByItsStateAndCheck) {
    for (const LookCase& c : lookCases) {
        SCOPED_TRACE(c.name);
        SetWindowLong(box_, CheckBox::stateOffset, c.state);
        SetWindowLong(box_, CheckBox::checkOffset, c.check);
        // SetWindowLong only stores a value and sends the box no BM_ message, so the repaint has
        // to be requested by hand.
        InvalidateRect(box_, nullptr, FALSE);
        // An equal count after painting shows that the box frees each GDI object it creates while
        // drawing.
        const size_t objects = GdiObjectCount();
        const Pixmap screen = parent_.paint();
        EXPECT_EQ(GdiObjectCount(), objects);
        for (const LookProbe& p : c.probes) {
            EXPECT_EQ(colourName(screen.colourAt(p.x, p.y)), colourName(p.expected)) << p.where;
        }
    }
    ASSERT_FALSE(parent_.ctlColors.empty());
    EXPECT_EQ(parent_.ctlColors.back().control, box_);
    // The box asks its parent for button colours, and the background and caption take theirs from
    // the answer.
    EXPECT_EQ(parent_.ctlColors.back().kind, CTLCOLOR_BTN);
}

// Disabled, the control gets no input from the window system, but looks the same
// and can still be checked by message.
TEST_F(CheckBoxTest, DisabledLooksTheSameAndStillTakesSetCheck) {
    send(BM_SETCHECK, 1);
    InvalidateRect(box_, nullptr, FALSE);
    const Pixmap enabled = crop(parent_.paint(), boxArea);
    EnableWindow(box_, FALSE);
    InvalidateRect(box_, nullptr, FALSE);
    const auto difference = firstDifference(crop(parent_.paint(), boxArea), enabled);
    // The difference is dereferenced only when the expectation fails, which is exactly when it
    // holds a value.
    EXPECT_FALSE(difference) << *difference;
    send(BM_SETCHECK, 0);
    EXPECT_EQ(check(), 0);
    // One record from before disabling and one from after: BM_SETCHECK notifies in both states.
    EXPECT_EQ(parent_.commands, clicks(2));
}

TEST_F(CheckBoxTest, CaptionFollowsTheBoxInTheParentsColoursAndIsCutAtTheEdge) {
    TestFont font(-14, "Arial");
    SendMessage(box_, WM_SETFONT, font.get().toParam(), MAKELPARAM(FALSE, 0));
    SetWindowText(box_, "Deduct the actual expenses of the car");
    InvalidateRect(box_, nullptr, FALSE);
    const Pixmap screen = parent_.paint();

    // Covers only the part right of the 16-pixel box: 110 - 10 - 16 = 84 pixels wide. The canvas
    // edge cuts the long text at the same column as the control's edge.
    PixelCanvas expected(boxArea.right - boxArea.left - 16, 16, TestParent::controlBack);
    SetTextColor(expected.dc(), TestParent::controlText);
    SetBkColor(expected.dc(), TestParent::controlBack);
    SelectObject(expected.dc(), font.get());
    TextOut(expected.dc(), 0, 0, "Deduct the actual expenses of the car");
    const auto difference = firstDifference(
        crop(screen, RECT{26, boxArea.top, boxArea.right, boxArea.bottom}), expected.pixmap());
    EXPECT_FALSE(difference) << *difference;
    // Beyond the control the parent's own face shows.
    EXPECT_EQ(countColour(screen, RECT{boxArea.right, boxArea.top, 120, boxArea.bottom}, TestParent::face),
              10 * 16);
}

TEST_F(CheckBoxTest, MessagesRepaintTheBox) {
    // Brings the screen up to date once. No InvalidateRect follows, so each later colour change
    // depends on the box asking for its own repaint.
    parent_.paint();
    send(WM_LBUTTONDOWN, MK_LBUTTON, at(5, 5));
    EXPECT_EQ(colourName(parent_.paint().colourAt(14, 14)), colourName(darkGrey));
    send(WM_LBUTTONUP, 0, at(5, 5));
    // The same pixel was dark grey as the pressed inside and is now the top-left end of the cross.
    EXPECT_EQ(colourName(parent_.paint().colourAt(14, 14)), colourName(black));
    SetFocus(box_);
    EXPECT_EQ(colourName(parent_.paint().colourAt(10, 10)), colourName(black));
    SetFocus(other_);
    EXPECT_EQ(colourName(parent_.paint().colourAt(10, 10)), colourName(TestParent::controlBack));
}

}  // namespace
