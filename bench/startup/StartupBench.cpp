// The whole process of a headless run that opens the About box and closes it:
// wall time from start to exit and the peak resident memory, over many runs.
//
//   bench_startup [RUNS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    if (runs < 1) runs = 1;
    char pattern[] = "/tmp/sumpad-bench-XXXXXX";
    std::filesystem::path dir = mkdtemp(pattern);
    std::filesystem::path script = dir / "script";
    std::ofstream(script) << "key Enter\n";

    std::string exe = SUMPAD_SCRIPT, windirFlag = "--windir", windir = dir.string();
    std::vector<char*> args{exe.data(), windirFlag.data(), windir.data(), nullptr};
    std::vector<double> millis;
    long peakKiB = 0;
    for (int i = 0; i < runs; ++i) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, script.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        auto start = std::chrono::steady_clock::now();
        pid_t pid;
        if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, args.data(), environ) != 0) {
            std::perror("sumpad-script");
            return 1;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        auto end = std::chrono::steady_clock::now();
        posix_spawn_file_actions_destroy(&actions);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "run %d ended with status %d\n", i, status);
            return 1;
        }
        millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    std::filesystem::remove_all(dir);
    std::sort(millis.begin(), millis.end());
    std::printf("About box opened and closed headless, %d runs\n", runs);
    std::printf("  wall time: median %.1f ms, fastest %.1f ms, slowest %.1f ms\n", millis[millis.size() / 2],
                millis.front(), millis.back());
    std::printf("  peak memory: %.1f MiB\n", static_cast<double>(peakKiB) / 1024.0);
    return 0;
}
