#include "platform/framework/AfxWinMain.h"

#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "platform/framework/CWinApp.h"
#include "platform/text/Windows1252.h"
#include "platform/user/User.h"

namespace {
constexpr UINT kAppTitleString = 57344;
}  // namespace

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fputs("sumpad: the program has no application object\n", stderr);
        return 1;
    }
    // A file that grows past the process's file size limit is a write that fails
    // (EFBIG), which the profile code reports, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    registerSystemClasses();
    app->m_hInstance = GetAppInstance();

    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    // The system's texts are Windows-1252; a command line that has no such form
    // (characters outside it, or bytes that are no UTF-8) is kept as it was given.
    app->m_lpCmdLine = systemTextFromUtf8(commandLine);

    std::string exe = argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : "sumpad";
    app->m_pszExeName = exe;
    std::string profileName = std::filesystem::path(exe).replace_extension().string();
    for (char& c : profileName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    app->m_pszProfileName = profileName + ".INI";

    if (app->requestedName_) {
        app->m_pszAppName = *app->requestedName_;
    } else {
        char title[256];
        app->m_pszAppName = LoadString(app->m_hInstance, kAppTitleString, title, sizeof title) ? title : exe;
    }

    if (app->InitInstance()) {
        // A program with a main window would run its message loop here; this
        // application's whole run happens inside InitInstance.
    }
    return app->ExitInstance();
}
