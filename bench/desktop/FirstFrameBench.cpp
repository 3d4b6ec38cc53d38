// Time from exec to the first painted frame of sumpad (the About box) on a
// private Xvfb, and its peak memory, beside the same figures for the smallest
// SDL2 program that opens one window and paints it once.
//
//   bench_desktop_first_frame [RUNS] [BEFORE]
//
// for the About box and for the growth worksheet. BEFORE is a sumpad linked against
// the shared libraries; it shows the About box with the system's fontconfig
// configuration, as the program did before it had one of its own.
//
// The first painted frame is seen from outside, as a user would see it: the
// bench looks at the X server every millisecond for a window of that title and
// takes the moment when more than half of its pixels show the dialog face colour
// (RGB 192, 192, 192), which both programs paint. Then it closes the window with
// the close box and takes the peak resident memory of the ended process.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/table/BenchTable.h"
#include "tests/kit/desktop/ChildProcess.h"
#include "tests/kit/desktop/XDisplayProbe.h"
#include "tests/kit/desktop/XvfbServer.h"

using namespace std::chrono_literals;

namespace {

struct Program {
    const char* name;
    std::vector<std::string> argv;
    const char* title;
    std::vector<double> millis;
    std::vector<long> peakKiB;
    std::vector<std::pair<std::string, std::string>> environment;
};

bool painted(const XDisplayProbe::Image& image) {
    const auto face = std::count(image.pixels.begin(), image.pixels.end(), 0xC0C0C0u);
    return !image.pixels.empty() && face * 2 > static_cast<long>(image.pixels.size());
}

struct Run {
    double millis = 0;
    long peakKiB = 0;
    int width = 0;  // of the window
    int height = 0;
};

// One run: milliseconds to the first painted frame, peak KiB and the window's size.
std::optional<Run> measure(XDisplayProbe& probe, const Program& program, const std::filesystem::path& home) {
    ChildProcess::Options options;
    options.environment = program.environment;
    options.environment.emplace_back("XDG_CONFIG_HOME", home.string());
    const auto start = std::chrono::steady_clock::now();
    ChildProcess child(program.argv, options);
    const auto end = start + 10s;
    std::optional<double> millis;
    XDisplayProbe::WindowId window = 0;
    XDisplayProbe::Image shown;
    while (!millis && std::chrono::steady_clock::now() < end) {
        if (window == 0) window = probe.findWindow(program.title, 0ms);
        if (window != 0 && painted(shown = probe.image(window))) {
            millis =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
    if (!millis) {
        std::fprintf(stderr, "%s: no painted window: %s\n", program.name, child.standardError().c_str());
        return std::nullopt;
    }
    probe.sendDeleteWindow(window);
    if (child.wait(10s) != 0) {
        std::fprintf(stderr, "%s did not end well: %s\n", program.name, child.standardError().c_str());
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

// The program and the minimal SDL2 program with a window of the same size, and the
// program as it was when `before` names it, in turns, so that all see the same
// machine; then their rows.
bool compare(XDisplayProbe& probe, const std::filesystem::path& home, const std::string& what,
             const std::vector<std::string>& argv, const char* title, int runs,
             const char* before = nullptr) {
    Program sumpad{"sumpad", argv, title, {}, {}, {}};
    Program old{"sumpad before", argv, title, {}, {}, {{"FONTCONFIG_FILE", "fonts.conf"}}};
    if (before) old.argv[0] = before;
    // A first run that is not counted tells the window's size.
    const auto first = measure(probe, sumpad, home);
    if (!first) return false;
    Program floor{"minimal SDL2",
                  {MINIMAL_SDL, std::to_string(first->width), std::to_string(first->height)},
                  "sumpad bench floor",
                  {},
                  {},
                  {}};
    std::vector<Program*> programs{&sumpad, &floor};
    if (before) programs.push_back(&old);
    for (int i = 0; i < runs; ++i) {
        for (Program* program : programs) {
            // SDL now and then ends with a late X error of its own; that run is taken again.
            auto run = measure(probe, *program, home);
            for (int retry = 0; !run && retry < 2; ++retry) run = measure(probe, *program, home);
            if (!run) return false;
            program->millis.push_back(run->millis);
            program->peakKiB.push_back(run->peakKiB);
        }
    }
    const auto time = [](const Program& p) { return bench::Spread::of(p.millis); };
    const auto memory = [](const Program& p) { return bench::Spread::of(mebibytes(p)).median; };
    const std::string floorName = "minimal SDL2 program, one window of the same size";
    bench::row("desktop, " + what + ": exec to first painted frame (Xvfb)",
               bench::describe(time(sumpad), "ms"), floorName, bench::describe(time(floor), "ms"),
               time(sumpad).median / time(floor).median);
    bench::row("desktop, " + what + ": peak memory", bench::describe(memory(sumpad), "MiB"), floorName,
               bench::describe(memory(floor), "MiB"), memory(sumpad) / memory(floor));
    if (!before) return true;
    const std::string was = "before: shared libraries, system's fontconfig configuration";
    bench::row("start-up change: desktop, " + what + ", exec to first painted frame",
               bench::describe(time(sumpad), "ms"), was, bench::describe(time(old), "ms"),
               time(sumpad).median / time(old).median);
    bench::row("start-up change: desktop, " + what + ", peak memory", bench::describe(memory(sumpad), "MiB"),
               was, bench::describe(memory(old), "MiB"), memory(sumpad) / memory(old));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = std::max(argc > 1 ? std::atoi(argv[1]) : 20, 1);
    XvfbServer server;
    XDisplayProbe probe;
    char pattern[] = "/tmp/sumpad-bench-XXXXXX";
    const std::filesystem::path home = mkdtemp(pattern);
    const char* before = argc > 2 ? argv[2] : nullptr;
    const bool measured = compare(probe, home, "About box", {SUMPAD}, "About LWSUMPAD", runs, before) &&
                          compare(probe, home, "growth worksheet", {SUMPAD, "growth"},
                                  "How Fast Can Your Business Grow?", runs);
    std::filesystem::remove_all(home);
    return measured ? 0 : 1;
}
