// What the desktop tests share: a private X server (one for the tests of a suite,
// or one for each test where a test ends it), a window manager on it for the
// tests of framed windows, the probe that looks at it, a home of the test's own
// for the programs it starts, and xdotool for the user's keys and mouse.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/kit/FreshFolder.h"
#include "tests/kit/desktop/ChildProcess.h"
#include "tests/kit/desktop/XDisplayProbe.h"
#include "tests/kit/desktop/XvfbServer.h"

namespace kit {

class DesktopTest : public testing::Test {
protected:
    enum class Desktop {
        Bare,           // the server's screen alone
        WindowManager,  // openbox framing the windows (the test is skipped on a display not its own)
    };
    enum class Server {
        OfTheSuite,  // started for the first test of a suite, stopped after its last
        OfTheTest,   // started for each test and stopped after it (a test that kills it)
    };

    // `home` names the test's home folder (/tmp/sumpad-HOME-XXXXXX).
    explicit DesktopTest(std::string_view home, Desktop desktop = Desktop::Bare,
                         Server server = Server::OfTheSuite);

    static void TearDownTestSuite() { server_.reset(); }
    // The server, the window manager and the probe, in that order.
    void SetUp() override;
    // The probe, the window manager and a server of the test, in that order.
    void TearDown() override;

    // What a program started by the test is given: the test's home as its home,
    // and its settings and cache folders in it.
    ChildProcess::Options options() const;

    // The window of this caption once it shows its pixels, mostly the grey face of
    // the dialogs; 0 when it does not within `timeout`.
    XDisplayProbe::WindowId paintedWindow(const std::string& caption,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The same once it has the keyboard too.
    XDisplayProbe::WindowId focusedWindow(const std::string& caption,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits until the window has the keyboard, as a window the desktop shows should.
    bool hasFocus(XDisplayProbe::WindowId window,
                  std::chrono::milliseconds timeout = std::chrono::seconds(2));

    // Runs xdotool with these arguments (the user's keys and mouse); fails the
    // calling test when it does not succeed.
    static void xdotool(std::vector<std::string> args);

    static inline std::unique_ptr<XvfbServer> server_;
    const FreshFolder folder_;
    const std::filesystem::path home_ = folder_.path();
    std::unique_ptr<ChildProcess> windowManager_;  // set under Desktop::WindowManager
    std::unique_ptr<XDisplayProbe> probe_;

private:
    XDisplayProbe::WindowId shownWindow(const std::string& caption, std::chrono::milliseconds timeout,
                                        bool focused);

    const Desktop desktop_;
    const Server serverLife_;
};

}  // namespace kit
