// Window class "button": a push button (BS_PUSHBUTTON, or BS_DEFPUSHBUTTON with the
// default button's black border). The mouse and the Space key press it through a
// PressState; letting go inside sends WM_COMMAND(id, MAKELPARAM(hwnd, BN_CLICKED))
// to the parent. The dialog manager moves the default look with BM_SETSTYLE.
#pragma once

#include <memory>

#include "platform/user/PressState.h"
#include "platform/user/User.h"

class ButtonControl {
public:
    static constexpr char className[] = "button";

    // BM_GETSTATE bits.
    static constexpr LRESULT highlightBit = 0x0004;
    static constexpr LRESULT focusBit = 0x0008;

    explicit ButtonControl(HWND hwnd);

    static LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    const PressState& press() const { return press_; }

private:
    DWORD style() const;
    bool isDefault() const;
    bool alive() const;
    bool inside(LPARAM lParam) const;
    void markDestroyed() { destroyed_ = true; }
    void redraw();
    // Applies a change of the press state and redraws when the look changed.
    template <class Change>
    bool changePress(Change change);
    void click();

    LRESULT onPaint();
    LRESULT onSetFocus();
    LRESULT onKillFocus();
    LRESULT onLButtonDown();
    LRESULT onMouseMove(LPARAM lParam);
    LRESULT onLButtonUp(LPARAM lParam);
    LRESULT onCancelMode();
    LRESULT onKeyDown(WPARAM key);
    LRESULT onKeyUp(WPARAM key);
    LRESULT onSetText(WPARAM wParam, LPARAM lParam);
    LRESULT onSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT onGetFont() const;
    LRESULT onEnable(WPARAM enabled);
    LRESULT onGetDlgCode() const;
    LRESULT onSetStyle(WPARAM newStyle, LPARAM lParam);
    LRESULT onGetState() const;
    LRESULT onSetState(WPARAM highlight);

    void draw(HDC dc);

    HWND hwnd_;
    PressState press_;
    HFONT font_;  // given by the parent; never owned
    bool focused_ = false;
    bool highlighted_ = false;  // BM_SETSTATE
    bool destroyed_ = false;
};
