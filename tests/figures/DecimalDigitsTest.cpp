/*
 * Checks the conversion of a double to a bounded run of decimal digits, a point position and a
 * sign. Fixed cases pin down ties, carries and extreme values, and random doubles are then
 * compared with a reference conversion. Rounding works on the exact binary value, so a number such
 * as 0.15 is no tie although it looks like one in decimal.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "figures/DecimalDigits.h"
#include "tests/kit/Oracle.h"

namespace {

// A failed ASSERT leaves only this function, so the calling loop goes on with its next number. The
// message gives the value and digit count needed to repeat a failure.
void expectLikeReference(double x, int n) {
    const DecimalDigits d = DecimalDigits::convert(x, n);
    const kit::oracle::Digits ref = kit::oracle::digitsOf(x, n);
    ASSERT_EQ(std::string(d.digits.data(), d.count), ref.digits) << x << " to " << n;
    ASSERT_EQ(d.position, ref.point) << x << " to " << n;
    ASSERT_EQ(d.negative, ref.negative) << x << " to " << n;
}

TEST(DecimalDigits, HalvesRoundAwayFromZeroOnTheExactValue) {
    struct Case {
        double x;
        int n;
        const char* digits;
        // The value is 0.digits times ten to this power: "500000000" with -1 is 0.05, and "3" with
        // 1 is 3. Rounding 9.5 to one digit carries to "1" with position 2, which is 10.
        int position;
        bool negative;
    };
    const Case cases[] = {
        {2.5, 1, "3", 1, false},  // a tie: away from zero, not to even
        {-2.5, 1, "3", 1, true},
        {0.125, 2, "13", 0, false},  // exact tie below one
        {1234.5, 4, "1235", 4, false},
        {0.05, 9, "500000000", -1, false},
        {0.15, 1, "1", 0, false},  // 0.15 is a little below 0.15: no tie
        {0.35, 1, "3", 0, false},  // 0.35 also lies below
        {99999999.49, 9, "999999995", 8, false},
        {9.5, 1, "1", 2, false},  // the carry adds a digit before the point
        {999999999.6, 9, "100000000", 10, false},
        {0.0, 8, "00000000", 1, false},
        {-0.0, 3, "000", 1, true},
        {123456789.0, 17, "12345678900000000", 9, false},
        {5e-324, 3, "494", -323, false},  // the smallest subnormal
        {std::numeric_limits<double>::max(), 5, "17977", 309, false},
        {1e23, 17, "99999999999999992", 23, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.n);
        const DecimalDigits d = DecimalDigits::convert(c.x, c.n);
        EXPECT_EQ(std::string(d.digits.data(), d.count), c.digits);
        EXPECT_EQ(d.position, c.position);
        EXPECT_EQ(d.negative, c.negative);
    }
}

// Counts below 1 are raised to 1, and 40 is lowered to 17. The final 1 belongs to the stored
// double, which is slightly less than one third.
TEST(DecimalDigits, DigitCountIsBounded) {
    EXPECT_EQ(DecimalDigits::convert(1.0 / 3.0, 0).count, 1);
    EXPECT_EQ(DecimalDigits::convert(1.0 / 3.0, -5).count, 1);
    const DecimalDigits many = DecimalDigits::convert(1.0 / 3.0, 40);
    EXPECT_EQ(std::string(many.digits.data(), many.count), "33333333333333331");
}

TEST(DecimalDigits, NotFiniteValuesLieBeyondEveryLimit) {
    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(DecimalDigits::convert(x, 9).position, DecimalDigits::kNotFinitePosition);
    }
}

TEST(DecimalDigits, MatchesTheExactExpansionForRandomDoubles) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> digits(1, DecimalDigits::kMaxDigits);
    for (int i = 0; i < 20000; ++i) {
        // Any bit pattern that is a finite number: every exponent, subnormals too.
        double x;
        // Bit patterns with the highest exponent are infinities or NaNs, so they are drawn again.
        do {
            x = std::bit_cast<double>(random());
        } while (!std::isfinite(x));
        expectLikeReference(x, digits(random));
    }
}

TEST(DecimalDigits, MatchesTheExactExpansionNearTies) {
    // Numbers with few binary digits after the point are often exact halves.
    std::mt19937_64 random(7);
    // These whole numbers plus eighths fit a double exactly, so a half such as 2.5 at one digit is
    // a true tie.
    std::uniform_int_distribution<std::int64_t> whole(-100000000000, 100000000000);
    std::uniform_int_distribution<int> eighths(0, 7);
    std::uniform_int_distribution<int> digits(1, 12);
    for (int i = 0; i < 20000; ++i) {
        const double x = static_cast<double>(whole(random)) + eighths(random) / 8.0;
        expectLikeReference(x, digits(random));
        // Dividing by a power of two changes only the exponent here, so the quotient is exact too
        // and has more digits after the point.
        expectLikeReference(x / 1024.0, digits(random));
    }
}

}  // namespace
