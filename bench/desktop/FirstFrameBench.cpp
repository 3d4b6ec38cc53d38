// Time from exec to the first painted frame of sumpad (the About box) on a
// private Xvfb, and its peak memory, beside the same figures for the smallest
// SDL2 program that opens one window and paints it once.
//
//   bench_desktop_first_frame [RUNS]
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
#include "tests/desktop/kit/ChildProcess.h"
#include "tests/desktop/kit/XDisplayProbe.h"
#include "tests/desktop/kit/XvfbServer.h"

using namespace std::chrono_literals;

namespace {

struct Program {
    const char* name;
    std::vector<std::string> argv;
    const char* title;
    std::vector<double> millis;
    std::vector<long> peakKiB;
};

bool painted(const XDisplayProbe::Image& image) {
    const auto face = std::count(image.pixels.begin(), image.pixels.end(), 0xC0C0C0u);
    return !image.pixels.empty() && face * 2 > static_cast<long>(image.pixels.size());
}

// One run: milliseconds to the first painted frame and peak KiB, or nothing.
std::optional<std::pair<double, long>> measure(XDisplayProbe& probe, const Program& program,
                                               const std::filesystem::path& home) {
    ChildProcess::Options options;
    options.environment = {{"XDG_CONFIG_HOME", home.string()}};
    const auto start = std::chrono::steady_clock::now();
    ChildProcess child(program.argv, options);
    const auto end = start + 10s;
    std::optional<double> millis;
    XDisplayProbe::WindowId window = 0;
    while (!millis && std::chrono::steady_clock::now() < end) {
        if (window == 0) window = probe.findWindow(program.title, 0ms);
        if (window != 0 && painted(probe.image(window))) {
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
    return std::pair{*millis, child.peakResidentKiB()};
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = std::max(argc > 1 ? std::atoi(argv[1]) : 20, 1);
    XvfbServer server;
    XDisplayProbe probe;
    char pattern[] = "/tmp/sumpad-bench-XXXXXX";
    const std::filesystem::path home = mkdtemp(pattern);

    Program programs[] = {
        {"sumpad", {SUMPAD}, "About LWSUMPAD", {}, {}},
        {"minimal SDL2", {MINIMAL_SDL, "380", "83"}, "sumpad bench floor", {}, {}},
    };
    // Taken in turns, so that both see the same machine.
    for (int i = 0; i < runs; ++i) {
        for (Program& program : programs) {
            auto run = measure(probe, program, home);
            if (!run) return 1;
            program.millis.push_back(run->first);
            program.peakKiB.push_back(run->second);
        }
    }
    std::filesystem::remove_all(home);

    const auto time = [](const Program& p) { return bench::Spread::of(p.millis); };
    const auto memory = [](const Program& p) {
        std::vector<double> mebibytes;
        for (long kib : p.peakKiB) mebibytes.push_back(static_cast<double>(kib) / 1024.0);
        return bench::Spread::of(mebibytes).median;
    };
    const Program& sumpad = programs[0];
    const Program& floor = programs[1];
    bench::row("desktop, About box: exec to first painted frame (Xvfb)", bench::describe(time(sumpad), "ms"),
               "minimal SDL2 program, one window", bench::describe(time(floor), "ms"),
               time(sumpad).median / time(floor).median);
    bench::row("desktop, About box: peak memory", bench::describe(memory(sumpad), "MiB"),
               "minimal SDL2 program, one window", bench::describe(memory(floor), "MiB"),
               memory(sumpad) / memory(floor));
    return 0;
}
