// A headless screen for window tests, a recording window class and a script of
// steps that runs while a modal loop waits for input.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/User.h"

// Installs a fresh headless backend; the steps run one at a time whenever the
// window system waits for input, and the test fails if it waits with none left.
class HeadlessScreen {
public:
    HeadlessScreen();
    HeadlessBackend& backend() { return *backend_; }
    void then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    void key(int vk, unsigned modifiers = 0);
    void text(const std::string& utf8);
    size_t stepsLeft() const { return steps_.size() - next_; }

private:
    HeadlessBackend* backend_;
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
};

// A window class whose windows log the messages that matter to focus tests.
struct MessageLog {
    std::vector<std::string> lines;
    std::function<void(HWND, UINT, WPARAM)> onMessage;  // extra behaviour for a test
};
MessageLog& messageLog();
// Registers "Recorder" once; it logs WM_SETFOCUS/WM_KILLFOCUS as "<text>:set(<from>)"
// and "<text>:kill(<to>) focus=<GetFocus text>", and answers WM_GETDLGCODE with 0.
void registerRecorderClass();
std::string nameOf(HWND h);
