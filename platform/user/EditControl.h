// Window class "edit": one visible line of text, left, centred or right aligned,
// borderless unless WS_BORDER, with read-only and disabled variants. The text,
// caret and selection live in an EditState; this class turns keys, characters and
// the mouse into its operations, tells the parent what happened, keeps the caret
// in view by scrolling sideways and paints what the state holds.
//
// Notifications, as WM_COMMAND(id, MAKELPARAM(hwnd, code)) to the parent:
// | cause                               | codes, in order                    |
// | WM_SETFOCUS                         | EN_SETFOCUS                        |
// | WM_KILLFOCUS                        | EN_KILLFOCUS                       |
// | typing, deleting, cut, paste, clear, | EN_UPDATE, then (repaint) EN_CHANGE |
// | undo                                |                                    |
// The parent may destroy the control inside any of them; the control checks
// after each one that its window still exists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/user/EditState.h"
#include "platform/user/User.h"
#include "platform/user/WindowObject.h"

class EditControl : public WindowObject<EditControl> {
public:
    static constexpr char className[] = "edit";

    EditControl(HWND hwnd, const CREATESTRUCT& create);

    const EditState& state() const { return state_; }

private:
    friend WindowObject<EditControl>;

    LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam);
    enum class Command { SelectAll, Copy, Cut, Paste, Clear, DeleteForward, Backspace, Undo };

    // Where the text lies in the client area. positions[i] is the x offset of
    // character boundary i from `origin`.
    struct Layout {
        RECT content;
        int origin = 0;
        int top = 0;
        int lineHeight = 0;
        std::vector<int> positions;
    };

    DWORD style() const;
    void notify(WORD code);
    void redraw();
    void commitText();
    void afterEdit(bool changed);
    void run(Command command);

    Layout layout(HDC dc);
    Layout measuredLayout();
    static int boundaryAt(const Layout& layout, int x);
    static int characterAt(const Layout& layout, int x);

    LRESULT onSetFocus();
    LRESULT onKillFocus();
    LRESULT onKeyDown(WPARAM key);
    LRESULT onSysKeyDown(WPARAM key);
    LRESULT onChar(WPARAM character);
    LRESULT onLButtonDown(WPARAM keys, LPARAM lParam);
    LRESULT onLButtonDblClk(LPARAM lParam);
    LRESULT onMouseMove(LPARAM lParam);
    LRESULT onLButtonUp();
    LRESULT onMButtonDown(LPARAM lParam);
    // A selection the user made (by mouse or keyboard) becomes the desktop's primary
    // selection; one the program makes (the dialog's select-all on a focus) does not.
    void claimPrimarySelection();
    // Takes the focus as a click does; false when it did not arrive (a refused
    // input elsewhere kept it) or the control went away meanwhile.
    bool takeFocusForClick();
    LRESULT onCancelMode();
    LRESULT onSetText(WPARAM wParam, LPARAM lParam);
    LRESULT onGetText(WPARAM size, LPARAM buffer) const;
    LRESULT onEnable();
    LRESULT onGetSel() const;
    LRESULT onSetSel(LPARAM lParam);
    LRESULT onReplaceSel(LPARAM lParam);
    LRESULT onLimitText(WPARAM limit);
    LRESULT onSetModify(WPARAM modified);
    LRESULT onSetReadOnly(WPARAM readOnly);

    void draw(HDC dc);

    EditState state_;
    bool focused_ = false;
    bool tracking_ = false;  // the mouse drags a selection (capture held)
    int scrollX_ = 0;        // pixels of text scrolled out at the left
};
