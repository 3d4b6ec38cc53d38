// sumpad: the worksheets as a desktop program. The words after the program's
// name are the command line (see sumpad(1)).
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/WorksheetDispatch.h"
#include "controls/BevelFrame.h"
#include "controls/CheckBox.h"
#include "controls/ControlDrawing.h"
#include "controls/MarkupText.h"
#include "platform/access/Accessibility.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/framework/AfxWinMain.h"
#include "platform/framework/CWinApp.h"
#include "platform/resources/Resources.h"
#include "res/SumpadResources.h"
#include "sheets/WorksheetRegistry.h"

namespace {

// The words of `text` in lines of at most `width` characters (a longer word on a
// line of its own), each line ended with a line break.
std::string filled(std::string_view text, std::size_t width) {
    std::string out;
    std::size_t lineLength = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            out += '\n';
            lineLength = 0;
        }
        if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
        at = end + 1;
    }
    return out + '\n';
}

// The worksheets' words are those of the registry, in its order.
std::string usageText() {
    std::string words;
    for (const WorksheetEntry& worksheet : worksheetRegistry()) words += std::string(worksheet.word) + ", ";
    const std::string names = "Shows the worksheet that the words name on the desktop: " + words +
                              std::string(allWord) + " (the five in a row), or " + std::string(aboutWord) +
                              " (the default).";
    return "usage: sumpad [WORD ...]\n"
           "       sumpad --help | -h | --version\n" +
           filled(names, 79) +
           "Any other words are the command line as they stand; after \"--\", even words\n"
           "that start with a dash. See sumpad(1).\n";
}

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

// A highlight label is heard without the markers of its red passages.
std::string withoutMarkup(std::string_view text) {
    std::string out(text);
    for (std::string_view marker : {std::string_view(markupRedStart), std::string_view(markupRedEnd)}) {
        for (size_t at; (at = out.find(marker)) != std::string::npos;) out.erase(at, marker.size());
    }
    return out;
}

// The screen reader's module: beside the program in the build, in the library
// folder of the installation.
std::string accessModulePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : self.parent_path();
    const std::filesystem::path beside = folder / "sumpad-access.so";
    if (std::filesystem::exists(beside, error)) return beside;
    return folder / ".." / SUMPAD_ACCESS_DIR / "sumpad-access.so";
}

// The display went away under the program: what the close boxes of the open
// dialogs would save is saved, the user hears of it in one line, and the program
// ends at once, touching nothing of the display.
void endWithTheDisplay(const std::string& display) {
    std::string line = "sumpad: the connection to the display " + display + " was lost";
    if (CWinApp* app = AfxGetApp()) {
        if (const std::optional<profile::WriteFailure> failure = app->EndSession()) {
            line += "; your entries could not be saved in " + failure->file.string() + ": " + failure->reason;
        }
    }
    line += '\n';
    static_cast<void>(!::write(STDERR_FILENO, line.data(), line.size()));
    _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    // Options only as the first word, so that every other command line is the
    // worksheet text it always was; "--" ends them.
    std::vector<char*> args(argv, argv + argc);
    if (argc > 1) {
        const std::string first = argv[1];
        if (first == "--help" || first == "-h") return printAndExit(usageText());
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
    screen->onDisplayLost(endWithTheDisplay);
    setBackend(std::move(screen));
    a11y::startAccessibility(accessModulePath(),
                             {{BevelFrame::className, a11y::ClassRole::LeftOut},
                              {MarkupText::className, a11y::ClassRole::Label, withoutMarkup},
                              {CheckBox::className, a11y::ClassRole::CheckBox}});
    args.push_back(nullptr);
    return AfxWinMain(static_cast<int>(args.size()) - 1, args.data());
}
