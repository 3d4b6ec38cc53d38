// The accessible tree as the window system knows it, on the headless screen: roles,
// names from the texts on a field's row, "?" buttons named after their field,
// what is left out, the events of changes, and a client's press and focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/access/AccessibleTree.h"
#include "tests/kit/DialogRun.h"

namespace {

using kit::Command;
using kit::DialogRun;

constexpr int dialogId = 700;
constexpr int equityEdit = 10, equityHelp = 11, rateEdit = 12, warning = 13, checkBox = 14, frame = 15;
constexpr int markup = 16, heading = 17;

constexpr DWORD text = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD input = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT;

// Each row gives class, id, text, x, y, width, height and style. Position matters as well as
// order: the equity label, field and "?" button share a row near y 47, while the bracketed note
// sits just below at y 54. The frame, from (102,44) to (154,58), encloses the field from (105,47)
// to (152,55). Items with id -1 have no id of their own, so the tests reach them through the tree.
constexpr resources::DialogItem items[] = {
    {"static", -1, "Owner's &Equity", 7, 47, 75, 8, text},
    {"static", -1, "(from balance sheet)", 7, 54, 75, 7, text},
    {"edit", equityEdit, "", 105, 47, 47, 8, input},
    {"TestFrame", frame, "User1", 102, 44, 52, 14, WS_CHILD | WS_VISIBLE},
    {"button", equityHelp, "?", 158, 46, 9, 9, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON},
    {"static", -1, "Your growth rate:", 7, 98, 93, 8, text},
    {"edit", rateEdit, "", 105, 98, 47, 8, WS_CHILD | WS_VISIBLE | WS_DISABLED | ES_RIGHT},
    {"static", heading, "Profit && Loss:", 160, 110, 55, 8, text},
    {"static", warning, "Your costs exceed your sales price.", 7, 120, 120, 8, text & ~WS_VISIBLE},
    {"TestMarkup", markup, "Sales <@up@>", 7, 130, 120, 8, WS_CHILD | WS_VISIBLE},
    {"button", checkBox, "&Remember", 7, 140, 60, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {"static", -1, "#4000", 170, 2, 18, 20, WS_CHILD | WS_VISIBLE | SS_ICON},
    {"button", IDOK, "&Done", 170, 140, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
};
constexpr resources::DialogTemplate dialogs[] = {
    {dialogId, "Growth", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0,
     220, 160, 8, "MS Sans Serif", items},
};
constexpr std::string_view iconPalette[] = {"r=FF0000"};
constexpr std::string_view iconRows[] = {"rr", "rr"};
constexpr resources::IconResource icons[] = {{4000, 2, 2, iconPalette, iconRows}};
constexpr resources::ResourceTable table{{}, dialogs, icons};

std::string withoutMarkers(std::string_view t) {
    std::string out(t);
    for (std::string_view m : {std::string_view("<@"), std::string_view("@>")}) {
        // The search starts again from the front after each erase, until none of that marker is
        // left. "Sales <@up@>" becomes "Sales up@>" and then "Sales up".
        for (size_t at; (at = out.find(m)) != std::string::npos;) out.erase(at, m.size());
    }
    return out;
}

struct Heard {
    user::WindowEvent event;
    HWND window;
};
// hear() is a plain function with no fixture to write to, so the events collect here. The list
// outlives a test, so a test that counts events has to clear it first.
std::vector<Heard> heard;
void hear(user::WindowEvent event, HWND window) { heard.push_back({event, window}); }

class AccessibleTreeTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite: the dialog template names TestFrame and
    // TestMarkup, so both classes must be registered before a dialog is created from it.
    static void SetUpTestSuite() {
        resources::install(table);
        for (const char* name : {"TestFrame", "TestMarkup"}) {
            WNDCLASS wc;
            wc.lpfnWndProc = DefWindowProc;
            wc.lpszClassName = name;
            RegisterClass(&wc);
        }
    }
    // Runs after a failed test too, so that a hook set by one test does not go on recording the
    // windows of the next.
    void TearDown() override { user::setWindowEventHook(nullptr); }

    // Only the two custom classes need an entry. TestFrame is dropped from the tree, and
    // TestMarkup becomes a label whose text passes through withoutMarkers before it is used as a
    // name.
    a11y::AccessibleTree tree{
        {{"TestFrame", a11y::ClassRole::LeftOut}, {"TestMarkup", a11y::ClassRole::Label, withoutMarkers}}};

    std::vector<std::string> names(HWND dialog) {
        std::vector<std::string> out;
        for (HWND c : tree.children(dialog)) out.push_back(tree.describe(c).name);
        return out;
    }
};

TEST_F(AccessibleTreeTest, RolesNamesAndWhatIsLeftOut) {
    DialogRun script(dialogId);
    script.then([&](DialogRun& s) {
        const HWND dialog = s.dialog();
        // A failed ASSERT inside a step returns from that lambda only, not from the test.
        ASSERT_EQ(tree.windows(), std::vector<HWND>{dialog});
        EXPECT_EQ(tree.describe(dialog).role, a11y::Role::Dialog);
        EXPECT_EQ(tree.describe(dialog).name, "Growth");
        // In child order, without the frame and the icon.
        EXPECT_EQ(names(dialog),
                  (std::vector<std::string>{
                      "Owner's Equity", "(from balance sheet)", "Owner's Equity", "Help on Owner's Equity",
                      "Your growth rate:", "Your growth rate:", "Profit & Loss:",
                      "Your costs exceed your sales price.", "Sales up", "Remember", "Done"}));
        // "&&" is one "&", heard as written.
        EXPECT_EQ(tree.spokenText(s.item(heading)), "Profit & Loss:");
        EXPECT_FALSE(tree.inTree(s.item(frame)));

        const a11y::AccessNode equity = tree.describe(s.item(equityEdit));
        EXPECT_EQ(equity.role, a11y::Role::Entry);
        EXPECT_EQ(equity.description, "(from balance sheet)");
        // The equity field is the first item with WS_TABSTOP, so it has the focus when the dialog
        // opens.
        EXPECT_TRUE(equity.editable && equity.focusable && equity.focused);
        EXPECT_EQ(tree.describe(equity.labelledBy).name, "Owner's Equity");

        const a11y::AccessNode rate = tree.describe(s.item(rateEdit));
        EXPECT_EQ(rate.name, "Your growth rate:");
        EXPECT_EQ(rate.description, "");
        // The field is created with WS_DISABLED, so it can be neither edited nor focused, yet the
        // tree must still report it as enabled.
        EXPECT_FALSE(rate.editable || rate.focusable);
        EXPECT_TRUE(rate.enabled) << "a result is read, not greyed";

        const a11y::AccessNode hidden = tree.describe(s.item(warning));
        EXPECT_FALSE(hidden.visible || hidden.showing);
        EXPECT_EQ(tree.describe(s.item(checkBox)).role, a11y::Role::CheckBox);
        EXPECT_EQ(tree.describe(s.item(IDOK)).role, a11y::Role::PushButton);
    });
    script.run();
}

TEST_F(AccessibleTreeTest, ChangesAreHeardAndRequestsArriveOnTheNextTurn) {
    DialogRun script(dialogId);
    script.then([&](DialogRun& s) {
        // The hook is set when the dialog is already up, so the events of its creation are not
        // counted.
        heard.clear();
        user::setWindowEventHook(hear);
        SetWindowText(s.item(rateEdit), "25%");
        ShowWindow(s.item(warning), SW_SHOW);
        SetWindowText(s.item(rateEdit), "25%");  // no change: nothing heard
        // Counts afresh at each call, matching both the event and the window, so events from other
        // controls do not disturb the numbers.
        auto count = [&](user::WindowEvent e, int id) {
            return std::count_if(heard.begin(), heard.end(),
                                 [&](const Heard& h) { return h.event == e && h.window == s.item(id); });
        };
        EXPECT_EQ(count(user::WindowEvent::TextChanged, rateEdit), 1);
        EXPECT_EQ(tree.describe(s.item(rateEdit)).text, "25%");
        EXPECT_EQ(count(user::WindowEvent::Shown, warning), 1);
        EXPECT_TRUE(tree.describe(s.item(warning)).showing);

        SendMessage(s.item(checkBox), BM_SETCHECK, 1, 0);
        EXPECT_EQ(count(user::WindowEvent::StateChanged, checkBox), 1);

        // Drops earlier notifications, so that the check below sees only what the two requests
        // caused.
        s.commands.clear();
        tree.press(s.item(equityHelp));
        tree.focus(s.item(rateEdit));  // a result takes no focus
        EXPECT_TRUE(s.commands.empty()) << "requests wait for the window system's next turn";
    });
    script.then([&](DialogRun& s) {
        // The click is searched for rather than compared with the whole list, because focus
        // changes may add notifications of their own.
        EXPECT_NE(std::find(s.commands.begin(), s.commands.end(), Command{equityHelp, BN_CLICKED}),
                  s.commands.end());
        // The focus has left the equity field for the pressed button, and the later request for
        // the disabled field did not take it away.
        EXPECT_EQ(s.focusId(), equityHelp);
        tree.focus(s.item(equityEdit));
    });
    script.then([&](DialogRun& s) {
        EXPECT_EQ(s.focusId(), equityEdit);
        EXPECT_TRUE(tree.describe(s.item(equityEdit)).focused);
    });
    script.run();
}

// A message box is an alert, named by its caption, with its message and its OK
// button in the tree; the dialog below it stays a dialog.
TEST_F(AccessibleTreeTest, AMessageBoxIsAnAlertWithItsMessage) {
    DialogRun script(dialogId);
    int answer = 0;
    script.then([&](DialogRun& s) {
        // MessageBox returns only when the box is closed, so this step is still inside the call
        // while the next one examines the box. The answer is set once that step's Return key has
        // closed it, and the third step reads it.
        answer = MessageBox(s.dialog(), "Please enter a number.", "Sumpad Windows Application",
                            MB_OK | MB_ICONEXCLAMATION);
    });
    script.then([&](DialogRun& s) {
        const std::vector<HWND> windows = tree.windows();
        ASSERT_EQ(windows.size(), 2u);
        EXPECT_EQ(windows[0], s.dialog());
        EXPECT_EQ(tree.describe(windows[0]).role, a11y::Role::Dialog);
        const HWND box = windows[1];
        const a11y::AccessNode alert = tree.describe(box);
        EXPECT_EQ(alert.role, a11y::Role::Alert);
        EXPECT_EQ(alert.name, "Sumpad Windows Application");
        // This local list hides the file's heard; it holds names, not events.
        std::vector<std::string> heard;
        std::vector<a11y::Role> roles;
        for (HWND c : tree.children(box)) {
            heard.push_back(tree.describe(c).name);
            roles.push_back(tree.describe(c).role);
        }
        // The box is asked for an exclamation icon, but only the message and the button appear as
        // its children.
        EXPECT_EQ(heard, (std::vector<std::string>{"Please enter a number.", "OK"}));
        EXPECT_EQ(roles, (std::vector<a11y::Role>{a11y::Role::Label, a11y::Role::PushButton}));
        s.key(VK_RETURN);
    });
    script.then([&](DialogRun&) { EXPECT_EQ(answer, IDOK); });
    script.run();
}

}  // namespace
