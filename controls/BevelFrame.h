// Window class "Bevel": the three-dimensional frame around the control at its centre,
// sunken for an enabled field, grooved for a disabled one. It keeps no data: the
// framed control and its look are found again at every paint.
#pragma once

#include "platform/user/User.h"

class BevelFrame {
public:
    static constexpr char className[] = "Bevel";
    static constexpr int windowExtraBytes = 0;

    static LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // The control that the bevel frames: the first child of its parent, in child
    // order, at the bevel's centre; the bevel itself when there is no other.
    static HWND framedControl(HWND bevel);

private:
    explicit BevelFrame(HWND hwnd) : hwnd_(hwnd) {}

    LRESULT onPaint();

    HWND hwnd_;
};
