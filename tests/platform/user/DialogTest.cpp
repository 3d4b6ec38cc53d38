// Dialogs from templates: the tab order, the keys of the dialog manager and
// message boxes nested in a modal dialog.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "platform/resources/Resources.h"
#include "platform/user/DialogUnits.h"
#include "platform/user/Introspection.h"

namespace {

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

constexpr resources::DialogItem kItems[] = {
    {"edit", 101, "first", 10, 10, 60, 12, kEdit},
    {"edit", 102, "disabled", 10, 30, 60, 12, kEdit | WS_DISABLED},
    {"edit", 103, "hidden", 10, 50, 60, 12, kEdit & ~WS_VISIBLE},
    {"static", -1, "not a tab stop", 10, 70, 60, 8, WS_CHILD | WS_VISIBLE},
    {"edit", 104, "second", 10, 90, 60, 12, kEdit},
    {"button", 105, "&Print", 100, 10, 40, 14, kButton},
    {"button", IDOK, "OK", 100, 30, 40, 14, kButton | BS_DEFPUSHBUTTON},
    {"button", IDCANCEL, "Cancel", 100, 50, 40, 14, kButton},
};
constexpr resources::DialogTemplate kTemplates[] = {
    {500, "Test dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 10, 10, 160, 110, 8,
     "MS Sans Serif", kItems},
};

struct DialogRun {
    std::vector<std::string> commands;  // "id:code" of every WM_COMMAND
    std::function<void(HWND, int)> onCommand;
    int timerTicks = 0;
    int activations = 0;  // WM_ACTIVATE
    HWND dialog;
};
DialogRun* currentRun = nullptr;

BOOL testDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        currentRun->dialog = hwnd;
        return TRUE;
    }
    if (msg == WM_TIMER) {
        ++currentRun->timerTicks;
        return TRUE;
    }
    if (msg == WM_ACTIVATE) ++currentRun->activations;
    if (msg == WM_COMMAND) {
        currentRun->commands.push_back(std::to_string(static_cast<short>(wParam)) + ":" +
                                       std::to_string(HIWORD(lParam)));
        if (currentRun->onCommand) currentRun->onCommand(hwnd, static_cast<short>(wParam));
        if (wParam == IDOK || wParam == IDCANCEL) EndDialog(hwnd, static_cast<int>(wParam));
        return TRUE;
    }
    return FALSE;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources::install(resources::ResourceTable{{}, kTemplates, {}});
        currentRun = &run;
    }
    int runDialog() { return DialogBoxParam(GetAppInstance(), 500, HWND{}, testDialogProc, 0); }
    int focusId() { return GetDlgCtrlID(GetFocus()); }

    kit::StepRun screen;
    DialogRun run;
};

// The tab stops in order are 101, 104, 105, OK and Cancel: 102 is disabled, 103
// hidden and the static text no tab stop. Each row is one key and the focus after it.
TEST_F(DialogTest, TabAndShiftTabVisitOnlyVisibleEnabledTabStopsAndWrap) {
    struct Step {
        unsigned modifiers;
        int focusAfter;
    };
    const Step steps[] = {
        {0, 104},
        {0, 105},
        {0, IDOK},
        {0, IDCANCEL},
        {0, 101},  // around, wrapping
        {MOD_SHIFT, IDCANCEL},
        {MOD_SHIFT, IDOK},
        {MOD_SHIFT, 105},
        {MOD_SHIFT, 104},
        {MOD_SHIFT, 101},
        {0, 104},
        {MOD_SHIFT, 101},
        {MOD_SHIFT, IDCANCEL},  // back and forth
    };
    std::vector<int> seen;
    for (const Step& step : steps) {
        screen.then([&] {
            seen.push_back(focusId());
            screen.key(VK_TAB, step.modifiers);
        });
    }
    screen.then([&] {
        seen.push_back(focusId());
        screen.key(VK_ESCAPE);
    });
    EXPECT_EQ(runDialog(), IDCANCEL);
    std::vector<int> expected{101};
    for (const Step& step : steps) expected.push_back(step.focusAfter);
    EXPECT_EQ(seen, expected);
}

TEST_F(DialogTest, TheFirstFocusSelectsTheWholeTextOfAnEdit) {
    screen.then([&] {
        LRESULT sel = SendMessage(GetFocus(), EM_GETSEL, 0, 0);
        EXPECT_EQ(LOWORD(sel), 0);
        EXPECT_EQ(HIWORD(sel), 5);  // "first"
        screen.key(VK_ESCAPE);
    });
    runDialog();
}

// A mnemonic presses its button as a click does, taking the focus first: the edit
// it leaves hears of it (EN_KILLFOCUS) before the button's command.
TEST_F(DialogTest, EnterEscapeAndMnemonicsSendTheirCommands) {
    screen.then([&] { screen.key('P', MOD_ALT); });
    screen.then([&] {
        EXPECT_EQ(focusId(), 105);
        SendMessage(run.dialog, WM_NEXTDLGCTL, GetDlgItem(run.dialog, 104).toParam(), TRUE);
        screen.key(VK_RETURN);
    });
    EXPECT_EQ(runDialog(), IDOK);
    // The first edit announced its focus (EN_SETFOCUS) before the commands.
    EXPECT_EQ(run.commands, (std::vector<std::string>{"101:256", "101:512", "105:0", "104:256", "1:0"}));
}

TEST_F(DialogTest, EnterOnAFocusedPushButtonPressesThatButton) {
    screen.then([&] {
        SendMessage(run.dialog, WM_NEXTDLGCTL, GetDlgItem(run.dialog, IDCANCEL).toParam(), TRUE);
        screen.key(VK_RETURN);
    });
    EXPECT_EQ(runDialog(), IDCANCEL);
}

// Enter on a disabled default button and Escape with a disabled Cancel button send
// nothing; the dialog goes on until the other key ends it.
TEST_F(DialogTest, ADisabledDefaultOrCancelButtonTakesNoKey) {
    struct Case {
        int disabled;
        int refusedKey;
        int endingKey;
        int result;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {IDOK, VK_RETURN, VK_ESCAPE, IDCANCEL, {"101:256", "2:0"}},
        {IDCANCEL, VK_ESCAPE, VK_RETURN, IDOK, {"101:256", "1:0"}},
    };
    for (const Case& c : cases) {
        DialogRun fresh;
        currentRun = &fresh;
        screen.then([&] {
            EnableWindow(GetDlgItem(fresh.dialog, c.disabled), FALSE);
            screen.key(c.refusedKey);
        });
        screen.then([&] {
            EXPECT_EQ(user::visibleTopLevelWindows().size(), 1u);
            screen.key(c.endingKey);
        });
        EXPECT_EQ(runDialog(), c.result);
        EXPECT_EQ(fresh.commands, c.commands) << c.disabled;
    }
    currentRun = &run;
}

// A mnemonic letter presses its button as a plain character while the focus is on a
// control that takes no characters, and with Alt; the character that follows Alt's
// key-down is spent, so the button is pressed once.
TEST_F(DialogTest, MnemonicsThroughCharactersAndSystemCharacters) {
    struct Case {
        const char* name;
        int focus;
        std::function<void(kit::StepRun&)> input;
        std::vector<std::string> commands;  // after the focus change, before Escape
        std::string text104;
    };
    auto altText = [](kit::StepRun& s) {
        BackendEvent typed;
        typed.type = BackendEvent::Type::Text;
        typed.textUtf8 = "p";
        typed.modifiers = MOD_ALT;
        s.screen().queueEvent(typed);
    };
    const Case cases[] = {
        {"character on a button", IDOK, [](kit::StepRun& s) { s.type("p"); }, {"105:0"}, "second"},
        {"capital letter on a button", IDOK, [](kit::StepRun& s) { s.type("P"); }, {"105:0"}, "second"},
        // EN_UPDATE, then EN_CHANGE.
        {"character in an edit is typed",
         104,
         [](kit::StepRun& s) { s.type("p"); },
         {"104:1024", "104:768"},
         "p"},
        {"letter of no mnemonic", IDOK, [](kit::StepRun& s) { s.type("q"); }, {}, "second"},
        {"Alt key and its character",
         104,
         [&](kit::StepRun& s) {
             BackendEvent down;
             down.type = BackendEvent::Type::KeyDown;
             down.virtualKey = 'P';
             down.modifiers = MOD_ALT;
             s.screen().queueEvent(down);
             altText(s);
         },
         {"104:512", "105:0"},  // the edit is left first, as by a click
         "second"},
        {"system character alone", 104, altText, {}, "second"},
    };
    for (const Case& c : cases) {
        DialogRun fresh;
        currentRun = &fresh;
        size_t before = 0;
        screen.then([&] {
            SendMessage(fresh.dialog, WM_NEXTDLGCTL, GetDlgItem(fresh.dialog, c.focus).toParam(), TRUE);
            before = fresh.commands.size();
            c.input(screen);
        });
        std::string text104;
        screen.then([&] {
            text104 = GetWindowText(GetDlgItem(fresh.dialog, 104));
            screen.key(VK_ESCAPE);
        });
        runDialog();
        ASSERT_GE(fresh.commands.size(), before + 1) << c.name;
        // What the input sent: everything between the focus change and the closing Escape.
        std::vector<std::string> sent(fresh.commands.begin() + static_cast<long>(before),
                                      fresh.commands.end() - 1);
        EXPECT_EQ(sent, c.commands) << c.name;
        EXPECT_EQ(text104, c.text104) << c.name;
    }
    currentRun = &run;
}

TEST_F(DialogTest, TheCloseBoxActsAsCancel) {
    screen.then([&] {
        BackendEvent close;
        close.type = BackendEvent::Type::Close;
        HWND top = user::visibleTopLevelWindows().back();
        RECT r;
        GetWindowRect(top, &r);
        close.surface = screen.screen().surfaceAt(POINT{r.left + 1, r.top + 1});
        screen.screen().queueEvent(close);
    });
    EXPECT_EQ(runDialog(), IDCANCEL);
}

TEST_F(DialogTest, AMessageBoxRunsOverItsDisabledOwnerAndGivesTheFocusBack) {
    int boxResult = 0;
    run.onCommand = [&](HWND dialog, int id) {
        if (id == 105)
            boxResult = MessageBox(dialog, "Please enter a number.", "Title", MB_OK | MB_ICONEXCLAMATION);
    };
    screen.then([&] {
        SendMessage(run.dialog, WM_NEXTDLGCTL, GetDlgItem(run.dialog, 104).toParam(), TRUE);
        screen.key('P', MOD_ALT);
    });
    screen.then([&] {
        std::vector<HWND> tops = user::visibleTopLevelWindows();
        ASSERT_EQ(tops.size(), 2u);
        EXPECT_EQ(tops[0], run.dialog);
        EXPECT_FALSE(IsWindowEnabled(run.dialog));
        EXPECT_EQ(GetWindowText(tops[1]), "Title");
        EXPECT_EQ(GetActiveWindow(), tops[1]);
        EXPECT_EQ(run.activations, 1);  // when the dialog's run began
        EXPECT_TRUE(IsChild(tops[1], GetFocus()));
        std::string dump = user::dumpWindowsJson();
        EXPECT_NE(dump.find("\"text\":\"Please enter a number.\""), std::string::npos) << dump;
        screen.key(VK_RETURN);
    });
    screen.then([&] {
        EXPECT_EQ(user::visibleTopLevelWindows().size(), 1u);
        EXPECT_TRUE(IsWindowEnabled(run.dialog));
        EXPECT_EQ(focusId(), 105);  // the button the mnemonic gave the focus to
        EXPECT_EQ(GetActiveWindow(), run.dialog);
        EXPECT_EQ(run.activations, 2);  // and again when the box gave it back
        screen.key(VK_ESCAPE);
    });
    EXPECT_EQ(runDialog(), IDCANCEL);
    EXPECT_EQ(boxResult, IDOK);
}

TEST_F(DialogTest, ATimerFiresOncePerPeriodOfTheVirtualClock) {
    screen.then([&] {
        EXPECT_NE(SetTimer(run.dialog, 0, 200), 0u);
        screen.screen().letTimePass(1000);
    });
    screen.then([&] {
        EXPECT_EQ(run.timerTicks, 5);
        KillTimer(run.dialog, 1);
        screen.screen().letTimePass(1000);
    });
    screen.then([&] {
        EXPECT_EQ(run.timerTicks, 5);
        screen.key(VK_ESCAPE);
    });
    runDialog();
}

// One conversion serves the template and MapDialogRect, and it rounds the same way
// on both sides of zero.
TEST_F(DialogTest, DialogUnitsAreConvertedOneWay) {
    screen.then([&] {
        RECT placed;
        GetWindowRect(GetDlgItem(run.dialog, 101), &placed);
        POINT origin{0, 0};
        ClientToScreen(run.dialog, &origin);
        OffsetRect(placed, -origin.x, -origin.y);
        RECT corner{10, 10, 0, 0};
        RECT size{0, 0, 60, 12};
        ASSERT_TRUE(MapDialogRect(run.dialog, &corner));
        ASSERT_TRUE(MapDialogRect(run.dialog, &size));
        EXPECT_EQ(placed.left, corner.left);
        EXPECT_EQ(placed.top, corner.top);
        EXPECT_EQ(placed.width(), size.right);
        EXPECT_EQ(placed.height(), size.bottom);

        for (int units = 1; units <= 8; ++units) {
            RECT r{-units, -units, units, units};
            ASSERT_TRUE(MapDialogRect(run.dialog, &r));
            EXPECT_EQ(r.left, -r.right) << units;
            EXPECT_EQ(r.top, -r.bottom) << units;
        }
        screen.key(VK_ESCAPE);
    });
    runDialog();
}

// The base units are the font's on the standard screen and grow with the screen in
// proportion, so a denser screen shows the same layout larger; the system font's are
// 8 by 16. An 11-point Arial template has 9 by 17 (its bold letters average 9.2
// pixels at 15 pixels, its cell is 17 high).
TEST(DialogUnitsTest, TheStandardScreensUnitsGrowWithTheScreen) {
    EXPECT_EQ(user::DialogUnits::ofTemplateFont(11, "Arial").standardBase(), (SIZE{9, 17}));
    EXPECT_EQ(user::DialogUnits::ofTemplateFont(8, "").standardBase(), (SIZE{8, 16}));
    struct Case {
        int pixelsPerInch;
        RECT worksheet;  // 280 x 192 units at 9 by 17
    };
    const Case cases[] = {
        {96, {0, 0, 630, 408}}, {120, {0, 0, 788, 510}}, {144, {0, 0, 945, 612}}, {192, {0, 0, 1260, 816}}};
    for (const Case& c : cases) {
        const user::DialogUnits units(SIZE{9, 17}, c.pixelsPerInch);
        EXPECT_EQ(units.edges(RECT{0, 0, 280, 192}), c.worksheet) << c.pixelsPerInch;
        EXPECT_EQ(units.x(-7), -units.x(7)) << c.pixelsPerInch;
    }
}

TEST_F(DialogTest, AMissingTemplateFails) {
    EXPECT_EQ(DialogBoxParam(GetAppInstance(), 999, HWND{}, testDialogProc, 0), -1);
}

}  // namespace
