// Window class "static": a text label (left, centred or right aligned, word-wrapped
// or on one line, "&" marking a mnemonic unless SS_NOPREFIX) or an icon (SS_ICON,
// text "#<resource id>"), which makes the control as large as the icon.
//
// A word-wrapped text is never cut at the bottom: when it needs more lines than
// the control's height holds (in the control's font), the control grows to the
// lines it needs, a label of one line as much above as below, so that it stays
// centred on the line of the field beside it, a taller text downward. The place it
// was given is kept: with a shorter text or a smaller font it shrinks back to it. Before painting it asks its
// parent for colours with WM_CTLCOLOR and CTLCOLOR_STATIC, and draws with the font the parent gives it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/user/User.h"
#include "platform/user/WindowObject.h"

class StaticControl : public WindowObject<StaticControl> {
public:
    static constexpr char className[] = "static";

    StaticControl(HWND hwnd, const CREATESTRUCT& create);

    // The DrawText format of a text style; SS_ICON has none.
    static UINT textFormat(DWORD style);
    // Whether a style's text wraps at words (and so may need more lines).
    static bool wraps(DWORD style);
    // The icon resource id of an icon control's text "#<id>"; 0 when it is not one.
    static int iconIdOf(std::string_view text);

private:
    friend WindowObject<StaticControl>;

    LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam);
    DWORD style() const;
    bool isIcon() const;
    void loadIconFromText(std::string_view text);
    RECT placeNow() const;  // the window in its parent's client area
    void fitIcon();
    void fitText();
    // The parts of this control that visible statics before it (or after it) in child
    // order cover, in screen coordinates.
    std::vector<RECT> overlapped(bool before) const;
    void repaintOverlapped();
    void fontChanged() { fitText(); }
    LRESULT onPlaced(UINT msg, WPARAM wParam, LPARAM lParam);

    LRESULT onSetText(WPARAM wParam, LPARAM lParam);
    LRESULT onSetIcon(WPARAM wParam);
    LRESULT onGetIcon() const;
    LRESULT onEnable();

    void draw(HDC dc);

    HINSTANCE instance_;
    RECT place_;            // in the parent's client area, as created or last moved by others
    bool fitting_ = false;  // the control is moving itself
    HICON icon_;            // owned by the system (LoadIcon) or by whoever set it
};
