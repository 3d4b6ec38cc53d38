// A program that a desktop test starts: its arguments, extra environment,
// standard input from a text, standard output and error kept in files.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/kit/FreshFolder.h"

class ChildProcess {
public:
    struct Options {
        std::vector<std::pair<std::string, std::string>> environment;  // set on top of ours
        std::vector<std::string> unset;                                // names taken away
        std::string input;                                             // standard input
        // Runs the program as this user (with that user's group and no others),
        // which needs a process started by root; empty: as this process's user.
        std::string user;
    };

    // Starts `argv` (argv[0] through PATH). Throws std::runtime_error when it
    // cannot be started or the user is unknown.
    ChildProcess(const std::vector<std::string>& argv, const Options& options);
    explicit ChildProcess(const std::vector<std::string>& argv) : ChildProcess(argv, Options{}) {}
    // Kills the process if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // The exit status (128 + signal for a killed process), or nothing when the
    // process did not end within `timeout`.
    std::optional<int> wait(std::chrono::milliseconds timeout);
    void kill(int signal);
    std::string standardOutput() const;
    std::string standardError() const;
    // Peak resident memory of the ended process in KiB (0 while it runs).
    long peakResidentKiB() const { return peakKiB_; }

    // Runs a program to its end and returns its exit status (-1 on time-out).
    static int run(const std::vector<std::string>& argv,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    bool reap(int options);

    pid_t pid_ = -1;
    std::optional<int> status_;
    long peakKiB_ = 0;
    kit::FreshFolder folder_{"child"};  // its standard input, output and error
};
