/*
 * Runs Xvfb as a child process, learns its display number through a pipe and points DISPLAY at it.
 * The constructor calls start(), which returns an empty string or the reason it failed; with a
 * reason, an existing DISPLAY is used instead, or the constructor throws. pid_ tells the two cases
 * apart: it is positive while a server started here is owned, so kill() and the destructor leave a
 * borrowed display alone. DISPLAY changes only once the server has answered, and its old value
 * returns when the server ends.
 */
#include "tests/kit/desktop/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

XvfbServer::XvfbServer() {
    const std::string why = start();
    if (why.empty()) return;
    if (const char* existing = std::getenv("DISPLAY"); existing && *existing) {
        std::fprintf(stderr, "%s; using DISPLAY=%s\n", why.c_str(), existing);
        display_ = existing;
        return;
    }
    throw std::runtime_error(why + ", and DISPLAY is not set");
}

std::string XvfbServer::start() {
    char logName[] = "/tmp/sumpad-xvfb-XXXXXX";
    const int log = mkostemp(logName, O_CLOEXEC);
    if (log < 0) return "cannot make a file for Xvfb's messages";
    unlink(logName);  // read through the descriptor only
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        close(log);
        return "cannot make a pipe for Xvfb";
    }
    pid_ = fork();
    if (pid_ < 0) {
        close(log);
        close(ready[0]);
        close(ready[1]);
        return "cannot start Xvfb";
    }
    if (pid_ == 0) {
        // Xvfb picks a free display number and writes it, then a newline, to this
        // descriptor once it accepts clients.
        if (int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, 1);
        dup2(log, 2);
        // The copy is numbered 3 or higher, clear of the standard descriptors, and survives the
        // exec, which the original would not. Its number goes to Xvfb as text, so "3" means
        // descriptor 3.
        const int fd = fcntl(ready[1], F_DUPFD, 3);  // without close-on-exec
        const std::string fdText = std::to_string(fd);
        const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
        execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", screen.c_str(), "-br", "-noreset",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With this copy open, the read below would never see end of file if Xvfb died, and a failed
    // start would cost the full 20 seconds.
    close(ready[1]);
    // The read end stays open until the newline: Xvfb writes the number and the
    // newline separately, and ends itself when the second write finds no reader.
    std::string number;
    bool complete = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!complete) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd waiting{ready[0], POLLIN, 0};
        const int n = poll(&waiting, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        char chunk[32];
        const ssize_t got = read(ready[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;  // Xvfb ended
        for (ssize_t i = 0; i < got && !complete; ++i) {
            if (chunk[i] == '\n') {
                complete = true;
            } else {
                number += chunk[i];
            }
        }
    }
    close(ready[0]);
    if (complete && !number.empty()) {
        close(log);
        display_ = ":" + number;
        previous_ = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        setenv("DISPLAY", display_.c_str(), 1);
        return {};
    }
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    std::string said;
    char text[512];
    // The child wrote through the same open file, so its offset stands at the end of the messages;
    // pread takes its own offset and starts at 0. The size check comes before each append of at
    // most 512 bytes, so the text stays within 4608.
    for (off_t at = 0;;) {
        const ssize_t got = pread(log, text, sizeof text, at);
        if (got <= 0 || said.size() > 4096) break;
        said.append(text, static_cast<size_t>(got));
        at += got;
    }
    close(log);
    while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
    std::string why = complete ? "Xvfb told no display number" : "Xvfb did not start within 20 s";
    // 127 is what the child returns when execlp fails. A child that has already exited keeps that
    // status, since SIGKILL no longer affects it.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) why = "Xvfb could not be run (is it installed?)";
    if (!said.empty()) why += ": " + said;
    return why;
}

bool XvfbServer::kill() {
    if (pid_ <= 0) return false;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    restoreDisplay();
    return true;
}

void XvfbServer::restoreDisplay() {
    // An empty previous_ stands for both an unset and an empty DISPLAY, and either way the
    // variable is removed.
    if (previous_.empty()) {
        unsetenv("DISPLAY");
    } else {
        setenv("DISPLAY", previous_.c_str(), 1);
    }
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    restoreDisplay();
}
