// Window class "LWwsText", the markup text: a one-line label whose passages between
// "<@" and "@>" are drawn in red (paintMarkupText). It asks its parent for colours as a static text does and keeps the
// font the parent gives it in its window extra bytes (controlFontOffset).
#pragma once

#include "platform/user/User.h"

class MarkupText {
public:
    static constexpr char className[] = "LWwsText";
    static constexpr int windowExtraBytes = 4;

    static LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    explicit MarkupText(HWND hwnd) : hwnd_(hwnd) {}

    LRESULT onPaint();
    LRESULT onSetFont(WPARAM wParam, LPARAM lParam);

    HWND hwnd_;
};
