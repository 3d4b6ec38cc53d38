// The primary selection of X on a desktop with a window manager (openbox): text
// the user selects in a field is what another program gets when it asks for the
// selection, and a middle click in a field pastes what another program selected.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "res/GrowthWorksheetIds.h"
#include "tests/kit/desktop/Box.h"
#include "tests/kit/desktop/ChildProcess.h"
#include "tests/kit/desktop/DesktopTest.h"
#include "tests/kit/desktop/XDisplayProbe.h"

// After everything else: the X headers define names (None, Status) as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace std::chrono_literals;

namespace {

// Another program's side of the primary selection, over a connection of its own.
class Selection {
public:
    Selection() : display_(XOpenDisplay(nullptr)) {
        if (!display_) throw std::runtime_error("no X display");
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        utf8_ = XInternAtom(display_, "UTF8_STRING", False);
        property_ = XInternAtom(display_, "SUMPAD_TEST_SELECTION", False);
    }
    ~Selection() { XCloseDisplay(display_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // What the owner of the primary selection hands over as UTF-8 text; nothing
    // when there is no owner or it answers nothing within the time.
    std::optional<std::string> read() {
        XConvertSelection(display_, XA_PRIMARY, utf8_, property_, window_, CurrentTime);
        XFlush(display_);
        const auto end = std::chrono::steady_clock::now() + 3s;
        while (std::chrono::steady_clock::now() < end) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != SelectionNotify) continue;
                if (event.xselection.property == None) return std::nullopt;
                return property();
            }
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, 50);
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> property() {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::optional<std::string> text;
        if (XGetWindowProperty(display_, window_, property_, 0, 1 << 16, True, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success &&
            data) {
            text = std::string(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
        return text;
    }

    Display* display_;
    Window window_ = 0;
    Atom utf8_ = 0;
    Atom property_ = 0;
};

// Another program that selects `text` and hands it to whoever asks, until it is
// stopped or another program selects something (as xclip does).
class SelectionOwner {
public:
    explicit SelectionOwner(const std::string& text) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            serve(text, ready[1]);
            _exit(0);
        }
        close(ready[1]);
        char byte = 0;
        ready_ = read(ready[0], &byte, 1) == 1 && byte == 'y';
        close(ready[0]);
    }
    ~SelectionOwner() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    bool ready() const { return ready_; }

private:
    static void serve(const std::string& text, int ready) {
        Display* display = XOpenDisplay(nullptr);
        if (!display) return;
        const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
        const Atom targets = XInternAtom(display, "TARGETS", False);
        XSetSelectionOwner(display, XA_PRIMARY, window, CurrentTime);
        const char byte = XGetSelectionOwner(display, XA_PRIMARY) == window ? 'y' : 'n';
        static_cast<void>(!write(ready, &byte, 1));
        close(ready);
        for (;;) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionClear) return;
            if (event.type != SelectionRequest) continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            XSelectionEvent answer{};
            answer.type = SelectionNotify;
            answer.requestor = request.requestor;
            answer.selection = request.selection;
            answer.target = request.target;
            answer.time = request.time;
            answer.property = request.property == None ? request.target : request.property;
            if (request.target == targets) {
                const Atom offered[] = {targets, utf8, XA_STRING};
                XChangeProperty(display, request.requestor, answer.property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(offered), 3);
            } else if (request.target == utf8 || request.target == XA_STRING) {
                XChangeProperty(display, request.requestor, answer.property, request.target, 8,
                                PropModeReplace, reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
            } else {
                answer.property = None;
            }
            XSendEvent(display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&answer));
            XFlush(display);
        }
    }

    pid_t pid_ = -1;
    bool ready_ = false;
};

class PrimarySelectionTest : public kit::DesktopTest {
protected:
    PrimarySelectionTest() : DesktopTest("primary", Desktop::WindowManager) {}
};

TEST_F(PrimarySelectionTest, SelectedTextIsThePrimarySelectionAndAMiddleClickPastesIt) {
    const std::string caption = "How Fast Can Your Business Grow?";
    // Where the runner shows the worksheet and its second field: the place of the
    // field relative to the client area, whose size the desktop window has.
    ChildProcess::Options runnerOptions;
    runnerOptions.input = "dump\nkey Escape\n";
    ChildProcess runner({SUMPAD_SCRIPT, "--windir", (home_ / "runner").string(), "growth"}, runnerOptions);
    ASSERT_EQ(runner.wait(20s), 0) << runner.standardError();
    const std::optional<kit::Box> frame = kit::windowBoxIn(runner.standardOutput(), caption);
    const std::optional<kit::Box> field =
        kit::controlBoxIn(runner.standardOutput(), caption, IDC_GROWTH_ANNUAL_SALES);
    ASSERT_TRUE(frame && field) << runner.standardOutput();

    ChildProcess sumpad({SUMPAD, "growth"}, options());
    const XDisplayProbe::WindowId window = probe_->findWindow(caption, 10s);
    ASSERT_NE(window, 0u) << sumpad.standardError();
    ASSERT_TRUE(hasFocus(window, 3s));

    // The dialog selects the first field's text as it gives it the focus: that is
    // no selection of the user's.
    Selection selection;
    EXPECT_EQ(selection.read(), std::nullopt);
    // The user types a figure and selects it with Shift+Home.
    xdotool({"type", "--delay", "5", "12345"});
    xdotool({"key", "shift+Home"});
    std::optional<std::string> selected;
    for (int attempt = 0; attempt < 100 && selected != "12345"; ++attempt) {
        selected = selection.read();
        if (selected != "12345") std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(selected, "12345");

    // Another program selects a figure; the user empties the second field and
    // pastes that figure into it with the middle button.
    xdotool({"key", "Tab"});
    xdotool({"key", "Delete"});
    SelectionOwner other("678");
    ASSERT_TRUE(other.ready());
    const auto g = probe_->geometry(window);
    ASSERT_TRUE(g);
    // The runner's client area: its window less the frame, which is as wide at
    // the bottom as at the sides.
    const int border = (frame->right - frame->left - g->width) / 2;
    const int clientLeft = frame->left + border;
    const int clientTop = frame->bottom - border - g->height;
    const int x = g->x + (field->left + field->right) / 2 - clientLeft;
    const int y = g->y + (field->top + field->bottom) / 2 - clientTop;
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "2"});
    xdotool({"key", "Tab"});
    xdotool({"key", "Escape"});
    EXPECT_EQ(sumpad.wait(10s), 0) << sumpad.standardError();
    const std::string stored = kit::readText(home_ / "config" / "sumpad" / "SUMPAD.INI");
    EXPECT_NE(stored.find("AnnualSales=$678.00\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("OwnersEquity=$12,345.00\n"), std::string::npos) << stored;
}

}  // namespace
