// The application in process on a StepRun: an application object ("Sumpad Windows
// Application", SUMPAD.INI), the resources the test names (the program's strings
// and icons with the test's templates, as a rule), what the application hands the
// Figures, the classes of the worksheet templates, a fresh Windows directory and a
// home of its own (OwnHome: the print dialog's documents folder; printing goes to
// the print server `cupsServer`, by default an address where none listens).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/framework/CDialog.h"
#include "platform/framework/CWinApp.h"
#include "platform/resources/Resources.h"
#include "tests/kit/FreshFolder.h"
#include "tests/kit/OwnHome.h"
#include "tests/kit/StepRun.h"

namespace kit {

class AppRun : public StepRun {
public:
    struct Setup {
        int pixelsPerInch = 96;
        std::string cupsServer = "127.0.0.1:9";
    };
    explicit AppRun(const resources::ResourceTable& resources) : AppRun(resources, Setup{}) {}
    AppRun(const resources::ResourceTable& resources, const Setup& setup);
    ~AppRun() override;

    const FreshFolder& windowsDirectory() const { return windir_; }
    const std::filesystem::path& home() const { return home_.path(); }
    // SUMPAD.INI in the Windows directory.
    std::filesystem::path profilePath() const { return windir_ / "SUMPAD.INI"; }
    void writeProfile(const std::string& content) const { windir_.write("SUMPAD.INI", content); }
    std::string readProfile() const { return windir_.text("SUMPAD.INI"); }

    // DoModal of `dialog` with the steps for it, its message boxes recorded; every
    // step must have run when it ends.
    int run(CDialog& dialog);
    // DoModal of `dialog` with the steps for whichever window is on top: the
    // dialog, a dialog it opens or a message box.
    int runAnyWindow(CDialog& dialog);

    CWinApp app;

private:
    OwnHome home_;
    FreshFolder windir_{"windir"};
};

}  // namespace kit
