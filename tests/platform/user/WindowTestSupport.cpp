/*
 * Logs focus changes as text lines in one log shared by every "Recorder" window, then passes each
 * message on to DefWindowProc.
 */
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

// Lines and the hook persist between tests until someone clears them.
MessageLog& messageLog() {
    static MessageLog log;
    return log;
}

std::string nameOf(HWND h) { return h ? GetWindowText(h) : std::string("none"); }

namespace {
LRESULT recorderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MessageLog& log = messageLog();
    switch (msg) {
        case WM_SETFOCUS:
            log.lines.push_back(nameOf(hwnd) + ":set(" + nameOf(HWND::fromParam(wParam)) + ")");
            break;
        case WM_KILLFOCUS:
            // GetFocus is read during the message, recording who holds the focus at that moment.
            log.lines.push_back(nameOf(hwnd) + ":kill(" + nameOf(HWND::fromParam(wParam)) +
                                ") focus=" + nameOf(GetFocus()));
            break;
        default:
            break;
    }
    // Runs after logging, before default handling; calling an empty std::function would throw.
    if (log.onMessage) log.onMessage(hwnd, msg, wParam);
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
}  // namespace

void registerRecorderClass() {
    WNDCLASS wc;
    wc.lpfnWndProc = recorderProc;
    wc.lpszClassName = "Recorder";
    RegisterClass(&wc);
}
