// The application object. Its whole run is InitInstance: it shows the dialog the
// command line names, records the command line and ends.
#pragma once

#include "platform/framework/CWinApp.h"

class WorksheetApp : public CWinApp {
public:
    WorksheetApp() = default;
    BOOL InitInstance() override;
    // Records the command line (an empty one is not recorded).
    void SaveAtEndOfRun() override;
};
