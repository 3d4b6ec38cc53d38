// One input of a worksheet: the worksheet's Figure, the edit control that shows it
// and the key under which it is remembered in section "Defaults" of the private
// profile file. An entry of WorksheetDialog::fields, which owns it.
#pragma once

#include <string>

#include "figures/Figure.h"
#include "platform/WinTypes.h"

class FigureField {
public:
    FigureField(FigureField* next, Figure* figure, WORD controlId, const char* profileKey)
        : next(next), figure(figure), controlId(controlId), profileKey(profileKey) {}

    FigureField* next;       // the entry bound before this one; null for the first binding
    Figure* figure;          // the worksheet's member Figure; not owned
    WORD controlId;          // the edit control in the dialog template
    const char* profileKey;  // key under "Defaults"; null: not remembered

    // The Figure's display text as it is remembered: whole, however long its form is
    // (empty for a Figure that is not Ok).
    std::string storedText() const;
};
