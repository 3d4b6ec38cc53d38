/*
 * Keeps the one current application object and gives it access to its private profile file. The
 * constructor registers the object in currentApp, which the two Afx functions read. Both string
 * writers meet in WriteProfileStrings, which notes the first failure in writeFailure_;
 * takeProfileWriteFailure gives it out once. EndSession clears that record before it saves, so
 * that its result speaks of its own writes.
 */
#include "platform/framework/CWinApp.h"

#include "platform/framework/CDialog.h"
#include "platform/profile/Profile.h"
#include "platform/user/Look.h"

namespace {
CWinApp* currentApp = nullptr;
}  // namespace

CWinApp* AfxGetApp() { return currentApp; }

HINSTANCE AfxGetInstanceHandle() { return currentApp ? currentApp->m_hInstance : GetAppInstance(); }

CWinApp::CWinApp(const char* appName) {
    if (appName) requestedName_ = appName;
    // The object constructed last is the current one.
    currentApp = this;
}

CWinApp::~CWinApp() {
    // An object that has been replaced by a later one must not unregister its successor.
    if (currentApp == this) currentApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() {
    // Without LoadStdProfileSettings there are no settings in memory, and nothing is written over
    // those in the file.
    if (stdSettings_) stdSettings_->save();
    return 0;
}

std::optional<profile::WriteFailure> CWinApp::EndSession() {
    // Only what fails now is the answer: an earlier failure was told already.
    writeFailure_.reset();
    writeFailureTaken_ = false;
    CDialog::SaveRunningOnSessionEnd();
    SaveAtEndOfRun();
    if (stdSettings_) stdSettings_->save();
    return takeProfileWriteFailure();
}

void CWinApp::SetDialogBkColor(COLORREF face, COLORREF text) { user::setDialogColours(face, text); }

void CWinApp::LoadStdProfileSettings() {
    stdSettings_.emplace();
    stdSettings_->load(m_pszProfileName);
}

BOOL CWinApp::WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    // The span below points at this local entry, which lives until the write has returned.
    const profile::KeyValue entry{key, value};
    return WriteProfileStrings(section, std::span(&entry, 1));
}

BOOL CWinApp::WriteProfileStrings(std::string_view section, std::span<const profile::KeyValue> values) {
    std::optional<profile::WriteFailure> failure = profile::writeStrings(m_pszProfileName, section, values);
    if (!failure) return TRUE;
    // A later failure does not replace the first. Since taking it leaves writeFailure_ set,
    // failures after that are not recorded either, until EndSession resets both members.
    if (!writeFailure_) writeFailure_ = std::move(failure);
    return FALSE;
}

std::optional<profile::WriteFailure> CWinApp::takeProfileWriteFailure() {
    if (writeFailureTaken_ || !writeFailure_) return std::nullopt;
    writeFailureTaken_ = true;
    return writeFailure_;
}

std::string CWinApp::GetProfileString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) {
    return GetPrivateProfileString(section, key, defaultValue, m_pszProfileName);
}

UINT CWinApp::GetProfileInt(std::string_view section, std::string_view key, int defaultValue) {
    return static_cast<UINT>(GetPrivateProfileInt(section, key, defaultValue, m_pszProfileName));
}
