/*
 * Points the profile code at the fresh folder while the object lives and calls AfxWinMain with an
 * argument list built from the words.
 */
#include "tests/kit/ProgramRun.h"

#include "platform/framework/AfxWinMain.h"
#include "platform/profile/Profile.h"

namespace kit {

ProgramRun::ProgramRun(int pixelsPerInch) : StepRun(pixelsPerInch) {
    profile::setWindowsDirectory(windir_.path());
}

ProgramRun::~ProgramRun() { profile::setWindowsDirectory({}); }

int ProgramRun::run(std::vector<std::string> words) {
    std::string program = "sumpad";
    std::vector<char*> argv{program.data()};
    for (std::string& w : words) argv.push_back(w.data());
    // The closing null is not counted: one word gives a count of 2.
    argv.push_back(nullptr);
    return AfxWinMain(static_cast<int>(argv.size()) - 1, argv.data());
}

}  // namespace kit
