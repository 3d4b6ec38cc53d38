// A Figure and an edit control of a dialog: showing its text, taking a typed number
// over with the range test and the message box that refuses a text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "figures/Figure.h"
#include "platform/WinTypes.h"
#include "worksheet/FigureField.h"

class CDataExchange;

// A refusal told later: its message and the field it refused.
struct HeldRefusal {
    std::uint16_t message;
    WORD controlId;
};

// Sets the window's text unless it already reads exactly so.
void setTextIfChanged(HWND window, std::string_view text);

// The data exchange of `figure` with the edit control `controlId`, in the direction
// of the exchange: towards the control its text (empty for a Figure that is not Ok);
// from the control the typed number. A refused text shows its message, puts the
// focus back into the control with its whole text selected and ends the exchange
// (CDataExchange::Fail), so that UpdateData returns FALSE.
// With `held`, a refusal shows no message box but is put there, to be told once
// the dialog is on the screen.
void exchangeFigure(CDataExchange* exchange, int controlId, Figure& figure,
                    std::optional<HeldRefusal>* held = nullptr);

// The exchange of one input: its Figure as above, except that a field whose
// remembered text is kept shows that text as it is; a text taken from the control
// makes its value the one that counts (FigureField::accepted).
void exchangeField(CDataExchange* exchange, FigureField& field, std::optional<HeldRefusal>* held = nullptr);
