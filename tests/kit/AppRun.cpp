/*
 * Prepares an application object and its surroundings for a test, then runs modal dialogs against
 * the queued steps and reports steps that were left over.
 */
#include "tests/kit/AppRun.h"

#include <gtest/gtest.h>

#include "controls/ControlClasses.h"
#include "figures/CurrencySettings.h"
#include "platform/ctl3d/Ctl3d.h"
#include "platform/profile/Profile.h"
#include "worksheet/FigureSettings.h"

namespace kit {

namespace {
constexpr char kTitle[] = "Sumpad Windows Application";
}  // namespace

AppRun::AppRun(const resources::ResourceTable& resources, const Setup& setup)
    : StepRun(setup.pixelsPerInch), home_(setup.cupsServer) {
    // The directory is set first, so that a profile opened during the setup below is looked for in
    // the test's own folder.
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

// The destructor body runs before the members are destroyed, so the directory is unset while
// windir_ still exists.
AppRun::~AppRun() { profile::setWindowsDirectory({}); }

int AppRun::run(CDialog& dialog) {
    // Asked through a function because the window does not exist until DoModal creates it.
    stepsFor([&dialog] { return dialog.GetSafeHwnd(); });
    const int result = dialog.DoModal();
    // Drops the function, which holds a reference to the caller's dialog.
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
