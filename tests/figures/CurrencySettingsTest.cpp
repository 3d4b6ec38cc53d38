#include <gtest/gtest.h>

#include <string>

#include "FigureTestSupport.h"
#include "figures/CurrencySettings.h"
#include "figures/Figure.h"

namespace {

std::string text(const CurrencySettings::ShortText& field) { return std::string(field.data()); }

TEST(CurrencySettings, BuiltInWithoutWinIni) {
    const figures_test::IntlSettings settings;
    const CurrencySettings& s = currencySettings();
    EXPECT_TRUE(s.loaded);
    EXPECT_EQ(text(s.symbol), "$");
    EXPECT_EQ(text(s.thousandSeparator), ",");
    EXPECT_EQ(text(s.decimalSeparator), ".");
    EXPECT_EQ(s.placement, 0);
    EXPECT_EQ(s.decimals, 2);
}

TEST(CurrencySettings, ReadsTheIntlKeysKeepingThreeCharacters) {
    const figures_test::IntlSettings settings(
        "sCurrency=Euro\nsThousand=\xB7\nsDecimal=,,,,\niCurrency=3\niCurrDigits=3\n[Other]\nsCurrency=X");
    const CurrencySettings& s = currencySettings();
    EXPECT_EQ(text(s.symbol), "Eur");
    EXPECT_EQ(text(s.thousandSeparator), "\xB7");
    EXPECT_EQ(text(s.decimalSeparator), ",,,");
    EXPECT_EQ(s.placement, 3);
    EXPECT_EQ(s.decimals, 3);
}

TEST(CurrencySettings, MissingKeysKeepTheirDefaults) {
    const figures_test::IntlSettings settings("sDecimal=,\niCurrency=1");
    const CurrencySettings& s = currencySettings();
    EXPECT_EQ(text(s.symbol), "$");
    EXPECT_EQ(text(s.thousandSeparator), ",");
    EXPECT_EQ(text(s.decimalSeparator), ",");
    EXPECT_EQ(s.placement, 1);
    EXPECT_EQ(s.decimals, 2);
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
