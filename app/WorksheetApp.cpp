#include "app/WorksheetApp.h"

#include "app/ControlRegistration.h"
#include "app/WorksheetDispatch.h"
#include "res/SumpadResources.h"
#include "worksheet/FigureSettings.h"
#include "worksheet/SaveFailureMessage.h"

namespace {
constexpr COLORREF kDialogFace = RGB(192, 192, 192);
constexpr COLORREF kDialogText = RGB(0, 0, 0);

// The program's resources are in place before the application object exists, and
// the Figures have what the application hands them.
const bool resourcesInstalled = [] {
    resources::install(sumpadResources());
    installFigureSettings();
    return true;
}();
}  // namespace

// The one application object of the program.
WorksheetApp theApp;

void WorksheetApp::SaveAtEndOfRun() {
    if (!m_lpCmdLine.empty()) WriteProfileString("Defaults", "LastCommand", m_lpCmdLine);
}

BOOL WorksheetApp::InitInstance() {
    SetDialogBkColor(kDialogFace, kDialogText);
    LoadStdProfileSettings();
    registerControlClasses();
    if (!m_lpCmdLine.empty()) {
        runWorksheet(m_lpCmdLine);
        SaveAtEndOfRun();
        // A worksheet has told of its own failed save already (once a run); what
        // is left to tell is the last command alone.
        showSaveFailureMessage(IDS_COMMAND_NOT_SAVED);
    } else {
        runWorksheet(aboutWord);
    }
    unregisterControlClasses();
    return FALSE;
}
