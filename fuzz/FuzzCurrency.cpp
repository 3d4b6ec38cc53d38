#include "fuzz/FuzzCurrency.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "figures/CurrencySettings.h"
#include "platform/profile/Profile.h"

namespace fs = std::filesystem;

namespace {

// The Windows directory of this process, made once and removed at its end.
const fs::path& fuzzWindowsDirectory() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "sumpad-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code error;
            fs::remove_all(fuzzWindowsDirectory(), error);
        });
        return fs::path(pattern);
    }();
    return dir;
}

// A short text for a separator or symbol: most often one of the characters users
// have, sometimes any bytes (never a line break, which would end the line).
std::string shortText(FuzzInput& input) {
    static constexpr char kUsual[] =
        "$,. '\xA3\x80\xA5"
        "0-()%kr";
    const std::uint8_t choice = input.byte();
    if (choice < 160) return std::string(1, kUsual[choice % (sizeof kUsual - 1)]);
    if (choice < 176) return "";
    std::string text = input.text(5);
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

const CurrencySettings& useFuzzedCurrencySettings(FuzzInput& input) {
    const fs::path& dir = fuzzWindowsDirectory();
    profile::setWindowsDirectory(dir);
    {
        std::ofstream winIni(dir / "WIN.INI", std::ios::binary | std::ios::trunc);
        winIni << "[Intl]\n";
        winIni << "sCurrency=" << shortText(input) << "\n";
        winIni << "sThousand=" << shortText(input) << "\n";
        winIni << "sDecimal=" << shortText(input) << "\n";
        winIni << "iCurrency=" << static_cast<int>(input.byte() % 5) - 1 << "\n";
        winIni << "iCurrDigits=" << static_cast<int>(input.byte() % 14) - 2 << "\n";
    }
    resetCurrencySettingsForTesting();
    loadCurrencySettings();
    return currencySettings();
}
