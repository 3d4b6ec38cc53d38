// The tests' own text forms must agree with the texts a user is promised; otherwise every
// comparison built on them proves nothing.
#include <gtest/gtest.h>

#include <optional>

#include "tests/kit/Oracle.h"

using namespace kit::oracle;

TEST(Oracle, CurrencyTexts) {
    struct Case {
        double value;
        const char* text;
    };
    // Nine significant digits are kept and the cents are then cut, not rounded: 12345.678 ends in
    // .67, while 99999999.49 has already become 99999999.5 at its ninth digit. 0.005 has no digit
    // within two decimals and shows as $0.
    const Case cases[] = {
        {0, "$0"},
        {-0.004, "$0"},
        {0.005, "$0"},
        {0.05, "$.05"},
        {-0.5, "$-.50"},
        {1, "$1.00"},
        {1000, "$1000.00"},
        {10000, "$10,000.00"},
        {1234567.5, "$1,234,567.50"},
        {12345.678, "$12,345.67"},
        {99999999.49, "$99,999,999.50"},
        {100000000, "OVERFLOW"},
        {-100000000, "UNDERFLOW"},
        {250000, "$250,000.00"},
        {140492.8, "$140,492.80"},
        {-1234.5, "$-1234.50"},
    };
    for (const Case& c : cases) EXPECT_EQ(currency(c.value), c.text) << c.value;
}

// The limits are compared with the unrounded value, before any digits are made: 99999999.995 lies
// above 99999999.99.
TEST(Oracle, CurrencyKeepsTheLimitsItIsGiven) {
    EXPECT_EQ(currency(2000, 1000), "OVERFLOW");
    EXPECT_EQ(currency(99999999.9, kInputUpperLimit), "$99,999,999.90");
    EXPECT_EQ(currency(99999999.995, kInputUpperLimit), "OVERFLOW");
    EXPECT_EQ(currency(-5, kUpperLimit, 0), "UNDERFLOW");
}

TEST(Oracle, PercentTexts) {
    struct Case {
        double fraction;
        int digits;
        const char* text;
    };
    // With 2 digits, 1.2345 becomes 123.45, whose whole part is longer than 2, so it is converted
    // again with 3 digits and gives 123%. Tiny percentages end at the fourth decimal: 0.0001%
    // stays, 0.00001% becomes 0%.
    const Case cases[] = {
        {0.15, 0, "15%"},
        {0.123456, 0, "12.3456%"},
        {0.0005, 0, "0.05%"},
        {0.000001, 0, "0.0001%"},
        {0.0000001, 0, "0%"},
        {-0.25, 0, "-25%"},
        {1234.5, 0, "123,450%"},
        {10000000, 0, "OVERFLOW"},
        {0.1256, 2, "13%"},
        {1.2345, 2, "123%"},
        {0.12345, 2, "12%"},
        {0.05678, 2, "5.7%"},
        {1.5, 2, "150%"},
        {0, 2, "0%"},
        {40.0 / 30.0 - 1, 0, "33.333333%"},
        {-1, 0, "-100%"},
        {1, 0, "100%"},
        {0.25, 2, "25%"},
    };
    for (const Case& c : cases) EXPECT_EQ(percent(c.fraction, c.digits), c.text) << c.fraction;
}

// 123456789 has nine whole digits and is converted again with nine instead of eight. 1000 has no
// comma because grouping starts at five digits.
TEST(Oracle, PlainTexts) {
    EXPECT_EQ(plain(1234567.891), "1,234,567.9");
    EXPECT_EQ(plain(123456789), "123,456,789");
    EXPECT_EQ(plain(0.5), "0.5");
    EXPECT_EQ(plain(0.00001), "0");
    EXPECT_EQ(plain(1000000000), "OVERFLOW");
    EXPECT_EQ(plain(1000), "1000");
    EXPECT_EQ(plain(-12000), "-12,000");
}

TEST(Oracle, DigitsRoundHalvesAwayFromZero) {
    // 0.125 and 2.5 are exact in binary: true ties.
    EXPECT_EQ(digitsOf(0.125, 2).digits, "13");
    EXPECT_EQ(digitsOf(-2.5, 1).digits, "3");
    EXPECT_TRUE(digitsOf(-2.5, 1).negative);
    // 0.15 lies just below its decimal text.
    EXPECT_EQ(digitsOf(0.15, 1).digits, "1");
    // The digits 999 are followed by a 6, so the carry runs through all three nines and moves the
    // point from 2 to 3.
    Digits carried = digitsOf(99.96, 3);
    EXPECT_EQ(carried.digits, "100");
    EXPECT_EQ(carried.point, 3);
    EXPECT_EQ(digitsOf(0.05, 3).point, -1);
}

TEST(Oracle, NoValueIsAnEmptyText) {
    EXPECT_EQ(currency(std::optional<double>{}), "");
    EXPECT_EQ(percent(std::optional<double>{}, 2), "");
    EXPECT_EQ(plain(std::optional<double>{}), "");
    // The argument's type picks the overload; a bare 5.0 would call the form for double.
    EXPECT_EQ(currency(std::optional<double>{5.0}), "$5.00");
}
