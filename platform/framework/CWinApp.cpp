#include "platform/framework/CWinApp.h"

#include "platform/profile/Profile.h"
#include "platform/user/Look.h"

namespace {
CWinApp* currentApp = nullptr;
}  // namespace

CWinApp* AfxGetApp() { return currentApp; }

HINSTANCE AfxGetInstanceHandle() { return currentApp ? currentApp->m_hInstance : GetAppInstance(); }

CWinApp::CWinApp(const char* appName) {
    if (appName) requestedName_ = appName;
    currentApp = this;
}

CWinApp::~CWinApp() {
    if (currentApp == this) currentApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() {
    if (stdSettings_) stdSettings_->save();
    return 0;
}

void CWinApp::SetDialogBkColor(COLORREF face, COLORREF text) { user::setDialogColours(face, text); }

void CWinApp::LoadStdProfileSettings() {
    stdSettings_.emplace();
    stdSettings_->load(m_pszProfileName);
}

BOOL CWinApp::WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    return WritePrivateProfileString(section, key, value, m_pszProfileName) ? TRUE : FALSE;
}

std::string CWinApp::GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue) {
    return GetPrivateProfileString(section, key, defaultValue, m_pszProfileName);
}

UINT CWinApp::GetProfileInt(std::string_view section, std::string_view key, int defaultValue) {
    return static_cast<UINT>(GetPrivateProfileInt(section, key, defaultValue, m_pszProfileName));
}
