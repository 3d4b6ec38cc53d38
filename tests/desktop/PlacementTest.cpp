// Where the program's windows go on a desktop with a window manager (openbox):
// the first window of a run, and each worksheet of "all", in the middle of the
// screen; a message box and the print dialog over the middle of the worksheet
// they belong to, wherever the user has moved it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/kit/desktop/Box.h"
#include "tests/kit/desktop/ChildProcess.h"
#include "tests/kit/desktop/DesktopTest.h"
#include "tests/kit/desktop/XDisplayProbe.h"
#include "tests/kit/desktop/XvfbServer.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The window system centres its own frame (4 pixels and a 19-pixel caption at 96
// pixels per inch), and the window manager's frame takes its place: the frame's
// corner is where the window system's is, but the frame is a few pixels smaller,
// so its middle lies that much up and to the left.
constexpr int kFrameSlack = 8;

using kit::Box;

::testing::AssertionResult centredOver(const Box& frame, int x, int y) {
    if (std::abs(frame.centreX() - x) <= kFrameSlack && std::abs(frame.centreY() - y) <= kFrameSlack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the frame's middle is at " << frame.centreX() << ","
                                         << frame.centreY() << ", not at " << x << "," << y;
}

class PlacementTest : public kit::DesktopTest {
protected:
    PlacementTest() : DesktopTest("placement", Desktop::WindowManager) {}

    std::unique_ptr<ChildProcess> startSumpad(const std::vector<std::string>& words) {
        std::vector<std::string> argv{SUMPAD};
        argv.insert(argv.end(), words.begin(), words.end());
        return std::make_unique<ChildProcess>(argv, options());
    }

    // The window with the frame that the window manager drew around it.
    std::optional<Box> frameOf(XDisplayProbe::WindowId window) {
        for (int attempt = 0; attempt < 300; ++attempt) {
            const auto extents = probe_->frameExtents(window);
            const auto g = probe_->geometry(window);
            if (extents && g && g->viewable) {
                return Box{g->x - static_cast<int>((*extents)[0]), g->y - static_cast<int>((*extents)[2]),
                           g->x + g->width + static_cast<int>((*extents)[1]),
                           g->y + g->height + static_cast<int>((*extents)[3])};
            }
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }
};

struct FirstWindows {
    const char* name;
    std::vector<std::string> words;
    std::vector<std::string> captions;  // in the order they open
};
void PrintTo(const FirstWindows& c, std::ostream* out) { *out << c.name; }

class FirstWindowTest : public PlacementTest, public testing::WithParamInterface<FirstWindows> {};

TEST_P(FirstWindowTest, OpensInTheMiddleOfTheScreen) {
    std::unique_ptr<ChildProcess> sumpad = startSumpad(GetParam().words);
    for (const std::string& caption : GetParam().captions) {
        const XDisplayProbe::WindowId window = focusedWindow(caption);
        ASSERT_NE(window, 0u) << caption << ": " << sumpad->standardError();
        const std::optional<Box> frame = frameOf(window);
        ASSERT_TRUE(frame) << caption << " has no frame";
        EXPECT_TRUE(centredOver(*frame, XvfbServer::kWidth / 2, XvfbServer::kHeight / 2)) << caption;
        xdotool({"key", "Escape"});
    }
    EXPECT_EQ(sumpad->wait(10s), 0) << sumpad->standardError();
}

const FirstWindows kFirstWindows[] = {
    {"AboutBox", {}, {"About LWSUMPAD"}},
    {"UnknownWorksheet", {"nosuch"}, {"Unknown Worksheet"}},
    {"Worksheet", {"growth"}, {"How Fast Can Your Business Grow?"}},
    {"EachWorksheetOfAll",
     {"all"},
     {"What is Your Break-even Point?", "Income Splitting", "How to Maximize Your Car Expense Deduction",
      "Discounting Prices", "How Fast Can Your Business Grow?"}},
};
INSTANTIATE_TEST_SUITE_P(Runs, FirstWindowTest, testing::ValuesIn(kFirstWindows),
                         [](const testing::TestParamInfo<FirstWindows>& info) { return info.param.name; });

TEST_F(PlacementTest, MessageBoxAndPrintDialogOpenOverTheMiddleOfTheirWorksheet) {
    const std::string caption = "How Fast Can Your Business Grow?";
    std::unique_ptr<ChildProcess> sumpad = startSumpad({"growth"});
    const XDisplayProbe::WindowId sheet = focusedWindow(caption);
    ASSERT_NE(sheet, 0u) << sumpad->standardError();
    // The user moves the worksheet to the top-left part of the screen.
    const auto before = probe_->geometry(sheet);
    ASSERT_TRUE(before);
    probe_->moveWindow(sheet, 60, 70);
    std::optional<Box> moved;
    for (int attempt = 0; attempt < 300; ++attempt) {
        const auto g = probe_->geometry(sheet);
        if (g && g->x != before->x && g->y != before->y) {
            moved = frameOf(sheet);
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(moved) << "the worksheet did not move";
    ASSERT_LT(moved->centreX(), XvfbServer::kWidth / 2 - 4 * kFrameSlack);

    struct Owned {
        std::vector<std::string> keys;  // that open it
        std::string caption;
        std::string closing;
    };
    const Owned owned[] = {
        // A refused text: the message box, answered with Enter; the field is then
        // given a figure it takes.
        {{"a", "Tab"}, "Sumpad Windows Application", "Return"},
        {{"BackSpace", "5", "Tab", "alt+p"}, "Print", "Escape"},
    };
    for (const Owned& o : owned) {
        for (const std::string& key : o.keys) xdotool({"key", key});
        const XDisplayProbe::WindowId window = focusedWindow(o.caption);
        ASSERT_NE(window, 0u) << o.caption;
        const std::optional<Box> frame = frameOf(window);
        ASSERT_TRUE(frame) << o.caption;
        EXPECT_TRUE(centredOver(*frame, moved->centreX(), moved->centreY())) << o.caption;
        xdotool({"key", o.closing});
        ASSERT_NE(focusedWindow(caption), 0u) << "the worksheet did not get the keyboard back";
    }
    xdotool({"key", "Escape"});
    EXPECT_EQ(sumpad->wait(10s), 0) << sumpad->standardError();
}

}  // namespace
