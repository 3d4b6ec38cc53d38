/*
 * Starts a program with fork and exec and follows it until it has been reaped. Input, output and
 * errors go through files in a folder of the object's own, so the child cannot block on a full
 * pipe. running, wait and the destructor all go through reap, which collects the exit status once
 * and stores it.
 */
#include "tests/kit/desktop/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <thread>

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options) {
    folder_.write("stdin", options.input);
    const std::string in = (folder_ / "stdin").string();
    const std::string out = (folder_ / "stdout").string();
    const std::string err = (folder_ / "stderr").string();

    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    uid_t uid = 0;
    gid_t gid = 0;
    if (!options.user.empty()) {
        // Looked up before the fork, so that an unknown user can still be thrown as an exception
        // in the parent.
        const passwd* account = getpwnam(options.user.c_str());
        if (!account) throw std::runtime_error("no user " + options.user);
        uid = account->pw_uid;
        gid = account->pw_gid;
    }

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork");
    if (pid_ == 0) {
        for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
        for (const std::string& name : options.unset) unsetenv(name.c_str());
        // Opened before the change of user, who may have no rights in this folder.
        int fdIn = open(in.c_str(), O_RDONLY);
        int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fdIn < 0 || fdOut < 0 || fdErr < 0) _exit(126);
        dup2(fdIn, 0);
        dup2(fdOut, 1);
        dup2(fdErr, 2);
        // The order matters: after setuid the process may no longer change its groups.
        if (!options.user.empty() && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) {
            _exit(126);
        }
        execvp(args[0], args.data());
        // Reached only when execvp fails. _exit skips the exit handlers and buffers copied from
        // the parent.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (running()) {
        kill(SIGKILL);
        reap(0);
    }
}

bool ChildProcess::reap(int options) {
    // A second wait4 for a reaped process would fail, so the stored status answers from here on.
    if (status_) return true;
    int status = 0;
    rusage usage{};
    pid_t got;
    do {
        got = wait4(pid_, &status, options, &usage);
    } while (got < 0 && errno == EINTR);
    if (got != pid_) return false;
    // An exit with 3 gives 3; a death by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    peakKiB_ = usage.ru_maxrss;
    return true;
}

bool ChildProcess::running() { return !reap(WNOHANG); }

std::optional<int> ChildProcess::wait(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Polled before the clock is read, so a timeout of 0 still checks once.
    while (!reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

void ChildProcess::kill(int signal) {
    // Once reaped, the number may belong to another process.
    if (!status_) ::kill(pid_, signal);
}

std::string ChildProcess::standardOutput() const { return folder_.text("stdout"); }

std::string ChildProcess::standardError() const { return folder_.text("stderr"); }

int ChildProcess::run(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) {
    ChildProcess child(argv);
    return child.wait(timeout).value_or(-1);
}
