// What the figure tests share: currency settings given as the lines of section "Intl"
// and the texts for a value out of range. (The independent digit conversion they
// compare with is the kit's oracle.)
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

}  // namespace figures_test
