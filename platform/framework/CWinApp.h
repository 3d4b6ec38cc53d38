// The application object: one per program, constructed before the start-up runs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/profile/Profile.h"
#include "platform/profile/StdProfileSettings.h"
#include "platform/user/User.h"

class CWinApp {
public:
    // Without a name, the title is string 57344 of the application's string table.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The whole run of a program without a message loop: FALSE ends the program.
    virtual BOOL InitInstance();
    // Writes back the standard profile settings; the exit status.
    virtual int ExitInstance();
    // The session ends at once (the display went away under the program): every
    // running dialog saves what its close box would (CDialog::SaveOnSessionEnd),
    // then the application what the end of its run saves (SaveAtEndOfRun, and the
    // standard settings as ExitInstance writes them), without a window being
    // touched. No message can be shown: the first failed write is the result.
    std::optional<profile::WriteFailure> EndSession();
    // What the application saves when its run ends, also when the session ends.
    virtual void SaveAtEndOfRun() {}

    // The face and text colour of every dialog, its static texts and its buttons.
    void SetDialogBkColor(COLORREF face = RGB(192, 192, 192), COLORREF text = RGB(0, 0, 0));
    // Loads the recent file list and the preview page count from the profile file.
    void LoadStdProfileSettings();

    // The application's private profile file.
    BOOL WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
    // Every key of `values` in one replacement of the file: a reader, or a process
    // killed meanwhile, sees all of them changed or none.
    BOOL WriteProfileStrings(std::string_view section, std::span<const profile::KeyValue> values);
    // The first failed write of the profile file, unless the user was told of one
    // already: taking it is telling, so that the user hears of it once a run.
    std::optional<profile::WriteFailure> takeProfileWriteFailure();
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue = "");
    UINT GetProfileInt(std::string_view section, std::string_view key, int defaultValue);

    std::string m_pszAppName;      // the title
    std::string m_pszExeName;      // the program's name without folder
    std::string m_pszProfileName;  // the private profile file, e.g. "SUMPAD.INI"
    std::string m_lpCmdLine;       // everything after the program's name
    HINSTANCE m_hInstance;

private:
    friend int AfxWinMain(int argc, char** argv);
    std::optional<std::string> requestedName_;
    std::optional<profile::StdProfileSettings> stdSettings_;
    std::optional<profile::WriteFailure> writeFailure_;
    bool writeFailureTaken_ = false;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
