// sumpad: the worksheets as a desktop program. The words after the program's
// name are the command line (see sumpad(1)).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/framework/AfxWinMain.h"
#include "platform/resources/Resources.h"
#include "res/SumpadResources.h"

namespace {

constexpr const char* kUsage =
    "usage: sumpad [WORD ...]\n"
    "       sumpad --help | -h | --version\n"
    "Shows the worksheet that the words name on the desktop: growth, discounting,\n"
    "auto, splitting, breakeven, all (the five in a row), or about (the default).\n"
    "Any other words are the command line as they stand; after \"--\", even words\n"
    "that start with a dash. See sumpad(1).\n";

// Prints a text that the user asked for; a standard output that cannot take it
// is a failure, not a success.
int printAndExit(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "sumpad: cannot write to standard output: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

// The program's icon at each size the desktop shows, from the icon resource.
std::vector<DesktopIconImage> programIcon() {
    std::vector<DesktopIconImage> images;
    if (const resources::IconResource* icon = resources::findIcon(IDI_SUMPAD)) {
        for (int size : resources::desktopIconSizes) {
            if (auto pixels = resources::iconPixelsAt(*icon, size))
                images.push_back({size, std::move(*pixels)});
        }
    }
    return images;
}

}  // namespace

int main(int argc, char** argv) {
    // Options only as the first word, so that every other command line is the
    // worksheet text it always was; "--" ends them.
    std::vector<char*> args(argv, argv + argc);
    if (argc > 1) {
        const std::string first = argv[1];
        if (first == "--help" || first == "-h") return printAndExit(kUsage);
        if (first == "--version") return printAndExit("sumpad " SUMPAD_VERSION "\n");
        if (first == "--") args.erase(args.begin() + 1);
    }

    // Without a screen nothing may run: not even the profile is read or written.
    std::string reason;
    std::unique_ptr<SdlBackend> screen = SdlBackend::create(&reason);
    if (!screen) {
        std::fprintf(stderr, "sumpad: cannot open display: %s\n", reason.c_str());
        return 1;
    }
    screen->setIcon(programIcon());
    setBackend(std::move(screen));
    args.push_back(nullptr);
    return AfxWinMain(static_cast<int>(args.size()) - 1, args.data());
}
