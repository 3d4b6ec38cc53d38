// The user's currency format from section "Intl" of WIN.INI: one process-wide record,
// read at the first Figure construction and never again.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct CurrencySettings {
    // Each text holds at most 3 characters and a terminating zero; only the first
    // character is used. An empty text means "no such character" (see the README).
    using ShortText = std::array<char, 4>;

    ShortText symbol{'$'};             // "sCurrency"
    ShortText thousandSeparator{','};  // "sThousand"
    ShortText decimalSeparator{'.'};   // "sDecimal"
    std::int16_t placement = 0;        // "iCurrency": 1 symbol after the number, 2 one blank between
    std::int16_t decimals = 2;         // "iCurrDigits", bounded to kMinDecimals..kMaxDecimals
    bool loaded = false;

    // "iCurrDigits" outside this range is taken as its nearer end, so that no text
    // grows beyond 15 + kMaxDecimals characters.
    static constexpr int kMinDecimals = 0;
    static constexpr int kMaxDecimals = 9;

    // The characters that the text forms write and the input filter looks for; '\0'
    // for an empty symbol or thousands separator (nothing is written or skipped). An
    // empty decimal separator would make amounts unreadable, so '.' stands in for it.
    char symbolChar() const { return symbol[0]; }
    char thousandChar() const { return thousandSeparator[0]; }
    char decimalChar() const { return decimalSeparator[0] != '\0' ? decimalSeparator[0] : '.'; }
    bool symbolAfter() const { return (placement & 1) != 0; }
    bool blankBetween() const { return (placement & 2) != 0; }
};

// Reads the settings unless this process has read them already.
void loadCurrencySettings();

// The process-wide settings (built-in defaults until loaded).
const CurrencySettings& currencySettings();

// For tests only: forgets the settings, so that the next loadCurrencySettings reads
// WIN.INI again. The product never calls it: the settings are read once per process.
void resetCurrencySettingsForTesting();
