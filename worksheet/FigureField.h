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

    // The remembered text as it stands in the file, when the worksheet cannot take it
    // (a number beyond this field's limits, stored by a worksheet with other limits
    // or by hand): the field shows it as it is, and its key is left as it is in the
    // file, until a value typed into the field is accepted.
    std::optional<std::string> keptText;
    // The display text of the value accepted last, remembered while a typed text is
    // refused; empty (the default) when none was accepted.
    std::string acceptedText;

    // What is remembered: the Figure's display text, whole however long its form is;
    // while a typed text is refused, the text of the value accepted last; nothing,
    // so that the key stays as it is, while the remembered text is kept.
    std::optional<std::string> storedText() const;
    // An exchange from the control accepted its text: that value is what counts now.
    void accepted();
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
