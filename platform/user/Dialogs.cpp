// Dialogs from templates, the dialog window procedure and the dialog manager's
// keyboard handling.
#include <algorithm>
#include <cctype>

#include "platform/resources/Resources.h"
#include "platform/user/Introspection.h"
#include "platform/user/WindowSystem.h"

namespace user {

namespace {

WindowSystem& ws() { return WindowSystem::get(); }

constexpr const char* kDialogClass = "#32770";

// Multiplies in 64 bits, so the product cannot overflow, and rounds halves away from zero: 5 * 2 /
// 4 gives (10 + 2) / 4 = 3, and -5 * 2 / 4 gives -3. The divisor must be positive.
int mulDiv(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    long long q = p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
    return static_cast<int>(q);
}

LRESULT dialogCode(HWND h) { return SendMessage(h, WM_GETDLGCODE, 0, 0); }

// Asks the control itself by WM_GETDLGCODE instead of looking at its class, so a control of
// another class that answers as a push button counts too.
bool isPushButton(HWND h) {
    LRESULT code = dialogCode(h);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The class name is compared whole and without regard to case, so "Button" matches and a class
// with a longer name does not.
bool isSystemButton(HWND h) {
    std::string cls = GetClassName(h);
    std::transform(cls.begin(), cls.end(), cls.begin(), [](unsigned char c) { return std::tolower(c); });
    return cls == "button";
}

// Looks at the control's own style bits only; whether its parent is shown or enabled plays no
// part.
bool canTakeFocus(HWND h) {
    DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The text after "&" in a control's caption, as a small letter; 0 when none.
char mnemonicOf(const std::string& text) {
    // A doubled "&&" stands for a plain ampersand and both characters are skipped, so "Save &&
    // &Quit" gives 'q' and "R&&D" gives 0. The loop stops one short of the end, so a final "&"
    // marks nothing.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

// A control whose caption has the mnemonic `letter`, searched after the focus,
// wrapping around, among visible and enabled controls.
bool pressMnemonic(HWND dialog, char letter) {
    Window* d = ws().window(dialog);
    if (!d || !letter) return false;
    // Works on a copy of the child list, because the messages sent below can create or destroy
    // controls.
    std::vector<HWND> children = d->children;
    if (children.empty()) return false;
    size_t start = 0;
    HWND focus = GetFocus();
    // The search starts just behind the focus and reaches the focused control last, so repeated
    // presses step through controls that share a letter. With five children and the focus at index
    // 3 the order is 4, 0, 1, 2, 3. A focus that is no direct child starts it at 0.
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] == focus) start = i + 1;
    }
    for (size_t n = 0; n < children.size(); ++n) {
        HWND c = children[(start + n) % children.size()];
        if (!canTakeFocus(c)) continue;
        LRESULT code = dialogCode(c);
        if (code & DLGC_STATIC) {
            DWORD style = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
            // With SS_NOPREFIX an "&" in a label is ordinary text and marks no mnemonic.
            if (style & SS_NOPREFIX) continue;
        }
        if (mnemonicOf(GetWindowText(c)) != letter) continue;
        if (code & DLGC_STATIC) {
            // A label gives the focus to the control that follows it.
            HWND next = GetNextDlgTabItem(dialog, c, FALSE);
            if (next) setDialogFocus(next);
        } else if (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
            // A button is pressed by its command alone; the focus stays where it was.
            SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(c)), MAKELPARAM(c.value, BN_CLICKED));
        } else {
            setDialogFocus(c);
        }
        return true;
    }
    return false;
}

// Sends the command as if the button had been clicked. A disabled control only beeps, but an id
// without a control is still sent, with a null handle, so Escape reaches a dialog that has no
// Cancel button.
void sendCommand(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    if (control && !IsWindowEnabled(control)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(control.value, BN_CLICKED));
}

}  // namespace

// The default push button follows the focus: a focused push button is the
// default; otherwise the dialog's default id is.
void updateDefaultButton(HWND dialog, HWND focus) {
    Window* d = ws().window(dialog);
    if (!d) return;
    // With OK as the default id, focusing Cancel makes Cancel the default; moving on to an edit
    // field hands it back to OK.
    HWND wanted = focus && IsChild(dialog, focus) && isPushButton(focus) ? focus : GetDlgItem(dialog, d->defaultId);
    // The loop runs over a copy and tests each handle again, since a style message may lead to
    // windows being destroyed.
    for (HWND c : std::vector<HWND>(d->children)) {
        if (!IsWindow(c) || !isSystemButton(c)) continue;
        LRESULT code = dialogCode(c);
        bool isDefault = (code & DLGC_DEFPUSHBUTTON) != 0;
        bool shouldBe = c == wanted;
        // Only controls that report a push button code are restyled: check boxes and radio buttons
        // share the class "button" and would lose their kind to BS_PUSHBUTTON. Buttons already in
        // the right state get no message and so no needless repaint.
        if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && isDefault != shouldBe) {
            SendMessage(c, BM_SETSTYLE, shouldBe ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
    }
}

HWND dialogOf(HWND control) {
    // Climbs from child to parent up to the first window that is not a child; having a dialog
    // procedure is what makes that window a dialog.
    Window* w = ws().window(control);
    while (w && w->isChild()) w = ws().window(w->parent);
    return w && w->dlgProc ? w->handle : HWND{};
}

void setDialogFocus(HWND control) {
    if (!IsWindow(control)) return;
    // Only controls that report DLGC_HASSETSEL get the selection message. Its range, 0 to 0xFFFF,
    // is packed into the words of `lParam`, the form in which `EditControl` reads it.
    if (dialogCode(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SetFocus(control);
}

// The focused control is asked first which keys it wants for itself; what it claims returns false
// and is left to the caller for normal delivery. A true result means the event is used up and must
// not be delivered as well.
bool isDialogMessage(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    HWND focus = GetFocus();
    // A focus outside this dialog counts as none, so its control can neither claim keys nor be
    // pressed.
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
                    // Enter presses the focused push button if it is enabled. Otherwise the dialog
                    // is asked for its default id, and IDOK stands in when the reply lacks the
                    // DC_HASDEFID mark. The cast to short restores negative ids: 0xFFFF becomes
                    // -1.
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
                default:
                    return false;
            }
        case WM_SYSKEYDOWN:
            // The key codes of letters and digits equal their capital ASCII characters, so they
            // can be compared and lowered as characters.
            if ((wParam >= 'A' && wParam <= 'Z') || (wParam >= '0' && wParam <= '9')) {
                return pressMnemonic(dialog, static_cast<char>(std::tolower(wParam)));
            }
            return false;
        case WM_SYSCHAR:
            // The key-down already pressed the mnemonic; the character is spent.
            return std::isalnum(static_cast<unsigned char>(wParam)) != 0;
        case WM_CHAR:
            // Without Alt a letter works as a mnemonic only while the focused control does not
            // want characters: on a button "q" presses "&Quit", in an edit field it is typed.
            if (ctrl || (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS))) return false;
            // The space is excluded, so it still reaches a focused button.
            if (focus && wParam > ' ' && pressMnemonic(dialog, static_cast<char>(std::tolower(wParam)))) return true;
            return false;
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------

SIZE dialogBaseUnits(HFONT font) {
    HDC dc = GetDC(HWND{});
    Pixmap scratch(1, 1);
    if (!dc) dc = CreatePixmapDC(scratch, POINT{}, RECT{0, 0, 1, 1}, ws().pixelsPerInch());
    HGDIOBJ old = font ? SelectObject(dc, font) : HGDIOBJ{};
    SIZE extent;
    GetTextExtentPoint(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &extent);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The earlier font goes back before the context is given up, so the measured font is no longer
    // selected and its owner may delete it.
    if (old) SelectObject(dc, old);
    DeleteDC(dc);
    // The string holds 52 letters. Dividing by 26 gives twice the average width, and adding 1
    // before halving rounds it: 364 pixels give 14, then 15 / 2 = 7.
    return SIZE{(extent.cx / 26 + 1) / 2, tm.tmHeight};
}

namespace {

// Converts a template into a pixel layout for this screen. The result may own a font it has just
// created, so it has to be passed on to `createDialog`, which either hands the font to the dialog
// or deletes it.
DialogSpec specFromTemplate(const resources::DialogTemplate& t, HWND owner) {
    DialogSpec spec;
    spec.templateId = t.id;
    spec.caption = std::string(t.caption);
    spec.style = t.style;
    int dpi = ws().pixelsPerInch();
    if (t.style & DS_SETFONT) {
        // The negative height asks for a character height rather than a cell height: 8 points at
        // 96 pixels per inch give 768 / 72 = 10.67, so -11.
        spec.font = CreateFont(-mulDiv(t.pointSize, dpi, 72), 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, t.faceName);
        spec.ownsFont = true;
    }
    // The base units come from the created font, so the layout follows the font the controls will
    // really use; without one the system font's units apply.
    SIZE base = spec.font ? dialogBaseUnits(spec.font) : SIZE{LOWORD(GetDialogBaseUnits()), HIWORD(GetDialogBaseUnits())};
    auto px = [&](int x) { return mulDiv(x, base.cx, 4); };
    auto py = [&](int y) { return mulDiv(y, base.cy, 8); };
    POINT origin{0, 0};
    // Template positions count from the owner's client corner. With DS_ABSALIGN or without an
    // owner they are screen positions.
    if (owner && !(t.style & DS_ABSALIGN)) ClientToScreen(owner, &origin);
    FrameMetrics m = frameMetrics(t.style);
    int left = origin.x + px(t.x);
    int top = origin.y + py(t.y);
    // The template gives the size of the client area, so both borders and the caption are added to
    // reach the window's size.
    spec.windowRect = RECT{left, top, left + px(t.cx) + 2 * m.border, top + py(t.cy) + 2 * m.border + m.caption};
    for (const resources::DialogItem& item : t.items) {
        DialogItemSpec is;
        is.className = std::string(item.className);
        is.id = item.id;
        is.text = std::string(item.text);
        is.rect = RECT{px(item.x), py(item.y), px(item.x + item.cx), py(item.y + item.cy)};
        // Sizes are rounded on their own, as the platform maps them.
        is.rect.right = is.rect.left + px(item.cx);
        is.rect.bottom = is.rect.top + py(item.cy);
        is.style = item.style | WS_CHILD;
        spec.items.push_back(std::move(is));
    }
    return spec;
}

}  // namespace

namespace {

// Creates a dialog over `ownerWindow` with its controls in template order, sends
// WM_INITDIALOG and gives the focus as the dialog asks; {} when the window could
// not be made or the dialog already ended itself. The spec's font then belongs
// to the dialog.
HWND createDialog(const DialogSpec& spec, HWND ownerWindow, DLGPROC proc, LPARAM param) {
    registerSystemClasses();
    RECT r = spec.windowRect;
    // The dialog is created hidden even if its style asks for WS_VISIBLE; the callers show it
    // after the controls exist and WM_INITDIALOG has run, so it never appears half built.
    HWND dialog = CreateWindow(kDialogClass, spec.caption.c_str(), spec.style & ~WS_VISIBLE, r.left, r.top,
                               r.width(), r.height(), ownerWindow, HMENU{}, GetAppInstance(), nullptr);
    if (!dialog) {
        // No dialog exists to take over the font, so it is deleted here.
        if (spec.ownsFont) DeleteObject(spec.font);
        return HWND{};
    }
    Window* d = ws().window(dialog);
    // Messages sent during CreateWindow come before this assignment, so the dialog procedure does
    // not see them.
    d->dlgProc = proc;
    d->templateId = spec.templateId;
    d->dialogFont = spec.font;
    d->ownsDialogFont = spec.ownsFont;
    ws().active = dialog;

    if (spec.font) SendMessage(dialog, WM_SETFONT, spec.font.toParam(), FALSE);
    for (const DialogItemSpec& item : spec.items) {
        // Creating a control or setting its font sends messages, and a handler may destroy the
        // dialog meanwhile; the remaining controls are then skipped.
        if (!IsWindow(dialog)) break;
        // A control of a class that is not registered is left out; the dialog still runs.
        HWND c = CreateWindow(item.className.c_str(), item.text.c_str(), item.style, item.rect.left,
                              item.rect.top, item.rect.width(), item.rect.height(), dialog,
                              HMENU{static_cast<WORD>(item.id)}, GetAppInstance(), nullptr);
        if (!c) continue;
        // The low four style bits hold the button kind only for buttons: a centred static also has
        // the value 1 there, hence the class test. If several items are default buttons, the last
        // one sets the id.
        if (Window* again = ws().window(dialog); again && (item.style & 0x0F) == BS_DEFPUSHBUTTON && isSystemButton(c)) {
            again->defaultId = item.id;
        }
        if (spec.font) SendMessage(c, WM_SETFONT, spec.font.toParam(), FALSE);
    }
    if (IsWindow(dialog)) {
        HWND first = GetNextDlgTabItem(dialog, HWND{}, FALSE);
        // The dialog procedure gets the first tab stop in `wParam`. A nonzero answer accepts it
        // and the focus is set here; zero means that the procedure has placed the focus itself.
        // The handles are tested again, because the procedure may have destroyed either window.
        LRESULT wantFocus = SendMessage(dialog, WM_INITDIALOG, first.toParam(), param);
        if (wantFocus && IsWindow(dialog) && first && IsWindow(first)) setDialogFocus(first);
    }
    return IsWindow(dialog) ? dialog : HWND{};
}

// Callers may pass a control as owner; the window to disable and return to is the top-level one
// around it, or {} when there is none.
HWND topLevelOwner(HWND owner) {
    Window* ownerTop = ws().topLevelOf(ws().window(owner));
    return ownerTop ? ownerTop->handle : HWND{};
}

}  // namespace

int runDialog(const DialogSpec& spec, HWND owner, DLGPROC proc, LPARAM param) {
    // The owner takes no input while the dialog runs, and gets the focus back after.
    HWND ownerWindow = topLevelOwner(owner);
    // Remembers whether this call did the disabling. An owner already disabled by an outer modal
    // dialog must stay disabled when the inner one closes.
    bool reenableOwner = false;
    if (ownerWindow && IsWindowEnabled(ownerWindow)) {
        EnableWindow(ownerWindow, FALSE);
        reenableOwner = true;
    }
    auto restoreOwner = [&] {
        // The owner may have been destroyed while the dialog ran, so each step tests it again.
        if (reenableOwner && IsWindow(ownerWindow)) EnableWindow(ownerWindow, TRUE);
        if (IsWindow(ownerWindow)) SetActiveWindow(ownerWindow);
    };

    HWND dialog = createDialog(spec, ownerWindow, proc, param);
    if (!dialog) {
        restoreOwner();
        return -1;
    }
    Window* again = ws().window(dialog);
    // EndDialog may already have been called in WM_INITDIALOG. The window then still exists but is
    // neither shown nor run, and its result is returned as usual.
    if (again && !again->dialogEnded) {
        ShowWindow(dialog, SW_SHOW);
        ws().runModalLoop(dialog);
    }
    // The pointer is looked up afresh, since the window may have gone during the loop; in that
    // case the result is -1.
    again = ws().window(dialog);
    int result = again ? again->dialogResult : -1;
    // The owner is enabled and activated before the dialog is destroyed, so the activation has an
    // enabled window to go to and does not pass to some other one.
    restoreOwner();
    DestroyWindow(dialog);
    return result;
}

// The owner stays enabled and no loop runs here, so the caller's own message loop has to serve the
// dialog.
HWND createModelessDialog(const DialogSpec& spec, HWND owner, DLGPROC proc, LPARAM param) {
    HWND dialog = createDialog(spec, topLevelOwner(owner), proc, param);
    if (dialog) ShowWindow(dialog, SW_SHOW);
    return dialog;
}

namespace {

LRESULT dialogWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefDlgProc(hwnd, msg, wParam, lParam);
}

}  // namespace

void registerDialogClass() {
    WNDCLASS wc;
    wc.lpfnWndProc = dialogWindowProc;
    wc.lpszClassName = kDialogClass;
    RegisterClass(&wc);
}

}  // namespace user

using user::Window;
using user::WindowSystem;

// The dialog procedure sees each message first; a zero answer hands it to the defaults below. A
// window without a dialog procedure goes straight to the defaults.
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowSystem& ws = WindowSystem::get();
    Window* d = ws.window(dialog);
    if (!d) return 0;
    if (d->dlgProc) {
        BOOL handled = d->dlgProc(dialog, msg, wParam, lParam);
        if (handled) {
            // A dialog procedure answers WM_CTLCOLOR with the brush itself.
            return msg == WM_CTLCOLOR || msg == WM_INITDIALOG ? handled : TRUE;
        }
        // The procedure may have destroyed the dialog, which would leave the earlier pointer
        // dangling, so it is looked up again before the defaults use it.
        d = ws.window(dialog);
        if (!d) return 0;
    }
    switch (msg) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_CTLCOLOR:
            return user::defaultCtlColor(HDC::fromParam(wParam), HIWORD(lParam)).toParam();
        case WM_ERASEBKGND: {
            HDC dc = HDC::fromParam(wParam);
            // The brush is requested through SendMessage rather than computed here, so the dialog
            // procedure can choose the background by answering WM_CTLCOLOR.
            HBRUSH brush = HBRUSH::fromParam(
                SendMessage(dialog, WM_CTLCOLOR, dc.toParam(), MAKELPARAM(dialog.value, CTLCOLOR_DLG)));
            if (!brush) brush = ws.faceBrush(GetSysColor(COLOR_WINDOW));
            RECT r;
            GetClientRect(dialog, &r);
            FillRect(dc, r, brush);
            return 1;
        }
        case WM_CLOSE: {
            // The close box and the system menu's Close act as the Cancel command.
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            // Nothing is destroyed here; the dialog stays until its procedure acts on the command.
            SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel.value, BN_CLICKED));
            return 0;
        }
        case WM_NEXTDLGCTL: {
            HWND target;
            // A nonzero low word means that `wParam` is the control itself. Otherwise `wParam` is
            // a direction: zero for the next tab stop, nonzero for the previous one.
            if (LOWORD(lParam)) {
                target = HWND::fromParam(wParam);
            } else {
                target = GetNextDlgTabItem(dialog, GetFocus(), wParam ? TRUE : FALSE);
            }
            if (target && IsChild(dialog, target)) user::setDialogFocus(target);
            return 0;
        }
        case WM_SETFOCUS: {
            // The dialog passes the focus on to a control: the one that had it last, if it still
            // exists inside the dialog, otherwise the first tab stop.
            HWND restore = IsWindow(d->lastFocus) && IsChild(dialog, d->lastFocus)
                               ? d->lastFocus
                               : GetNextDlgTabItem(dialog, HWND{}, FALSE);
            if (restore) user::setDialogFocus(restore);
            return 0;
        }
        case DM_GETDEFID:
            // The id travels in the low word and the mark in the high word, which is how
            // `isDialogMessage` takes the reply apart.
            return MAKELPARAM(static_cast<WORD>(d->defaultId), DC_HASDEFID);
        case DM_SETDEFID:
            d->defaultId = static_cast<short>(wParam);
            return TRUE;
        case WM_GETFONT:
            return d->dialogFont.toParam();
        default:
            return DefWindowProc(dialog, msg, wParam, lParam);
    }
}

int DialogBoxParam(HINSTANCE, int templateId, HWND owner, DLGPROC proc, LPARAM param) {
    const resources::DialogTemplate* t = resources::findDialog(templateId);
    // An unknown template gives -1, the same value `runDialog` returns when the dialog cannot be
    // created.
    if (!t) return -1;
    return user::runDialog(user::specFromTemplate(*t, owner), owner, proc, param);
}

int DialogBoxIndirectParam(HINSTANCE, const resources::DialogTemplate& t, HWND owner, DLGPROC proc,
                           LPARAM param) {
    return user::runDialog(user::specFromTemplate(t, owner), owner, proc, param);
}

HWND CreateDialogIndirectParam(HINSTANCE, const resources::DialogTemplate& t, HWND owner, DLGPROC proc,
                               LPARAM param) {
    return user::createModelessDialog(user::specFromTemplate(t, owner), owner, proc, param);
}

// Only marks the dialog as ended and stores the result. The window lives on until `runDialog` has
// read the result and destroys it, so a dialog procedure can go on using its controls after this
// call.
BOOL EndDialog(HWND dialog, int result) {
    Window* d = WindowSystem::get().window(dialog);
    if (!d || !d->dlgProc) return FALSE;
    d->dialogEnded = true;
    d->dialogResult = result;
    return TRUE;
}

HWND GetDlgItem(HWND dialog, int id) {
    Window* d = WindowSystem::get().window(dialog);
    if (!d) return HWND{};
    for (HWND c : d->children) {
        Window* w = WindowSystem::get().window(c);
        // Ids are compared as signed 16-bit values, so -1 finds a control stored with 65535. Only
        // direct children are searched, and the first of several equal ids wins.
        if (w && static_cast<short>(w->id) == static_cast<short>(id)) return c;
    }
    return HWND{};
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = WindowSystem::get().window(hwnd);
    return w ? static_cast<short>(w->id) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, std::string_view text) { return SetWindowText(GetDlgItem(dialog, id), text); }

int GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
    return GetWindowText(GetDlgItem(dialog, id), buffer, size);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), msg, wParam, lParam);
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    Window* d = WindowSystem::get().window(dialog);
    if (!d || d->children.empty()) return HWND{};
    const std::vector<HWND>& c = d->children;
    size_t n = c.size();
    // A `control` that is not a direct child counts as no current control. With three children,
    // going back from index 0 tries (0 + 3 - 1) % 3 = 2 first; without a current control the
    // search begins at 0, or at 2 when going back.
    size_t at = n;  // no current control: start before the first (or after the last)
    for (size_t i = 0; i < n; ++i) {
        if (c[i] == control) at = i;
    }
    // The last step returns to the starting control, so a lone tab stop finds itself.
    for (size_t step = 1; step <= n; ++step) {
        size_t i;
        if (at == n) {
            i = previous ? n - step : step - 1;
        } else {
            i = previous ? (at + n - step) % n : (at + step) % n;
        }
        // The control's own style counts, so a dialog not shown yet has its tab order.
        DWORD style = static_cast<DWORD>(GetWindowLong(c[i], GWL_STYLE));
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) return c[i];
    }
    return control;
}

LONG GetDialogBaseUnits() {
    int dpi = WindowSystem::get().pixelsPerInch();
    // Adding 48 before dividing by 96 rounds to the nearest pixel: at 110 pixels per inch the
    // units are 928 / 96 = 9 and 1808 / 96 = 18.
    return MAKELONG(static_cast<WORD>((8 * dpi + 48) / 96), static_cast<WORD>((16 * dpi + 48) / 96));
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
    Window* d = WindowSystem::get().window(dialog);
    if (!d || !rect) return FALSE;
    // The base units are those of the dialog's own font, so the result matches controls placed
    // from its template.
    SIZE base = d->dialogFont ? user::dialogBaseUnits(d->dialogFont)
                              : SIZE{LOWORD(GetDialogBaseUnits()), HIWORD(GetDialogBaseUnits())};
    // Half the divisor is added before dividing: with a base width of 7, 50 units give (350 + 2) /
    // 4 = 88.
    auto mx = [&](int v) { return static_cast<int>((static_cast<long long>(v) * base.cx + 2) / 4); };
    auto my = [&](int v) { return static_cast<int>((static_cast<long long>(v) * base.cy + 4) / 8); };
    *rect = RECT{mx(rect->left), my(rect->top), mx(rect->right), my(rect->bottom)};
    return TRUE;
}
