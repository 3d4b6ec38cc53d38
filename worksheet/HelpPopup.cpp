#include "worksheet/HelpPopup.h"

#include <algorithm>
#include <string>

#include "res/SumpadResources.h"
#include "worksheet/HelpText.h"

namespace {

constexpr UINT kTimerId = 0;
constexpr UINT kTimerPeriodMs = 200;
// The text control is left this much taller than its measured text.
constexpr int kTextSlack = 50;

}  // namespace

constinit const MessageMapEntry HelpPopup::messageEntries[] = {
    onMouse<&HelpPopup::OnLButtonDown>(WM_LBUTTONDOWN),
    onTimer<&HelpPopup::OnTimer>(),
};
constinit const MessageMap HelpPopup::messageMap{&WorksheetDialog::messageMap, messageEntries};

HelpPopup::HelpPopup(CWnd* parent, UINT topicId)
    : WorksheetDialog(IDD_HELP_POPUP, parent), topicId(static_cast<WORD>(topicId)) {
    backgroundColour = RGB(255, 255, 255);
    if (!parent) return;
    // A push button takes the focus when it is clicked, so after a click on a "?"
    // button this is the button itself.
    RECT focused;
    if (!GetWindowRect(GetFocus(), &focused)) return;
    // Halved toward zero, as the platform's signed division does.
    anchor.x = static_cast<std::int16_t>((focused.left + focused.right) / 2);
    anchor.y = static_cast<std::int16_t>(focused.bottom);
}

HelpPopup::~HelpPopup() = default;

void HelpPopup::DoDataExchange(CDataExchange* exchange) { WorksheetDialog::DoDataExchange(exchange); }

BOOL HelpPopup::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    const std::string text = loadHelpText(topicId);

    // The text's bottom edge plus as much again as lies above the text.
    int height = 0;
    if (const HWND control = GetDlgItem(IDC_HELP_TEXT)) {
        SetWindowText(control, text);
        RECT r;
        GetWindowRect(control, &r);
        POINT topLeft{r.left, r.top};
        POINT bottomRight{r.right, r.bottom};
        ScreenToClient(m_hWnd, &topLeft);
        ScreenToClient(m_hWnd, &bottomRight);
        r = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        // Measured in the font a new context of the popup has, which is what the popup's
        // size follows, and in the control's own font, which the text is drawn in: a
        // text that wraps into more lines in its own font makes the popup as tall.
        const HDC dc = GetDC(m_hWnd);
        RECT drawn = r;
        DrawText(dc, text, &r, DT_CALCRECT | DT_WORDBREAK);
        if (const auto font = HFONT::fromParam(::SendMessage(control, WM_GETFONT, 0, 0))) {
            const HGDIOBJ old = SelectObject(dc, font);
            DrawText(dc, text, &drawn, DT_CALCRECT | DT_WORDBREAK);
            SelectObject(dc, old);
            r.right = std::max(r.right, drawn.right);
            r.bottom = std::max(r.bottom, drawn.bottom);
        }
        ReleaseDC(m_hWnd, dc);
        height = r.top + r.bottom;
        MoveWindow(control, r.left, r.top, r.right - r.left, (r.bottom + kTextSlack) - r.top, FALSE);
    }

    if (anchor != Anchor{}) {
        RECT w;
        GetWindowRect(m_hWnd, &w);
        OffsetRect(w, anchor.x - (w.left + w.right) / 2, anchor.y - w.top);
        if (height != 0) w.bottom = w.top + height;
        MoveWindow(m_hWnd, w.left, w.top, w.right - w.left, w.bottom - w.top, FALSE);
    }

    SetCapture(m_hWnd);
    timerId = static_cast<WORD>(SetTimer(m_hWnd, kTimerId, kTimerPeriodMs));
    return TRUE;
}

void HelpPopup::OnTimer(UINT) {
    // Whatever took the capture away loses it again within one period.
    SetCapture(m_hWnd);
}

void HelpPopup::OnLButtonDown(UINT, POINT) { OnCancel(); }

void HelpPopup::OnOK() { OnCancel(); }

void HelpPopup::OnCancel() {
    if (timerId != 0) KillTimer(m_hWnd, timerId);
    ReleaseCapture();
    WorksheetDialog::OnCancel();
}
