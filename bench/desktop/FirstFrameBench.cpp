// Time from exec to the first painted frame of sumpad on a private Xvfb, and its
// peak memory, beside programs a user could start instead or that stand for the
// floor of its libraries:
//
//   bench_desktop_first_frame [RUNS] [BEFORE]
//
// - the About box beside the smallest SDL2 program that opens one window of the
//   same size and paints it once, and beside BEFORE (a sumpad linked against the
//   shared libraries, showing the About box with the system's fontconfig
//   configuration, as the program did before it had one of its own);
// - the growth worksheet beside the text-drawing floor (SDL2 with a software
//   surface, one line of text drawn by cairo with a font that the system's
//   fontconfig found, a window of the same size), the smallest SDL2 program, and
//   xcalc when it is installed (its rows are left out otherwise).
//
// The programs run in turns, so that all see the same machine, as an ordinary
// user when the bench runs as root (BenchUser.h). Each program has a home
// folder of its own for the whole run (HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME), so
// that its second start finds what its first one left, as a user's does; the
// first start of each is not counted.
//
// The first painted frame is seen from outside, as a user would see it: the
// bench looks at the X server every millisecond for a window of that title and
// takes the moment when more than half of its pixels show the dialog face colour
// (RGB 192, 192, 192), which sumpad and both SDL2 programs paint in one present.
// xcalc draws its face in several steps and in colours of its own: its first
// frame is the moment its window first shows the picture it then keeps for
// 300 ms. Then the bench closes the window with the close box and takes the peak
// resident memory of the ended process.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

// How the bench sees that a window shows its first frame.
enum class FirstFrame {
    Face,     // more than half of the window in the dialog face colour
    Settled,  // the picture that the window then keeps
};

struct Program {
    Program(std::string n, std::vector<std::string> a, std::string t, FirstFrame f = FirstFrame::Face)
        : name(std::move(n)), argv(std::move(a)), title(std::move(t)), firstFrame(f) {}

    std::string name;
    std::vector<std::string> argv;
    std::string title;
    FirstFrame firstFrame = FirstFrame::Face;
    std::vector<std::pair<std::string, std::string>> environment;
    std::filesystem::path home;
    std::vector<double> millis;
    std::vector<long> peakKiB;
};

bool showsFace(const XDisplayProbe::Image& image) {
    const auto face = std::count(image.pixels.begin(), image.pixels.end(), 0xC0C0C0u);
    return !image.pixels.empty() && face * 2 > static_cast<long>(image.pixels.size());
}

struct Run {
    double millis = 0;
    long peakKiB = 0;
    int width = 0;  // of the window
    int height = 0;
};

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds from `start` to the first frame of the window, when it came.
std::optional<double> firstFrame(XDisplayProbe& probe, const Program& program, Clock::time_point start,
                                 XDisplayProbe::WindowId& window, XDisplayProbe::Image& shown) {
    const auto end = start + 10s;
    std::optional<double> changed;  // Settled: when the window last changed
    Clock::time_point changedAt;
    while (Clock::now() < end) {
        if (window == 0) window = probe.findWindow(program.title, 0ms);
        if (window != 0) {
            XDisplayProbe::Image image = probe.image(window);
            if (program.firstFrame == FirstFrame::Face) {
                if (showsFace(image)) {
                    shown = std::move(image);
                    return millisSince(start);
                }
            } else if (!image.pixels.empty()) {
                if (!changed || image.pixels != shown.pixels) {
                    changed = millisSince(start);
                    changedAt = Clock::now();
                    shown = std::move(image);
                } else if (Clock::now() - changedAt >= 300ms) {
                    return changed;
                }
            }
        }
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

// One run: milliseconds to the first painted frame, peak KiB and the window's size.
std::optional<Run> measure(XDisplayProbe& probe, const Program& program, const std::string& user) {
    ChildProcess::Options options;
    options.environment = program.environment;
    options = bench::inHome(std::move(options), user, program.home);
    const auto start = Clock::now();
    ChildProcess child(program.argv, options);
    XDisplayProbe::WindowId window = 0;
    XDisplayProbe::Image shown;
    const std::optional<double> millis = firstFrame(probe, program, start, window, shown);
    if (!millis) {
        std::fprintf(stderr, "%s: no painted window: %s\n", program.name.c_str(),
                     child.standardError().c_str());
        return std::nullopt;
    }
    probe.sendDeleteWindow(window);
    if (const std::optional<int> status = child.wait(10s); status != 0) {
        std::fprintf(stderr, "%s did not end well (%s): %s\n", program.name.c_str(),
                     status ? ("status " + std::to_string(*status)).c_str() : "still running",
                     child.standardError().c_str());
        child.kill(SIGKILL);
        return std::nullopt;
    }
    return Run{*millis, child.peakResidentKiB(), shown.width, shown.height};
}

std::vector<double> mebibytes(const Program& p) {
    std::vector<double> out;
    for (long kib : p.peakKiB) out.push_back(static_cast<double>(kib) / 1024.0);
    return out;
}

bench::Spread timeOf(const Program& p) { return bench::Spread::of(p.millis); }
double memoryOf(const Program& p) { return bench::Spread::of(mebibytes(p)).median; }

// The rows of `ours` beside `other`: first frame and peak memory.
void rows(const std::string& what, const Program& ours, const Program& other, const std::string& otherName,
          const std::string& prefix = "desktop, ") {
    bench::row(prefix + what + ": exec to first painted frame (Xvfb)", bench::describe(timeOf(ours), "ms"),
               otherName, bench::describe(timeOf(other), "ms"), timeOf(ours).median / timeOf(other).median);
    bench::row(prefix + what + ": peak memory", bench::describe(memoryOf(ours), "MiB"), otherName,
               bench::describe(memoryOf(other), "MiB"), memoryOf(ours) / memoryOf(other));
}

// Every program once uncounted (which tells the size of sumpad's window, for the
// programs that open one of the same size), then `runs` rounds in turns.
bool measureAll(XDisplayProbe& probe, std::vector<Program*> programs, int runs, const std::string& user,
                const std::function<void(int width, int height)>& sized) {
    // SDL now and then ends with a late X error of its own; that run is taken again.
    const auto measureAgain = [&](const Program& program) {
        auto run = measure(probe, program, user);
        for (int retry = 0; !run && retry < 2; ++retry) run = measure(probe, program, user);
        return run;
    };
    const auto first = measureAgain(*programs.front());
    if (!first) return false;
    sized(first->width, first->height);
    for (auto it = programs.begin() + 1; it != programs.end(); ++it) {
        if (!measureAgain(**it)) return false;
    }
    for (int i = 0; i < runs; ++i) {
        for (Program* program : programs) {
            const auto run = measureAgain(*program);
            if (!run) return false;
            program->millis.push_back(run->millis);
            program->peakKiB.push_back(run->peakKiB);
        }
    }
    return true;
}

std::optional<std::string> inPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    }
    return std::nullopt;
}

const std::string kMinimalName = "minimal SDL2 program, one window of the same size";

bool aboutBox(XDisplayProbe& probe, int runs, const std::string& user, const char* before) {
    Program sumpad{"sumpad", {SUMPAD}, "About LWSUMPAD"};
    Program minimal{"minimal SDL2", {MINIMAL_SDL}, "sumpad bench floor"};
    Program old{"sumpad before", {before ? before : ""}, "About LWSUMPAD"};
    old.environment = {{"FONTCONFIG_FILE", "fonts.conf"}};
    std::vector<Program*> programs{&sumpad, &minimal};
    if (before) programs.push_back(&old);
    for (Program* p : programs) p->home = bench::makeHome(user);
    const bool measured = measureAll(probe, programs, runs, user, [&](int width, int height) {
        minimal.argv = {MINIMAL_SDL, std::to_string(width), std::to_string(height)};
    });
    if (measured) {
        rows("About box", sumpad, minimal, kMinimalName);
        if (before) {
            rows("desktop, About box", sumpad, old,
                 "before: shared libraries, system's fontconfig configuration", "start-up change: ");
        }
    }
    for (Program* p : programs) std::filesystem::remove_all(p->home);
    return measured;
}

bool growthWorksheet(XDisplayProbe& probe, int runs, const std::string& user) {
    Program sumpad{"sumpad", {SUMPAD, "growth"}, "How Fast Can Your Business Grow?"};
    Program floor{"text floor", {FLOOR_SDL_TEXT}, "sumpad bench text floor"};
    Program minimal{"minimal SDL2", {MINIMAL_SDL}, "sumpad bench floor"};
    Program xcalc{"xcalc", {}, "Calculator", FirstFrame::Settled};
    std::vector<Program*> programs{&sumpad, &floor, &minimal};
    if (const auto path = inPath("xcalc")) {
        xcalc.argv = {*path};
        programs.push_back(&xcalc);
    } else {
        std::fputs("bench_desktop_first_frame: xcalc is not installed; its rows are left out\n", stderr);
    }
    for (Program* p : programs) p->home = bench::makeHome(user);
    const bool measured = measureAll(probe, programs, runs, user, [&](int width, int height) {
        const std::vector<std::string> size{std::to_string(width), std::to_string(height)};
        floor.argv = {FLOOR_SDL_TEXT, size[0], size[1]};
        minimal.argv = {MINIMAL_SDL, size[0], size[1]};
    });
    if (measured) {
        rows("growth worksheet", sumpad, floor,
             "floor: SDL2 software surface, one line of text by cairo and the system's fontconfig");
        rows("growth worksheet", sumpad, minimal, kMinimalName);
        if (!xcalc.argv.empty()) rows("growth worksheet", sumpad, xcalc, "xcalc");
    }
    for (Program* p : programs) std::filesystem::remove_all(p->home);
    return measured;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = std::max(argc > 1 ? std::atoi(argv[1]) : 20, 1);
    const char* before = argc > 2 ? argv[2] : nullptr;
    XvfbServer server;
    XDisplayProbe probe;
    const std::string user = bench::desktopUser();
    if (!user.empty())
        std::fprintf(stderr, "bench_desktop_first_frame: the programs run as %s\n", user.c_str());
    const bool measured = aboutBox(probe, runs, user, before) && growthWorksheet(probe, runs, user);
    return measured ? 0 : 1;
}
