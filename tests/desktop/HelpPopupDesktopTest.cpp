// The help popup on a real X server: a real click on the worksheet behind the
// popup closes it and does nothing else; so do a real Escape, the keyboard going
// to another program, and the worksheet being moved or minimised. The worksheet
// is the fixture of the help popup's tests, run as the desktop program
// help_popup_fixture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/kit/desktop/Box.h"
#include "tests/kit/desktop/ChildProcess.h"
#include "tests/kit/desktop/DesktopTest.h"
#include "tests/kit/desktop/XDisplayProbe.h"

using namespace std::chrono_literals;

namespace {

constexpr int kSecondField = 1001;
constexpr int kLongHelp = 1023;
constexpr int kCounter = 1030;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

using kit::Box;

enum class Closing {
    ClickOnTheWorksheet,
    EscapeKey,
    AnotherProgram,
    WorksheetMoved,      // as a desktop moves it
    WorksheetDragged,    // by its title bar (a window manager's)
    WorksheetMinimised,  // by the window manager
};
struct ClosingCase {
    const char* name;
    Closing closing;
};
void PrintTo(const ClosingCase& c, std::ostream* out) { *out << c.name; }

class HelpPopupDesktopTest : public kit::DesktopTest, public testing::WithParamInterface<ClosingCase> {
protected:
    explicit HelpPopupDesktopTest(Desktop desktop = Desktop::Bare) : DesktopTest("help-desktop", desktop) {}

    std::unique_ptr<ChildProcess> startFixture() {
        return std::make_unique<ChildProcess>(std::vector<std::string>{HELP_POPUP_FIXTURE}, options());
    }

    // Waits until the program has said `text` on standard output.
    static bool waitForOutput(const ChildProcess& child, const std::string& text,
                              std::chrono::milliseconds timeout = 10s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (child.standardOutput().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    // The rectangles of the controls in the client area, as the program reported them.
    static std::map<int, Box> controlsOf(const ChildProcess& child) {
        std::map<int, Box> boxes;
        std::istringstream lines(child.standardOutput());
        std::string word;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            int id = 0;
            Box b;
            if (fields >> word && word == "control" && fields >> id >> b.left >> b.top >> b.right >> b.bottom)
                boxes[id] = b;
        }
        return boxes;
    }

    // A control's rectangle on the screen, where the desktop window shows it now.
    Box onScreen(XDisplayProbe::WindowId sheet, const Box& control) {
        const auto g = probe_->geometry(sheet);
        EXPECT_TRUE(g && g->viewable) << "the worksheet is not shown";
        if (!g) return control;
        return Box{control.left + g->x, control.top + g->y, control.right + g->x, control.bottom + g->y};
    }

    // The viewable borderless window without a name that the program shows
    // below `button` (0 when there is none within the time).
    XDisplayProbe::WindowId popupBelow(const Box& button) {
        for (int attempt = 0; attempt < 500; ++attempt) {
            for (XDisplayProbe::WindowId window : probe_->windowsNamed("")) {
                const auto g = probe_->geometry(window);
                if (g && g->viewable && g->overrideRedirect && g->y == button.bottom) return window;
            }
            std::this_thread::sleep_for(10ms);
        }
        return 0;
    }

    // Waits until the window is no longer shown.
    bool waitUntilGone(XDisplayProbe::WindowId window) {
        for (int attempt = 0; attempt < 500; ++attempt) {
            const auto g = probe_->geometry(window);
            if (!g || !g->viewable) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // Waits until the screen shows `colour` at a point (or the time is up).
    bool waitForPixel(int x, int y, std::uint32_t colour, bool equal,
                      std::chrono::milliseconds timeout = 5s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const XDisplayProbe::Image screen = probe_->screen();
            if (!screen.pixels.empty() && (screen.at(x, y) == colour) == equal) return true;
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(10ms);
        }
    }

    static void clickAt(int x, int y) {
        xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    }

    // Opens the long topic's popup from the second field and closes it `closing`:
    // the popup is gone, the focus is back in the field, and the worksheet got
    // nothing else from it (its count button counts only the click after).
    void closeAndCheck(Closing closing);
};

void HelpPopupDesktopTest::closeAndCheck(Closing closing) {
    std::unique_ptr<ChildProcess> fixture = startFixture();
    ASSERT_TRUE(waitForOutput(*fixture, "ready\n")) << fixture->standardError();
    const std::map<int, Box> controls = controlsOf(*fixture);
    ASSERT_EQ(controls.size(), 6u) << fixture->standardOutput();
    const XDisplayProbe::WindowId sheet = probe_->findWindow("Help fixture", 10s);
    ASSERT_NE(sheet, 0u);

    // The second field gets the focus, then its "?" button is clicked: the popup
    // hangs from the button's bottom edge, white inside its black border.
    const Box field = onScreen(sheet, controls.at(kSecondField));
    const Box button = onScreen(sheet, controls.at(kLongHelp));
    ASSERT_TRUE(waitForPixel(field.centreX(), field.centreY(), kWhite, true)) << "the worksheet is not shown";
    clickAt(field.centreX(), field.centreY());
    clickAt(button.centreX(), button.centreY());
    ASSERT_TRUE(waitForPixel(button.centreX(), button.bottom, kBlack, true)) << "no popup below the button";
    ASSERT_TRUE(waitForPixel(button.centreX(), button.bottom + 4, kWhite, true));
    const XDisplayProbe::WindowId popup = popupBelow(button);
    ASSERT_NE(popup, 0u) << "the popup is no window of its own";

    const Box counter = onScreen(sheet, controls.at(kCounter));
    const auto placed = probe_->geometry(sheet);
    ASSERT_TRUE(placed);
    switch (closing) {
        case Closing::ClickOnTheWorksheet:
            clickAt(counter.centreX(), counter.centreY());
            break;
        case Closing::EscapeKey:
            xdotool({"key", "Escape"});
            break;
        case Closing::AnotherProgram: {
            const XDisplayProbe::WindowId other =
                probe_->showOwnWindow("another program", 800, 600, 200, 150);
            if (windowManager_) {
                // The user clicks the other program's window, and the desktop
                // gives it the keyboard.
                std::optional<XDisplayProbe::Geometry> g = probe_->geometry(other);
                for (int attempt = 0; attempt < 300 && !(g && g->viewable); ++attempt) {
                    std::this_thread::sleep_for(10ms);
                    g = probe_->geometry(other);
                }
                ASSERT_TRUE(g && g->viewable) << "the other program's window is not shown";
                clickAt(g->x + g->width / 2, g->y + g->height / 2);
            } else {
                // Without a desktop that does so, the keyboard is given to it.
                xdotool({"mousemove", "900", "700"});
                probe_->focusWindow(other);
            }
            break;
        }
        case Closing::WorksheetMoved: {
            // Where a window manager puts the frame for a move of the client area
            // is its own: the worksheet moves somewhere.
            probe_->moveWindow(sheet, placed->x - 100, placed->y - 80);
            break;
        }
        case Closing::WorksheetDragged: {
            // The title bar lies above the client area, within the frame.
            const auto frame = probe_->frameExtents(sheet);
            ASSERT_TRUE(frame && (*frame)[2] > 4) << "no title bar";
            const std::string x = std::to_string(placed->x + placed->width / 2);
            const std::string y = std::to_string(placed->y - (*frame)[2] / 2);
            xdotool({"mousemove", x, y, "mousedown", "1"});
            xdotool({"mousemove_relative", "--", "-40", "-30"});
            xdotool({"mousemove_relative", "--", "-60", "-50", "mouseup", "1"});
            break;
        }
        case Closing::WorksheetMinimised:
            xdotool({"windowminimize", std::to_string(sheet)});
            break;
    }
    ASSERT_TRUE(waitForOutput(*fixture, "closed focus=" + std::to_string(kSecondField) + "\n"))
        << fixture->standardOutput();
    EXPECT_TRUE(waitUntilGone(popup)) << "the popup is still shown";
    EXPECT_TRUE(fixture->running()) << "the worksheet ended with the popup";

    // The worksheet works as before: a click on the count button counts once (of a
    // minimised worksheet, nothing counts), and the close box ends it.
    std::string counted = "counted=0\n";
    if (closing != Closing::WorksheetMinimised) {
        Box counterNow = counter;
        if (closing == Closing::WorksheetMoved || closing == Closing::WorksheetDragged) {
            // Wherever the desktop has put the worksheet.
            for (int attempt = 0; attempt < 300; ++attempt) {
                const auto g = probe_->geometry(sheet);
                if (g && g->viewable && (g->x != placed->x || g->y != placed->y)) break;
                std::this_thread::sleep_for(10ms);
            }
            counterNow = onScreen(sheet, controls.at(kCounter));
        }
        clickAt(counterNow.centreX(), counterNow.centreY());
        counted = "counted=1\n";
    }
    std::this_thread::sleep_for(200ms);
    probe_->sendDeleteWindow(sheet);
    EXPECT_EQ(fixture->wait(10s), 0) << fixture->standardError();
    EXPECT_NE(fixture->standardOutput().find(counted), std::string::npos) << fixture->standardOutput();
}

TEST_P(HelpPopupDesktopTest, ClosesAndGivesTheFocusBackAndDoesNothingElse) {
    closeAndCheck(GetParam().closing);
}

// The same under a window manager (openbox), which frames
// the worksheet and gives the keyboard to the window clicked.
class HelpPopupUnderWindowManagerTest : public HelpPopupDesktopTest {
protected:
    HelpPopupUnderWindowManagerTest() : HelpPopupDesktopTest(Desktop::WindowManager) {}
};

TEST_P(HelpPopupUnderWindowManagerTest, ClosesAndGivesTheFocusBackAndDoesNothingElse) {
    closeAndCheck(GetParam().closing);
}

const ClosingCase kClosings[] = {
    {"ClickOnTheWorksheet", Closing::ClickOnTheWorksheet},
    {"EscapeKey", Closing::EscapeKey},
    {"AnotherProgram", Closing::AnotherProgram},
    {"WorksheetMoved", Closing::WorksheetMoved},
};
// What only a window manager does: a title bar to drag, a window to minimise.
const ClosingCase kWindowManagerClosings[] = {
    {"ClickOnTheWorksheet", Closing::ClickOnTheWorksheet},
    {"EscapeKey", Closing::EscapeKey},
    {"AnotherProgram", Closing::AnotherProgram},
    {"WorksheetMoved", Closing::WorksheetMoved},
    {"WorksheetDraggedByItsTitleBar", Closing::WorksheetDragged},
    {"WorksheetMinimised", Closing::WorksheetMinimised},
};
auto closingName = [](const testing::TestParamInfo<ClosingCase>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Closings, HelpPopupDesktopTest, testing::ValuesIn(kClosings), closingName);
INSTANTIATE_TEST_SUITE_P(Closings, HelpPopupUnderWindowManagerTest, testing::ValuesIn(kWindowManagerClosings),
                         closingName);

}  // namespace
