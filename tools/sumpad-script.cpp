// sumpad-script: runs the application on a screen without a display, driven by
// commands on standard input. See the README for the commands.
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

int usage(const char* why) {
    std::fprintf(stderr, "sumpad-script: %s\nusage: sumpad-script [--windir DIR] [--dpi N] [WORD ...]\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int dpi = 96;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--windir" || arg == "--dpi") {
            if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
            std::string value = argv[++i];
            if (arg == "--windir") {
                profile::setWindowsDirectory(value);
            } else {
                char* end = nullptr;
                long n = std::strtol(value.c_str(), &end, 10);
                if (!end || *end || n < 48 || n > 960) return usage("--dpi takes a number from 48 to 960");
                dpi = static_cast<int>(n);
            }
        } else {
            // Everything from the first word on belongs to the command line.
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
