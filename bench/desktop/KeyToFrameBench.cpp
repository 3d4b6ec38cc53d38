// Leaving a field on the desktop: from the key event that the X server hands to
// the growth worksheet until the server holds the repainted frame, on a private
// Xvfb; and the processor time the open worksheet takes while nobody types.
//
//   bench_desktop_key_to_frame [CHANGES]
//
// The keys are sent to the window as X key events; the frame is seen as a user
// would see it, by reading the window's pixels until they change. Reading the
// window takes a few hundred microseconds, which bounds the resolution. The
// worksheet runs as an ordinary user when the bench runs as root (BenchUser.h).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/desktop/BenchUser.h"
#include "bench/table/BenchTable.h"
#include "tests/kit/desktop/ChildProcess.h"
#include "tests/kit/desktop/XDisplayProbe.h"
#include "tests/kit/desktop/XvfbServer.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

class Keyboard {
public:
    Keyboard(Display* display, Window window) : display_(display), window_(window) {}

    void press(KeySym keysym, unsigned state = 0) {
        XKeyEvent e{};
        e.display = display_;
        e.window = window_;
        e.root = DefaultRootWindow(display_);
        e.same_screen = True;
        e.keycode = XKeysymToKeycode(display_, keysym);
        e.state = state;
        e.time = CurrentTime;
        for (int type : {KeyPress, KeyRelease}) {
            e.type = type;
            XSendEvent(display_, window_, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                       reinterpret_cast<XEvent*>(&e));
        }
        XFlush(display_);
    }
    void type(const std::string& digits) {
        for (char c : digits) press(XK_0 + (c - '0'));
    }

private:
    Display* display_;
    Window window_;
};

// The window's pixels as the server holds them.
std::vector<char> pixels(Display* display, Window window, int width, int height) {
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<char> out(image->data, image->data + static_cast<size_t>(image->bytes_per_line) * height);
    XDestroyImage(image);
    return out;
}

// Waits until the window's pixels have not changed for `quiet`.
std::vector<char> settled(Display* display, Window window, int width, int height,
                          std::chrono::milliseconds quiet = 60ms) {
    auto last = pixels(display, window, width, height);
    auto since = Clock::now();
    while (Clock::now() - since < quiet) {
        std::this_thread::sleep_for(5ms);
        auto now = pixels(display, window, width, height);
        if (now != last) {
            last = std::move(now);
            since = Clock::now();
        }
    }
    return last;
}

// Processor time of a process in milliseconds, from /proc.
double processorMillis(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoull(field);
        if (i == 15) system = std::stoull(field);
    }
    return static_cast<double>(user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
    const int changes = std::max(argc > 1 ? std::atoi(argv[1]) : 30, 1);
    XvfbServer server;
    XDisplayProbe probe;
    Display* display = XOpenDisplay(server.display().c_str());
    if (!display) return 1;
    const std::string user = bench::desktopUser();
    const std::filesystem::path home = bench::makeHome(user);
    ChildProcess sumpad({SUMPAD, "growth"}, bench::inHome({}, user, home));
    const XDisplayProbe::WindowId window = probe.findWindow("How Fast Can Your Business Grow?", 10s);
    const auto geometry = window ? probe.geometry(window) : std::nullopt;
    if (!geometry) {
        std::fprintf(stderr, "bench_desktop_key_to_frame: no growth worksheet: %s\n",
                     sumpad.standardError().c_str());
        return 1;
    }
    const int width = geometry->width, height = geometry->height;
    settled(display, window, width, height, 200ms);

    // Idle: the worksheet open, nobody typing.
    const double idleBefore = processorMillis(sumpad.pid());
    std::this_thread::sleep_for(2s);
    const double idleMillis = processorMillis(sumpad.pid()) - idleBefore;

    Keyboard keys(display, window);
    for (const char* figure : {"50000", "120000", "10000"}) {
        keys.type(figure);
        keys.press(XK_Return);
    }
    settled(display, window, width, height);
    std::vector<double> millis;
    for (int i = 0; i < changes; ++i) {
        keys.type(i % 2 == 0 ? "65000" : "50000");
        const auto before = settled(display, window, width, height);
        const auto start = Clock::now();
        keys.press(XK_Tab);
        while (pixels(display, window, width, height) == before) {
            if (Clock::now() - start > 2s) {
                std::fprintf(stderr, "bench_desktop_key_to_frame: Tab changed nothing on the screen\n");
                return 1;
            }
        }
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        keys.press(XK_Tab, ShiftMask);
    }
    probe.sendDeleteWindow(window);
    if (sumpad.wait(10s) != 0) sumpad.kill(SIGKILL);
    XCloseDisplay(display);
    std::filesystem::remove_all(home);

    const auto change = bench::Spread::of(millis);
    bench::row("desktop, growth: Tab to the repainted frame (Xvfb, pixels read back)",
               bench::describe(change, "ms", 2), "one frame at 60 Hz", "16.7 ms",
               change.median / (1000.0 / 60));
    bench::row("desktop, growth: processor time while idle, over 2 s", bench::describe(idleMillis, "ms", 0),
               "nothing", "0 ms", 0.0);
    return 0;
}
