// Window class "listbox": a single-selection list of text items on a white field
// with a black frame. The mouse selects the item under it; Up, Down, Home, End,
// Page Up and Page Down move the selection, and a typed letter selects the next
// item that starts with it. With LBS_NOTIFY the parent hears LBN_SELCHANGE when the
// user changes the selection and LBN_DBLCLK on a double click. Its window text is
// the selected item, so a dump of the dialog shows the choice.
#pragma once

#include <string>
#include <vector>

#include "platform/user/User.h"
#include "platform/user/WindowObject.h"

class ListBoxControl : public WindowObject<ListBoxControl> {
public:
    static constexpr char className[] = "listbox";

    ListBoxControl(HWND hwnd, const CREATESTRUCT& create);

private:
    friend WindowObject<ListBoxControl>;
    LRESULT handle(UINT msg, WPARAM wParam, LPARAM lParam);

    int itemHeight() const;
    int visibleRows() const;
    void scrollIntoView();
    // A selection made by the user: redraws and tells the parent.
    void select(int index);
    void notify(WORD code);

    LRESULT onKeyDown(WPARAM key);
    LRESULT onChar(WPARAM ch);
    LRESULT onLButtonDown(LPARAM lParam, bool doubleClick);
    LRESULT onGetText(WPARAM size, LPARAM buffer) const;
    LRESULT onGetTextLength() const;
    LRESULT onAddString(LPARAM text);
    LRESULT onSetCurSel(WPARAM index);
    LRESULT onGetItemText(WPARAM index, LPARAM buffer) const;
    LRESULT onGetItemTextLength(WPARAM index) const;

    void draw(HDC dc);

    std::vector<std::string> items_;
    int selected_ = -1;
    int top_ = 0;  // the first item shown
    bool focused_ = false;
};
