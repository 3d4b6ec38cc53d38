// Runs sumpad-script as a user's automation would: a fresh Windows directory, a
// script on standard input, and its output, errors and exit status.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ScriptResult {
    int status = -1;
    std::string out;
    std::string err;
};

// The script line that clicks the control `id` of the topmost window.
std::string click(int id);

class ScriptRun {
public:
    ScriptRun();  // a new, empty Windows directory
    ~ScriptRun();

    // Where the runner's standard output goes: a file that the result holds, a
    // device that is always full, or nowhere (closed).
    enum class Output { File, Full, Closed };

    const std::filesystem::path& windir() const { return windir_; }
    ScriptResult run(const std::vector<std::string>& words, const std::string& script,
                     Output output = Output::File) const;
    // The text of a file of the Windows directory ("" when it does not exist).
    std::string file(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path windir_;
};
