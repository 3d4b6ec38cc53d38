/*
 * Forks a child that turns into sumpad-script, with the script on its input, a file for its errors
 * and a pipe for its output, and collects what it leaves. The start returns the process, the read
 * end of the pipe and the folder with the files; the finish drains the pipe, waits, and reads the
 * errors. Each started run is to be finished once, because finishing closes the descriptor and
 * reaps the process. A plain run does both in a row, and reading dumps adds a check of the status.
 */
#include "tests/kit/ScriptRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kit {

std::string click(int id) { return "click " + std::to_string(id) + "\n"; }

ScriptResult ScriptRun::run(const std::vector<std::string>& words, const std::string& script,
                            const ScriptOptions& options) const {
    return finish(start(words, script, options));
}

ScriptRun::Started ScriptRun::start(const std::vector<std::string>& words, const std::string& script,
                                    const ScriptOptions& options) const {
    // Beside the Windows directory, not in it: the run sees only its own files there.
    Started started;
    started.io = std::make_shared<FreshFolder>("script-io");
    started.io->write("script", script);
    const std::string in = (*started.io / "script").string(), err = (*started.io / "err").string();
    // Everything the child needs is made before it is forked.
    std::vector<std::string> args{SUMPAD_SCRIPT, "--windir", windir().string()};
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, so `args` must not change from here to the
    // exec. The null after them ends the list for execv.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // A pipe, so that a file size limit of the run does not stop its dumps.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe for sumpad-script";
        return started;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        ADD_FAILURE() << "cannot start sumpad-script: " << std::strerror(errno);
        return started;
    }
    if (pid == 0) {
        close(pipeEnds[0]);
        const int inFd = open(in.c_str(), O_RDONLY);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        // The child leaves with _exit, so the test's buffered output and exit handlers do not run
        // twice. The status tells which step failed: 120 opening a file, 121 the size limit, 122
        // the user, 123 the exec.
        if (inFd < 0 || errFd < 0) _exit(120);
        dup2(inFd, 0);
        dup2(errFd, 2);
        switch (options.output) {
            case ScriptOutput::Kept:
                // Only here does the output reach the pipe; in the other two cases the reader
                // finds its end without any text.
                dup2(pipeEnds[1], 1);
                break;
            case ScriptOutput::Full: {
                const int full = open("/dev/full", O_WRONLY);
                if (full < 0) _exit(120);
                dup2(full, 1);
                break;
            }
            case ScriptOutput::Closed:
                close(1);
                break;
        }
        close(pipeEnds[1]);
        if (options.fileSizeLimit) {
            const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(121);
        }
        // The group comes first, because a process that has given up root may no longer change it.
        // The script and error files are already open, so the new user needs no access to them.
        if (options.user && (setgid(*options.user) != 0 || setuid(*options.user) != 0)) _exit(122);
        execv(argv[0], argv.data());
        _exit(123);
    }
    // While the parent held this write end, the read loop in `finish` would never see the end of
    // the output.
    close(pipeEnds[1]);
    started.pid = pid;
    started.out = pipeEnds[0];
    return started;
}

ScriptResult ScriptRun::finish(const Started& started) {
    ScriptResult result;
    // A run that never started gives status -1 and empty texts; there is no descriptor or process
    // to clean up.
    if (started.pid < 0) return result;
    char buffer[4096];
    // Reading comes before waiting: a child with more output than the pipe holds blocks until
    // someone reads, and waitpid would then never return.
    for (ssize_t n; (n = read(started.out, buffer, sizeof buffer)) > 0;)
        result.out.append(buffer, static_cast<std::size_t>(n));
    close(started.out);
    int status = 0;
    waitpid(started.pid, &status, 0);
    // A run killed by signal 9 gives 137, as in a shell.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.err = started.io->text("err");
    return result;
}

std::vector<Dump> ScriptRun::dumps(const std::vector<std::string>& words, const std::string& script,
                                   const ScriptOptions& options) const {
    const ScriptResult r = run(words, script, options);
    EXPECT_EQ(r.status, 0) << "sumpad-script said: " << r.err;
    return parseDumps(r.out);
}

}  // namespace kit
