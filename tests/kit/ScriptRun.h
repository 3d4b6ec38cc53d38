// Runs sumpad-script as a user's automation would: a fresh Windows directory of
// its own, a script on standard input (the steps, one command a line), and its
// output, errors and exit status, or the dumps it printed. A run may be started
// and finished apart, so that a test can run several at once or kill one.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/kit/FreshFolder.h"
#include "tests/kit/ScriptDump.h"

namespace kit {

struct ScriptResult {
    int status = -1;
    std::string out;
    std::string err;
};

// The script line that clicks the control `id` of the topmost window.
std::string click(int id);

// Where the runner's standard output goes: a pipe whose text the result holds, a
// device that is always full, or nowhere (closed).
enum class ScriptOutput { Kept, Full, Closed };

// What a run may be given beyond its words and its script.
struct ScriptOptions {
    ScriptOutput output = ScriptOutput::Kept;
    std::optional<uid_t> user = {};            // runs as this user (and group)
    std::optional<rlim_t> fileSizeLimit = {};  // the largest file it may write
};

class ScriptRun {
public:
    ScriptRun() = default;  // a new, empty Windows directory

    // A run under way.
    struct Started {
        pid_t pid = -1;
        int out = -1;
        std::shared_ptr<FreshFolder> io;  // its script and its errors
    };

    const std::filesystem::path& windir() const { return windir_.path(); }
    ScriptResult run(const std::vector<std::string>& words, const std::string& script,
                     const ScriptOptions& options = {}) const;
    Started start(const std::vector<std::string>& words, const std::string& script,
                  const ScriptOptions& options = {}) const;
    // Reads the output to its end and waits for the run.
    static ScriptResult finish(const Started& started);
    // Runs the script and reads the dumps it printed, in order. A run that does not
    // end with status 0 fails the calling test, with what the runner said.
    std::vector<Dump> dumps(const std::vector<std::string>& words, const std::string& script,
                            const ScriptOptions& options = {}) const;

    // The text of a file of the Windows directory ("" when it does not exist).
    std::string file(std::string_view name) const { return windir_.text(name); }
    void writeFile(std::string_view name, std::string_view text) const { windir_.write(name, text); }

private:
    FreshFolder windir_{"script"};
};

}  // namespace kit
