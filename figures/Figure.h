// The number type of every worksheet input and result: a double with how it is shown,
// whether it holds a usable number, its currency power, the range a typed number must
// keep to and the number that an empty field stands for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "figures/FigureMessages.h"

// How a Figure is shown. Other values are possible and show as "***".
enum class FigureKind : std::int16_t {
    ByPower = 0,  // by `power`: 0 as Percent, 1 as Currency, others as "***"
    Currency = 1,
    Percent = 2,
    Plain = 3,
};

// Ok or a negative error code. Only "Ok or not" is ever asked; other codes travel on.
enum class FigureStatus : std::int16_t {
    Ok = 0,
    DivideByZero = -2,
    Empty = -3,
    NotANumber = -4,
    OutOfRange = -5,
};

// A plain value: owns nothing, copied whole. Every constructor first loads the
// currency settings (once per process).
struct Figure {
    // The limits and messages that every constructor gives.
    static constexpr double kFreshUpperLimit = 99999999.49;
    static constexpr double kFreshLowerLimit = -99999999.49;

    // The longest text of each form, without the terminating zero (the currency
    // form with the largest count of decimals the settings allow, the percent form
    // with the most significant digits asked for).
    static constexpr std::size_t kLongestText = 24;

    FigureKind kind = FigureKind::ByPower;
    FigureStatus status = FigureStatus::Empty;
    double value = 0.0;
    std::int16_t power = 1;  // currency power: 1 money, 0 ratio
    double upperLimit = kFreshUpperLimit;
    double lowerLimit = kFreshLowerLimit;
    double defaultValue = 0.0;
    std::uint16_t upperLimitMessage = IDS_VALUE_TOO_BIG;
    std::uint16_t lowerLimitMessage = IDS_VALUE_TOO_SMALL;

    // No value yet: status Empty, power 1.
    Figure();
    // An amount of money: status Ok, power 1.
    explicit Figure(double value);
    // The constructor of every arithmetic result.
    Figure(FigureStatus status, int power, double value);

    void setKind(FigureKind newKind) { kind = newKind; }
    void setStatus(FigureStatus newStatus) { status = newStatus; }
    void setDefault(double newDefault) { defaultValue = newDefault; }
    void setUpperLimit(double limit, std::uint16_t messageId) {
        upperLimit = limit;
        upperLimitMessage = messageId;
    }
    void setLowerLimit(double limit, std::uint16_t messageId) {
        lowerLimit = limit;
        lowerLimitMessage = messageId;
    }

    bool isOk() const { return status == FigureStatus::Ok; }

    // New Figures; the operands do not change. The left operand's error wins in
    // divide and multiply, the right operand's in add and subtract.
    Figure divide(const Figure& b) const;
    Figure multiply(const Figure& b) const;
    Figure add(const Figure& b) const;
    Figure subtract(const Figure& b) const;
    Figure addValue(double x) const;

    // In place; each returns the Figure itself.
    Figure& multiplyBy(const Figure& b);
    Figure& accumulate(const Figure& b);
    Figure& reduceBy(double x);

    // False whenever a Figure taking part is not Ok.
    bool isBelow(const Figure& b) const;
    bool isBelowValue(double x) const;
    bool equalsValue(double x) const;

    // The smallest whole number not below value - 1e-9.
    void roundUpToWhole();

    // The Figure's text into `buffer` (room for `size` characters with the
    // terminating zero): empty, returning the status, when the status is not Ok;
    // else the form its kind chooses, returning 0. `significantDigits` is used for
    // percentages only; 0 means 8. A text longer than size - 1 characters is cut
    // to that length; nothing is written when `size` is 0.
    std::int16_t format(char* buffer, std::size_t size, int significantDigits = 0) const;
    std::string format(int significantDigits = 0) const;

    // The three forms; they do not look at `status`.
    void formatCurrency(char* buffer, std::size_t size) const;
    std::string formatCurrency() const;
    // `value` × 100 to `significantDigits` (1 to 17; 0 or less means 8) and "%".
    static void formatPercent(double value, int significantDigits, char* buffer, std::size_t size);
    static std::string formatPercent(double value, int significantDigits);
    void formatPlain(char* buffer, std::size_t size) const;
    std::string formatPlain() const;

    // The number a remembered text stands for (an empty text: `defaultValue`), with
    // power 0 for a Percent Figure and 1 otherwise; a text that is not a number sets
    // status NotANumber and keeps value and power. No range test.
    Figure& assignText(std::string_view text);
};
