/*
 * Shows a modeless box with the progress of a print job and records whether the user cancelled it.
 * dialogProc finds the object through a map filled on WM_INITDIALOG and only sets cancelled_. The
 * running job learns of it from the result of its next keepGoing call, which is also what
 * dispatches the box's messages.
 */
#include "platform/print/PrintStatusBox.h"

#include <array>

#include "platform/resources/Resources.h"
#include "platform/user/WindowMap.h"

namespace {

using resources::DialogItem;

// SS_NOPREFIX keeps a "&" in a document title or printer name visible.
constexpr std::uint32_t kText = WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX;

// The texts with "%1" and "%u" are patterns that formatted() reads back from this table, so they
// must stay in step with the ids.
constexpr std::array<DialogItem, 7> kItems{{
    {"static", 1201, "Printing", 5, 6, 230, 9, kText},
    {"static", PrintStatusBox::titleId, "", 5, 16, 230, 9, kText},
    {"static", 1203, "on the", 5, 26, 230, 9, kText},
    {"static", PrintStatusBox::printerId, "", 5, 36, 230, 9, kText},
    {"static", PrintStatusBox::portId, "on %1", 5, 46, 230, 9, kText},
    {"static", PrintStatusBox::pageId, "Page %u", 5, 60, 230, 9, kText},
    {"button", IDCANCEL, "Cancel", 95, 76, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
}};

constexpr std::uint32_t kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// clang-format off
// id, caption, style, x, y, width, height, point size, face, controls
constexpr resources::DialogTemplate kTemplate{-1, "", kDialogStyle, 40, 40, 240, 96,
                                              8, "MS Sans Serif", kItems};
// clang-format on

WindowMap<PrintStatusBox*>& shown() {
    static WindowMap<PrintStatusBox*> map;
    return map;
}

}  // namespace

PrintStatusBox::PrintStatusBox(HWND owner, std::string_view caption, std::string_view documentTitle,
                               std::string_view printer, std::string_view port) {
    hwnd_ = CreateDialogIndirectParam(GetAppInstance(), kTemplate, owner, dialogProc,
                                      reinterpret_cast<LPARAM>(this));
    // hwnd_ stays null when the box cannot be created; setPage and the destructor check for that,
    // and keepGoing works without a window.
    if (!hwnd_) return;
    SetWindowText(hwnd_, caption);
    SetDlgItemText(hwnd_, titleId, documentTitle);
    SetDlgItemText(hwnd_, printerId, printer);
    SetDlgItemText(hwnd_, portId, formatted(portId, port));
    // No page yet while the job starts (a destination may keep it waiting).
    SetDlgItemText(hwnd_, pageId, "");
    // Paints at once, because the job may be busy for a while before it dispatches messages.
    UpdateWindow(hwnd_);
}

PrintStatusBox::~PrintStatusBox() {
    // The window may be gone already, for instance destroyed along with its owner.
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

// The template's text of `id` with its placeholder ("%1", "%u") replaced by `value`.
std::string PrintStatusBox::formatted(int id, std::string_view value) const {
    // For portId and "lp0", "on %1" has its "%" at 3 and the two characters there give way: "on
    // lp0". An unknown id gives an empty text. Only the first placeholder is replaced, so a "%"
    // inside the value stays.
    std::string text;
    for (const DialogItem& item : kItems) {
        if (item.id == id) text = std::string(item.text);
    }
    const size_t at = text.find('%');
    if (at != std::string::npos && at + 1 < text.size()) text.replace(at, 2, value);
    return text;
}

void PrintStatusBox::setPage(unsigned page) {
    if (!IsWindow(hwnd_)) return;
    SetDlgItemText(hwnd_, pageId, formatted(pageId, std::to_string(page)));
    UpdateWindow(hwnd_);
}

// One round of what is waiting, so that a stream of input cannot hold up the job.
bool PrintStatusBox::keepGoing(int waitMs) {
    // After a cancel no more messages are dispatched here, and the answer stays false for the life
    // of the box.
    if (!cancelled_) {
        if (waitMs > 0) {
            WaitAndDispatchMessages(static_cast<UINT>(waitMs));
        } else {
            DispatchWaitingMessages();
        }
    }
    return !cancelled_;
}

BOOL PrintStatusBox::dialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        shown().set(dialog, reinterpret_cast<PrintStatusBox*>(lParam));
        return TRUE;
    }
    PrintStatusBox* const box = shown().find(dialog);
    if (!box) return FALSE;
    switch (msg) {
        case WM_COMMAND:
            if (wParam == IDCANCEL) {
                // The window is left standing for the destructor to remove, as the job still has
                // to wind down.
                box->cancelled_ = true;
                return TRUE;
            }
            return FALSE;
        case WM_DESTROY:
            shown().release(dialog);
            return FALSE;
        default:
            return FALSE;
    }
}
