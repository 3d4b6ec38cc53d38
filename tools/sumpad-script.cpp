// sumpad-script: runs the application on a screen without a display, driven by
// commands on standard input (tools/ScriptRunner.h; the user's manual,
// docs/manual.md, and sumpad(1) describe them).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/framework/AfxWinMain.h"
#include "platform/profile/Profile.h"
#include "tools/ScriptRunner.h"

namespace {

constexpr const char* kUsage = "usage: sumpad-script [--windir DIR] [--dpi N] [--] [WORD ...]\n";
constexpr const char* kHelp =
    "Runs the application as `sumpad WORD ...` would, on a screen without a display,\n"
    "carrying out the commands of standard input, one a line:\n"
    "  type TEXT, key SPEC, click ID, click X,Y, down X,Y, move X,Y, up X,Y,\n"
    "  wait MS, dump, shot FILE\n"
    "  --windir DIR  the folder of WIN.INI and SUMPAD.INI (default: the program's)\n"
    "  --dpi N       logical pixels per inch, 48 to 960 (default: 96)\n"
    "  --            the words that follow are the command line, even with a dash\n"
    "  -h, --help    this text;  --version  the version\n"
    "Exit status: 0 done, 2 a command or option that cannot be carried out,\n"
    "3 the input ended while a window was open. See sumpad(1).\n";

int usage(const std::string& why) {
    std::fprintf(stderr, "sumpad-script: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// Prints a text that was asked for; a standard output that cannot take it is a failure.
int print(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "sumpad-script: cannot write to standard output: %s\n", std::strerror(errno));
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int dpi = 96;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return print(std::string(kUsage) + kHelp);
        if (arg == "--version") return print("sumpad-script " SUMPAD_VERSION "\n");
        if (arg == "--windir" || arg == "--dpi") {
            if (i + 1 >= argc) return usage("missing value after " + arg);
            std::string value = argv[++i];
            if (arg == "--windir") {
                // An empty name would mean the user's own folder: never by accident.
                if (value.empty()) return usage("--windir needs a folder name");
                profile::setWindowsDirectory(value);
            } else {
                const bool digits = !value.empty() && value.size() <= 3 &&
                                    value.find_first_not_of("0123456789") == std::string::npos;
                const long n = digits ? std::strtol(value.c_str(), nullptr, 10) : 0;
                if (n < 48 || n > 960) {
                    return usage("--dpi takes a number from 48 to 960");
                }
                dpi = static_cast<int>(n);
            }
        } else {
            // Everything from the first word on belongs to the command line; "--" only ends the options.
            if (arg == "--") ++i;
            for (; i < argc; ++i) words.emplace_back(argv[i]);
        }
    }

    auto screen = std::make_unique<HeadlessBackend>(dpi);
    HeadlessBackend& headless = *screen;
    setBackend(std::move(screen));
    ScriptRunner runner(headless, std::cin, std::cout);
    headless.setIdleHandler([&runner](HeadlessBackend&) { runner.runUntilInput(); });

    // The program runs under its own name, so it keeps its files as the desktop program does.
    std::vector<char*> args;
    std::string programName = "sumpad";
    args.push_back(programName.data());
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    AfxWinMain(static_cast<int>(words.size()) + 1, args.data());
    return runner.finish();
}
