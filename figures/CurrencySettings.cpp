#include "figures/CurrencySettings.h"

#include <algorithm>
#include <string>

#include "platform/profile/Profile.h"

namespace {

CurrencySettings settings;

constexpr std::string_view kSection = "Intl";

// As GetProfileString into a buffer of 4 characters: at most 3 of them are kept.
void readShortText(std::string_view key, CurrencySettings::ShortText& field) {
    const std::string text = GetProfileString(kSection, key, std::string_view(field.data()));
    const std::size_t kept = std::min(text.size(), field.size() - 1);
    std::fill(field.begin(), field.end(), '\0');
    std::copy_n(text.begin(), kept, field.begin());
}

}  // namespace

void loadCurrencySettings() {
    if (settings.loaded) return;
    readShortText("sCurrency", settings.symbol);
    readShortText("sThousand", settings.thousandSeparator);
    readShortText("sDecimal", settings.decimalSeparator);
    settings.placement = static_cast<std::int16_t>(GetProfileInt(kSection, "iCurrency", settings.placement));
    // The file is the user's to edit: a count of decimals beyond the bounds would
    // only make texts that no field can hold.
    settings.decimals =
        static_cast<std::int16_t>(std::clamp(GetProfileInt(kSection, "iCurrDigits", settings.decimals),
                                             CurrencySettings::kMinDecimals, CurrencySettings::kMaxDecimals));
    settings.loaded = true;
}

const CurrencySettings& currencySettings() { return settings; }

void resetCurrencySettingsForTesting() { settings = CurrencySettings{}; }
