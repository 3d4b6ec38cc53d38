// The user's currency format: one process-wide record, made at the first Figure
// construction and never again, from the source that the application names (the
// section "Intl" of WIN.INI); the built-in format without one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

struct CurrencySettings {
    // Each text holds at most 3 characters and a terminating zero; only the first
    // character is used. An empty text means "no such character": no symbol, no
    // grouping; an empty decimal separator is taken as ".".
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

    // The settings from the values of section "Intl" as they were read: each text
    // cut to its first 3 characters (as into a buffer of 4), the placement taken as
    // a 16-bit number, the count of decimals bounded first. The file is the user's to
    // edit: a count of decimals beyond the bounds would only make texts that no field
    // can hold.
    static CurrencySettings fromIntl(std::string_view symbol, std::string_view thousandSeparator,
                                     std::string_view decimalSeparator, int placement, int decimals);

    // The characters that the text forms write and the input filter looks for; '\0'
    // for an empty symbol or thousands separator (nothing is written or skipped). An
    // empty decimal separator would make amounts unreadable, so '.' stands in for it.
    char symbolChar() const { return symbol[0]; }
    char thousandChar() const { return thousandSeparator[0]; }
    char decimalChar() const { return decimalSeparator[0] != '\0' ? decimalSeparator[0] : '.'; }
    bool symbolAfter() const { return (placement & 1) != 0; }
    bool blankBetween() const { return (placement & 2) != 0; }
};

// Names where the settings come from. The application names it at start-up; it is
// asked once, by the first loadCurrencySettings.
void setCurrencySettingsSource(std::function<CurrencySettings()> source);

// Takes the settings from the source (the built-in ones without a source) unless
// this process has them already.
void loadCurrencySettings();

// The process-wide settings (built-in defaults until loaded).
const CurrencySettings& currencySettings();

// For tests only: forgets the settings, so that the next loadCurrencySettings asks
// the source again. The product never calls it: the settings are made once per process.
void resetCurrencySettingsForTesting();
