// The X server goes away under the running program (it is killed, as a crash or
// the end of a session ends it): whatever window is open, the program stores what
// the close box would have stored, says so in one line and ends with status 1
// within moments, instead of hanging on the dead connection.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/kit/FreshFolder.h"
#include "tests/kit/desktop/ChildProcess.h"
#include "tests/kit/desktop/DesktopTest.h"
#include "tests/kit/desktop/Shot.h"
#include "tests/kit/desktop/XDisplayProbe.h"
#include "tests/kit/desktop/XvfbServer.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// What the user does before the server goes away: keys typed, and then the
// window that shows the state reached.
struct Step {
    enum Kind { Type, Key } kind;
    std::string what;  // the text typed, or the key (X's name)
};

enum class Shows {
    TheDialog,    // the dialog itself, as the runner shows it after the same keys
    AMessageBox,  // a message box over the worksheet
    AHelpPopup,   // a help popup over the worksheet
};

struct LostCase {
    const char* name;
    std::vector<std::string> words;
    const char* caption;  // of the dialog
    std::vector<Step> steps;
    Shows shows;
    std::string stored;  // SUMPAD.INI afterwards
};
void PrintTo(const LostCase& c, std::ostream* out) { *out << c.name; }

const LostCase kCases[] = {
    {"AboutBox", {"about"}, "About LWSUMPAD", {}, Shows::TheDialog, "[Defaults]\nLastCommand=about\n"},
    // Two figures taken, a third typed and not yet taken: dropped, as the close box
    // drops it.
    {"Worksheet",
     {"growth"},
     "How Fast Can Your Business Grow?",
     {{Step::Type, "100000"},
      {Step::Key, "Tab"},
      {Step::Type, "200000"},
      {Step::Key, "Tab"},
      {Step::Type, "250"}},
     Shows::TheDialog,
     "[Defaults]\nAnnualSales=$200,000.00\nOwnersEquity=$100,000.00\nNetIncome=$0\nLastCommand=growth\n"},
    // The refused text leaves its field's last accepted figure in the file.
    {"WorksheetWithAMessageBox",
     {"growth"},
     "How Fast Can Your Business Grow?",
     {{Step::Type, "100000"}, {Step::Key, "Tab"}, {Step::Type, "abc"}, {Step::Key, "Tab"}},
     Shows::AMessageBox,
     "[Defaults]\nAnnualSales=$0\nOwnersEquity=$100,000.00\nNetIncome=$0\nLastCommand=growth\n"},
    {"WorksheetWithAHelpPopup",
     {"growth"},
     "How Fast Can Your Business Grow?",
     {{Step::Type, "100000"}, {Step::Key, "Tab"}, {Step::Type, "7"}, {Step::Key, "F1"}},
     Shows::AHelpPopup,
     "[Defaults]\nAnnualSales=$7.00\nOwnersEquity=$100,000.00\nNetIncome=$0\nLastCommand=growth\n"},
};

class DisplayLostTest : public kit::DesktopTest, public testing::WithParamInterface<LostCase> {
protected:
    // A server of the test's own, which it kills.
    DisplayLostTest() : DesktopTest("display-lost", Desktop::Bare, Server::OfTheTest) {}

    void SetUp() override {
        DesktopTest::SetUp();
        ASSERT_TRUE(server_->isPrivate()) << "the test kills the server it runs on";
    }

    // The runner's screen after the same steps.
    XDisplayProbe::Image runnerScreen(const LostCase& c) {
        std::string script;
        for (const Step& step : c.steps) {
            script += (step.kind == Step::Type ? "type " : "key ") + step.what + "\n";
        }
        const fs::path shot = home_ / "runner.png";
        std::vector<std::string> argv{SUMPAD_SCRIPT, "--windir", (home_ / "runner").string()};
        argv.insert(argv.end(), c.words.begin(), c.words.end());
        ChildProcess::Options o;
        o.input = script + "shot " + shot.string() + "\n";
        ChildProcess runner(argv, o);
        // The script ends with the window open (status 3): nothing is stored.
        EXPECT_EQ(runner.wait(20s), 3) << runner.standardError();
        return kit::readPng(shot);
    }

    // Waits until the window shows what `expected` holds of it.
    bool showsAsTheRunner(XDisplayProbe::WindowId window, const XDisplayProbe::Image& expected) {
        for (int attempt = 0; attempt < 300; ++attempt) {
            if (kit::contains(expected, probe_->image(window))) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // The borderless window of a help popup, once it shows its white.
    bool helpPopupShown() {
        for (int attempt = 0; attempt < 500; ++attempt) {
            for (XDisplayProbe::WindowId window : probe_->windowsNamed("")) {
                const auto g = probe_->geometry(window);
                const XDisplayProbe::Image image = probe_->image(window);
                if (g && g->overrideRedirect && !image.pixels.empty() &&
                    image.at(image.width / 2, 2) == 0xFFFFFF)
                    return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
};

TEST_P(DisplayLostTest, StoresWhatTheCloseBoxWouldSaysSoAndEnds) {
    const LostCase& c = GetParam();
    const XDisplayProbe::Image runner =
        c.shows == Shows::TheDialog ? runnerScreen(c) : XDisplayProbe::Image{};

    std::vector<std::string> argv{SUMPAD};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    ChildProcess sumpad(argv, options());
    const XDisplayProbe::WindowId window = paintedWindow(c.caption);
    ASSERT_NE(window, 0u) << sumpad.standardError();
    ASSERT_TRUE(hasFocus(window));
    for (const Step& step : c.steps) {
        if (step.kind == Step::Type) {
            xdotool({"type", "--delay", "5", step.what});
        } else {
            xdotool({"key", step.what});
        }
    }
    switch (c.shows) {
        case Shows::TheDialog:
            ASSERT_TRUE(showsAsTheRunner(window, runner)) << "the keys did not all arrive";
            break;
        case Shows::AMessageBox:
            ASSERT_NE(paintedWindow("Sumpad Windows Application"), 0u) << "no message box";
            break;
        case Shows::AHelpPopup:
            ASSERT_TRUE(helpPopupShown()) << "no help popup";
            break;
    }

    // The probe's own connection goes first: it would break as well.
    probe_.reset();
    const std::string display = server_->display();
    const auto killed = std::chrono::steady_clock::now();
    ASSERT_TRUE(server_->kill());
    const std::optional<int> status = sumpad.wait(3s);
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - killed);
    ASSERT_TRUE(status) << "still running 3 s after the server went away";
    RecordProperty("millisecondsToEnd", static_cast<int>(took.count()));
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(sumpad.standardError(), "sumpad: the connection to the display " + display + " was lost\n");
    EXPECT_EQ(kit::readText(home_ / "config" / "sumpad" / "SUMPAD.INI"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Windows, DisplayLostTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LostCase>& info) { return info.param.name; });

}  // namespace
