/*
 * Supplies the figures with currency settings from the profile's "Intl" section and with two
 * message texts from the string table.
 */
#include "worksheet/FigureSettings.h"

#include <string>
#include <string_view>

#include "figures/FigureTexts.h"
#include "platform/profile/Profile.h"
#include "platform/resources/Resources.h"
#include "res/SumpadResources.h"

namespace {

constexpr std::string_view kSection = "Intl";

}  // namespace

CurrencySettings readCurrencySettings() {
    // Each key falls back separately: a section holding only sCurrency still gets the built-in
    // separators, placement and digits.
    const CurrencySettings builtIn;
    const std::string symbol = GetProfileString(kSection, "sCurrency", builtIn.symbol.data());
    const std::string thousand = GetProfileString(kSection, "sThousand", builtIn.thousandSeparator.data());
    const std::string decimal = GetProfileString(kSection, "sDecimal", builtIn.decimalSeparator.data());
    const int placement = GetProfileInt(kSection, "iCurrency", builtIn.placement);
    const int decimals = GetProfileInt(kSection, "iCurrDigits", builtIn.decimals);
    return CurrencySettings::fromIntl(symbol, thousand, decimal, placement, decimals);
}

// The reader is passed as a function, but the texts are looked up and copied here; a string not
// found becomes empty.
void installFigureSettings() {
    setCurrencySettingsSource(readCurrencySettings);
    setFigureTexts({std::string(resources::findString(IDS_OVERFLOW).value_or("")),
                    std::string(resources::findString(IDS_UNDERFLOW).value_or(""))});
}
