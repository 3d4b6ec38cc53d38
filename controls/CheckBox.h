// Window class "LWwsCheck": a check box in the worksheets' three-dimensional style.
// Its font, check value and state bits live in the window extra bytes, where
// printing reads them too; the control changes them only by sending itself
// BM_SETCHECK and BM_SETSTATE, and painting only reads them.
#pragma once

#include "controls/ControlDrawing.h"
#include "platform/user/User.h"

class CheckBox {
public:
    static constexpr char className[] = "LWwsCheck";
    static constexpr int windowExtraBytes = 12;

    // Window extra bytes: three 32-bit values, 0 at creation.
    static constexpr int fontOffset = controlFontOffset;
    static constexpr int checkOffset = 4;
    static constexpr int stateOffset = 8;

    // State bits; other bits are kept as they were stored.
    static constexpr WORD pressedBit = 0x0001;  // the button went down here and the pointer is inside
    static constexpr WORD focusedBit = 0x0002;  // the control has the input focus

    static LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    explicit CheckBox(HWND hwnd) : hwnd_(hwnd) {}

    WORD state() const;
    WORD checkValue() const;
    void setState(WORD state);
    void toggle();
    bool hasCapture() const;

    LRESULT onGetCheck();
    LRESULT onSetCheck(WPARAM value);
    LRESULT onGetState();
    LRESULT onSetState(WPARAM state);
    LRESULT onSetFocus();
    LRESULT onKillFocus();
    LRESULT onPaint();
    LRESULT onSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT onKeyDown(WPARAM key, LPARAM lParam);
    LRESULT onLButtonDown();
    LRESULT onMouseMove(WPARAM keys, LPARAM lParam);
    LRESULT onLButtonUp();

    void draw(HDC dc);

    HWND hwnd_;
};
