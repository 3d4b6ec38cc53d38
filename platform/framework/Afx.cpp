#include "platform/framework/Afx.h"

#include "platform/framework/CWinApp.h"

std::string AfxGetAppTitle() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pszAppName : std::string();
}

int AfxMessageBox(std::string_view text, UINT type) {
    // The box belongs to the window the user works in, which it disables while it runs.
    return MessageBox(GetActiveWindow(), text, AfxGetAppTitle(), type);
}

int AfxMessageBox(UINT stringId, UINT type) {
    char text[256];
    LoadString(AfxGetInstanceHandle(), stringId, text, sizeof text);
    return AfxMessageBox(std::string_view(text), type);
}
