// What the figure tests share: the strings the figures load, a Windows directory of
// the test's own with its WIN.INI, and an independent digit conversion to compare with.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "figures/Figure.h"

// Statuses and kinds by their numbers in test messages.
inline void PrintTo(FigureStatus status, std::ostream* out) { *out << static_cast<int>(status); }
inline void PrintTo(FigureKind kind, std::ostream* out) { *out << static_cast<int>(kind); }

namespace figures_test {

// Installs a string table with the texts and messages that figures use.
void installFigureStrings();

// A fresh Windows directory whose WIN.INI holds `intlLines` in section "Intl" (no
// WIN.INI at all when empty), and currency settings loaded from it. Restores the
// default directory and forgets the settings when it ends.
class IntlSettings {
public:
    explicit IntlSettings(std::string_view intlLines = {});
    ~IntlSettings();
    IntlSettings(const IntlSettings&) = delete;
    IntlSettings& operator=(const IntlSettings&) = delete;

    // Writes WIN.INI anew without loading the settings again.
    void rewrite(std::string_view intlLines) const;

private:
    std::filesystem::path dir_;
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
