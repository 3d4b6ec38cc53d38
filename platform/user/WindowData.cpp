// A window's text and its longs: style, id and the extra bytes of its class.
#include <algorithm>
#include <cstring>

#include "platform/user/WindowSystem.h"

using user::Window;
using user::ws;

int GetWindowText(HWND hwnd, char* buffer, int size) {
    if (!IsWindow(hwnd) || !buffer || size <= 0) return 0;
    // Terminated first, so a procedure that ignores WM_GETTEXT still leaves an empty string.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(std::min(size, 0xFFFF)),
                                        reinterpret_cast<LPARAM>(buffer)));
}

std::string GetWindowText(HWND hwnd) {
    int n = GetWindowTextLength(hwnd);
    // One character more than the length, for the terminator: a text of 5 is fetched with a size
    // of 6, then cut to the count really copied.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    int got = GetWindowText(hwnd, text.data(), n + 1);
    text.resize(static_cast<size_t>(std::max(0, got)));
    return text;
}

int GetWindowTextLength(HWND hwnd) {
    return IsWindow(hwnd) ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL SetWindowText(HWND hwnd, std::string_view text) {
    if (!IsWindow(hwnd)) return FALSE;
    // A string_view need not end in a null, and the message carries a bare pointer. The copy lives
    // only until SendMessage returns, so a receiver that keeps the text must copy it.
    std::string copy(text);
    return static_cast<BOOL>(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str())));
}

namespace {

// A value in a window's extra bytes; out of range reads 0 and writes nothing.
template <class T>
T readExtra(const Window& w, int index) {
    T v{};
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // 4 extra bytes, a WORD at index 2 fits (2 + 2 <= 4) and one at index 3 does not.
    if (index >= 0 && static_cast<size_t>(index) + sizeof(T) <= w.extra.size()) {
        // Copied bytewise because the index need not be aligned for T.
        std::memcpy(&v, w.extra.data() + index, sizeof(T));
    }
    return v;
}

template <class T>
void writeExtra(Window& w, int index, T value) {
    if (index >= 0 && static_cast<size_t>(index) + sizeof(T) <= w.extra.size()) {
        std::memcpy(w.extra.data() + index, &value, sizeof(T));
    }
}

}  // namespace

LONG GetWindowLong(HWND hwnd, int index) {
    Window* w = ws().window(hwnd);
    if (!w) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(w->style);
    if (index == GWL_ID) return w->id;
    // Any index not matched above is a byte offset into the extra bytes.
    return readExtra<LONG>(*w, index);
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    Window* w = ws().window(hwnd);
    if (!w) return 0;
    // Read before the write, since the caller gets the previous value back.
    LONG old = GetWindowLong(hwnd, index);
    if (index == GWL_STYLE) {
        w->style = static_cast<DWORD>(value);
    } else if (index == GWL_ID) {
        w->id = value;
    } else {
        writeExtra(*w, index, value);
    }
    return old;
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = ws().window(hwnd);
    if (!w) return 0;
    if (index == GWL_ID) return static_cast<WORD>(w->id);
    return readExtra<WORD>(*w, index);
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = ws().window(hwnd);
    if (!w) return 0;
    WORD old = GetWindowWord(hwnd, index);
    if (index == GWL_ID) {
        // Sign-extended through short, as in CreateWindow: 0xFFFF is stored as -1, and
        // GetWindowWord turns it back into 0xFFFF.
        w->id = static_cast<short>(value);
    } else {
        writeExtra(*w, index, value);
    }
    return old;
}
