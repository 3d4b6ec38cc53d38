// Window class "static": a text label (left, centred or right aligned, word-wrapped
// or on one line, "&" marking a mnemonic unless SS_NOPREFIX) or an icon (SS_ICON,
// text "#<resource id>"). Before painting it asks its parent for colours with
// WM_CTLCOLOR and CTLCOLOR_STATIC, and draws with the font the parent gives it.
#pragma once

#include <memory>
#include <string>

#include "platform/user/User.h"
#include "platform/user/WindowObject.h"

class StaticControl : public WindowObject<StaticControl> {
public:
    static constexpr char className[] = "static";

    StaticControl(HWND hwnd, const CREATESTRUCT& create);

    // The DrawText format of a text style; SS_ICON has none.
    static UINT textFormat(DWORD style);
    // The icon resource id of an icon control's text "#<id>"; 0 when it is not one.
    static int iconIdOf(std::string_view text);

private:
    friend WindowObject<StaticControl>;

    LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam);
    DWORD style() const;
    bool isIcon() const;
    void loadIconFromText(std::string_view text);

    LRESULT onSetText(WPARAM wParam, LPARAM lParam);
    LRESULT onSetIcon(WPARAM wParam);
    LRESULT onGetIcon() const;
    LRESULT onEnable();

    void draw(HDC dc);

    HINSTANCE instance_;
    HICON icon_;  // owned by the system (LoadIcon) or by whoever set it
};
