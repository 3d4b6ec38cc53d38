// The dialog manager's part of the window system: the dialog keyboard (Tab, Enter,
// Escape, mnemonics), the default push button that follows the focus, and the
// focus a dialog remembers, which it hears of through the focus hook.
#include <algorithm>
#include <cctype>

#include "platform/text/CaseFolding.h"
#include "platform/user/WindowSystem.h"

namespace user {

namespace {

LRESULT dialogCode(HWND h) { return SendMessage(h, WM_GETDLGCODE, 0, 0); }

bool isPushButton(HWND h) {
    LRESULT code = dialogCode(h);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

bool canTakeFocus(HWND h) {
    DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The text after "&" in a control's caption, as a small letter; 0 when none.
char mnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text::foldCase(text[i + 1]);
    }
    return 0;
}

// A control whose caption has the mnemonic `letter`, searched after the focus,
// wrapping around, among visible and enabled controls.
bool pressMnemonic(HWND dialog, char letter) {
    Window* d = ws().window(dialog);
    if (!d || !letter) return false;
    std::vector<HWND> children = d->children;
    if (children.empty()) return false;
    size_t start = 0;
    HWND focus = GetFocus();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] == focus) start = i + 1;
    }
    for (size_t n = 0; n < children.size(); ++n) {
        HWND c = children[(start + n) % children.size()];
        if (!canTakeFocus(c)) continue;
        LRESULT code = dialogCode(c);
        if (code & DLGC_STATIC) {
            DWORD style = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
            if (style & SS_NOPREFIX) continue;
        }
        if (mnemonicOf(GetWindowText(c)) != letter) continue;
        if (code & DLGC_STATIC) {
            // A label gives the focus to the control that follows it.
            HWND next = GetNextDlgTabItem(dialog, c, FALSE);
            if (next) setDialogFocus(next);
        } else if (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
            // As a click: the button takes the focus first, so that the control it
            // leaves is checked, and acts only if the focus arrived (a field that
            // refuses its text keeps it).
            if (GetFocus() != c) {
                SetFocus(c);
                if (!IsWindow(c) || GetFocus() != c) return true;
            }
            SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(c)),
                        MAKELPARAM(c.value, BN_CLICKED));
        } else {
            setDialogFocus(c);
        }
        return true;
    }
    return false;
}

void sendCommand(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    if (control && !IsWindowEnabled(control)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(control.value, BN_CLICKED));
}

// The focus a dialog remembers is the control that had it last: set as the focus
// leaves a control and as it arrives at one. The default button follows the focus
// once the new control has taken it.
// An activated dialog gives the focus back to that control, or leaves it alone.
bool dialogFocusHook(WindowSystem::FocusStep step, HWND window) {
    using Step = WindowSystem::FocusStep;
    Window* top = ws().topLevelOf(ws().window(window));
    if (!top || !top->isDialog()) return false;
    DialogState& state = *top->dialog;
    switch (step) {
        case Step::Leaving:
            state.lastFocus = window;
            return false;
        case Step::Arriving:
            if (top->handle != window) state.lastFocus = window;
            return false;
        case Step::Arrived:
            if (top->handle != window) updateDefaultButton(top->handle, window);
            return false;
        case Step::Activated:
            if (IsWindow(state.lastFocus) && IsChild(window, state.lastFocus)) SetFocus(state.lastFocus);
            return true;
    }
    return false;
}

}  // namespace

// The default push button follows the focus: a focused push button is the
// default; otherwise the dialog's default id is.
void updateDefaultButton(HWND dialog, HWND focus) {
    Window* d = ws().window(dialog);
    if (!d || !d->dialog) return;
    HWND wanted = focus && IsChild(dialog, focus) && isPushButton(focus)
                      ? focus
                      : GetDlgItem(dialog, d->dialog->defaultId);
    for (HWND c : std::vector<HWND>(d->children)) {
        if (!IsWindow(c) || !isSystemButton(c)) continue;
        LRESULT code = dialogCode(c);
        bool isDefault = (code & DLGC_DEFPUSHBUTTON) != 0;
        bool shouldBe = c == wanted;
        if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && isDefault != shouldBe) {
            SendMessage(c, BM_SETSTYLE, shouldBe ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
    }
}

HWND dialogOf(HWND control) {
    Window* top = ws().topLevelOf(ws().window(control));
    return top && top->isDialog() ? top->handle : HWND{};
}

DialogState* dialogState(HWND dialog) {
    Window* d = ws().window(dialog);
    return d ? d->dialog.get() : nullptr;
}

void setDialogFocus(HWND control) {
    if (!IsWindow(control)) return;
    if (dialogCode(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SetFocus(control);
}

bool isDialogMessage(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    HWND focus = GetFocus();
    if (focus && !IsChild(dialog, focus)) focus = HWND{};
    LRESULT code = focus ? SendMessage(focus, WM_GETDLGCODE, wParam, 0) : 0;
    bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    switch (msg) {
        case WM_KEYDOWN:
            if (code & DLGC_WANTALLKEYS) return false;
            switch (wParam) {
                case VK_TAB: {
                    if (code & DLGC_WANTTAB) return false;
                    HWND next = GetNextDlgTabItem(dialog, focus, shift ? TRUE : FALSE);
                    if (next) setDialogFocus(next);
                    return true;
                }
                case VK_RETURN: {
                    if (focus && isPushButton(focus) && IsWindowEnabled(focus)) {
                        sendCommand(dialog, GetDlgCtrlID(focus));
                    } else {
                        LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
                        int id = HIWORD(def) == DC_HASDEFID ? static_cast<short>(LOWORD(def)) : IDOK;
                        sendCommand(dialog, id);
                    }
                    return true;
                }
                case VK_ESCAPE:
                    sendCommand(dialog, IDCANCEL);
                    return true;
                case VK_F1: {
                    // Help on the control that has the focus, which the dialog gives.
                    if (!focus || shift || ctrl) return false;
                    HELPINFO info;
                    info.iCtrlId = GetDlgCtrlID(focus);
                    info.hItemHandle = focus;
                    SendMessage(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
                    return true;
                }
                default:
                    return false;
            }
        case WM_SYSKEYDOWN:
            if ((wParam >= 'A' && wParam <= 'Z') || (wParam >= '0' && wParam <= '9')) {
                return pressMnemonic(dialog, text::foldCase(static_cast<char>(wParam)));
            }
            return false;
        case WM_SYSCHAR:
            // The key-down already pressed the mnemonic; the character is spent.
            return std::isalnum(static_cast<unsigned char>(wParam)) != 0;
        case WM_CHAR:
            if (ctrl || (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS))) return false;
            if (focus && wParam > ' ' && pressMnemonic(dialog, text::foldCase(static_cast<char>(wParam))))
                return true;
            return false;
        default:
            return false;
    }
}

bool isSystemButton(HWND control) { return text::equalsIgnoringCase(GetClassName(control), "button"); }

namespace {

LRESULT dialogWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefDlgProc(hwnd, msg, wParam, lParam);
}

}  // namespace

void registerDialogClass() {
    WNDCLASS wc;
    wc.lpfnWndProc = dialogWindowProc;
    wc.lpszClassName = dialogClassName;
    RegisterClass(&wc);
    ws().setFocusHook(dialogFocusHook);
}

}  // namespace user
