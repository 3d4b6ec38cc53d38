// A number as a fixed count of significant decimal digits, the decimal-point position
// and a sign: the conversion that all text forms of a Figure start from.
#pragma once

#include <array>

struct DecimalDigits {
    // A double carries no more than 17 significant digits; asking for more gives 17.
    static constexpr int kMaxDigits = 17;
    // The position given to an infinity or a NaN: beyond every whole-digit limit,
    // so the forms show such a value as "OVERFLOW".
    static constexpr int kNotFinitePosition = 9999;

    std::array<char, kMaxDigits> digits{};  // '0'..'9', `count` of them
    int count = 0;
    // How many digits stand before the decimal point: 1234.5 has 4, 0.05 has -1.
    int position = 0;
    bool negative = false;

    // The magnitude of `x` rounded to `significant` digits (1 to kMaxDigits), halves
    // rounded away from zero, decided on the exact binary value of `x`. Zero gives
    // all "0" digits and position 1.
    static DecimalDigits convert(double x, int significant);
};
