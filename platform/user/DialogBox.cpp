// Dialogs from templates: the template laid out in pixels, the modal run over the
// owner, and the dialog window procedure.
#include <algorithm>
#include <optional>

#include "platform/gdi/Units.h"
#include "platform/resources/Resources.h"
#include "platform/user/DialogUnits.h"
#include "platform/user/Look.h"
#include "platform/user/WindowSystem.h"

namespace user {

namespace {

DialogSpec specFromTemplate(const resources::DialogTemplate& t, HWND owner) {
    DialogSpec spec;
    spec.templateId = t.id;
    spec.caption = std::string(t.caption);
    spec.style = t.style;
    if (t.style & DS_SETFONT) {
        spec.font = CreateFont(-gdi::pointsToPixels(t.pointSize, ws().pixelsPerInch()), 0, 0, 0, FW_BOLD, 0,
                               0, 0, 0, 0, 0, 0, 0, t.faceName);
        spec.ownsFont = true;
    }
    const DialogUnits units =
        DialogUnits::ofTemplateFont(t.pointSize, (t.style & DS_SETFONT) ? t.faceName : "");
    spec.unitsBase = units.standardBase();
    POINT origin{0, 0};
    if (owner && !(t.style & DS_ABSALIGN)) ClientToScreen(owner, &origin);
    FrameMetrics m = frameMetrics(t.style);
    spec.windowRect = units.placed(t.x, t.y, t.cx, t.cy);
    OffsetRect(spec.windowRect, origin.x, origin.y);
    spec.windowRect.right += 2 * m.border;
    spec.windowRect.bottom += 2 * m.border + m.caption;
    for (const resources::DialogItem& item : t.items) {
        DialogItemSpec is;
        is.className = std::string(item.className);
        is.id = item.id;
        is.text = std::string(item.text);
        is.rect = units.placed(item.x, item.y, item.cx, item.cy);
        is.style = item.style | WS_CHILD;
        spec.items.push_back(std::move(is));
    }
    return spec;
}

}  // namespace

namespace {

// Where a dialog with a caption goes on a desktop that places dialogs
// (Backend::placementArea): over the middle of its owner's window, or, the first
// window of a run, in the middle of the screen; kept on the screen. A window
// without a caption (the help popup) keeps the place it is given, and so does
// every window on the headless screen, which keeps the platform's places.
RECT desktopPlace(const RECT& windowRect, DWORD style, HWND ownerWindow) {
    if ((style & WS_CAPTION) != WS_CAPTION || !hasBackend()) return windowRect;
    const Window* owner = ws().window(ownerWindow);
    const std::optional<RECT> area = backend().placementArea(owner ? &owner->rect : nullptr);
    if (!area) return windowRect;
    const RECT around = owner ? owner->rect : *area;
    const int width = windowRect.width();
    const int height = windowRect.height();
    const int left = std::clamp(around.left + (around.width() - width) / 2, area->left,
                                std::max(area->left, area->right - width));
    const int top = std::clamp(around.top + (around.height() - height) / 2, area->top,
                               std::max(area->top, area->bottom - height));
    return RECT{left, top, left + width, top + height};
}

// Creates a dialog over `ownerWindow` with its controls in template order, sends
// WM_INITDIALOG and gives the focus as the dialog asks; {} when the window could
// not be made or went away meanwhile. The spec's font then belongs to the dialog.
HWND createDialog(const DialogSpec& spec, HWND ownerWindow, DLGPROC proc, LPARAM param) {
    registerSystemClasses();
    RECT r = desktopPlace(spec.windowRect, spec.style, ownerWindow);
    HWND dialog = CreateWindow(dialogClassName, spec.caption.c_str(), spec.style & ~WS_VISIBLE, r.left, r.top,
                               r.width(), r.height(), ownerWindow, HMENU{}, GetAppInstance(), nullptr);
    if (!dialog) {
        if (spec.ownsFont) DeleteObject(spec.font);
        return HWND{};
    }
    Window* d = ws().window(dialog);
    d->dialog = std::make_unique<DialogState>();
    d->dialog->proc = proc;
    d->dialog->templateId = spec.templateId;
    d->dialog->messageBox = spec.messageBox;
    d->dialog->font = spec.font;
    d->dialog->ownsFont = spec.ownsFont;
    d->dialog->unitsBase = spec.unitsBase;
    ws().activate(*d);

    if (spec.font) SendMessage(dialog, WM_SETFONT, spec.font.toParam(), FALSE);
    for (const DialogItemSpec& item : spec.items) {
        if (!IsWindow(dialog)) break;
        // A control of a class that is not registered is left out; the dialog still runs.
        HWND c = CreateWindow(item.className.c_str(), item.text.c_str(), item.style, item.rect.left,
                              item.rect.top, item.rect.width(), item.rect.height(), dialog,
                              HMENU{static_cast<WORD>(item.id)}, GetAppInstance(), nullptr);
        if (!c) continue;
        if (Window* again = ws().window(dialog);
            again && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && isSystemButton(c)) {
            again->dialog->defaultId = item.id;
        }
        if (spec.font) SendMessage(c, WM_SETFONT, spec.font.toParam(), FALSE);
    }
    if (IsWindow(dialog)) {
        HWND first = GetNextDlgTabItem(dialog, HWND{}, FALSE);
        LRESULT wantFocus = SendMessage(dialog, WM_INITDIALOG, first.toParam(), param);
        if (wantFocus && IsWindow(dialog) && first && IsWindow(first)) setDialogFocus(first);
    }
    return IsWindow(dialog) ? dialog : HWND{};
}

HWND topLevelOwner(HWND owner) {
    Window* ownerTop = ws().topLevelOf(ws().window(owner));
    return ownerTop ? ownerTop->handle : HWND{};
}

}  // namespace

int runDialog(const DialogSpec& spec, HWND owner, DLGPROC proc, LPARAM param) {
    // The owner takes no input while the dialog runs, and gets the focus back after.
    HWND ownerWindow = topLevelOwner(owner);
    bool reenableOwner = false;
    if (ownerWindow && IsWindowEnabled(ownerWindow)) {
        EnableWindow(ownerWindow, FALSE);
        reenableOwner = true;
    }
    auto restoreOwner = [&] {
        if (reenableOwner && IsWindow(ownerWindow)) EnableWindow(ownerWindow, TRUE);
        if (IsWindow(ownerWindow)) SetActiveWindow(ownerWindow);
    };

    HWND dialog = createDialog(spec, ownerWindow, proc, param);
    if (!dialog) {
        restoreOwner();
        return -1;
    }
    DialogState* state = dialogState(dialog);
    if (state && !state->ended) {
        ShowWindow(dialog, SW_SHOW);
        ws().runModalLoop(dialog);
    }
    state = dialogState(dialog);
    int result = state ? state->result : -1;
    restoreOwner();
    DestroyWindow(dialog);
    return result;
}

HWND createModelessDialog(const DialogSpec& spec, HWND owner, DLGPROC proc, LPARAM param) {
    HWND dialog = createDialog(spec, topLevelOwner(owner), proc, param);
    if (dialog) ShowWindow(dialog, SW_SHOW);
    return dialog;
}

}  // namespace user

using user::Window;
using user::WindowSystem;

LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowSystem& ws = WindowSystem::get();
    Window* d = ws.window(dialog);
    if (!d || !d->isDialog()) return DefWindowProc(dialog, msg, wParam, lParam);
    if (d->dialog->proc) {
        BOOL handled = d->dialog->proc(dialog, msg, wParam, lParam);
        if (handled) {
            // A dialog procedure answers WM_CTLCOLOR with the brush itself.
            return msg == WM_CTLCOLOR || msg == WM_INITDIALOG ? handled : TRUE;
        }
        d = ws.window(dialog);
        if (!d || !d->isDialog()) return 0;
    }
    user::DialogState& state = *d->dialog;
    switch (msg) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_CTLCOLOR:
            return user::defaultCtlColor(HDC::fromParam(wParam), HIWORD(lParam)).toParam();
        case WM_ERASEBKGND: {
            HDC dc = HDC::fromParam(wParam);
            HBRUSH brush = HBRUSH::fromParam(
                SendMessage(dialog, WM_CTLCOLOR, dc.toParam(), MAKELPARAM(dialog.value, CTLCOLOR_DLG)));
            if (!brush) brush = ws.solidBrush(GetSysColor(COLOR_WINDOW));
            RECT r;
            GetClientRect(dialog, &r);
            FillRect(dc, r, brush);
            return 1;
        }
        case WM_CLOSE: {
            // The close box and the system menu's Close act as the Cancel command.
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel.value, BN_CLICKED));
            return 0;
        }
        case WM_NEXTDLGCTL: {
            HWND target;
            if (LOWORD(lParam)) {
                target = HWND::fromParam(wParam);
            } else {
                target = GetNextDlgTabItem(dialog, GetFocus(), wParam ? TRUE : FALSE);
            }
            if (target && IsChild(dialog, target)) user::setDialogFocus(target);
            return 0;
        }
        case WM_SETFOCUS: {
            HWND restore = IsWindow(state.lastFocus) && IsChild(dialog, state.lastFocus)
                               ? state.lastFocus
                               : GetNextDlgTabItem(dialog, HWND{}, FALSE);
            if (restore) user::setDialogFocus(restore);
            return 0;
        }
        case DM_GETDEFID:
            return MAKELPARAM(static_cast<WORD>(state.defaultId), DC_HASDEFID);
        case DM_SETDEFID:
            state.defaultId = static_cast<short>(wParam);
            return TRUE;
        case WM_GETFONT:
            return state.font.toParam();
        default:
            return DefWindowProc(dialog, msg, wParam, lParam);
    }
}

int DialogBoxParam(HINSTANCE, int templateId, HWND owner, DLGPROC proc, LPARAM param) {
    const resources::DialogTemplate* t = resources::findDialog(templateId);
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

BOOL EndDialog(HWND dialog, int result) {
    user::DialogState* state = user::dialogState(dialog);
    if (!state) return FALSE;
    state->ended = true;
    state->result = result;
    return TRUE;
}
