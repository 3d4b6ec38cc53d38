/*
 * Draws three short texts and two small numbers from the fuzz input and puts the settings they
 * make in force. The source is set before the reset and the load, because the load has to find it;
 * the caller gets what currencySettings() then holds.
 */
#include "fuzz/FuzzCurrency.h"

#include <string>

#include "figures/CurrencySettings.h"
#include "figures/FigureTexts.h"

namespace {

// A short text for a separator or symbol: most often one of the characters users
// have, sometimes any bytes.
std::string shortText(FuzzInput& input) {
    // Split after \xA5 because a hex escape would take in the 0 that follows.
    static constexpr char kUsual[] =
        "$,. '\xA3\x80\xA5"
        "0-()%kr";
    const std::uint8_t choice = input.byte();
    if (choice < 160) return std::string(1, kUsual[choice % (sizeof kUsual - 1)]);
    if (choice < 176) return "";
    return input.text(5);
}

}  // namespace

const CurrencySettings& useFuzzedCurrencySettings(FuzzInput& input) {
    const std::string symbol = shortText(input);
    const std::string thousand = shortText(input);
    const std::string decimal = shortText(input);
    const int placement = static_cast<int>(input.byte() % 5) - 1;
    // From -2 to 11, so negative counts occur too.
    const int decimals = static_cast<int>(input.byte() % 14) - 2;
    setFigureTexts({"OVERFLOW", "UNDERFLOW"});
    setCurrencySettingsSource([settings = CurrencySettings::fromIntl(symbol, thousand, decimal, placement,
                                                                     decimals)] { return settings; });
    resetCurrencySettingsForTesting();
    loadCurrencySettings();
    return currencySettings();
}
