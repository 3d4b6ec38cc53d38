#include <gtest/gtest.h>

#include <string>

#include "FigureTestSupport.h"
#include "figures/CurrencySettings.h"
#include "figures/Figure.h"

namespace {

std::string text(const CurrencySettings::ShortText& field) { return std::string(field.data()); }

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
        const figures_test::IntlSettings settings(c.lines);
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
        const figures_test::IntlSettings settings(c.line);
        EXPECT_EQ(currencySettings().decimals, c.decimals);
        EXPECT_EQ(Figure(5.0).format(), c.five);
    }
}

TEST(CurrencySettings, LongestCurrencyTextFitsItsBound) {
    const figures_test::IntlSettings settings("iCurrency=3\niCurrDigits=30000");
    Figure f(-123456789.0);
    f.setLowerLimit(-1e9, 13);
    const std::string longest = f.format();
    EXPECT_EQ(longest, "-123,456,789.000000000 $");
    EXPECT_EQ(longest.size(), 15u + CurrencySettings::kMaxDecimals);
    EXPECT_LE(longest.size(), Figure::kLongestText);
    f.value = -0.000000001;
    EXPECT_EQ(f.format(), "-.000000001 $");
}

TEST(CurrencySettings, EveryConstructorLoadsThem) {
    const figures_test::IntlSettings settings("sCurrency=#");
    const auto constructors = {
        +[] { return Figure(); },
        +[] { return Figure(1.0); },
        +[] { return Figure(FigureStatus::Ok, 1, 1.0); },
    };
    for (auto make : constructors) {
        resetCurrencySettingsForTesting();
        EXPECT_FALSE(currencySettings().loaded);
        make();
        EXPECT_TRUE(currencySettings().loaded);
        EXPECT_EQ(text(currencySettings().symbol), "#");
    }
}

TEST(CurrencySettings, AreReadOncePerProcess) {
    const figures_test::IntlSettings settings("sCurrency=#\niCurrDigits=1");
    const Figure first(5.0);
    settings.rewrite("sCurrency=DM\niCurrDigits=3\niCurrency=3");
    const Figure second(5.0);
    EXPECT_EQ(second.format(), "#5.0");
    loadCurrencySettings();
    EXPECT_EQ(text(currencySettings().symbol), "#");
    EXPECT_EQ(currencySettings().decimals, 1);
}

}  // namespace
