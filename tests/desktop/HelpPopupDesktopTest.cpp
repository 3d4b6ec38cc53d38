// The help popup on a real X server: a real click on the worksheet behind the
// popup closes it and does nothing else; so do a real Escape and the keyboard
// going to another program. The worksheet is the fixture of the help popup's
// tests, run as the desktop program help_popup_fixture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/kit/FreshFolder.h"
#include "tests/kit/desktop/ChildProcess.h"
#include "tests/kit/desktop/WindowManager.h"
#include "tests/kit/desktop/XDisplayProbe.h"
#include "tests/kit/desktop/XvfbServer.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr int kSecondField = 1001;
constexpr int kLongHelp = 1023;
constexpr int kCounter = 1030;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int centreX() const { return (left + right) / 2; }
    int centreY() const { return (top + bottom) / 2; }
};

enum class Closing { ClickOnTheWorksheet, EscapeKey, AnotherProgram };
struct ClosingCase {
    const char* name;
    Closing closing;
};
void PrintTo(const ClosingCase& c, std::ostream* out) { *out << c.name; }

class HelpPopupDesktopTest : public testing::TestWithParam<ClosingCase> {
protected:
    static void SetUpTestSuite() { server_ = new XvfbServer; }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override { probe_ = std::make_unique<XDisplayProbe>(); }
    void TearDown() override { probe_.reset(); }

    std::unique_ptr<ChildProcess> startFixture() {
        ChildProcess::Options o;
        o.environment = {{"XDG_CONFIG_HOME", (home_ / "config").string()},
                         {"HOME", home_.string()},
                         {"XDG_CACHE_HOME", (home_ / "cache").string()}};
        return std::make_unique<ChildProcess>(std::vector<std::string>{HELP_POPUP_FIXTURE}, o);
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

    // The screen rectangles of the controls, as the program reported them.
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

    static void xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        ASSERT_EQ(ChildProcess::run(args), 0) << "xdotool failed";
    }
    static void clickAt(int x, int y) {
        xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    }

    // Opens the long topic's popup from the second field and closes it `closing`:
    // the popup is gone, the focus is back in the field, and the worksheet got
    // nothing else from it (its count button counts only the click after).
    void closeAndCheck(Closing closing);

    static XvfbServer* server_;
    const kit::FreshFolder folder_{"help-desktop"};
    const fs::path home_ = folder_.path();
    std::unique_ptr<XDisplayProbe> probe_;
    std::unique_ptr<ChildProcess> windowManager_;
};
XvfbServer* HelpPopupDesktopTest::server_ = nullptr;

void HelpPopupDesktopTest::closeAndCheck(Closing closing) {
    std::unique_ptr<ChildProcess> fixture = startFixture();
    ASSERT_TRUE(waitForOutput(*fixture, "ready\n")) << fixture->standardError();
    const std::map<int, Box> controls = controlsOf(*fixture);
    ASSERT_EQ(controls.size(), 6u) << fixture->standardOutput();
    const XDisplayProbe::WindowId sheet = probe_->findWindow("Help fixture", 10s);
    ASSERT_NE(sheet, 0u);

    // The second field gets the focus, then its "?" button is clicked: the popup
    // hangs from the button's bottom edge, white inside its black border.
    const Box field = controls.at(kSecondField);
    const Box button = controls.at(kLongHelp);
    ASSERT_TRUE(waitForPixel(field.centreX(), field.centreY(), kWhite, true)) << "the worksheet is not shown";
    clickAt(field.centreX(), field.centreY());
    clickAt(button.centreX(), button.centreY());
    ASSERT_TRUE(waitForPixel(button.centreX(), button.bottom, kBlack, true)) << "no popup below the button";
    ASSERT_TRUE(waitForPixel(button.centreX(), button.bottom + 4, kWhite, true));

    const Box counter = controls.at(kCounter);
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
    }
    ASSERT_TRUE(waitForOutput(*fixture, "closed focus=" + std::to_string(kSecondField) + "\n"))
        << fixture->standardOutput();
    EXPECT_TRUE(waitForPixel(button.centreX(), button.bottom + 4, kWhite, false))
        << "the popup is still shown";
    EXPECT_TRUE(fixture->running()) << "the worksheet ended with the popup";

    // The worksheet works as before: a click on the count button counts once, and
    // the close box ends it.
    clickAt(counter.centreX(), counter.centreY());
    std::this_thread::sleep_for(200ms);
    probe_->sendDeleteWindow(sheet);
    EXPECT_EQ(fixture->wait(10s), 0) << fixture->standardError();
    EXPECT_NE(fixture->standardOutput().find("counted=1\n"), std::string::npos) << fixture->standardOutput();
}

TEST_P(HelpPopupDesktopTest, ClosesAndGivesTheFocusBackAndDoesNothingElse) {
    closeAndCheck(GetParam().closing);
}

// The same under a window manager (openbox), which frames
// the worksheet and gives the keyboard to the window clicked.
class HelpPopupUnderWindowManagerTest : public HelpPopupDesktopTest {
protected:
    void SetUp() override {
        if (!server_->isPrivate()) GTEST_SKIP() << "a window manager is started on a private server only";
        WindowManagerStart start = startWindowManager();
        ASSERT_TRUE(start.process) << start.error;
        windowManager_ = std::move(start.process);
        HelpPopupDesktopTest::SetUp();
    }
    void TearDown() override {
        HelpPopupDesktopTest::TearDown();
        windowManager_.reset();
    }
};

TEST_P(HelpPopupUnderWindowManagerTest, ClosesAndGivesTheFocusBackAndDoesNothingElse) {
    closeAndCheck(GetParam().closing);
}

const ClosingCase kClosings[] = {
    {"ClickOnTheWorksheet", Closing::ClickOnTheWorksheet},
    {"EscapeKey", Closing::EscapeKey},
    {"AnotherProgram", Closing::AnotherProgram},
};
auto closingName = [](const testing::TestParamInfo<ClosingCase>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Closings, HelpPopupDesktopTest, testing::ValuesIn(kClosings), closingName);
INSTANTIATE_TEST_SUITE_P(Closings, HelpPopupUnderWindowManagerTest, testing::ValuesIn(kClosings),
                         closingName);

}  // namespace
