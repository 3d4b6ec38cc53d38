// The whole process of a headless run that opens the About box and closes it, and
// of one that opens the growth worksheet and closes it, exec to exit: wall time and
// peak resident memory, beside the floor program (fontconfig and cairo drawing one
// line) and beside the start-up as it was.
//
//   bench_startup [RUNS] [BEFORE]
//
// BEFORE is a sumpad-script linked against the shared libraries; it runs with the
// system's fontconfig configuration (FONTCONFIG_FILE set), as every run did before
// the program had a configuration of its own. Without it, this program itself runs
// with the system's configuration, which shows the configuration's part alone.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/table/BenchTable.h"
#include "tests/kit/FreshFolder.h"

extern char** environ;

namespace {

struct Program {
    Program(std::vector<std::string> a, std::filesystem::path s, bool system = false)
        : argv(std::move(a)), script(std::move(s)), systemConfiguration(system) {}

    std::vector<std::string> argv;
    std::filesystem::path script;  // standard input
    bool systemConfiguration = false;
    std::vector<double> millis;
    std::vector<double> mebibytes;
};

// The environment of this process without the variables that choose fontconfig's
// configuration, with FONTCONFIG_FILE naming the system's default file when asked.
std::vector<std::string> environment(bool systemConfiguration) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "FONTCONFIG_", 11) != 0) env.emplace_back(*e);
    }
    if (systemConfiguration) env.emplace_back("FONTCONFIG_FILE=fonts.conf");
    return env;
}

bool runOnce(Program& program) {
    const std::filesystem::path& script = program.script;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, script.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (std::string& a : program.argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<std::string> envText = environment(program.systemConfiguration);
    std::vector<char*> env;
    for (std::string& e : envText) env.push_back(e.data());
    env.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "%s: %s\n", args[0], std::strerror(spawned));
        return false;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", args[0], status);
        return false;
    }
    program.millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    program.mebibytes.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = std::max(argc > 1 ? std::atoi(argv[1]) : 40, 1);
    const std::string before = argc > 2 ? argv[2] : SUMPAD_SCRIPT;
    const kit::FreshFolder folder("bench");
    const std::filesystem::path& dir = folder.path();
    const std::filesystem::path script = dir / "script";
    std::ofstream(script) << "key Enter\n";
    const std::filesystem::path close = dir / "close";
    std::ofstream(close) << "key Escape\n";

    Program sumpad{{SUMPAD_SCRIPT, "--windir", dir.string()}, script};
    Program growth{{SUMPAD_SCRIPT, "--windir", dir.string(), "growth"}, close};
    Program floor{{FLOOR_TEXT}, script};
    Program old{{before, "--windir", dir.string()}, script, true};
    // In turns, so that all see the same machine.
    for (int i = 0; i < runs; ++i) {
        for (Program* p : {&sumpad, &growth, &floor, &old}) {
            if (!runOnce(*p)) return 1;
        }
    }

    const auto time = [](const Program& p) { return bench::Spread::of(p.millis); };
    const auto memory = [](const Program& p) { return bench::Spread::of(p.mebibytes); };
    bench::row("headless About run, exec to exit", bench::describe(time(sumpad), "ms"),
               "floor: fontconfig + cairo, one line of text", bench::describe(time(floor), "ms"),
               time(sumpad).median / time(floor).median);
    bench::row("headless About run, peak memory", bench::describe(memory(sumpad).median, "MiB"),
               "floor: fontconfig + cairo, one line of text", bench::describe(memory(floor).median, "MiB"),
               memory(sumpad).median / memory(floor).median);
    bench::row("headless growth run, exec to exit", bench::describe(time(growth), "ms"),
               "floor: fontconfig + cairo, one line of text", bench::describe(time(floor), "ms"),
               time(growth).median / time(floor).median);
    bench::row("headless growth run, peak memory", bench::describe(memory(growth).median, "MiB"),
               "floor: fontconfig + cairo, one line of text", bench::describe(memory(floor).median, "MiB"),
               memory(growth).median / memory(floor).median);
    const std::string was = argc > 2 ? "before: shared libraries, system's fontconfig configuration"
                                     : "before: system's fontconfig configuration";
    bench::row("start-up change: headless About run, exec to exit", bench::describe(time(sumpad), "ms"), was,
               bench::describe(time(old), "ms"), time(sumpad).median / time(old).median);
    bench::row("start-up change: headless About run, peak memory",
               bench::describe(memory(sumpad).median, "MiB"), was, bench::describe(memory(old).median, "MiB"),
               memory(sumpad).median / memory(old).median);
    return 0;
}
