// The program as a desktop user runs it, on a real X server: its windows show
// the pixels that sumpad-script shows for the same dialog, in the middle of the
// screen where the runner keeps the platform's places; real keys, clicks and the
// close box end it; it idles without using the CPU; and without a display it
// stops before touching its files.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/kit/FreshFolder.h"
#include "tests/kit/IniText.h"
#include "tests/kit/desktop/Box.h"
#include "tests/kit/desktop/ChildProcess.h"
#include "tests/kit/desktop/DesktopTest.h"
#include "tests/kit/desktop/Shot.h"
#include "tests/kit/desktop/XDisplayProbe.h"
#include "tests/kit/desktop/XvfbServer.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using kit::Box;

// CPU time a process has used, in clock ticks (utime + stime of /proc/PID/stat).
long cpuTicks(pid_t pid) {
    std::string stat = kit::readText("/proc/" + std::to_string(pid) + "/stat");
    // The fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

class SumpadDesktopTest : public kit::DesktopTest {
protected:
    SumpadDesktopTest() : DesktopTest("desktop") {}

    void SetUp() override {
        DesktopTest::SetUp();
        ASSERT_TRUE(server_->isPrivate()) << "these tests compare with the runner's 1024 x 768 screen";
    }
    void TearDown() override {
        if (probe_) probe_->setResources("");
        DesktopTest::TearDown();
    }

    // The folder of WIN.INI and SUMPAD.INI.
    fs::path windowsDirectory() const { return home_ / "config" / "sumpad"; }

    // What the runner shows for the same command line: a dump and a shot.
    struct RunnerView {
        std::string dump;
        XDisplayProbe::Image screen;
    };
    RunnerView runnerView(const std::vector<std::string>& words, int dpi, const std::string& closing) {
        const fs::path shot = home_ / "runner.png";
        std::vector<std::string> argv{SUMPAD_SCRIPT, "--windir", (home_ / "runner").string(), "--dpi",
                                      std::to_string(dpi)};
        argv.insert(argv.end(), words.begin(), words.end());
        ChildProcess::Options o;
        o.input = "dump\nshot " + shot.string() + "\n" + closing + "\n";
        ChildProcess runner(argv, o);
        const std::optional<int> status = runner.wait(20s);
        EXPECT_EQ(status, 0) << runner.standardError();
        return RunnerView{runner.standardOutput(), kit::readPng(shot)};
    }

    // Where the window's pixels are in the runner's shot, once they are all painted.
    std::optional<std::pair<int, int>> placeInRunner(XDisplayProbe::WindowId window, const RunnerView& runner,
                                                     const Box& frame) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (auto at = kit::findIn(runner.screen, probe_->image(window), frame)) return at;
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    // The desktop window, found at `at` in the runner's shot of the dialog whose
    // window (frame included) is `frame`, is where the window system centres that
    // window on the screen: the first window of a run opens in the middle of it.
    static void expectCentredOnTheScreen(const XDisplayProbe::Geometry& g, const std::pair<int, int>& at,
                                         const Box& frame) {
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;
        EXPECT_EQ(g.x - (at.first - frame.left), (XvfbServer::kWidth - width) / 2);
        EXPECT_EQ(g.y - (at.second - frame.top), (XvfbServer::kHeight - height) / 2);
    }
};

// ---------------------------------------------------------------------------
// The About box: the same pixels as the runner's, at 96 and 192 pixels per inch,
// in the middle of the screen, and a real Enter key ends the program.

class SumpadAboutTest : public SumpadDesktopTest, public testing::WithParamInterface<int> {};

TEST_P(SumpadAboutTest, ShowsTheRunnersPixelsInTheMiddleOfTheScreenAndEndsWithEnter) {
    const int dpi = GetParam();
    if (dpi != 96) probe_->setResources("Xft.dpi:\t" + std::to_string(dpi) + "\n");
    const RunnerView runner = runnerView({}, dpi, "key Enter");
    const std::optional<Box> frame = kit::windowBoxIn(runner.dump, "About LWSUMPAD");
    ASSERT_TRUE(frame) << runner.dump;
    ASSERT_GT(runner.screen.width, 0);

    ChildProcess sumpad({SUMPAD}, options());
    const XDisplayProbe::WindowId window = paintedWindow("About LWSUMPAD", 10s);
    ASSERT_NE(window, 0u) << sumpad.standardError();
    const auto at = placeInRunner(window, runner, *frame);
    ASSERT_TRUE(at) << "the desktop window's pixels are not in the runner's shot of the dialog";
    // The desktop window is the client area: the runner's window less its frame.
    const auto g = probe_->geometry(window);
    ASSERT_TRUE(g);
    expectCentredOnTheScreen(*g, *at, *frame);
    EXPECT_LT(g->width, frame->right - frame->left);
    EXPECT_LT(g->height, frame->bottom - frame->top);

    ASSERT_TRUE(hasFocus(window));
    xdotool({"key", "Return"});
    EXPECT_EQ(sumpad.wait(10s), 0) << sumpad.standardError();
    // An empty command line is not recorded.
    EXPECT_EQ(kit::readText(windowsDirectory() / "SUMPAD.INI").find("LastCommand"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(PixelsPerInch, SumpadAboutTest, testing::Values(96, 192),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Dpi" + std::to_string(info.param);
                         });

// ---------------------------------------------------------------------------
// The Unknown Worksheet box, in the middle of the screen (the runner keeps it at
// the place of its template, 0,0), ended in each of the ways a user has; each
// records the command line.

enum class Closing { ClickOnOk, EscapeKey, CloseBox, DestroyedFromOutside };
struct ClosingCase {
    const char* name;
    Closing closing;
};

void PrintTo(const ClosingCase& c, std::ostream* out) { *out << c.name; }

class SumpadUnknownWorksheetTest : public SumpadDesktopTest,
                                   public testing::WithParamInterface<ClosingCase> {};

TEST_P(SumpadUnknownWorksheetTest, EndsTheRunAndRecordsTheCommand) {
    const RunnerView runner = runnerView({"nosuch"}, 96, "key Enter");
    const std::optional<Box> frame = kit::windowBoxIn(runner.dump, "Unknown Worksheet");
    const std::optional<Box> ok = kit::controlBoxIn(runner.dump, "Unknown Worksheet", 1);
    ASSERT_TRUE(frame && ok) << runner.dump;

    ChildProcess sumpad({SUMPAD, "nosuch"}, options());
    const XDisplayProbe::WindowId window = paintedWindow("Unknown Worksheet", 10s);
    ASSERT_NE(window, 0u) << sumpad.standardError();
    const auto at = placeInRunner(window, runner, *frame);
    ASSERT_TRUE(at) << "the desktop window's pixels are not in the runner's shot of the dialog";
    const auto g = probe_->geometry(window);
    ASSERT_TRUE(g);
    expectCentredOnTheScreen(*g, *at, *frame);

    switch (GetParam().closing) {
        case Closing::ClickOnOk:
            // Where the runner shows the button, relative to the window.
            xdotool({"mousemove", std::to_string((ok->left + ok->right) / 2 - at->first + g->x),
                     std::to_string((ok->top + ok->bottom) / 2 - at->second + g->y), "click", "1"});
            break;
        case Closing::EscapeKey:
            ASSERT_TRUE(hasFocus(window));
            xdotool({"key", "Escape"});
            break;
        case Closing::CloseBox:
            probe_->sendDeleteWindow(window);
            break;
        case Closing::DestroyedFromOutside:
            xdotool({"windowclose", std::to_string(window)});
            break;
    }
    EXPECT_EQ(sumpad.wait(10s), 0) << sumpad.standardError();
    EXPECT_EQ(kit::iniValue(kit::readText(windowsDirectory() / "SUMPAD.INI"), "Defaults", "LastCommand"),
              "nosuch");
}

const ClosingCase kClosings[] = {
    {"ClickOnOk", Closing::ClickOnOk},
    {"EscapeKey", Closing::EscapeKey},
    {"CloseBox", Closing::CloseBox},
    // As a tool or a desktop that kills the window does it: ends like the close box.
    {"DestroyedFromOutside", Closing::DestroyedFromOutside},
};
INSTANTIATE_TEST_SUITE_P(Closings, SumpadUnknownWorksheetTest, testing::ValuesIn(kClosings),
                         [](const testing::TestParamInfo<ClosingCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// A worksheet from real key events: typed figures, Tab to the next field, which
// recalculates, and Escape, which stores the figures as they are shown.

TEST_F(SumpadDesktopTest, GrowthWorksheetTakesTypedFiguresAndStoresThemAsShown) {
    const std::string caption = "How Fast Can Your Business Grow?";
    // The runner, given the same keys, shows what the desktop must show.
    const RunnerView runner = runnerView({"growth"}, 96, "key Escape");
    const RunnerView typed = runnerView({"growth"}, 96,
                                        "type 100000\nkey Tab\ntype 200000\nkey Tab\ntype 25000\nkey Tab\n"
                                        "dump\nshot " +
                                            (home_ / "typed.png").string() + "\nkey Escape");
    const std::optional<Box> frame = kit::windowBoxIn(runner.dump, caption);
    ASSERT_TRUE(frame) << runner.dump;
    ASSERT_NE(typed.dump.find("\"text\":\"$390,625.00\""), std::string::npos) << typed.dump;
    const XDisplayProbe::Image typedScreen = kit::readPng(home_ / "typed.png");

    ChildProcess sumpad({SUMPAD, "growth"}, options());
    const XDisplayProbe::WindowId window = paintedWindow(caption, 10s);
    ASSERT_NE(window, 0u) << sumpad.standardError();
    ASSERT_TRUE(placeInRunner(window, runner, *frame))
        << "the worksheet does not open as the runner shows it";
    ASSERT_TRUE(hasFocus(window));
    for (const char* figure : {"100000", "200000", "25000"}) {
        xdotool({"type", "--delay", "5", figure});
        xdotool({"key", "Tab"});
    }
    const RunnerView typedView{typed.dump, typedScreen};
    EXPECT_TRUE(placeInRunner(window, typedView, *frame))
        << "after the keys, the worksheet does not show the runner's figures and results";

    xdotool({"key", "Escape"});
    EXPECT_EQ(sumpad.wait(10s), 0) << sumpad.standardError();
    EXPECT_EQ(kit::readText(windowsDirectory() / "SUMPAD.INI"),
              "[Defaults]\nAnnualSales=$200,000.00\nOwnersEquity=$100,000.00\nNetIncome=$25,000.00\n"
              "LastCommand=growth\n");
}

// ---------------------------------------------------------------------------

TEST_F(SumpadDesktopTest, IdleProgramUsesNoCpu) {
    ChildProcess sumpad({SUMPAD}, options());
    const XDisplayProbe::WindowId window = paintedWindow("About LWSUMPAD", 10s);
    ASSERT_NE(window, 0u) << sumpad.standardError();
    std::this_thread::sleep_for(200ms);  // the start-up's last events
    const long before = cpuTicks(sumpad.pid());
    std::this_thread::sleep_for(2s);
    const long used = cpuTicks(sumpad.pid()) - before;
    // One tick (10 ms) at most, for the odd event; a loop that polls would use all 200.
    EXPECT_LE(used, 1) << "clock ticks used in 2 s of idling";
    probe_->sendDeleteWindow(window);
    EXPECT_EQ(sumpad.wait(10s), 0);
}

TEST_F(SumpadDesktopTest, WithoutDisplayItSaysSoInOneLineAndTouchesNoFile) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> environment;
        std::string line;
    };
    // A display number that no server has.
    std::string none = ":4091";
    ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X4091"));
    const Case cases[] = {
        {{}, "sumpad: cannot open display: DISPLAY is not set\n"},
        {{{"DISPLAY", none}}, "sumpad: cannot open display: no X display answers at DISPLAY=" + none + "\n"},
        {{{"WAYLAND_DISPLAY", "sumpad-none"}, {"XDG_RUNTIME_DIR", home_.string()}},
         "sumpad: cannot open display: no Wayland display answers at WAYLAND_DISPLAY=sumpad-none\n"},
        {{{"WAYLAND_DISPLAY", "sumpad-none"}},
         "sumpad: cannot open display: WAYLAND_DISPLAY=sumpad-none needs XDG_RUNTIME_DIR, which is not "
         "set\n"},
        // Video drivers that show no window are no display, even beside a real one.
        {{{"SDL_VIDEODRIVER", "dummy"}, {"DISPLAY", server_->display()}},
         "sumpad: cannot open display: SDL_VIDEODRIVER=dummy shows no window; sumpad-script runs the "
         "worksheets without a screen\n"},
        {{{"SDL_VIDEODRIVER", "offscreen"}},
         "sumpad: cannot open display: SDL_VIDEODRIVER=offscreen shows no window; sumpad-script runs the "
         "worksheets without a screen\n"},
    };
    fs::create_directories(windowsDirectory());
    const std::string before = "[Defaults]\nLastCommand=growth\nNetIncome=1,00\n";
    std::ofstream(windowsDirectory() / "SUMPAD.INI", std::ios::binary) << before;
    const auto written = fs::last_write_time(windowsDirectory() / "SUMPAD.INI");
    for (const Case& c : cases) {
        ChildProcess::Options o = options();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
            const bool set =
                std::ranges::any_of(c.environment, [&](const auto& e) { return e.first == name; });
            if (!set) o.unset.emplace_back(name);
        }
        o.environment.insert(o.environment.end(), c.environment.begin(), c.environment.end());
        ChildProcess sumpad({SUMPAD, "nosuch"}, o);
        EXPECT_EQ(sumpad.wait(10s), 1) << c.line;
        EXPECT_EQ(sumpad.standardError(), c.line);
        EXPECT_EQ(sumpad.standardOutput(), "");
    }
    EXPECT_EQ(kit::readText(windowsDirectory() / "SUMPAD.INI"), before);
    EXPECT_EQ(fs::last_write_time(windowsDirectory() / "SUMPAD.INI"), written);
    EXPECT_EQ(std::distance(fs::directory_iterator(windowsDirectory()), fs::directory_iterator()), 1);
}

// libX11 keeps the keyboard's compose table, parsed, in the program's cache folder,
// which the program makes; a folder that the user named is used instead; without
// a display no folder is left behind. libX11 keeps no cache for root, so the
// program runs as an ordinary user here.
TEST_F(SumpadDesktopTest, KeepsTheComposeTableInItsCacheFolder) {
    std::string user;
    if (geteuid() == 0) {
        user = "nobody";
        const passwd* nobody = getpwnam(user.c_str());
        ASSERT_NE(nobody, nullptr);
        ASSERT_EQ(chown(home_.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    // The user's own folder, as libX11 wants it: theirs, written by them alone.
    const fs::path own = home_ / "compose";
    ASSERT_EQ(ChildProcess::run({"install", "-d", "-m", "700", "-o",
                                 user.empty() ? std::to_string(getuid()) : user, own.string()}),
              0);
    struct Case {
        std::vector<std::pair<std::string, std::string>> environment;
        std::vector<std::string> unset;
        fs::path cache;  // where the table is kept; empty: no display
        fs::path absent;
    };
    const Case cases[] = {
        {{}, {"XDG_CACHE_HOME", "XCOMPOSECACHE"}, home_ / ".cache" / "sumpad", {}},
        {{}, {"XCOMPOSECACHE"}, home_ / "cache" / "sumpad", {}},
        {{{"XCOMPOSECACHE", own.string()}, {"XDG_CACHE_HOME", (home_ / "unused").string()}},
         {},
         own,
         home_ / "unused"},
        {{{"XDG_CACHE_HOME", (home_ / "gone").string()}, {"DISPLAY", ":4091"}},
         {"XCOMPOSECACHE"},
         {},
         home_ / "gone"},
    };
    for (const Case& c : cases) {
        ChildProcess::Options o = options();
        o.user = user;
        o.environment.emplace_back("LC_ALL", "C.UTF-8");  // a locale with a compose table
        o.environment.insert(o.environment.end(), c.environment.begin(), c.environment.end());
        o.unset = c.unset;
        ChildProcess sumpad({SUMPAD}, o);
        if (c.cache.empty()) {
            EXPECT_EQ(sumpad.wait(10s), 1) << sumpad.standardError();
        } else {
            const XDisplayProbe::WindowId window = paintedWindow("About LWSUMPAD", 10s);
            ASSERT_NE(window, 0u) << sumpad.standardError();
            probe_->sendDeleteWindow(window);
            EXPECT_EQ(sumpad.wait(10s), 0) << sumpad.standardError();
            std::error_code error;
            EXPECT_EQ(fs::status(c.cache, error).permissions() & fs::perms::all, fs::perms::owner_all)
                << c.cache;
            EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(c.cache, error), fs::directory_iterator(),
                                            [](const fs::directory_entry& e) { return e.file_size() > 0; }))
                << "no compose table in " << c.cache;
        }
        if (!c.absent.empty()) {
            EXPECT_FALSE(fs::exists(c.absent)) << c.absent;
        }
    }
}

TEST_F(SumpadDesktopTest, HelpAndVersionNeedNoDisplayAndTouchNoFile) {
    struct Case {
        std::string option;
        std::string outputStart;
    };
    const Case cases[] = {
        {"--help", "usage: sumpad [WORD ...]\n"},
        {"-h", "usage: sumpad [WORD ...]\n"},
        {"--version", "sumpad 0.0\n"},
    };
    for (const Case& c : cases) {
        ChildProcess::Options o = options();
        o.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
        ChildProcess sumpad({SUMPAD, c.option}, o);
        EXPECT_EQ(sumpad.wait(10s), 0) << c.option;
        EXPECT_TRUE(sumpad.standardOutput().starts_with(c.outputStart)) << sumpad.standardOutput();
        EXPECT_EQ(sumpad.standardError(), "") << c.option;
    }
    EXPECT_FALSE(fs::exists(home_ / "config"));
}

TEST_F(SumpadDesktopTest, DoubleDashEndsTheOptions) {
    ChildProcess sumpad({SUMPAD, "--", "--help"}, options());
    const XDisplayProbe::WindowId window = paintedWindow("Unknown Worksheet", 10s);
    ASSERT_NE(window, 0u) << sumpad.standardError();
    probe_->sendDeleteWindow(window);
    EXPECT_EQ(sumpad.wait(10s), 0);
    EXPECT_EQ(kit::readText(windowsDirectory() / "SUMPAD.INI"), "[Defaults]\nLastCommand=--help\n");
}

TEST_F(SumpadDesktopTest, WindowShowsTheIconAndOffersNoOtherSize) {
    ChildProcess sumpad({SUMPAD}, options());
    const XDisplayProbe::WindowId window = paintedWindow("About LWSUMPAD", 10s);
    ASSERT_NE(window, 0u) << sumpad.standardError();

    // _NET_WM_ICON: width, height and the pixels of each picture, at each installed size.
    const std::vector<long> icon = probe_->cardinals(window, "_NET_WM_ICON");
    std::vector<long> sizes;
    for (size_t at = 0; at + 2 <= icon.size();) {
        const long width = icon[at];
        const long height = icon[at + 1];
        ASSERT_EQ(width, height);
        ASSERT_LE(at + 2 + width * height, icon.size());
        const auto begin = icon.begin() + static_cast<long>(at) + 2;
        const long opaque =
            std::count_if(begin, begin + width * height, [](long p) { return ((p >> 24) & 0xFF) == 0xFF; });
        EXPECT_GT(opaque, width * height / 4) << width;
        EXPECT_LT(opaque, width * height) << "the icon has a transparent background";
        sizes.push_back(width);
        at += 2 + static_cast<size_t>(width * height);
    }
    EXPECT_EQ(sizes, (std::vector<long>{16, 32, 64, 128}));

    // A dialog has one size: the desktop can neither enlarge nor maximise it.
    const auto hints = probe_->sizeHints(window);
    const auto g = probe_->geometry(window);
    ASSERT_TRUE(hints && g);
    EXPECT_EQ(hints->minWidth, g->width);
    EXPECT_EQ(hints->maxWidth, g->width);
    EXPECT_EQ(hints->minHeight, g->height);
    EXPECT_EQ(hints->maxHeight, g->height);
    probe_->sendDeleteWindow(window);
    EXPECT_EQ(sumpad.wait(10s), 0);
}

}  // namespace
