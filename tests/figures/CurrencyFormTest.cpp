/*
 * Checks the money text that a Figure writes under various currency settings, limits and buffer
 * sizes. A settings object is created before the Figures, because constructing a Figure loads the
 * settings. The expected texts follow two steps: the value is rounded to nine digits in all, then
 * the decimals beyond the configured count are cut without further rounding. Values outside the
 * limits give a bare word in place of the amount.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "FigureTestSupport.h"
#include "figures/CurrencySettings.h"
#include "figures/Figure.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
    double value;
    const char* text;
};

// Fixes the kind, so that format() takes the money form; a fresh Figure would choose its form by
// its power.
Figure currency(double value) {
    Figure f(value);
    f.setKind(FigureKind::Currency);
    return f;
}

// Runs each case through both routes, the returned string and the caller's buffer, which must
// agree. The settings come first so that they are in place when currency() constructs a Figure.
void expectCurrencyTexts(const char* intl, std::initializer_list<Case> cases) {
    const figures_test::IntlSettings settings(intl);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << intl << "] " << c.value);
        EXPECT_EQ(currency(c.value).formatCurrency(), c.text);
        char buffer[64];
        // The filler makes a missing terminator show up as trailing x characters in the string
        // comparison.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(currency(c.value).format(buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST(CurrencyForm, BuiltInSettings) {
    // 12345.678 has nine digits as 12345.6780 and is cut to .67, while 99999999.49 becomes
    // 99999999.5 at nine digits and shows .50. A fraction has no zero before the point, but an
    // amount with nothing left to show is a plain 0 without a sign. Grouping starts at five whole
    // digits.
    expectCurrencyTexts("", {
                                {0, "$0"},
                                {-0.004, "$0"},
                                {0.005, "$0"},
                                {0.05, "$.05"},
                                {-0.5, "$-.50"},
                                {1, "$1.00"},
                                {1000, "$1000.00"},
                                {10000, "$10,000.00"},
                                {1234567.5, "$1,234,567.50"},
                                {12345.678, "$12,345.67"},  // nine digits, then cut
                                {99999999.49, "$99,999,999.50"},
                                {-99999999.49, "$-99,999,999.50"},
                                {100000000, "OVERFLOW"},
                                {-100000000, "UNDERFLOW"},
                                {-0.0, "$0"},
                                {0.999999999999, "$1.00"},
                                {123456.789, "$123,456.78"},
                            });
}

// The minus sign stays with the number, not with the symbol, in all placements. OVERFLOW and
// UNDERFLOW carry no symbol.
TEST(CurrencyForm, SymbolPlacements) {
    expectCurrencyTexts("iCurrency=1", {{5, "5.00$"}, {-5, "-5.00$"}, {0, "0$"}, {1e9, "OVERFLOW"}});
    expectCurrencyTexts("iCurrency=2", {{5, "$ 5.00"}, {-5, "$ -5.00"}, {0, "$ 0"}});
    expectCurrencyTexts("iCurrency=3",
                        {{5, "5.00 $"}, {-5, "-5.00 $"}, {-0.25, "-.25 $"}, {-1e9, "UNDERFLOW"}});
    // Only the two low bits count.
    expectCurrencyTexts("iCurrency=7", {{5, "5.00 $"}});
}

TEST(CurrencyForm, CommaDecimalAndFullStopThousands) {
    expectCurrencyTexts("sDecimal=,\nsThousand=.\nsCurrency=DM\niCurrency=3",
                        {{1234567.5, "1.234.567,50 D"}, {0.05, ",05 D"}, {1000, "1000,00 D"}, {0, "0 D"}});
}

TEST(CurrencyForm, CountOfDecimals) {
    // With no decimals the point still stands, and 0.7 is cut to 0 instead of rounding up to 1.
    expectCurrencyTexts("iCurrDigits=0",
                        {{5, "$5."}, {0.7, "$0"}, {-1234.9, "$-1234."}, {12345, "$12,345."}});
    expectCurrencyTexts("iCurrDigits=3", {{5, "$5.000"},
                                          {0.0005, "$0"},
                                          {0.0004, "$0"},
                                          {0.005, "$.005"},
                                          {12345.6789, "$12,345.678"},
                                          {-0.123, "$-.123"}});
}

TEST(CurrencyForm, SymbolOfSeveralCharactersGivesItsFirst) {
    expectCurrencyTexts("sCurrency=kr.\niCurrency=3", {{5, "5.00 k"}});
    // At most three characters are read: "Euro" is "Eur".
    expectCurrencyTexts("sCurrency=Euro", {{-7.5, "E-7.50"}});
}

TEST(CurrencyForm, EmptySettingsWriteNothingOrTheFullStop) {
    // The space that placements 2 and 3 put beside the symbol goes away together with an empty
    // symbol.
    expectCurrencyTexts("sCurrency=\niCurrency=2", {{5, "5.00"}, {0, "0"}});
    expectCurrencyTexts("sCurrency=\niCurrency=3", {{-5, "-5.00"}});
    expectCurrencyTexts("sThousand=", {{1234567.5, "$1234567.50"}});
    expectCurrencyTexts("sDecimal=", {{1234.5, "$1234.50"}});
}

// The limits are applied when the text is made, so a value assigned directly is judged at the next
// format().
TEST(CurrencyForm, OwnLimitsShowOverflowAndUnderflow) {
    const figures_test::IntlSettings settings("iCurrency=3");
    Figure f = currency(2000);
    f.setUpperLimit(1000, 33);
    EXPECT_EQ(f.format(), "OVERFLOW");  // without the symbol
    // A value equal to the upper limit is still inside it.
    f.value = 1000;
    EXPECT_EQ(f.format(), "1000.00 $");
    f.setLowerLimit(10, 38);
    f.value = 9.99;
    EXPECT_EQ(f.format(), "UNDERFLOW");
    // Beyond nine whole digits the form overflows whatever the limits say.
    f.setUpperLimit(1e12, 33);
    // At nine digits 999999999.6 rounds to 1000000000, which has ten whole digits and overflows.
    // 999999999.4 rounds down to 999999999, which uses up all nine digits and leaves zeros as
    // decimals.
    f.value = 999999999.6;
    EXPECT_EQ(f.format(), "OVERFLOW");
    f.value = 999999999.4;
    EXPECT_EQ(f.format(), "999,999,999.00 $");
}

// An infinity is reported by its sign. A NaN is neither above nor below a limit, yet it must show
// as OVERFLOW.
TEST(CurrencyForm, ValuesThatAreNoNumberOverflow) {
    const figures_test::IntlSettings settings;
    EXPECT_EQ(currency(kInfinity).format(), "OVERFLOW");
    EXPECT_EQ(currency(-kInfinity).format(), "UNDERFLOW");
    EXPECT_EQ(currency(std::numeric_limits<double>::quiet_NaN()).format(), "OVERFLOW");
}

TEST(CurrencyForm, TextsAreCutToTheBuffer) {
    const figures_test::IntlSettings settings;
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // The size includes the terminator: 5 leaves room for four characters of "$1234.50", and the
    // byte at index 5 must stay untouched.
    currency(1234.5).formatCurrency(buffer, 5);
    EXPECT_STREQ(buffer, "$123");
    EXPECT_EQ(buffer[5], 'x');
    currency(1e9).formatCurrency(buffer, 4);
    EXPECT_STREQ(buffer, "OVE");
    currency(-1e9).formatCurrency(buffer, 1);
    EXPECT_STREQ(buffer, "");
    std::memset(buffer, 'x', sizeof buffer);
    // With size 0 there is no room even for a terminator, so nothing is written and the call still
    // returns 0.
    EXPECT_EQ(currency(5).format(buffer, 0), 0);
    EXPECT_EQ(buffer[0], 'x');
}

}  // namespace
