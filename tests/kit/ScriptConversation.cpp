/*
 * Starts the script program in a child process with pipes on its standard input and output and its
 * errors in a file. send writes a command line, readLine takes answers out of buffer_, and dump
 * does both in turn. finish closes the input, waits and clears the pid; the destructor kills and
 * reaps a child that finish has not waited for.
 */
#include "tests/kit/ScriptConversation.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kit {

ScriptConversation::ScriptConversation(const std::filesystem::path& windir,
                                       const std::vector<std::string>& words, std::chrono::milliseconds hang)
    : hang_(hang) {
    // Everything the child needs is made before it is forked.
    std::vector<std::string> args{SUMPAD_SCRIPT, "--windir", windir.string()};
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string err = (io_ / "err").string();
    int in[2], out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit skips the exit handlers and stream buffers copied from the parent; finish gives
        // 120 for this failure and 123 for a failed execv.
        if (errFd < 0) _exit(120);
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(errFd, 2);
        // A child that kept in[1] open would never see its own input end.
        for (int fd : {in[0], in[1], out[0], out[1], errFd}) {
            if (fd > 2) close(fd);
        }
        execv(argv[0], argv.data());
        _exit(123);
    }
    // The parent must drop its copy of out[1], or reading would never reach the end of the output.
    close(in[0]);
    close(out[1]);
    in_ = in[1];
    out_ = out[0];
    if (pid_ < 0) {
        close(in_);
        close(out_);
        in_ = out_ = -1;
    }
}

ScriptConversation::~ScriptConversation() {
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool ScriptConversation::send(const std::string& command) {
    if (in_ < 0) return false;
    const std::string line = command + "\n";
    return write(in_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

std::optional<std::string> ScriptConversation::readLine() {
    if (out_ < 0) return std::nullopt;
    for (;;) {
        // One read may bring several lines, so those already buffered are given out before waiting
        // again.
        if (const std::size_t newline = buffer_.find('\n'); newline != std::string::npos) {
            std::string line = buffer_.substr(0, newline);
            buffer_.erase(0, newline + 1);
            return line;
        }
        pollfd ready{out_, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(hang_.count())) <= 0) {
            hung_ = true;
            return std::nullopt;
        }
        char chunk[65536];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<Dump> ScriptConversation::dump() {
    if (!send("dump")) return std::nullopt;
    const std::optional<std::string> line = readLine();
    if (!line) return std::nullopt;
    return parseDump(*line);
}

int ScriptConversation::finish() {
    if (in_ >= 0) close(in_);
    in_ = -1;
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    // Cleared so that the destructor does not signal a process that is already reaped.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace kit
