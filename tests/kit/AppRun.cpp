#include "tests/kit/AppRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "controls/ControlClasses.h"
#include "figures/CurrencySettings.h"
#include "platform/ctl3d/Ctl3d.h"
#include "platform/profile/Profile.h"
#include "worksheet/FigureSettings.h"

namespace kit {

namespace {
constexpr char kTitle[] = "Sumpad Windows Application";
}  // namespace

AppRun::AppRun(const resources::ResourceTable& resources, const Setup& setup) : StepRun(setup.pixelsPerInch) {
    for (const char* name : {"HOME", "XDG_DOCUMENTS_DIR", "XDG_CONFIG_HOME", "CUPS_SERVER"}) {
        const char* value = std::getenv(name);
        environment_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("HOME", home().c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("CUPS_SERVER", setup.cupsServer.c_str(), 1);
    profile::setWindowsDirectory(windir_.path());
    resetCurrencySettingsForTesting();
    resources::install(resources);
    installFigureSettings();
    app.m_hInstance = GetAppInstance();
    app.m_pszAppName = kTitle;
    app.m_pszProfileName = "SUMPAD.INI";
    app.SetDialogBkColor();
    // The classes of the worksheet templates; they stay for the rest of the process.
    registerBevelClass(app.m_hInstance);
    registerMarkupTextClass(app.m_hInstance);
    registerCheckBoxClass(app.m_hInstance);
    Ctl3dRegister(app.m_hInstance);
}

AppRun::~AppRun() {
    profile::setWindowsDirectory({});
    for (const Saved& saved : environment_) {
        if (saved.value) {
            setenv(saved.name, saved.value->c_str(), 1);
        } else {
            unsetenv(saved.name);
        }
    }
}

int AppRun::run(CDialog& dialog) {
    stepsFor([&dialog] { return dialog.GetSafeHwnd(); });
    const int result = dialog.DoModal();
    stepsFor(nullptr);
    EXPECT_EQ(stepsLeft(), 0u) << "steps did not run";
    return result;
}

int AppRun::runAnyWindow(CDialog& dialog) {
    const int result = dialog.DoModal();
    EXPECT_EQ(stepsLeft(), 0u) << "steps did not run";
    return result;
}

}  // namespace kit
