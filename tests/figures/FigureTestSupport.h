// What the figure tests share: currency settings given as the lines of section "Intl",
// the texts for a value out of range, and an independent digit conversion to compare with.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "figures/CurrencySettings.h"
#include "figures/Figure.h"

// Statuses and kinds by their numbers in test messages.
inline void PrintTo(FigureStatus status, std::ostream* out) { *out << static_cast<int>(status); }
inline void PrintTo(FigureKind kind, std::ostream* out) { *out << static_cast<int>(kind); }

namespace figures_test {

// The currency settings that `intlLines` spell ("sCurrency=DM\niCurrency=3": a text
// for sCurrency, sThousand and sDecimal, a plain number for iCurrency and
// iCurrDigits; a key not given keeps its built-in value), taken through
// CurrencySettings::fromIntl as the application's source and loaded, and the texts
// "OVERFLOW" and "UNDERFLOW" handed over. No file is read: reading WIN.INI is the
// application's, and tested with it. Forgets the source and the settings when it ends.
class IntlSettings {
public:
    explicit IntlSettings(std::string_view intlLines = {});
    ~IntlSettings();
    IntlSettings(const IntlSettings&) = delete;
    IntlSettings& operator=(const IntlSettings&) = delete;
};

// `x` to `n` significant digits, halves away from zero, from the exact decimal
// expansion that the C library prints.
struct ReferenceDigits {
    std::string digits;
    int position = 0;
    bool negative = false;
};
ReferenceDigits referenceDigits(double x, int n);

}  // namespace figures_test
