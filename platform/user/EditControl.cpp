/*
 * Runs a text field that lays its text out on one line. Messages enter through `handle`, which
 * passes them to small handlers; these change `state_`, the holder of text, caret, selection and
 * undo, and then ask for a repaint. Edits go through `afterEdit`, which copies the text to the
 * window and informs the parent. Painting and mouse hits share `layout`, which also moves
 * `scrollX_` to keep the caret in view. A press sets `tracking_`, and release, cancelling or loss
 * of focus clears it.
 */
#include "platform/user/EditControl.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/user/Look.h"
#include "platform/user/SystemControls.h"
#include "platform/user/WindowSystem.h"

namespace {

// The caret needs a column of its own, so `layout` counts this width as part of the space the text
// takes.
constexpr int caretWidth = 1;
constexpr int marginX = 1;

struct NavigationKey {
    int key;
    EditState::Move move;
    EditState::Move withCtrl;
};

// One line only: Up and Down act as Left and Right.
constexpr std::array<NavigationKey, 6> navigationKeys{{
    {VK_LEFT, EditState::Move::Left, EditState::Move::WordLeft},
    {VK_RIGHT, EditState::Move::Right, EditState::Move::WordRight},
    {VK_UP, EditState::Move::Left, EditState::Move::WordLeft},
    {VK_DOWN, EditState::Move::Right, EditState::Move::WordRight},
    {VK_HOME, EditState::Move::Home, EditState::Move::Home},
    {VK_END, EditState::Move::End, EditState::Move::End},
}};

// GetKeyState sets the top bit of its 16-bit result while the key is held, which makes the value
// negative.
bool isDown(int key) { return GetKeyState(key) < 0; }

// During a captured drag the mouse can be left of the field. The cast keeps such positions
// negative: 0xFFFB is -5, not 65531.
int signedLow(LPARAM v) { return static_cast<short>(LOWORD(v)); }

}  // namespace

EditControl::EditControl(HWND hwnd, const CREATESTRUCT& create) : WindowObject(hwnd) {
    state_.setText(create.lpszName ? create.lpszName : "");
    state_.setReadOnly((create.style & ES_READONLY) != 0);
}

LRESULT EditControl::handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SETFOCUS:
            return onSetFocus();
        case WM_KILLFOCUS:
            return onKillFocus();
        case WM_KEYDOWN:
            return onKeyDown(wParam);
        case WM_SYSKEYDOWN:
            return onSysKeyDown(wParam);
        case WM_CHAR:
            return onChar(wParam);
        case WM_LBUTTONDOWN:
            return onLButtonDown(wParam, lParam);
        case WM_LBUTTONDBLCLK:
            return onLButtonDblClk(lParam);
        case WM_MOUSEMOVE:
            return onMouseMove(lParam);
        case WM_LBUTTONUP:
            return onLButtonUp();
        case WM_MBUTTONDOWN:
            return onMButtonDown(lParam);
        case WM_CANCELMODE:
            return onCancelMode();
        case WM_SETTEXT:
            return onSetText(wParam, lParam);
        case WM_GETTEXT:
            return onGetText(wParam, lParam);
        case WM_GETTEXTLENGTH:
            return state_.length();
        case WM_ENABLE:
            return onEnable();
        case WM_SIZE:
            redraw();
            return 0;
        case WM_GETDLGCODE:
            // Wanting characters keeps typed letters from acting as dialog mnemonics, and
            // DLGC_HASSETSEL makes `setDialogFocus` select the whole text. Tab is not claimed, so
            // it still moves between controls.
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_CUT:
            run(Command::Cut);
            return 0;
        case WM_COPY:
            run(Command::Copy);
            return 0;
        case WM_PASTE:
            run(Command::Paste);
            return 0;
        case WM_CLEAR:
            run(Command::Clear);
            return 0;
        case WM_UNDO:
        case EM_UNDO: {
            // Read before the command runs, since undoing changes what can be undone.
            const bool possible = state_.canUndo() && !state_.readOnly();
            run(Command::Undo);
            return possible ? TRUE : FALSE;
        }
        case EM_CANUNDO:
            return state_.canUndo() ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER:
            state_.forgetUndo();
            return 0;
        case EM_GETSEL:
            return onGetSel();
        case EM_SETSEL:
            return onSetSel(lParam);
        case EM_REPLACESEL:
            return onReplaceSel(lParam);
        case EM_LIMITTEXT:
            return onLimitText(wParam);
        case EM_GETMODIFY:
            return state_.modified() ? TRUE : FALSE;
        case EM_SETMODIFY:
            return onSetModify(wParam);
        case EM_SETREADONLY:
            return onSetReadOnly(wParam);
        default:
            return DefWindowProc(hwnd_, msg, wParam, lParam);
    }
}

DWORD EditControl::style() const { return static_cast<DWORD>(GetWindowLong(hwnd_, GWL_STYLE)); }

void EditControl::notify(WORD code) { notifyParent(hwnd_, code); }

void EditControl::redraw() { InvalidateRect(hwnd_, nullptr, FALSE); }

// The window system keeps the window text too; it follows every edit.
void EditControl::commitText() {
    // Goes straight to DefWindowProc. Sending WM_SETTEXT to the window would end in `onSetText`,
    // which loads the text into `state_` anew and resets the scroll position.
    DefWindowProc(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(state_.text().c_str()));
}

// The order matters: the window text is stored first, so a parent that reads it on a notification
// gets the new text. EN_UPDATE comes before the repaint request and EN_CHANGE after it.
void EditControl::afterEdit(bool changed) {
    if (!changed) {
        // Even without a change of text the caret or selection may have moved, as when a middle
        // click places the caret first.
        redraw();
        return;
    }
    commitText();
    notify(EN_UPDATE);
    // The parent may destroy the field while handling EN_UPDATE; from then on no member may be
    // touched.
    if (!alive()) {
        return;
    }
    redraw();
    notify(EN_CHANGE);
}

void EditControl::run(Command command) {
    switch (command) {
        case Command::SelectAll:
            state_.selectAll();
            claimPrimarySelection();
            redraw();
            return;
        case Command::Copy:
            // Without a selection the clipboard keeps what it had.
            if (state_.hasSelection()) {
                SetClipboardText(state_.selectedText());
            }
            return;
        case Command::Cut:
            if (state_.hasSelection() && !state_.readOnly()) {
                // The selected text has to be copied before `clear` removes it.
                SetClipboardText(state_.selectedText());
                afterEdit(state_.clear());
            }
            return;
        case Command::Paste:
            afterEdit(state_.paste(GetClipboardText()));
            return;
        case Command::Clear:
            afterEdit(state_.clear());
            return;
        case Command::DeleteForward:
            afterEdit(state_.deleteForward());
            return;
        case Command::Backspace:
            afterEdit(state_.backspace());
            return;
        case Command::Undo:
            afterEdit(state_.undo());
            return;
    }
}

// Characters are measured one by one and drawn one by one at these positions, so
// the caret and the mouse always agree with the pixels.
EditControl::Layout EditControl::layout(HDC dc) {
    Layout l;
    GetClientRect(hwnd_, &l.content);
    const DWORD s = style();
    const int border = (s & WS_BORDER) ? 1 : 0;
    InflateRect(l.content, -(border + marginX), -border);
    // A field narrower than its border and margins gets an empty content area instead of a
    // negative width.
    if (l.content.right < l.content.left) {
        l.content.right = l.content.left;
    }
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    l.lineHeight = tm.tmHeight;
    // A single-line field shows its line in the middle of its height; a multi-line
    // one (the worksheets' fields) from its top, as on paper.
    l.top = (s & ES_MULTILINE) ? l.content.top : l.content.top + (l.content.height() - l.lineHeight) / 2;

    std::array<int, 256> widths;
    // Widths are kept by byte value, with -1 for not yet measured, so a character that occurs
    // often is measured once per layout.
    widths.fill(-1);
    const std::string& text = state_.text();
    l.positions.resize(text.size() + 1);
    l.positions[0] = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        int& w = widths[static_cast<unsigned char>(text[i])];
        if (w < 0) {
            SIZE size;
            GetTextExtentPoint(dc, std::string_view(&text[i], 1), &size);
            w = size.cx;
        }
        l.positions[i + 1] = l.positions[i] + w;
    }

    const int textWidth = l.positions.back();
    const int room = l.content.width();
    // The text fits only if the caret also has room behind the last character. Any earlier
    // scrolling is then dropped.
    if (textWidth + caretWidth <= room) {
        scrollX_ = 0;
        if (s & ES_RIGHT) {
            // One caret width stays free at the right edge, so the caret is visible at the end of
            // right-aligned text.
            l.origin = l.content.right - caretWidth - textWidth;
        } else if (s & ES_CENTER) {
            l.origin = l.content.left + (room - textWidth) / 2;
        } else {
            l.origin = l.content.left;
        }
        return l;
    }
    // Too long to show whole: scroll just as far as the caret needs.
    const int caretX = l.positions[static_cast<size_t>(state_.caret())];
    // With 50 pixels of room and 80 of text, a caret at 80 scrolls to 80 + 1 - 50 = 31. Moving it
    // back to 40 leaves the view still, since 40 lies inside; moving it to 20 scrolls to 20.
    if (caretX < scrollX_) {
        scrollX_ = caretX;
    } else if (caretX + caretWidth > scrollX_ + room) {
        scrollX_ = caretX + caretWidth - room;
    }
    // After text has been deleted the old scroll position may lie too far right; the upper limit
    // keeps the end of the text against the right edge.
    scrollX_ = std::clamp(scrollX_, 0, textWidth + caretWidth - room);
    l.origin = l.content.left - scrollX_;
    return l;
}

// Gives mouse handlers the same layout as `draw`, outside painting. The field's font has to be
// selected here too, or clicks would be matched to other widths than those on screen. The context
// is restored before it is released.
EditControl::Layout EditControl::measuredLayout() {
    const HDC dc = GetDC(hwnd_);
    const int saved = SaveDC(dc);
    if (font()) {
        SelectObject(dc, font());
    }
    Layout l = layout(dc);
    RestoreDC(dc, saved);
    ReleaseDC(hwnd_, dc);
    return l;
}

// Finds the gap between characters nearest to `x`, for placing the caret. The middle of each
// character decides: with positions 0, 8, 18 an offset of 3 gives 0, 4 to 12 give 1, and 13 or
// more give 2, the end of the text.
int EditControl::boundaryAt(const Layout& layout, int x) {
    const int offset = x - layout.origin;
    const auto& p = layout.positions;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        if (offset < (p[i] + p[i + 1]) / 2) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(p.size()) - 1;
}

// Finds the character under `x`, for selecting a word. Here the whole width counts: with positions
// 0, 8, 18 an offset of 7 gives 0 and 8 gives 1. Beyond the end it is the last character; empty
// text gives -1.
int EditControl::characterAt(const Layout& layout, int x) {
    const int offset = x - layout.origin;
    const auto& p = layout.positions;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        if (offset < p[i + 1]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(p.size()) - 2;
}

void EditControl::draw(HDC dc) {
    DcStateGuard guard(dc);
    RECT client;
    GetClientRect(hwnd_, &client);
    const DWORD s = style();
    const bool enabled = IsWindowEnabled(hwnd_);
    // The defaults go into the context first, so the parent may change them.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    const HBRUSH brush = Look::askParentColours(hwnd_, dc, CTLCOLOR_EDIT);
    if (brush) {
        FillRect(dc, client, brush);
    } else {
        Look::fillRect(dc, client, GetSysColor(COLOR_WINDOW));
    }
    // Disabled, the text is grey, unless the parent paints the field in colours of
    // its own (the worksheets' results keep their black on the face).
    if (!enabled && (!brush || user::WindowSystem::get().isSolidBrush(brush, GetSysColor(COLOR_WINDOW)))) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    if (s & WS_BORDER) {
        Look::drawFlatFrame(dc, client, GetSysColor(COLOR_WINDOWFRAME));
    }
    // Read back from the context because the parent may have set its own colour; the unselected
    // characters and the caret use it.
    const COLORREF textColour = GetTextColor(dc);
    if (font()) {
        SelectObject(dc, font());
    }
    const Layout l = layout(dc);
    // Text that is scrolled or too wide is cut off at the content area, so it cannot paint over
    // the border or margin.
    IntersectClipRect(dc, l.content.left, l.content.top, l.content.right, l.content.bottom);
    SetBkMode(dc, TRANSPARENT);

    const EditState::Selection sel = state_.selection();
    // The selection is kept while the focus is elsewhere but is shown only with the focus.
    const bool showSelection = focused_ && state_.hasSelection();
    if (showSelection) {
        Look::fillRect(dc,
                       RECT{l.origin + l.positions[static_cast<size_t>(sel.start)], l.top,
                            l.origin + l.positions[static_cast<size_t>(sel.end)], l.top + l.lineHeight},
                       GetSysColor(COLOR_HIGHLIGHT));
    }
    const COLORREF highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    const std::string& text = state_.text();
    for (size_t i = 0; i < text.size(); ++i) {
        const int left = l.origin + l.positions[i];
        const int right = l.origin + l.positions[i + 1];
        if (right <= l.content.left || left >= l.content.right) {
            continue;
        }
        const bool selected =
            showSelection && static_cast<int>(i) >= sel.start && static_cast<int>(i) < sel.end;
        SetTextColor(dc, selected ? highlightText : textColour);
        TextOut(dc, left, l.top, std::string_view(&text[i], 1));
    }
    if (focused_) {
        // The caret is drawn last, over the text, and is held inside the content area, so clipping
        // does not hide it at the right edge.
        const int x =
            std::min(l.origin + l.positions[static_cast<size_t>(state_.caret())], l.content.right - 1);
        Look::fillRect(dc, RECT{x, l.top, x + caretWidth, l.top + l.lineHeight}, textColour);
    }
}

LRESULT EditControl::onSetFocus() {
    focused_ = true;
    redraw();
    notify(EN_SETFOCUS);
    return 0;
}

LRESULT EditControl::onKillFocus() {
    focused_ = false;
    // The flag is cleared before the capture is released, so a message caused by the release finds
    // no drag in progress. The capture is given up only if this window still holds it.
    if (std::exchange(tracking_, false) && GetCapture() == hwnd_) {
        ReleaseCapture();
    }
    redraw();
    notify(EN_KILLFOCUS);
    return 0;
}

LRESULT EditControl::onKeyDown(WPARAM key) {
    const bool shift = isDown(VK_SHIFT);
    const bool ctrl = isDown(VK_CONTROL);
    for (const NavigationKey& nav : navigationKeys) {
        if (nav.key == key) {
            // Holding Shift extends the selection; without it the caret just moves.
            state_.move(ctrl ? nav.withCtrl : nav.move, shift);
            if (shift) claimPrimarySelection();
            redraw();
            return 0;
        }
    }
    // The keys that run a command: the first entry whose key matches and whose
    // modifiers are held wins.
    struct CommandKey {
        int key;
        bool needsCtrl;
        bool needsShift;
        Command command;
    };
    // An entry tests only the modifiers it needs and ignores others that are held. Shift+Delete
    // must therefore stand before plain Delete, which would match as well and delete without
    // filling the clipboard.
    static constexpr std::array<CommandKey, 10> commandKeys{{
        {'A', true, false, Command::SelectAll},
        {'Z', true, false, Command::Undo},
        {'C', true, false, Command::Copy},
        {'X', true, false, Command::Cut},
        {'V', true, false, Command::Paste},
        {VK_INSERT, true, false, Command::Copy},
        {VK_INSERT, false, true, Command::Paste},
        {VK_DELETE, false, true, Command::Cut},
        {VK_DELETE, false, false, Command::DeleteForward},
        {VK_BACK, false, false, Command::Backspace},
    }};
    for (const CommandKey& entry : commandKeys) {
        if (entry.key == key && (!entry.needsCtrl || ctrl) && (!entry.needsShift || shift)) {
            run(entry.command);
            return 0;
        }
    }
    return DefWindowProc(hwnd_, WM_KEYDOWN, key, 0);
}

// Alt+Backspace undoes, as Ctrl+Z does; every other key with Alt is the system's.
LRESULT EditControl::onSysKeyDown(WPARAM key) {
    if (key == VK_BACK) {
        run(Command::Undo);
        return 0;
    }
    return DefWindowProc(hwnd_, WM_SYSKEYDOWN, key, 0);
}

// Control characters are left alone: Backspace and the Ctrl shortcuts arrive as
// keys, so a window system that also sends their characters does no harm.
LRESULT EditControl::onChar(WPARAM character) {
    const auto c = static_cast<unsigned char>(character & 0xFF);
    if (c < 0x20 || c == 0x7F) {
        return 0;
    }
    // A character that `state_` refuses leaves the text as it is and is answered by a beep, with
    // no notice to the parent.
    if (!state_.type(static_cast<char>(c))) {
        MessageBeep(0);
        return 0;
    }
    afterEdit(true);
    return 0;
}

// Returns false when the click must not go on. SetFocus sends messages to both windows, and their
// handlers may move the focus away again or destroy this field.
bool EditControl::takeFocusForClick() {
    if (GetFocus() != hwnd_) {
        // A refused input elsewhere may keep the focus from coming here.
        SetFocus(hwnd_);
        if (!alive() || GetFocus() != hwnd_) {
            return false;
        }
    }
    return true;
}

void EditControl::claimPrimarySelection() {
    // Without a selection nothing is claimed, so a plain click does not wipe out the primary
    // selection made earlier, perhaps in another program.
    if (state_.hasSelection()) {
        SetPrimarySelectionText(state_.selectedText());
    }
}

LRESULT EditControl::onLButtonDown(WPARAM keys, LPARAM lParam) {
    if (!takeFocusForClick()) {
        return 0;
    }
    // The click is measured only after the focus has settled. Shift keeps the other end of the
    // selection and moves this one.
    state_.press(boundaryAt(measuredLayout(), signedLow(lParam)), (keys & MK_SHIFT) != 0);
    tracking_ = true;
    // With the capture, moves and the release arrive even when the mouse leaves the field, so a
    // drag cannot be left hanging.
    SetCapture(hwnd_);
    redraw();
    return 0;
}

LRESULT EditControl::onLButtonDblClk(LPARAM lParam) {
    // The first click of the pair has already given the field the focus. No drag starts here, so
    // the release that follows is ignored.
    state_.selectWordAt(characterAt(measuredLayout(), signedLow(lParam)));
    claimPrimarySelection();
    redraw();
    return 0;
}

LRESULT EditControl::onMouseMove(LPARAM lParam) {
    if (tracking_) {
        // Dragging past an edge moves the caret to text out of view, and the next layout scrolls
        // to it.
        state_.drag(boundaryAt(measuredLayout(), signedLow(lParam)));
        redraw();
    }
    return 0;
}

LRESULT EditControl::onLButtonUp() {
    // A release without a press in this field, such as after a double click or a cancelled drag,
    // does nothing.
    if (!std::exchange(tracking_, false)) {
        return 0;
    }
    if (GetCapture() == hwnd_) {
        ReleaseCapture();
    }
    // The drag (or Shift+click) that made the selection is over.
    claimPrimarySelection();
    return 0;
}

LRESULT EditControl::onCancelMode() {
    if (std::exchange(tracking_, false) && GetCapture() == hwnd_) {
        ReleaseCapture();
    }
    return 0;
}

// The middle button pastes the primary selection where it is pressed, as in every
// X program: the field takes the focus as with a click, the caret goes to the
// point, and the text goes in as a paste does (its first line, one step of undo).
// An empty selection or a read-only field changes nothing.
LRESULT EditControl::onMButtonDown(LPARAM lParam) {
    if (!takeFocusForClick()) {
        return 0;
    }
    const std::string text = GetPrimarySelectionText();
    if (text.empty() || state_.readOnly()) {
        return 0;
    }
    // Only the caret is placed; neither `tracking_` nor the capture is set, so moving the mouse
    // afterwards selects nothing.
    state_.press(boundaryAt(measuredLayout(), signedLow(lParam)), false);
    afterEdit(state_.paste(text));
    return 0;
}

// Replaces the whole text for the program. The parent gets no EN_UPDATE or EN_CHANGE, unlike with
// edits, and the view returns to the start. A null pointer counts as empty text.
LRESULT EditControl::onSetText(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefWindowProc(hwnd_, WM_SETTEXT, wParam, lParam);
    state_.setText(lParam ? reinterpret_cast<const char*>(lParam) : "");
    scrollX_ = 0;
    redraw();
    return result;
}

LRESULT EditControl::onGetText(WPARAM size, LPARAM buffer) const {
    if (size == 0 || !buffer) {
        return 0;
    }
    // `size` includes the closing zero: a buffer of 4 receives "hel" from "hello" and the result
    // is 3. Size 0 was turned away above, since subtracting 1 from it would wrap to a huge count.
    const size_t count = std::min(state_.text().size(), static_cast<size_t>(size) - 1);
    char* out = reinterpret_cast<char*>(buffer);
    std::memcpy(out, state_.text().data(), count);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT EditControl::onEnable() {
    // A field disabled in the middle of a drag must let go of the mouse. The repaint then shows
    // the colours of the new state.
    onCancelMode();
    redraw();
    return 0;
}

LRESULT EditControl::onGetSel() const {
    const EditState::Selection sel = state_.selection();
    // Start and end share one result, 16 bits each, so positions above 65535 do not fit.
    return MAKELONG(static_cast<WORD>(sel.start), static_cast<WORD>(sel.end));
}

LRESULT EditControl::onSetSel(LPARAM lParam) {
    const int anchor = state_.anchor();
    const int caret = state_.caret();
    state_.setSelection(LOWORD(lParam), HIWORD(lParam));
    // Compared after `state_` has applied the range, so a request that changes nothing causes no
    // repaint.
    if (state_.anchor() != anchor || state_.caret() != caret) {
        redraw();
    }
    return TRUE;
}

LRESULT EditControl::onReplaceSel(LPARAM lParam) {
    afterEdit(state_.replaceSelection(lParam ? reinterpret_cast<const char*>(lParam) : ""));
    return 0;
}

LRESULT EditControl::onLimitText(WPARAM limit) {
    state_.setLimit(limit);
    return 0;
}

LRESULT EditControl::onSetModify(WPARAM modified) {
    state_.setModified(modified != 0);
    return 0;
}

LRESULT EditControl::onSetReadOnly(WPARAM readOnly) {
    state_.setReadOnly(readOnly != 0);
    const DWORD s = style();
    // The style bit is kept in step with `state_`, so code that reads the window style sees the
    // same setting that the editing commands obey.
    SetWindowLong(hwnd_, GWL_STYLE, static_cast<LONG>(readOnly ? (s | ES_READONLY) : (s & ~ES_READONLY)));
    redraw();
    return TRUE;
}

void registerEditControl() {
    WNDCLASS wc;
    // Without CS_DBLCLKS the window would get a second plain press instead of WM_LBUTTONDBLCLK,
    // and selecting a word by double click would not work.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = EditControl::windowProc;
    wc.hInstance = HINSTANCE{};
    wc.lpszClassName = EditControl::className;
    RegisterClass(&wc);
}
