// Printing a worksheet as it looks on the screen: every visible text, field value
// and the worksheet's icon at its screen position and in its screen font, scaled
// from screen pixels to the printer. Buttons, bevel frames, the caption and the
// frame are left out, and so is every hidden control.
#include <algorithm>
#include <string_view>

#include "controls/ControlDrawing.h"
#include "platform/framework/Afx.h"
#include "platform/framework/CWinApp.h"
#include "platform/text/CaseFolding.h"
#include "worksheet/CWSView.h"
#include "worksheet/WorksheetDialog.h"

namespace {

// Screen pixels per printed inch, for the standard system font (8 by 16): the
// base units times 92, over 8 across and over 16 down.
constexpr WORD kPixelsPerInchFactor = 92;
// The check box prints as a square inset by this much from its control's height.
constexpr int kCheckInset = 3;
constexpr DWORD kIconStyleBits = 0x000F0000;
constexpr int kClassNameSize = 32;  // at most 31 characters are compared

void printCheckBox(HWND window, HDC dc, const RECT& r) {
    RECT s{r.left, r.top, r.left + (r.bottom - r.top), r.bottom};
    InflateRect(s, -kCheckInset, -kCheckInset);
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveTo(dc, s.left, s.top);
    LineTo(dc, s.right, s.top);
    LineTo(dc, s.right, s.bottom);
    LineTo(dc, s.left, s.bottom);
    LineTo(dc, s.left, s.top);
    if (::SendMessage(window, BM_GETCHECK, 0, 0) != 0) {
        MoveTo(dc, s.left, s.top);
        LineTo(dc, s.right, s.bottom);
        MoveTo(dc, s.right, s.top);
        LineTo(dc, s.left, s.bottom);
    }
    SelectObject(dc, oldPen);
}

// A text in the control's own font; without one, in the font selected last.
void printText(HWND window, HDC dc, std::string_view text, RECT r, UINT format) {
    if (const HFONT font = HFONT::fromParam(::SendMessage(window, WM_GETFONT, 0, 0))) SelectObject(dc, font);
    DrawText(dc, text, &r, format);
}

}  // namespace

void WorksheetDialog::printWorksheet() {
    CWSView view(this);
    view.print();
    // Through the hidden OK button back to the field that had the focus, with the
    // recalculation that leaving and entering fields bring.
    if (const HWND ok = GetDlgItem(hiddenOkId)) moveFocusTo(ok);
    returnFocusToLastField();
}

void WorksheetDialog::printContents(HDC dc, CPrintInfo*) {
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    const int px = GetDeviceCaps(dc, LOGPIXELSX);
    const int py = GetDeviceCaps(dc, LOGPIXELSY);
    const LONG base = GetDialogBaseUnits();
    const auto bx = static_cast<WORD>(LOWORD(base) * kPixelsPerInchFactor);
    const auto by = static_cast<WORD>(HIWORD(base) * kPixelsPerInchFactor);
    SetMapMode(dc, MM_TEXT);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, bx >> 3, by >> 4);
    SetViewportExtEx(dc, px, py);
    SetWindowOrgEx(dc, window.left, window.top);

    const HGDIOBJ oldFont = SelectObject(dc, fontNormal);
    printDC = dc;
    EnumChildWindows(m_hWnd, [this](HWND child) { return printControl(child, this); });
    printDC = HDC{};
    if (oldFont) SelectObject(dc, oldFont);
}

BOOL WorksheetDialog::printControl(HWND window, WorksheetDialog* worksheet) {
    const HDC dc = worksheet->printDC;
    if (!IsWindowVisible(window)) return TRUE;
    char text[controlTextBufferSize] = {};
    const int length = ::GetWindowText(window, text, sizeof text);
    RECT r;
    ::GetWindowRect(window, &r);
    char className[kClassNameSize] = {};
    ::GetClassName(window, className, sizeof className);
    const std::string_view cls(className);

    if (text::equalsIgnoringCase(cls, "button") || text::equalsIgnoringCase(cls, "LWCtl3dBtn") ||
        text::equalsIgnoringCase(cls, "bevel"))
        return TRUE;
    const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    if (text::equalsIgnoringCase(cls, "static") && (style & 0xFFFF) == SS_ICON && !(style & kIconStyleBits)) {
        // The worksheet's own icon, whatever the control shows.
        if (worksheet->iconId) {
            if (const HICON icon = LoadIcon(AfxGetInstanceHandle(), worksheet->iconId))
                DrawIcon(dc, r.left, r.top, icon);
        }
        return TRUE;
    }
    const std::string_view shown(text, static_cast<size_t>(std::max(0, length)));
    if (text::equalsIgnoringCase(cls, "LWwsText")) {
        paintMarkupText(window, dc, r);
    } else if (text::equalsIgnoringCase(cls, "LWwsCheck")) {
        printCheckBox(window, dc, r);
    } else if (text::equalsIgnoringCase(cls, "edit")) {
        printText(window, dc, shown, r, DT_RIGHT | DT_NOCLIP);
    } else {
        printText(window, dc, shown, r, DT_WORDBREAK);
    }
    return TRUE;
}
