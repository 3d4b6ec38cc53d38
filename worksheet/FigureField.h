// One input of a worksheet: the worksheet's Figure, the edit control that shows it,
// the key under which it is remembered in section "Defaults" of the private profile
// file, and the "?" button beside it with its help topic. An entry of
// WorksheetDialog::fields, held by value in binding order.
#pragma once

#include <optional>
#include <string>

#include "figures/Figure.h"
#include "platform/WinTypes.h"

struct FigureField {
    Figure* figure;          // the worksheet's member Figure; not owned
    WORD controlId;          // the edit control in the dialog template
    const char* profileKey;  // key under "Defaults"; null: not remembered
    WORD helpButtonId;       // the "?" button beside the field; 0: none
    WORD helpTopicId;        // the first string id of the button's help topic

    // The Figure's display text as it is remembered: whole, however long its form is
    // (empty for a Figure that is not Ok).
    std::string storedText() const;
};

// The range a typed number must keep to, both ends accepted (a percentage as
// typed, in percent), with the string id of the message each end refuses with.
struct FigureLimits {
    double upper;
    WORD upperMessage;
    double lower;
    WORD lowerMessage;
};
// No limits of the worksheet's own: the Figure keeps those it is made with.
inline constexpr std::nullopt_t freshLimits = std::nullopt;

// One row of a worksheet's binding table: what WorksheetDialog::bindField makes
// an input of.
struct FieldBinding {
    Figure& figure;
    int controlId;
    const char* profileKey;  // null: not remembered
    FigureKind kind;
    double defaultValue;  // what an empty field stands for
    std::optional<FigureLimits> limits;
    int helpButtonId;  // 0: none
    UINT helpTopicId;
};
