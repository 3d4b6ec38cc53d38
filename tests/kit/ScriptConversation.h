// A run of sumpad-script that is given its commands one at a time, as an
// automation that reads each answer before it sends the next: its standard input
// and output are pipes, its errors are kept in a folder of its own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/kit/FreshFolder.h"
#include "tests/kit/ScriptDump.h"

namespace kit {

class ScriptConversation {
public:
    // Starts sumpad-script on the Windows directory `windir` with these words; a
    // run that gives no line within `hang` after one is asked for hangs.
    ScriptConversation(const std::filesystem::path& windir, const std::vector<std::string>& words,
                       std::chrono::milliseconds hang = std::chrono::seconds(20));
    // Kills the run if it has not been finished.
    ~ScriptConversation();
    ScriptConversation(const ScriptConversation&) = delete;
    ScriptConversation& operator=(const ScriptConversation&) = delete;

    bool started() const { return pid_ > 0; }
    // Sends one command (without its line end); false when the run does not take it.
    bool send(const std::string& command);
    // The next line of its standard output; nothing at the output's end or when
    // none comes within the time (hung() tells which).
    std::optional<std::string> readLine();
    // The windows as they are now: a `dump` sent and its line read.
    std::optional<Dump> dump();
    // Ends its input and waits for its end: its exit status (128 + signal).
    int finish();

    bool hung() const { return hung_; }
    // What it has said on standard error.
    std::string errors() const { return io_.text("err"); }

private:
    FreshFolder io_{"conversation"};
    std::chrono::milliseconds hang_;
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
    bool hung_ = false;
};

}  // namespace kit
