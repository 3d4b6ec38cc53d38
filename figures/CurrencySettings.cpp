#include "figures/CurrencySettings.h"

#include <algorithm>
#include <utility>

namespace {

// Constant-initialized, so it holds the built-in settings before any start-up runs.
CurrencySettings settings;

// Named by the start-up of a program, which may run before this file's own statics
// are made: a function's static is made at its first use.
std::function<CurrencySettings()>& source() {
    static std::function<CurrencySettings()> named;
    return named;
}

CurrencySettings::ShortText shortText(std::string_view text) {
    CurrencySettings::ShortText field{};
    std::copy_n(text.begin(), std::min(text.size(), field.size() - 1), field.begin());
    return field;
}

}  // namespace

CurrencySettings CurrencySettings::fromIntl(std::string_view symbol, std::string_view thousandSeparator,
                                            std::string_view decimalSeparator, int placement, int decimals) {
    CurrencySettings s;
    s.symbol = shortText(symbol);
    s.thousandSeparator = shortText(thousandSeparator);
    s.decimalSeparator = shortText(decimalSeparator);
    s.placement = static_cast<std::int16_t>(placement);
    s.decimals = static_cast<std::int16_t>(std::clamp(decimals, kMinDecimals, kMaxDecimals));
    return s;
}

void setCurrencySettingsSource(std::function<CurrencySettings()> newSource) {
    source() = std::move(newSource);
}

void loadCurrencySettings() {
    if (settings.loaded) return;
    settings = source() ? source()() : CurrencySettings{};
    settings.loaded = true;
}

const CurrencySettings& currencySettings() { return settings; }

void resetCurrencySettingsForTesting() { settings = CurrencySettings{}; }
