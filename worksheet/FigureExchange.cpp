#include "worksheet/FigureExchange.h"

#include <cstring>
#include <string>

#include "figures/FigureInput.h"
#include "platform/framework/Afx.h"
#include "platform/framework/CDataExchange.h"
#include "platform/user/User.h"

namespace {

// The exchange formats into 64 characters, and compares a text of that length.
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

void exchangeFigure(CDataExchange* exchange, int controlId, Figure& figure,
                    std::optional<HeldRefusal>* held) {
    const HWND window = exchange->PrepareEditCtrl(controlId);
    if (!exchange->m_bSaveAndValidate) {
        char text[kExchangeBuffer];
        figure.format(text, sizeof text, 0);
        setTextIfChanged(window, text);
        return;
    }
    // The whole text: a text cut short could stand for another number ("1", blanks
    // and "0" for 1). The filter's own limit on retained characters then decides.
    const std::string typed = GetWindowText(window);
    if (const auto message = takeTypedFigureText(typed, figure)) {
        if (held) {
            *held = HeldRefusal{*message, static_cast<WORD>(controlId)};
        } else {
            AfxMessageBox(*message, MB_OK | MB_ICONEXCLAMATION);
        }
        exchange->Fail();
    }
}

void exchangeField(CDataExchange* exchange, FigureField& field, std::optional<HeldRefusal>* held) {
    if (!exchange->m_bSaveAndValidate && field.keptText) {
        setTextIfChanged(exchange->PrepareEditCtrl(field.controlId), *field.keptText);
        return;
    }
    exchangeFigure(exchange, field.controlId, *field.figure, held);
    if (exchange->m_bSaveAndValidate) field.accepted();
}
