// Window class "LWCtl3dBtn": a three-dimensional push button with an icon and a
// caption, both named by its window text (Ctl3dCaption). It is built on the window
// system's push button, whose window procedure does the pressing by mouse and
// Space and sends WM_COMMAND(id, MAKELPARAM(hwnd, 0)) for a press; this class adds:
// | message       | what it adds                                                  |
// | WM_CREATE     | a tab stop, except the button with id 1, which never is       |
// | WM_PAINT      | its own face: bevel, icon and caption, focus outline          |
// | WM_SETFOCUS   | then WM_COMMAND(id, MAKELPARAM(hwnd, 0x100)) to the parent    |
// | WM_KILLFOCUS  | then WM_COMMAND(id, MAKELPARAM(hwnd, 0x200)) to the parent    |
// | WM_GETDLGCODE | DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON: never the default button   |
// | BM_SETSTYLE   | ignored: the face has no default border                       |
#pragma once

#include "platform/user/User.h"

class Ctl3dButton {
public:
    static constexpr char className[] = "LWCtl3dBtn";
    static constexpr WORD focusGained = 0x100;
    static constexpr WORD focusLost = 0x200;
    static constexpr int iconCaptionGap = 3;
    // BM_GETSTATE bits of the push button underneath.
    static constexpr LRESULT pushedState = BST_PUSHED;
    static constexpr LRESULT focusState = BST_FOCUS;

    static bool registerClass(HINSTANCE instance);
    static bool unregisterClass(HINSTANCE instance);

    static LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    explicit Ctl3dButton(HWND hwnd) : hwnd_(hwnd) {}

    LRESULT base(UINT msg, WPARAM wParam, LPARAM lParam) const;
    void notify(WORD code) const;

    LRESULT onCreate(WPARAM wParam, LPARAM lParam) const;
    LRESULT onPaint() const;
    LRESULT onSetFocus(WPARAM wParam, LPARAM lParam) const;
    LRESULT onKillFocus(WPARAM wParam, LPARAM lParam) const;

    void draw(HDC dc) const;

    HWND hwnd_;
};
