// The desktop clipboard and the primary selection as Windows-1252 text.
#include "platform/user/WindowSystem.h"

// The backend exchanges UTF-8, so text is converted in both directions; without a backend this
// returns an empty string.
std::string GetClipboardText() { return hasBackend() ? windows1252FromUtf8(backend().clipboardText()) : ""; }

void SetClipboardText(std::string_view text) {
    if (hasBackend()) backend().setClipboardText(utf8FromWindows1252(text));
}

std::string GetPrimarySelectionText() {
    return hasBackend() ? windows1252FromUtf8(backend().primarySelectionText()) : "";
}

// Without a backend the text is dropped, not kept for a later read.
void SetPrimarySelectionText(std::string_view text) {
    if (hasBackend()) backend().setPrimarySelectionText(utf8FromWindows1252(text));
}
