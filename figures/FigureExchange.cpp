/*
 * Carries a Figure between a dialog's edit control and memory. Towards the control, the Figure is
 * formatted and the window is written only if its text differs; back from it, takeTypedFigureText
 * converts and range-tests what was typed, and a refusal is shown before the exchange fails.
 */
#include "figures/FigureExchange.h"

#include <cstring>

#include "figures/FigureInput.h"
#include "platform/framework/Afx.h"
#include "platform/framework/CDataExchange.h"
#include "platform/user/User.h"

namespace {

// The exchange reads at most 63 characters and formats into as many.
constexpr int kExchangeBuffer = 64;

}  // namespace

void setTextIfChanged(HWND window, std::string_view text) {
    if (text.size() <= kExchangeBuffer) {
        char current[kExchangeBuffer];
        const int length = GetWindowText(window, current, kExchangeBuffer);
        // A full buffer may hold only the start of a longer window text.
        const bool whole = length < kExchangeBuffer - 1 || GetWindowTextLength(window) == length;
        if (static_cast<std::size_t>(length) == text.size() && whole &&
            std::memcmp(current, text.data(), text.size()) == 0) {
            return;
        }
    }
    SetWindowText(window, text);
}

void exchangeFigure(CDataExchange* exchange, int controlId, Figure& figure) {
    const HWND window = exchange->PrepareEditCtrl(controlId);
    if (!exchange->m_bSaveAndValidate) {
        char text[kExchangeBuffer];
        // A Figure that is not Ok formats as an empty text, which clears the control.
        figure.format(text, sizeof text, 0);
        setTextIfChanged(window, text);
        return;
    }
    char typed[kExchangeBuffer];
    const int length = GetWindowText(window, typed, kExchangeBuffer);
    if (const auto message = takeTypedFigureText(std::string_view(typed, length > 0 ? length : 0), figure)) {
        // The message comes first because Fail leaves by an exception in MFC.
        AfxMessageBox(*message, MB_OK | MB_ICONEXCLAMATION);
        exchange->Fail();
    }
}
