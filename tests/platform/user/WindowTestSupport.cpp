#include "WindowTestSupport.h"

#include <gtest/gtest.h>

HeadlessScreen::HeadlessScreen() {
    auto b = std::make_unique<HeadlessBackend>();
    backend_ = b.get();
    setBackend(std::move(b));
    backend_->setIdleHandler([this](HeadlessBackend&) {
        if (next_ >= steps_.size()) {
            ADD_FAILURE() << "the window system waits for input, but the test has no step left";
            std::_Exit(1);
        }
        steps_[next_++]();
    });
}

void HeadlessScreen::key(int vk, unsigned modifiers) { backend_->queueKey(vk, modifiers); }

void HeadlessScreen::text(const std::string& utf8) { backend_->queueText(utf8); }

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
            log.lines.push_back(nameOf(hwnd) + ":kill(" + nameOf(HWND::fromParam(wParam)) +
                                ") focus=" + nameOf(GetFocus()));
            break;
        default:
            break;
    }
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
