// The program in process on a StepRun, as `sumpad WORD ...` starts it: AfxWinMain
// with the words, the application object of the program, and a fresh Windows
// directory.
#pragma once

#include <string>
#include <vector>

#include "tests/kit/FreshFolder.h"
#include "tests/kit/StepRun.h"

namespace kit {

class ProgramRun : public StepRun {
public:
    explicit ProgramRun(int pixelsPerInch = 96);
    ~ProgramRun() override;

    const FreshFolder& windowsDirectory() const { return windir_; }

    // Runs the program with `words` to its end; its exit status.
    int run(std::vector<std::string> words);

private:
    FreshFolder windir_{"program"};
};

}  // namespace kit
