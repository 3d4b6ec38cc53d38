// The desktop clipboard as Windows-1252 text.
#include "platform/user/WindowSystem.h"

std::string GetClipboardText() { return hasBackend() ? windows1252FromUtf8(backend().clipboardText()) : ""; }

void SetClipboardText(std::string_view text) {
    if (hasBackend()) backend().setClipboardText(utf8FromWindows1252(text));
}
