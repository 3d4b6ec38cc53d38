/*
 * Checks the currency settings at two edges: the longest text that an excessive decimal count can
 * produce, and their loading by each of three Figure constructors after a reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "FigureTestSupport.h"
#include "figures/CurrencySettings.h"
#include "figures/Figure.h"

namespace {

std::string text(const CurrencySettings::ShortText& field) { return std::string(field.data()); }

TEST(CurrencySettings, LongestCurrencyTextFitsItsBound) {
    const figures_test::IntlSettings settings("iCurrency=3\niCurrDigits=30000");
    Figure f(-123456789.0);
    // The fresh lower limit of -99999999.49 would turn this value into UNDERFLOW.
    f.setLowerLimit(-1e9, 13);
    const std::string longest = f.format();
    EXPECT_EQ(longest, "-123,456,789.000000000 $");
    // The 15 are the sign, nine digits, two separators, the point, the space and the symbol.
    EXPECT_EQ(longest.size(), 15u + CurrencySettings::kMaxDecimals);
    EXPECT_LE(longest.size(), Figure::kLongestText);
    f.value = -0.000000001;
    EXPECT_EQ(f.format(), "-.000000001 $");
}

TEST(CurrencySettings, EveryConstructorLoadsThem) {
    const figures_test::IntlSettings settings("sCurrency=#");
    // The unary plus turns the lambdas into one function pointer type, which the list needs.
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

}  // namespace
