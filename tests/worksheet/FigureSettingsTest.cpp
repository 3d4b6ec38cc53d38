// What the application hands the Figures: the currency settings as WIN.INI holds
// them, read once per process, and the texts of its string table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "figures/CurrencySettings.h"
#include "figures/Figure.h"
#include "figures/FigureTexts.h"
#include "platform/profile/Profile.h"
#include "platform/resources/Resources.h"
#include "res/SumpadResources.h"
#include "tests/kit/FreshFolder.h"
#include "worksheet/FigureSettings.h"

namespace {

std::string text(const CurrencySettings::ShortText& field) { return std::string(field.data()); }

// A fresh Windows directory whose WIN.INI holds `intlLines` in section "Intl" (no
// WIN.INI at all when empty), named as the source of the currency settings, which are
// loaded from it. Restores the default directory and forgets the settings when it ends.
class WinIni {
public:
    explicit WinIni(std::string_view intlLines = {}) {
        profile::setWindowsDirectory(dir_.path());
        if (!intlLines.empty()) rewrite(intlLines);
        setCurrencySettingsSource(readCurrencySettings);
        resetCurrencySettingsForTesting();
        loadCurrencySettings();
    }
    ~WinIni() {
        setCurrencySettingsSource(nullptr);
        resetCurrencySettingsForTesting();
        profile::setWindowsDirectory({});
    }
    WinIni(const WinIni&) = delete;
    WinIni& operator=(const WinIni&) = delete;

    // Writes WIN.INI anew without loading the settings again.
    void rewrite(std::string_view intlLines) const {
        dir_.write("WIN.INI", "[Intl]\n" + std::string(intlLines) + "\n");
    }

private:
    const kit::FreshFolder dir_{"intl"};
};

// WIN.INI's [Intl] (no file for the first row), the settings read from it, and an
// amount in those settings.
TEST(CurrencySettings, ReadsTheIntlKeys) {
    const struct {
        const char* name;
        std::string lines;
        std::string symbol, thousand, decimal;
        int placement, decimals;
        std::string amount;  // 1234567.5
    } cases[] = {
        {"built in without WIN.INI", "", "$", ",", ".", 0, 2, "$1,234,567.50"},
        {"every key, three characters kept",
         "sCurrency=Euro\nsThousand=\xB7\nsDecimal=,,,,\niCurrency=3\n"
         "iCurrDigits=3\n[Other]\nsCurrency=X",
         "Eur", "\xB7", ",,,", 3, 3,
         "1\xB7"
         "234\xB7"
         "567,500 E"},
        {"missing keys keep their defaults", "sDecimal=,\niCurrency=1", "$", ",", ",", 1, 2, "1,234,567,50$"},
        // The file is UTF-8: a character is one character of the settings, however
        // many bytes it takes.
        {"euro sign in UTF-8", "sCurrency=\u20AC\niCurrency=3", "\x80", ",", ".", 3, 2, "1,234,567.50 \x80"},
        {"pound sign in UTF-8", "sCurrency=\u00A3", "\xA3", ",", ".", 0, 2,
         "\xA3"
         "1,234,567.50"},
        {"three UTF-8 characters", "sCurrency=\u20AC\u00A3\u00A5\u00A7\nsThousand=\u00A0", "\x80\xA3\xA5",
         "\xA0", ".", 0, 2,
         "\x80"
         "1\xA0"
         "234\xA0"
         "567.50"},
        {"quoted, with blanks", "sCurrency = \"\u00A3\" \nsThousand=' '", "\xA3", " ", ".", 0, 2,
         "\xA3"
         "1 234 567.50"},
        {"Windows-1252 bytes of an older file", "sCurrency=\x80\nsThousand=\xA0", "\x80", "\xA0", ".", 0, 2,
         "\x80"
         "1\xA0"
         "234\xA0"
         "567.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WinIni settings(c.lines);
        const CurrencySettings& s = currencySettings();
        EXPECT_TRUE(s.loaded);
        EXPECT_EQ(text(s.symbol), c.symbol);
        EXPECT_EQ(text(s.thousandSeparator), c.thousand);
        EXPECT_EQ(text(s.decimalSeparator), c.decimal);
        EXPECT_EQ(s.placement, c.placement);
        EXPECT_EQ(s.decimals, c.decimals);
        EXPECT_EQ(Figure(1234567.5).format(), c.amount);
    }
}

TEST(CurrencySettings, CountOfDecimalsIsBounded) {
    const struct {
        const char* line;
        int decimals;
        const char* five;
    } cases[] = {
        {"iCurrDigits=-1", 0, "$5."},
        {"iCurrDigits=-32769", 0, "$5."},
        {"iCurrDigits=9", 9, "$5.000000000"},
        {"iCurrDigits=10", 9, "$5.000000000"},
        {"iCurrDigits=65538", 9, "$5.000000000"},
        {"iCurrDigits=99999999999999", 9, "$5.000000000"},
        {"iCurrDigits=many", 2, "$5.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const WinIni settings(c.line);
        EXPECT_EQ(currencySettings().decimals, c.decimals);
        EXPECT_EQ(Figure(5.0).format(), c.five);
    }
}

TEST(CurrencySettings, AreReadOncePerProcess) {
    const WinIni settings("sCurrency=#\niCurrDigits=1");
    const Figure first(5.0);
    settings.rewrite("sCurrency=DM\niCurrDigits=3\niCurrency=3");
    const Figure second(5.0);
    EXPECT_EQ(second.format(), "#5.0");
    loadCurrencySettings();
    EXPECT_EQ(text(currencySettings().symbol), "#");
    EXPECT_EQ(currencySettings().decimals, 1);
}

// The texts for a value out of range are the string table's, whatever it says.
TEST(FigureSettings, TheTextsOutOfRangeComeFromTheStringTable) {
    const resources::StringResource strings[] = {{IDS_OVERFLOW, "ZU GROSS"}, {IDS_UNDERFLOW, "ZU KLEIN"}};
    resources::install(resources::ResourceTable{strings, {}, {}});
    const WinIni intl;
    installFigureSettings();
    EXPECT_EQ(Figure(1e9).format(), "ZU GROSS");
    EXPECT_EQ(Figure(-1e9).format(), "ZU KLEIN");
    resources::install({});
    setFigureTexts({});
}

}  // namespace
