/*
 * Sets up the desktop around each test and waits for windows to become usable on it. The server is
 * static and is started only when there is none, so tests can share it, while the window manager
 * and the probe are made anew for each test. The window helpers poll the probe every 10 ms until a
 * condition holds or time runs out.
 */
#include "tests/kit/desktop/DesktopTest.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "tests/kit/desktop/WindowManager.h"

using namespace std::chrono_literals;

namespace kit {

DesktopTest::DesktopTest(std::string_view home, Desktop desktop, Server server)
    : folder_(home), desktop_(desktop), serverLife_(server) {}

void DesktopTest::SetUp() {
    if (!server_) server_ = std::make_unique<XvfbServer>();
    if (desktop_ == Desktop::WindowManager) {
        // The skip returns from SetUp with no probe made; GoogleTest still calls TearDown, where
        // resetting empty pointers does nothing.
        if (!server_->isPrivate()) GTEST_SKIP() << "a window manager is started on a private server only";
        WindowManagerStart start = startWindowManager();
        ASSERT_TRUE(start.process) << start.error;
        windowManager_ = std::move(start.process);
    }
    probe_ = std::make_unique<XDisplayProbe>();
}

void DesktopTest::TearDown() {
    // The probe goes first because its destructor still talks to the server.
    probe_.reset();
    windowManager_.reset();
    if (serverLife_ == Server::OfTheTest) server_.reset();
}

ChildProcess::Options DesktopTest::options() const {
    ChildProcess::Options o;
    o.environment = {{"XDG_CONFIG_HOME", (home_ / "config").string()},
                     {"HOME", home_.string()},
                     {"XDG_CACHE_HOME", (home_ / "cache").string()}};
    return o;
}

XDisplayProbe::WindowId DesktopTest::paintedWindow(const std::string& caption,
                                                   std::chrono::milliseconds timeout) {
    return shownWindow(caption, timeout, false);
}

XDisplayProbe::WindowId DesktopTest::focusedWindow(const std::string& caption,
                                                   std::chrono::milliseconds timeout) {
    return shownWindow(caption, timeout, true);
}

XDisplayProbe::WindowId DesktopTest::shownWindow(const std::string& caption,
                                                 std::chrono::milliseconds timeout, bool focused) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The search and the painting share one deadline. The window is looked up once, and its
    // picture is then read again in each round.
    for (XDisplayProbe::WindowId window = probe_->findWindow(caption, timeout);
         window != 0 && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(10ms)) {
        const XDisplayProbe::Image image = probe_->image(window);
        const auto face = std::count(image.pixels.begin(), image.pixels.end(), 0xC0C0C0u);
        // More than half of the pixels must be the face grey: a picture of 100 x 50 has 5000
        // pixels and needs at least 2501.
        if (!image.pixels.empty() && face * 2 > static_cast<long>(image.pixels.size()) &&
            (!focused || probe_->inputFocus() == window))
            return window;
    }
    return 0;
}

bool DesktopTest::hasFocus(XDisplayProbe::WindowId window, std::chrono::milliseconds timeout) {
    // Counts the pauses, not the clock: 2 s means up to 200 checks, and a timeout of 0 checks
    // nothing and gives false.
    for (auto waited = 0ms; waited < timeout; waited += 10ms) {
        if (probe_->inputFocus() == window) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

void DesktopTest::xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    // A time-out gives -1 and fails here too. The assertion leaves only this function, so the
    // caller runs on.
    ASSERT_EQ(ChildProcess::run(args), 0) << "xdotool failed";
}

}  // namespace kit
