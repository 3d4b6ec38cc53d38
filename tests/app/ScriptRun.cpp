/*
 * Runs the sumpad-script program as a child process and hands back its exit status and what it
 * printed. Each object owns a fresh temporary directory, passed to the program as its Windows
 * directory and deleted with the object. In between, a test can put files there, run the program
 * and read what it left.
 */
#include "ScriptRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace {
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

std::string click(int id) { return "click " + std::to_string(id) + "\n"; }

ScriptRun::ScriptRun() {
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char pattern[] = "/tmp/sumpad-test-XXXXXX";
    windir_ = mkdtemp(pattern);
}

ScriptRun::~ScriptRun() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(windir_, ignored);
}

ScriptResult ScriptRun::run(const std::vector<std::string>& words, const std::string& script,
                            Output output) const {
    std::filesystem::path in = windir_ / ".script", out = windir_ / ".out", err = windir_ / ".err";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the child opens it.
    std::ofstream(in, std::ios::binary) << script;
    std::vector<std::string> args{SUMPAD_SCRIPT, "--windir", windir_.string()};
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    switch (output) {
        case Output::File:
            posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            break;
        case Output::Full:
            // Every write to /dev/full fails with "no space left"; .out is not created, so
            // result.out stays empty.
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            break;
        case Output::Closed:
            posix_spawn_file_actions_addclose(&actions, 1);
            break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid;
    ScriptResult result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // Death by a signal becomes 128 plus its number, as in a shell: SIGKILL (9) gives 137.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = slurp(out);
    result.err = slurp(err);
    std::error_code ignored;
    for (const auto& p : {in, out, err}) std::filesystem::remove(p, ignored);
    return result;
}

std::string ScriptRun::file(const std::string& name) const {
    // A missing file reads the same as an empty one.
    return std::filesystem::exists(windir_ / name) ? slurp(windir_ / name) : std::string();
}

void ScriptRun::writeFile(const std::string& name, const std::string& text) const {
    std::ofstream(windir_ / name, std::ios::binary) << text;
}
