// Message boxes: a small modal dialog laid out around its text, with an icon and
// an OK (and Cancel) button, run over its owner like any other dialog.
#include <algorithm>

#include "platform/gdi/Units.h"
#include "platform/user/WindowSystem.h"

namespace {

using user::DialogItemSpec;
using user::DialogSpec;

constexpr int kIconId = 20;
constexpr int kTextId = -1;

BOOL messageBoxProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            if (wParam == IDOK || wParam == IDCANCEL) {
                // Escape on a box without Cancel answers as its only button does.
                int result = static_cast<int>(wParam);
                if (result == IDCANCEL && !GetDlgItem(dialog, IDCANCEL)) result = IDOK;
                EndDialog(dialog, result);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

int iconFor(UINT type) {
    switch (type & 0xF0) {
        case MB_ICONHAND:
            return IDI_HAND;
        case MB_ICONQUESTION:
            return IDI_QUESTION;
        case MB_ICONEXCLAMATION:
            return IDI_EXCLAMATION;
        case MB_ICONASTERISK:
            return IDI_ASTERISK;
        default:
            return 0;
    }
}

}  // namespace

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
    user::WindowSystem& ws = user::WindowSystem::get();
    const int dpi = ws.pixelsPerInch();
    auto scale = [&ws](int px) { return ws.scaled(px); };

    DialogSpec spec;
    spec.caption = caption.empty() ? "Error" : std::string(caption);
    spec.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    spec.font =
        CreateFont(-gdi::pointsToPixels(8, dpi), 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    spec.ownsFont = true;
    spec.messageBox = true;

    // Measure the text, wrapped to at most five eighths of the screen.
    RECT screen = backend().screenRect();
    Pixmap scratch(1, 1);
    HDC dc = CreatePixmapDC(scratch, POINT{}, RECT{0, 0, 1, 1}, dpi);
    HGDIOBJ oldFont = SelectObject(dc, spec.font);
    RECT textRect{0, 0, std::max(scale(120), screen.width() * 5 / 8 - scale(80)), 0};
    DrawText(dc, text, &textRect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // The caption is written in the system font.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE captionText;
    GetTextExtentPoint(dc, spec.caption, &captionText);
    SelectObject(dc, oldFont);
    DeleteDC(dc);

    const int margin = scale(12);
    const int iconSize = scale(32);
    const int buttonW = scale(64), buttonH = scale(24), gap = scale(12);
    int icon = iconFor(type);
    int textLeft = margin + (icon ? iconSize + margin : 0);
    int contentH = std::max(textRect.bottom, icon ? iconSize : 0);
    int textTop = margin + (icon && textRect.bottom < iconSize ? (iconSize - textRect.bottom) / 2 : 0);
    bool withCancel = (type & 0x0F) == MB_OKCANCEL;
    int buttonsW = withCancel ? 2 * buttonW + gap : buttonW;
    // The box is wide enough for its caption, on this screen's frame and on a
    // desktop's: the text in the system font, the system menu box on its left, and
    // room for what desktops add to a title bar (the window's icon and three buttons)
    // with one box to spare, since their title fonts are often wider.
    user::FrameMetrics m = user::frameMetrics(spec.style);
    const int captionW = captionText.cx + 6 * m.caption + 2 * margin;
    int clientW = std::max({textLeft + textRect.right + margin, buttonsW + 2 * margin, captionW});
    int buttonsTop = margin + contentH + margin;
    int clientH = buttonsTop + buttonH + margin;

    if (icon) {
        spec.items.push_back(DialogItemSpec{"static", kIconId, "#" + std::to_string(icon),
                                            RECT{margin, margin, margin + iconSize, margin + iconSize},
                                            WS_CHILD | WS_VISIBLE | SS_ICON});
    }
    spec.items.push_back(
        DialogItemSpec{"static", kTextId, std::string(text),
                       RECT{textLeft, textTop, textLeft + textRect.right + 1, textTop + textRect.bottom},
                       WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX});
    int x = (clientW - buttonsW) / 2;
    spec.items.push_back(DialogItemSpec{"button", IDOK, "OK",
                                        RECT{x, buttonsTop, x + buttonW, buttonsTop + buttonH},
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON});
    if (withCancel) {
        x += buttonW + gap;
        spec.items.push_back(DialogItemSpec{"button", IDCANCEL, "Cancel",
                                            RECT{x, buttonsTop, x + buttonW, buttonsTop + buttonH},
                                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON});
    }

    int w = clientW + 2 * m.border;
    int h = clientH + 2 * m.border + m.caption;
    int left = screen.left + (screen.width() - w) / 2;
    int top = screen.top + (screen.height() - h) / 2;
    spec.windowRect = RECT{left, top, left + w, top + h};
    return user::runDialog(spec, owner, messageBoxProc, 0);
}

void MessageBeep(UINT) {}
