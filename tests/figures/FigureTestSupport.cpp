/*
 * Turns lines of "key=value" into currency settings and installs them, with the out-of-range
 * texts, for as long as an IntlSettings object lives. A mistake in the lines is recorded as a test
 * failure, and parsing goes on.
 */
#include "FigureTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>

#include "figures/FigureTexts.h"

namespace figures_test {

namespace {

int plainNumber(std::string_view key, std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so "3x" yields 3 without an
    // error; comparing the end catches the rest.
    if (error != std::errc{} || end != text.data() + text.size()) {
        ADD_FAILURE() << key << " takes a plain number in the tests, not '" << text << "'";
    }
    return number;
}

// Starts from the built-in values, so a key left out keeps its own; a key given twice takes the
// last value.
CurrencySettings settingsOf(std::string_view lines) {
    const CurrencySettings builtIn;
    std::string symbol = builtIn.symbol.data();
    std::string thousand = builtIn.thousandSeparator.data();
    std::string decimal = builtIn.decimalSeparator.data();
    int placement = builtIn.placement;
    int decimals = builtIn.decimals;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        // The + 1 removes the newline as well; std::min covers a last line without one, where
        // "iCurrency=3" has 11 characters to remove, not 12.
        lines.remove_prefix(std::min(lines.size(), line.size() + 1));
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : line.substr(equals + 1);
        if (key == "sCurrency") {
            symbol = value;
        } else if (key == "sThousand") {
            thousand = value;
        } else if (key == "sDecimal") {
            decimal = value;
        } else if (key == "iCurrency") {
            placement = plainNumber(key, value);
        } else if (key == "iCurrDigits") {
            decimals = plainNumber(key, value);
        } else {
            ADD_FAILURE() << "no such setting: " << line;
        }
    }
    return CurrencySettings::fromIntl(symbol, thousand, decimal, placement, decimals);
}

}  // namespace

IntlSettings::IntlSettings(std::string_view intlLines) {
    setFigureTexts({"OVERFLOW", "UNDERFLOW"});
    // The lines are parsed once, here. The source must be in place before loadCurrencySettings
    // runs.
    setCurrencySettingsSource([given = settingsOf(intlLines)] { return given; });
    resetCurrencySettingsForTesting();
    loadCurrencySettings();
}

IntlSettings::~IntlSettings() {
    setCurrencySettingsSource(nullptr);
    resetCurrencySettingsForTesting();
    setFigureTexts({});
}

}  // namespace figures_test
