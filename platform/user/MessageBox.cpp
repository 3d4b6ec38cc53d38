// Message boxes: a small modal dialog laid out around its text, with an icon and
// its buttons (OK; OK and Cancel; Yes and No), run over its owner like any other
// dialog.
#include <algorithm>
#include <vector>

#include "platform/gdi/Units.h"
#include "platform/user/WindowSystem.h"

namespace {

using user::DialogItemSpec;
using user::DialogSpec;

constexpr int kIconId = 20;
constexpr int kTextId = -1;

struct Button {
    int id;
    const char* text;
};

constexpr Button kOk{IDOK, "OK"};
constexpr Button kCancel{IDCANCEL, "Cancel"};
constexpr Button kYes{IDYES, "&Yes"};
constexpr Button kNo{IDNO, "&No"};

// lParam of WM_INITDIALOG: the id of the default button. The dialog gives the
// first button the focus; a default button after it takes the focus over before
// the box waits for input.
BOOL messageBoxProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_INITDIALOG: {
            const HWND defaultButton = GetDlgItem(dialog, static_cast<int>(lParam));
            if (defaultButton && defaultButton != GetNextDlgTabItem(dialog, HWND{}, FALSE))
                PostMessage(dialog, WM_NEXTDLGCTL, defaultButton.toParam(), TRUE);
            return TRUE;
        }
        case WM_COMMAND:
            if (wParam == IDOK || wParam == IDCANCEL || wParam == IDYES || wParam == IDNO) {
                // Escape on a box without Cancel answers No, or as its only button does.
                int result = static_cast<int>(wParam);
                if (result == IDCANCEL && !GetDlgItem(dialog, IDCANCEL))
                    result = GetDlgItem(dialog, IDNO) ? IDNO : IDOK;
                EndDialog(dialog, result);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

std::vector<Button> buttonsFor(UINT type) {
    switch (type & 0x0F) {
        case MB_OKCANCEL:
            return {kOk, kCancel};
        case MB_YESNO:
            return {kYes, kNo};
        default:
            return {kOk};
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
    const std::vector<Button> buttons = buttonsFor(type);
    const size_t defaultButton = (type & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
    const int count = static_cast<int>(buttons.size());
    int buttonsW = count * buttonW + (count - 1) * gap;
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
    for (size_t i = 0; i < buttons.size(); ++i) {
        spec.items.push_back(DialogItemSpec{
            "button", buttons[i].id, buttons[i].text, RECT{x, buttonsTop, x + buttonW, buttonsTop + buttonH},
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)});
        x += buttonW + gap;
    }

    int w = clientW + 2 * m.border;
    int h = clientH + 2 * m.border + m.caption;
    int left = screen.left + (screen.width() - w) / 2;
    int top = screen.top + (screen.height() - h) / 2;
    spec.windowRect = RECT{left, top, left + w, top + h};
    return user::runDialog(spec, owner, messageBoxProc, buttons[defaultButton].id);
}

void MessageBeep(UINT) {}
