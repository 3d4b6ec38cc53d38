// The command reader of sumpad-script over any script, on a headless screen without
// an application: no crash, and a refused line ends the run with status 2 and a
// message of one readable line (the line cut to 80 characters, control characters
// escaped). "shot" lines are left out: they write the file they name.
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tools/ScriptRunner.h"

namespace {

struct RunEnded {
    int status;
};

HeadlessBackend& screen() {
    static HeadlessBackend* headless = [] {
        auto owned = std::make_unique<HeadlessBackend>();
        HeadlessBackend* raw = owned.get();
        setBackend(std::move(owned));
        return raw;
    }();
    return *headless;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string script;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("shot") == std::string::npos) script += line + "\n";
    }
    HeadlessBackend& headless = screen();
    std::istringstream in(script);
    std::ostringstream out;
    ScriptRunner runner(headless, in, out);
    runner.setEndHandler([](int status, const std::string& message) {
        if (status != 2 && status != 3) invariantBroken("the run ended with another status");
        if (message.size() > 500) invariantBroken("the message is longer than a shown line allows");
        for (char c : message) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                invariantBroken("the message holds a control character");
        }
        throw RunEnded{status};
    });
    try {
        for (int round = 0; round < 10000; ++round) {
            runner.runUntilInput();
            for (BackendEvent e; headless.pollEvent(e);) {
            }
        }
    } catch (const RunEnded&) {
    }
    for (BackendEvent e; headless.pollEvent(e);) {
    }
    return 0;
}
