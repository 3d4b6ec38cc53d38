// A Figure and an edit control of a dialog: showing its text, taking a typed number
// over with the range test and the message box that refuses a text.
#pragma once

#include <string_view>

#include "figures/Figure.h"
#include "platform/WinTypes.h"

class CDataExchange;

// Sets the window's text unless it already reads exactly so.
void setTextIfChanged(HWND window, std::string_view text);

// The data exchange of `figure` with the edit control `controlId`, in the direction
// of the exchange: towards the control its text (empty for a Figure that is not Ok);
// from the control the typed number. A refused text shows its message, puts the
// focus back into the control with its whole text selected and ends the exchange
// (CDataExchange::Fail), so that UpdateData returns FALSE.
void exchangeFigure(CDataExchange* exchange, int controlId, Figure& figure);
