// An X display for desktop tests: a private Xvfb server on a free display
// number, started here and stopped on destruction, so that tests see a screen
// of a known size without a window manager and can run side by side. Only
// where Xvfb cannot be started is the display named by DISPLAY used.
#pragma once

#include <sys/types.h>

#include <string>

class XvfbServer {
public:
    // The screen of a private server: the size of the runner's virtual screen,
    // 24-bit colour, black root.
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    // Sets DISPLAY for this process and its children. Throws std::runtime_error
    // when no server could be started.
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display() const { return display_; }
    // True when the server was started here (so its screen is kWidth x kHeight).
    bool isPrivate() const { return pid_ > 0; }
    // Ends a private server at once, as a crash would (SIGKILL), and waits until it
    // is gone; its clients find their connections broken, and DISPLAY is what it
    // was before. False for a server that was not started here.
    bool kill();

private:
    // Empty when the server runs, else why it does not (with what Xvfb said).
    std::string start();
    void restoreDisplay();

    pid_t pid_ = -1;
    std::string display_;
    std::string previous_;  // DISPLAY before the server was started
};
