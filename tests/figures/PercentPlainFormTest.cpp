/*
 * Checks the texts that percent and plain figures write: rounding to significant digits,
 * separators, overflow, and the marks for figures without a form. The tables pair a value with its
 * text and compare the Figure's format() with the direct functions formatPercent and formatPlain.
 * The decimal and thousands separators come from the currency settings, so an IntlSettings object
 * is alive in each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "FigureTestSupport.h"
#include "figures/Figure.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
    double value;
    const char* text;
};

Figure ofKind(FigureKind kind, double value) {
    Figure f(value);
    f.setKind(kind);
    return f;
}

class TextForms : public testing::Test {
protected:
    figures_test::IntlSettings settings_;
};

TEST_F(TextForms, PercentWithEightDigits) {
    // Overflow is judged after rounding to eight digits: 9999999.9 is 999,999,990%, but 9999999.99
    // rounds up to 1,000,000,000% and no longer fits. Small values end at 0.0001%; below that the
    // text is "0%", without a minus for -0.0000004.
    const Case cases[] = {
        {0.15, "15%"},
        {0.123456, "12.3456%"},
        {0.0005, "0.05%"},
        {0.000001, "0.0001%"},
        {0.0000001, "0%"},
        {-0.25, "-25%"},
        {1234.5, "123,450%"},
        {10000000, "OVERFLOW"},
        {0, "0%"},
        {1, "100%"},
        {0.12345678912, "12.345679%"},
        {9999999.9, "999,999,990%"},
        {9999999.99, "OVERFLOW"},
        {-0.0000004, "0%"},
        {2.0 / 3.0, "66.666667%"},
        {100.0, "10,000%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ofKind(FigureKind::Percent, c.value).format(), c.text);
        EXPECT_EQ(Figure::formatPercent(c.value, 8), c.text);
    }
}

TEST_F(TextForms, PercentWithFewerDigitsKeepsTheWholePart) {
    // The digit count limits decimals but does not zero whole digits: 99.96 at two digits is
    // 9996%, not 10000%. Four whole digits take no thousands separator.
    const Case cases[] = {{0.1256, "13%"},
                          {1.2345, "123%"},
                          {0.0012345, "0.12%"},
                          {99.96, "9996%"},
                          // 99.5 rounds to 100 at two digits, so three are taken, and they keep the half.
                          {0.995, "99.5%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ofKind(FigureKind::Percent, c.value).format(2), c.text);
    }
    // A power-0 result is a percentage too, and takes the digits asked for.
    EXPECT_EQ(Figure(FigureStatus::Ok, 0, 0.1256).format(2), "13%");
}

TEST_F(TextForms, PercentDigitsAreBounded) {
    // A count of zero or less gives the same text as eight digits.
    EXPECT_EQ(Figure::formatPercent(0.123456789, 0), "12.345679%");
    EXPECT_EQ(Figure::formatPercent(0.123456789, -3), "12.345679%");
    // The longest percent text there is: 24 characters.
    const std::string longest = Figure::formatPercent(-1.0 / 3.0 * 1e-5, 99);
    EXPECT_EQ(longest, "-0.00033333333333333332%");
    EXPECT_EQ(longest.size(), Figure::kLongestText);
}

TEST_F(TextForms, Plain) {
    // Plain figures keep eight significant digits, so 1234567.891 loses two decimals. 0.0001 is
    // still shown, 0.00001 becomes "0".
    const Case cases[] = {
        {1234567.891, "1,234,567.9"},
        {123456789, "123,456,789"},
        {0.5, "0.5"},
        {0.00001, "0"},
        {1000000000, "OVERFLOW"},
        {-1234.5, "-1234.5"},
        {0.0001, "0.0001"},
        {0, "0"},
        {99999999.49, "99,999,999"},
        {10000, "10,000"},
        {-0.00012345678, "-0.00012345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ofKind(FigureKind::Plain, c.value).format(), c.text);
        EXPECT_EQ(ofKind(FigureKind::Plain, c.value).formatPlain(), c.text);
    }
}

TEST_F(TextForms, KindsWithoutAFormAndBadStatuses) {
    EXPECT_EQ(Figure(FigureStatus::Ok, 2, 5).format(), "***");
    EXPECT_EQ(Figure(FigureStatus::Ok, -1, 5).format(), "***");
    EXPECT_EQ(ofKind(static_cast<FigureKind>(7), 5).format(), "***");
    EXPECT_EQ(ofKind(static_cast<FigureKind>(-1), 5).format(), "***");

    char buffer[16];
    // Old content in the buffer proves that a figure with a bad status empties it, besides
    // returning a negative code.
    std::strcpy(buffer, "old");
    EXPECT_EQ(Figure(FigureStatus::DivideByZero, 1, 5).format(buffer, sizeof buffer), -2);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(Figure().format(buffer, sizeof buffer), -3);
    EXPECT_EQ(Figure().format(), "");
    // Overflow texts return 0.
    EXPECT_EQ(ofKind(FigureKind::Plain, 1e10).format(buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "OVERFLOW");
}

TEST_F(TextForms, NotFiniteValuesOverflow) {
    // NaN fails ordinary comparisons, so a range test alone need not catch it; it has its own case
    // here.
    EXPECT_EQ(ofKind(FigureKind::Plain, -kInfinity).format(), "OVERFLOW");
    EXPECT_EQ(ofKind(FigureKind::Percent, std::numeric_limits<double>::quiet_NaN()).format(), "OVERFLOW");
}

TEST(TextFormsAbroad, SeparatorsFollowTheSettings) {
    // The same values as above, with the two separators exchanged: grouping and rounding must not
    // change.
    const figures_test::IntlSettings settings("sDecimal=,\nsThousand=.");
    EXPECT_EQ(ofKind(FigureKind::Plain, 1234567.891).format(), "1.234.567,9");
    EXPECT_EQ(ofKind(FigureKind::Percent, 0.0005).format(), "0,05%");
    EXPECT_EQ(ofKind(FigureKind::Percent, 1234.5).format(), "123.450%");
}

}  // namespace
