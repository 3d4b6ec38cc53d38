#include "worksheet/WorksheetDialog.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/FigureInput.h"
#include "platform/framework/Afx.h"
#include "platform/framework/CWinApp.h"
#include "platform/text/CaseFolding.h"
#include "res/SumpadResources.h"
#include "worksheet/FigureExchange.h"
#include "worksheet/SaveFailureMessage.h"

namespace {

constexpr char kDefaultsSection[] = "Defaults";
// Font specifications and display texts are read into 64 characters.
constexpr int kTextBuffer = 64;
constexpr WORD kPressed = 0;
constexpr WORD kPressedToo = 3;
constexpr WORD kFocusGained = 0x100;
constexpr WORD kFocusLost = 0x200;
// Posted to itself: tells the refusal held while the worksheet was not yet shown.
constexpr UINT kTellHeldRefusal = WM_USER + 100;

bool classIs(HWND window, std::string_view name) {
    return text::equalsIgnoringCase(GetClassName(window), name);
}

// Sets a flag for as long as it lives, also when an exchange ends by its failure.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool old_;
};

}  // namespace

constinit const MessageMapEntry WorksheetDialog::messageEntries[] = {
    onCtlColor<&WorksheetDialog::OnCtlColor>(),
    onNotify<&WorksheetDialog::OnCancel>(kPressed, doneId),
    onNotify<&WorksheetDialog::OnCancel>(kPressedToo, doneId),
    onNotify<&WorksheetDialog::printWorksheet>(kPressed, printId),
    onNotify<&WorksheetDialog::printWorksheet>(kPressedToo, printId),
    onNotify<&WorksheetDialog::refocusViaDefaultButton>(kFocusLost, doneId),
    onNotify<&WorksheetDialog::refocusViaDefaultButton>(kFocusLost, printId),
    onNotify<&WorksheetDialog::ignoreNotification>(kFocusGained, doneId),
    onNotify<&WorksheetDialog::ignoreNotification>(kFocusGained, printId),
    onMessage<&WorksheetDialog::tellHeldRefusal>(kTellHeldRefusal),
    onMessage<&WorksheetDialog::OnHelp>(WM_HELP),
};
constinit const MessageMap WorksheetDialog::messageMap{&CDialog::messageMap, messageEntries};

WorksheetDialog::WorksheetDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

WorksheetDialog::~WorksheetDialog() {
    for (HGDIOBJ object : {HGDIOBJ(backgroundBrush), HGDIOBJ(fontNormal), HGDIOBJ(fontBold),
                           HGDIOBJ(fontSmall), HGDIOBJ(fontTitle), HGDIOBJ(fontHeading)}) {
        if (object) DeleteObject(object);
    }
}

// ---------------------------------------------------------------------------
// Fields and remembered values.

void WorksheetDialog::bindField(const FieldBinding& binding) {
    Figure& figure = binding.figure;
    try {
        fields.push_back({&figure, static_cast<WORD>(binding.controlId), binding.profileKey,
                          static_cast<WORD>(binding.helpButtonId), static_cast<WORD>(binding.helpTopicId),
                          std::nullopt, std::string()});
    } catch (const std::bad_alloc&) {
        return;  // this input is neither shown, nor checked, nor remembered
    }
    figure.setKind(binding.kind);
    figure.setDefault(binding.defaultValue);
    // A percentage is a ratio from the start. A remembered text that is no number
    // leaves the power as it is, and the exchange keeps it; with the power of money
    // that a fresh Figure has, the results figured from the percentage would show
    // as amounts, or as "***".
    if (binding.kind == FigureKind::Percent) figure.power = 0;
    std::string remembered;
    if (binding.profileKey) {
        // Read whole: a text cut short could stand for another number.
        CWinApp* app = AfxGetApp();
        if (app) remembered = app->GetProfileString(kDefaultsSection, binding.profileKey, "");
        figure.assignText(remembered);
    }
    if (const std::optional<FigureLimits>& limits = binding.limits) {
        figure.setUpperLimit(limits->upper, limits->upperMessage);
        figure.setLowerLimit(limits->lower, limits->lowerMessage);
    }
    if (binding.profileKey) takeRemembered(fields.back(), remembered);
}

void WorksheetDialog::takeRemembered(FigureField& field, const std::string& remembered) {
    Figure& figure = *field.figure;
    // A text that is no number shows an empty field, which the first recalculation
    // takes as the default.
    if (!figure.isOk()) return;
    // A number is held to the same rules as a typed one, without a message yet.
    Figure checked = figure;
    if (takeTypedFigureText(remembered, checked)) {
        // Beyond this worksheet's limits (another worksheet with other limits may
        // have stored it): shown as it is, refused with its limit's message when the
        // worksheet is on the screen, and left in the file unless a new value is typed.
        field.keptText = remembered;
        figure.status = FigureStatus::OutOfRange;
        return;
    }
    figure.value = checked.value;
    field.acceptedText = figure.format(0);
}

void WorksheetDialog::bindFields(std::initializer_list<FieldBinding> bindings) {
    for (const FieldBinding& binding : bindings) bindField(binding);
}

void WorksheetDialog::DoDataExchange(CDataExchange* exchange) {
    // A refusal's message box and its return of the focus move the focus around
    // while the exchange runs; those moves must not start another recalculation.
    FlagScope scope(exchanging_);
    // Before the worksheet is on the screen, a refusal is held, and told over the
    // worksheet once it is shown.
    const bool hold = exchange->m_bSaveAndValidate && !IsWindowVisible(m_hWnd);
    for (FigureField& field : fields | std::views::reverse) {
        exchangeField(exchange, field, hold ? &heldRefusal_ : nullptr);
    }
}

LRESULT WorksheetDialog::tellHeldRefusal(WPARAM, LPARAM) {
    const std::optional<HeldRefusal> held = std::exchange(heldRefusal_, std::nullopt);
    if (!held || ending_) return 0;
    // Drawn first, so that the box comes over a worksheet the user can see.
    UpdateWindow(m_hWnd);
    // As a refusal inside the exchange: the focus moves of the box recalculate nothing.
    FlagScope scope(exchanging_);
    AfxMessageBox(held->message, MB_OK | MB_ICONEXCLAMATION);
    if (!m_hWnd || !IsWindow(m_hWnd)) return 0;
    if (const HWND field = GetDlgItem(held->controlId)) moveFocusTo(field);
    return 0;
}

void WorksheetDialog::saveFields() {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    // One write for all of them: the file holds every value of this closing or none,
    // also when the program is killed while it writes.
    // A field whose remembered text is kept leaves its key as it is.
    std::vector<std::pair<const char*, std::string>> texts;
    for (const FigureField& field : fields | std::views::reverse) {
        if (!field.profileKey) continue;
        if (std::optional<std::string> text = field.storedText()) texts.emplace_back(field.profileKey, *text);
    }
    std::vector<profile::KeyValue> values;
    for (const auto& [key, text] : texts) values.push_back({key, text});
    if (!values.empty()) app->WriteProfileStrings(kDefaultsSection, values);
}

const FigureField* WorksheetDialog::boundField(int controlId) const {
    for (const FigureField& field : fields | std::views::reverse) {
        if (field.controlId == static_cast<WORD>(controlId)) return &field;
    }
    return nullptr;
}

BOOL WorksheetDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<short>(wParam);
    const WORD code = HIWORD(lParam);
    if (boundField(id)) {
        if (code == EN_SETFOCUS) {
            onFieldFocus();
            return TRUE;
        }
        if (code == EN_KILLFOCUS) {
            onFieldBlur();
            return TRUE;
        }
    }
    if (code == BN_CLICKED && id != 0) {
        for (const FigureField& field : fields | std::views::reverse) {
            if (field.helpButtonId == static_cast<WORD>(id)) {
                showHelp(field.helpTopicId);
                return TRUE;
            }
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

LRESULT WorksheetDialog::OnHelp(WPARAM, LPARAM lParam) {
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    const FigureField* field = info ? boundField(info->iCtrlId) : nullptr;
    if (!field || !field->helpButtonId) return TRUE;
    const HWND button = GetDlgItem(field->helpButtonId);
    if (!button || !IsWindowVisible(button) || !IsWindowEnabled(button)) return TRUE;
    const UINT topicId = field->helpTopicId;
    // As a click on the field's "?" button: the button takes the focus, so that the
    // field is left and checked and the popup hangs below the button; a refused
    // field keeps the focus, and no popup comes.
    SetFocus(button);
    if (!m_hWnd || GetFocus() != button) return TRUE;
    showHelp(topicId);
    return TRUE;
}

int WorksheetDialog::DoModal() {
    const int result = CDialog::DoModal();
    // A failed save is told of once the worksheet is gone, so that nothing of it
    // waits behind the message.
    showSaveFailureMessage(IDS_VALUES_NOT_SAVED);
    return result;
}

BOOL WorksheetDialog::recalculate(int controlId) {
    const bool wasHeld = heldRefusal_.has_value();
    const BOOL accepted = UpdateData(TRUE);
    refused_ = !accepted;
    if (heldRefusal_ && !wasHeld) PostMessage(m_hWnd, kTellHeldRefusal, 0, 0);
    if (controlId == 0) return accepted;
    const FigureField* field = boundField(controlId);
    if (!field) return accepted;
    char text[kTextBuffer];
    // A refused field keeps the text as the user typed it.
    if (field->figure->format(text, sizeof text, 0) != 0) return accepted;
    SetDlgItemText(controlId, text);
    return accepted;
}

void WorksheetDialog::showFigure(int controlId, const Figure& figure, int significantDigits) {
    char text[kTextBuffer];
    figure.format(text, sizeof text, significantDigits);
    SetDlgItemText(controlId, text);
}

// ---------------------------------------------------------------------------
// Colours and fonts.

BOOL WorksheetDialog::OnInitDialog() {
    ending_ = false;
    backgroundBrush = CreateSolidBrush(backgroundColour);
    CDialog::OnInitDialog();

    const HDC dc = GetDC(m_hWnd);
    const int pixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(m_hWnd, dc);

    fontNormal = createFontFromSpec(IDS_FONT_NORMAL, pixelsPerInch);
    fontBold = createFontFromSpec(IDS_FONT_BOLD, pixelsPerInch);
    fontSmall = createFontFromSpec(IDS_FONT_SMALL, pixelsPerInch);
    fontTitle = createFontFromSpec(IDS_FONT_TITLE, pixelsPerInch);
    fontHeading = createFontFromSpec(IDS_FONT_HEADING, pixelsPerInch);

    // Results (disabled edit controls) in bold; the standard push buttons keep the
    // template's font.
    EnumChildWindows(m_hWnd, [this](HWND child) {
        HFONT font = fontNormal;
        if (classIs(child, "edit") && !IsWindowEnabled(child)) font = fontBold;
        if (!classIs(child, "button") && font)
            ::SendMessage(child, WM_SETFONT, font.toParam(), MAKELPARAM(FALSE, 0));
        return TRUE;
    });
    return TRUE;
}

HFONT WorksheetDialog::createFontFromSpec(UINT stringId, int pixelsPerInch) {
    char spec[kTextBuffer];
    const int length = LoadString(AfxGetInstanceHandle(), stringId, spec, sizeof spec);
    const std::string_view text(spec, static_cast<std::size_t>(std::max(length, 0)));
    const std::size_t dot = text.find('.');
    const std::string_view face = text.substr(0, dot);

    int weight = 400;
    BYTE italic = 0;
    std::int16_t size = 0;
    if (dot != std::string_view::npos) {
        for (char c : text.substr(dot + 1)) {
            c = text::foldCase(c);
            if (c >= '0' && c <= '9') {
                size = static_cast<std::int16_t>(size * 10 + (c - '0'));
            } else if (c == 'b') {
                weight = 700;
            } else if (c == 'i') {
                italic = 1;
            }
        }
    }
    // The platform's 16-bit arithmetic: the product wraps, the quotient truncates.
    const auto product = static_cast<std::int16_t>(pixelsPerInch * size);
    const int height = product / -72;
    return CreateFont(height, 0, 0, 0, weight, italic, 0, 0, 0, 0, 0, 0, 0, face);
}

HBRUSH WorksheetDialog::OnCtlColor(HDC dc, HWND control, UINT controlKind) {
    const HBRUSH result = CWnd::OnCtlColor(dc, control, controlKind);
    if (!redLabels.empty()) {
        const auto id = static_cast<WORD>(GetDlgCtrlID(control));
        if (std::find(redLabels.begin(), redLabels.end(), id) != redLabels.end())
            SetTextColor(dc, RGB(255, 0, 0));
    }
    switch (controlKind) {
        case CTLCOLOR_MSGBOX:
        case CTLCOLOR_LISTBOX:
        case CTLCOLOR_SCROLLBAR:
            return result;
        case CTLCOLOR_EDIT:
            if (IsWindowEnabled(control)) return result;
            break;
        default:
            break;
    }
    SetBkColor(dc, backgroundColour);
    return backgroundBrush;
}

void WorksheetDialog::addRedLabel(int controlId) {
    try {
        redLabels.push_front(static_cast<WORD>(controlId));
    } catch (const std::bad_alloc&) {
        // Without memory the label keeps its ordinary colour.
    }
}

void WorksheetDialog::setControlFont(int controlId, HFONT font) {
    if (const HWND control = GetDlgItem(controlId)) {
        ::SendMessage(control, WM_SETFONT, font.toParam(), MAKELPARAM(FALSE, 0));
    }
}

void WorksheetDialog::hideControl(int controlId) {
    if (const HWND control = GetDlgItem(controlId)) ::ShowWindow(control, SW_HIDE);
}

void WorksheetDialog::showControl(int controlId) {
    if (const HWND control = GetDlgItem(controlId)) ::ShowWindow(control, SW_SHOWNA);
}

// ---------------------------------------------------------------------------
// Focus.
//
// The window system changes the focus variable before it tells the window that
// loses the focus, so GetFocus() inside a focus loss names the window that is
// receiving it. A move made inside a focus-loss handler wins: the outer move then
// sends no focus gain.

void WorksheetDialog::moveFocusTo(HWND control) { SendMessage(WM_NEXTDLGCTL, control.toParam(), TRUE); }

void WorksheetDialog::returnFocusToLastField() {
    if (!lastFieldId) return;
    if (const HWND field = GetDlgItem(lastFieldId)) moveFocusTo(field);
}

void WorksheetDialog::onFieldFocus() {
    const WORD previous = lastFieldId;
    lastFieldId = static_cast<WORD>(GetDlgCtrlID(GetFocus()));
    // A refusal puts the focus back while the exchange runs: that is where it stays.
    if (exchanging_ || ending_) return;
    if (!IsWindowVisible(m_hWnd)) {
        // The platform's first focus, before the dialog is shown: a field that the
        // first recalculation refused keeps the focus it was given.
        if (refused_ && previous && previous != lastFieldId) {
            refused_ = false;  // once: the move back arrives here, too
            if (const HWND refused = GetDlgItem(previous)) moveFocusTo(refused);
        }
        return;
    }
    if (buttonVisited) refocusViaDefaultButton();
}

void WorksheetDialog::onFieldBlur() {
    // The message box of a refusal takes the focus from whichever window the focus
    // was heading for; the field that refused is checked again when it is left again.
    // Before the dialog is shown, the focus moves are the platform's, not the user's.
    if (exchanging_ || ending_ || !IsWindowVisible(m_hWnd)) return;
    const HWND receiving = GetFocus();
    if (receiving && IsChild(m_hWnd, receiving)) {
        const int id = GetDlgCtrlID(receiving);
        if (id == doneId || id == printId || id == hiddenOkId) buttonVisited = 1;
    }
    recalculate(lastFieldId);
    // A refused field has the focus back: no button was reached after all.
    if (refused_) buttonVisited = 0;
}

void WorksheetDialog::refocusViaDefaultButton() {
    if (exchanging_ || ending_) return;
    // Inside a button's focus loss this is the window receiving the focus. A window
    // outside the dialog (a message box, another program) is left alone.
    const HWND focus = GetFocus();
    if (!focus || !IsChild(m_hWnd, focus)) return;
    const int id = GetDlgCtrlID(focus);
    if (id == doneId || id == printId) return;
    if (const HWND ok = GetDlgItem(hiddenOkId)) moveFocusTo(ok);
    buttonVisited = 0;
    if (const HWND back = GetDlgItem(id)) moveFocusTo(back);
    buttonVisited = 0;
}

void WorksheetDialog::OnOK() {
    if (lastFieldId) {
        if (const HWND field = GetDlgItem(lastFieldId)) {
            buttonVisited = 0;
            moveFocusTo(field);
        }
    }
    for (int move = 0; move < maxTabMoves; ++move) {
        SendMessage(WM_NEXTDLGCTL, 0, FALSE);
        if (!m_hWnd) return;
        if (const HWND focus = GetFocus(); focus && classIs(focus, "edit")) return;
    }
}

void WorksheetDialog::SaveOnSessionEnd() {
    if (!ending_) saveFields();
}

void WorksheetDialog::OnCancel() {
    // No exchange first: what is stored is what the last recalculation accepted.
    saveFields();
    ending_ = true;
    EndDialog(IDCANCEL);
}
