// The tests' own digits and text forms of numbers, written from the rules the user
// sees and built on the C library alone, so that an expected digit or text never
// comes from the code it checks: the significant digits of a double (what the
// figures' digit conversion is compared with), and the texts of results with the
// built-in currency settings ("$", ",", ".", symbol before the number, 2 decimals),
// percentages and plain numbers (what every worksheet test compares the shown
// results with).
#pragma once

#include <optional>
#include <string>

namespace kit::oracle {

// The limits a result has when nothing else set them.
inline constexpr double kUpperLimit = 99999999.49;
inline constexpr double kLowerLimit = -99999999.49;
// The limits of most worksheet inputs (a copy of such an input keeps them).
inline constexpr double kInputUpperLimit = 99999999.99;

// A number rounded to n significant digits, halves away from zero, from the exact
// value of the double (its decimal expansion as the C library prints it): `digits`
// holds exactly n digits, `point` the number of digits before the decimal point
// (1234.5 gives 4, 0.05 gives -1, zero gives 1), `negative` the sign bit (also of
// -0).
struct Digits {
    std::string digits;
    int point = 0;
    bool negative = false;
};
Digits digitsOf(double x, int n);

// '$1,234.56', '$-.50', '$0'; "OVERFLOW" above `upperLimit` or beyond nine whole
// digits, "UNDERFLOW" below `lowerLimit`.
std::string currency(double value, double upperLimit = kUpperLimit, double lowerLimit = kLowerLimit);
// A fraction as a percentage with n significant digits (0 means 8), never losing a
// digit of the whole part: 0.15 gives '15%', 0.1256 with 2 gives '13%'; "OVERFLOW"
// beyond nine whole digits.
std::string percent(double fraction, int significantDigits = 8);
// '1,234,567.9', '0.5'; "OVERFLOW" beyond nine whole digits.
std::string plain(double value);

// The same forms for a result that may have no value: empty text when there is none.
std::string currency(const std::optional<double>& value, double upperLimit = kUpperLimit,
                     double lowerLimit = kLowerLimit);
std::string percent(const std::optional<double>& fraction, int significantDigits = 8);
std::string plain(const std::optional<double>& value);

}  // namespace kit::oracle
