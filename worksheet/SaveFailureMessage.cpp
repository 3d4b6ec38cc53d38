/*
 * Fetches the recorded profile write failure from the application object, fills its file and
 * reason into a string-table pattern and shows the result as a warning box.
 */
#include "worksheet/SaveFailureMessage.h"

#include <string>
#include <string_view>

#include "platform/framework/Afx.h"
#include "platform/framework/CWinApp.h"
#include "platform/text/FillIn.h"
#include "platform/text/Windows1252.h"

void showSaveFailureMessage(unsigned messageId) {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    std::optional<profile::WriteFailure> failure = app->takeProfileWriteFailure();
    if (!failure) return;
    char pattern[256];
    // The buffer holds at most 255 characters and the terminator; a length of 0 gives an empty
    // pattern, and the box is still shown.
    const int length = LoadString(AfxGetInstanceHandle(), messageId, pattern, sizeof pattern);
    // The file's name and the reason come as UTF-8, and are shown as the system's texts.
    const std::string message =
        text::fillIn(std::string_view(pattern, static_cast<std::size_t>(length > 0 ? length : 0)),
                     {systemTextFromUtf8(failure->file.string()), systemTextFromUtf8(failure->reason)});
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}
