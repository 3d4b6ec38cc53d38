// Text into numbers: the filter and conversion of typed and remembered texts, and the
// range test of a typed number, all after the user's currency settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "figures/Figure.h"

// The most characters that the filter keeps for conversion.
inline constexpr std::size_t kMaxRetainedCharacters = 62;

// Text to a double: blanks, tabs, "%", ")", the currency symbol and the thousands
// separator are skipped, "(" is a minus sign; what remains must be a number with
// the user's decimal separator, optionally followed by one full stop. Returns 0 and
// sets `number`, or returns IDS_NOT_A_NUMBER and leaves `number` alone.
std::uint16_t parseFigureText(std::string_view text, double& number);

// Takes a typed text over into `figure`: an empty text stands for `defaultValue`; a
// number must lie within the limits (compared before a Percent Figure's scaling by
// 0.01), and so must the number that its display form stands for, which is the
// number taken (".575" as an amount is .57); the power stays. Returns nothing when
// the text was taken, else the string id of the message that refuses it (status
// NotANumber or OutOfRange, value kept).
std::optional<std::uint16_t> takeTypedFigureText(std::string_view text, Figure& figure);
