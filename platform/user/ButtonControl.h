// Window class "button": a push button (BS_PUSHBUTTON, or BS_DEFPUSHBUTTON with the
// default button's black border). The mouse and the Space key press it through a
// PressState; letting go inside sends WM_COMMAND(id, MAKELPARAM(hwnd, BN_CLICKED))
// to the parent. The dialog manager moves the default look with BM_SETSTYLE.
#pragma once

#include <memory>

#include "platform/user/PressState.h"
#include "platform/user/User.h"
#include "platform/user/WindowObject.h"

class ButtonControl : public WindowObject<ButtonControl> {
public:
    static constexpr char className[] = "button";

    // BM_GETSTATE bits.
    static constexpr LRESULT highlightBit = BST_PUSHED;
    static constexpr LRESULT focusBit = BST_FOCUS;

    ButtonControl(HWND hwnd, const CREATESTRUCT& create);

    const PressState& press() const { return press_; }

private:
    friend WindowObject<ButtonControl>;

    LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam);
    DWORD style() const;
    bool isDefault() const;
    bool inside(LPARAM lParam) const;
    void redraw();
    // Applies a change of the press state and redraws when the look changed.
    template <class Change>
    bool changePress(Change change);
    void click();

    LRESULT onSetFocus();
    LRESULT onKillFocus();
    LRESULT onLButtonDown();
    LRESULT onMouseMove(LPARAM lParam);
    LRESULT onLButtonUp(LPARAM lParam);
    LRESULT onCancelMode();
    LRESULT onKeyDown(WPARAM key);
    LRESULT onKeyUp(WPARAM key);
    LRESULT onSetText(WPARAM wParam, LPARAM lParam);
    LRESULT onEnable(WPARAM enabled);
    LRESULT onGetDlgCode() const;
    LRESULT onSetStyle(WPARAM newStyle, LPARAM lParam);
    LRESULT onGetState() const;
    LRESULT onSetState(WPARAM highlight);

    void draw(HDC dc);

    PressState press_;
    bool focused_ = false;
    bool highlighted_ = false;  // BM_SETSTATE
};
