// The program in process on a StepRun, as `sumpad WORD ...` starts it: AfxWinMain
// with the words, the application object of the program, a fresh Windows directory
// and a home of its own (OwnHome: nothing it saves or prints leaves the test's
// folders).
#pragma once

#include <string>
#include <vector>

#include "tests/kit/FreshFolder.h"
#include "tests/kit/OwnHome.h"
#include "tests/kit/StepRun.h"

namespace kit {

class ProgramRun : public StepRun {
public:
    explicit ProgramRun(int pixelsPerInch = 96);
    ~ProgramRun() override;

    const FreshFolder& windowsDirectory() const { return windir_; }
    const std::filesystem::path& home() const { return home_.path(); }

    // Runs the program with `words` to its end; its exit status.
    int run(std::vector<std::string> words);

private:
    OwnHome home_;
    FreshFolder windir_{"program"};
};

}  // namespace kit
