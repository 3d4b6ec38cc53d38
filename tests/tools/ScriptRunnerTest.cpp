// The runner's commands as the input they give the application: each command line
// becomes these events on the headless screen, in this order.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/VirtualKeys.h"
#include "platform/user/User.h"
#include "tests/kit/StepRun.h"
#include "tools/ScriptRunner.h"

namespace {

// An event as a short text: "KeyDown 65 Ctrl+Shift", "Text é", "MouseDown 10,20 1".
std::string describe(const BackendEvent& e) {
    using T = BackendEvent::Type;
    // The modifiers go in as Ctrl, Alt, Shift, whatever order the command named them in, so `key
    // Alt+Shift+Ctrl+Delete` is compared as Ctrl+Alt+Shift.
    std::string modifiers;
    if (e.modifiers & MOD_CTRL) modifiers += "Ctrl+";
    if (e.modifiers & MOD_ALT) modifiers += "Alt+";
    if (e.modifiers & MOD_SHIFT) modifiers += "Shift+";
    // Cuts the last plus sign and puts a blank in front: "Ctrl+Shift+" becomes " Ctrl+Shift".
    // Without modifiers nothing is added, not even the blank.
    if (!modifiers.empty()) modifiers = " " + modifiers.substr(0, modifiers.size() - 1);
    const std::string point = std::to_string(e.point.x) + "," + std::to_string(e.point.y);
    switch (e.type) {
        case T::KeyDown:
            return "KeyDown " + std::to_string(e.virtualKey) + modifiers;
        case T::KeyUp:
            return "KeyUp " + std::to_string(e.virtualKey) + modifiers;
        case T::Text:
            return "Text " + e.textUtf8 + modifiers;
        case T::MouseDown:
            return "MouseDown " + point + " " + std::to_string(e.button);
        case T::MouseUp:
            return "MouseUp " + point + " " + std::to_string(e.button);
        case T::MouseMove:
            return "MouseMove " + point;
        default:
            // A type without a text of its own still takes its place in the joined events, so an
            // unexpected event fails the comparison instead of going unnoticed.
            return "other";
    }
}

struct CommandCase {
    std::string line;
    std::string events;  // described, separated by "; "
};

// A row passes only if the events match completely, in number and order. `key Space` expects two
// blanks after Text: the separator that describe() adds and the typed blank itself.
const CommandCase kCommands[] = {
    {"type abc", "Text abc"},
    {"type  two  blanks ", "Text  two  blanks "},
    {"type caf\u00E9 \u20AC", "Text caf\u00E9 \u20AC"},
    {"key A", "KeyDown 65; Text a; KeyUp 65"},
    {"key Shift+A", "KeyDown 65 Shift; Text A Shift; KeyUp 65 Shift"},
    {"key 7", "KeyDown 55; Text 7; KeyUp 55"},
    {"key Shift+7", "KeyDown 55 Shift; KeyUp 55 Shift"},
    {"key Space", "KeyDown 32; Text  ; KeyUp 32"},
    // Ctrl and Alt make a key a command: it types nothing.
    {"key Ctrl+A", "KeyDown 65 Ctrl; KeyUp 65 Ctrl"},
    {"key Alt+P", "KeyDown 80 Alt; KeyUp 80 Alt"},
    {"key Ctrl+Alt+Shift+Space", "KeyDown 32 Ctrl+Alt+Shift; KeyUp 32 Ctrl+Alt+Shift"},
    {"key Alt+Shift+Ctrl+Delete", "KeyDown 46 Ctrl+Alt+Shift; KeyUp 46 Ctrl+Alt+Shift"},
    {"key Shift+Tab", "KeyDown 9 Shift; KeyUp 9 Shift"},
    {"key Enter", "KeyDown 13; KeyUp 13"},
    {"key Escape", "KeyDown 27; KeyUp 27"},
    {"key F1", "KeyDown 112; KeyUp 112"},
    {"key F12", "KeyDown 123; KeyUp 123"},
    {"key Backspace", "KeyDown 8; KeyUp 8"},
    {"key Home", "KeyDown 36; KeyUp 36"},
    {"key Down", "KeyDown 40; KeyUp 40"},
    {"down 10,20", "MouseDown 10,20 1"},
    {"move -5,7", "MouseMove -5,7"},
    {"up 1023,767", "MouseUp 1023,767 1"},
    {"click 30,40", "MouseMove 30,40; MouseDown 30,40 1; MouseUp 30,40 1"},
};

class ScriptRunnerTest : public testing::TestWithParam<CommandCase> {};

TEST_P(ScriptRunnerTest, CommandGivesItsEvents) {
    HeadlessBackend screen;
    // The comment and the blank line come before each command, so every row also shows that they
    // give no events, no output and no error.
    std::istringstream in("# a comment, then a blank line\n\n" + GetParam().line + "\n");
    std::ostringstream out;
    ScriptRunner runner(screen, in, out);
    runner.runUntilInput();
    std::string events;
    for (BackendEvent e; screen.pollEvent(e);) events += (events.empty() ? "" : "; ") + describe(e);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(runner.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, ScriptRunnerTest, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<CommandCase>& info) {
                             std::string name;
                             // The cast is needed because the bytes of é and € can be negative as
                             // char, and std::isalnum is undefined for such values.
                             for (char c : info.param.line)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             // The index keeps names apart when two lines differ only in
                             // characters replaced by an underscore: `key A`, the fourth row,
                             // becomes key_A_3.
                             return name + "_" + std::to_string(info.index);
                         });

// `click ID` clicks the control of the topmost window, at its centre, also where a
// window below has a control with that id; the topmost window without one is an
// error, whatever the windows below hold.
TEST(ScriptRunnerClickTest, AnIdIsAControlOfTheTopmostWindow) {
    kit::StepRun run;  // the window system's screen
    // A popup without border or caption, so the positions of its controls count from its own
    // corner x, y.
    auto window = [](const char* caption, int x, int y) {
        return CreateWindow("static", caption, WS_POPUP | WS_VISIBLE, x, y, 300, 200, HWND{}, HMENU{},
                            GetAppInstance(), nullptr);
    };
    auto control = [](HWND parent, int id, int x, int y) {
        // For a child window the menu argument carries the control's id, the number that `click`
        // looks up.
        return CreateWindow("button", "", WS_CHILD | WS_VISIBLE, x, y, 60, 30, parent,
                            HMENU{static_cast<WORD>(id)}, GetAppInstance(), nullptr);
    };
    const HWND below = window("below", 0, 0);
    control(below, 7, 10, 10);
    control(below, 8, 10, 50);
    // Created last, so it lies on top. Both windows have a control 7, but only the lower one has a
    // control 8.
    const HWND above = window("above", 400, 300);
    control(above, 7, 100, 50);

    std::istringstream in("click 7\nclick 8\n");
    std::ostringstream out;
    ScriptRunner runner(run.screen(), in, out);
    std::string message;
    // The handler keeps status and message and then throws, which is how the test gets out of
    // runUntilInput() at the failing command.
    runner.setEndHandler([&](int status, const std::string& said) {
        message = std::to_string(status) + " " + said;
        throw std::runtime_error(said);
    });
    runner.runUntilInput();
    std::string events;
    for (BackendEvent e; run.screen().pollEvent(e);) events += (events.empty() ? "" : "; ") + describe(e);
    // The centre of control 7 in the upper window: 400 + 100 + 60 / 2 = 530 and 300 + 50 + 30 / 2
    // = 365. The one in the lower window would give 40,25.
    EXPECT_EQ(events, "MouseMove 530,365; MouseDown 530,365 1; MouseUp 530,365 1");
    // The first call stopped after the click, so `click 8` fails only now.
    EXPECT_THROW(runner.runUntilInput(), std::runtime_error);
    EXPECT_EQ(message, "2 line 2: the active window has no control '8'");
    DestroyWindow(above);
    DestroyWindow(below);
}

TEST(ScriptRunnerClockTest, WaitLetsThatMuchVirtualTimePass) {
    HeadlessBackend screen;
    std::istringstream in("wait 250\nwait 0\n");
    std::ostringstream out;
    ScriptRunner runner(screen, in, out);
    runner.runUntilInput();
    BackendEvent e;
    // No event is queued, so the wait ends with false, and the virtual clock stands at 250
    // afterwards.
    EXPECT_FALSE(screen.waitEvent(e, -1));
    EXPECT_EQ(screen.tickCount(), 250u);
    runner.runUntilInput();
    EXPECT_FALSE(screen.waitEvent(e, -1));
    EXPECT_EQ(screen.tickCount(), 250u);
    EXPECT_EQ(runner.finish(), 0);
}

}  // namespace
