// One paint of a window: BeginPaint on construction, EndPaint on destruction.
#pragma once

#include "platform/user/User.h"

class WindowPaint {
public:
    explicit WindowPaint(HWND hwnd);
    ~WindowPaint();
    WindowPaint(const WindowPaint&) = delete;
    WindowPaint& operator=(const WindowPaint&) = delete;

    HDC dc() const { return paint_.hdc; }

private:
    HWND hwnd_;
    PAINTSTRUCT paint_;
};
