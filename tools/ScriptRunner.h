// The command language of sumpad-script: one command a line, carried out when
// the application waits for input.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"

class ScriptRunner {
public:
    ScriptRunner(HeadlessBackend& screen, std::istream& in, std::ostream& out);

    // Called while the application waits: carries out commands until one of them
    // gives the application something to do (input or time). Ends the process
    // with status 3 when the script ends while a window is open, and with 2 for a
    // command that cannot be carried out.
    void runUntilInput();

    // After the application ended: the rest of the script must hold no command.
    // Returns the exit status.
    int finish();

    // Called with the exit status and the message (without line end) before the
    // runner ends the process; a handler that throws keeps the process (the fuzzer).
    using EndHandler = std::function<void(int status, const std::string& message)>;
    void setEndHandler(EndHandler handler) { end_ = std::move(handler); }

private:
    // Carries out one command line; true when the application has work now.
    bool execute(const std::string& line);
    [[noreturn]] void fail(const std::string& message);
    [[noreturn]] void end(int status, const std::string& message);
    void queueKey(const std::string& spec);
    void queueText(const std::string& utf8);
    void queueClick(POINT at);
    void queueMouse(BackendEvent::Type type, POINT at);
    POINT parsePoint(const std::string& text);

    HeadlessBackend& screen_;
    std::istream& in_;
    std::ostream& out_;
    int lineNumber_ = 0;
    EndHandler end_;
};
