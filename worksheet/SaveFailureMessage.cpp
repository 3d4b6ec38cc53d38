#include "worksheet/SaveFailureMessage.h"

#include <string>
#include <string_view>

#include "platform/framework/Afx.h"
#include "platform/framework/CWinApp.h"
#include "platform/text/Windows1252.h"
#include "res/SumpadResources.h"

namespace {

// The string with each "%s" replaced by the next of `parts`, in order.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    std::string text;
    auto part = parts.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && part != parts.end()) {
            text += *part++;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace

void showSaveFailureMessage() {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    std::optional<profile::WriteFailure> failure = app->takeProfileWriteFailure();
    if (!failure) return;
    char pattern[256];
    const int length = LoadString(AfxGetInstanceHandle(), IDS_VALUES_NOT_SAVED, pattern, sizeof pattern);
    const std::string text =
        fillIn(std::string_view(pattern, static_cast<std::size_t>(length > 0 ? length : 0)),
               {systemTextFromUtf8(failure->file.string()), systemTextFromUtf8(failure->reason)});
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
