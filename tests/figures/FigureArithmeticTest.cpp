/*
 * Checks how Figures combine: the value, the status and the power of a result each follow their
 * own rule. Operations that return a new Figure give it fresh limits and kind and leave the
 * operands alone, while the in-place ones change their own Figure and keep its limits. The tables
 * hold one row per rule and call the operation through a member pointer. Operands are built with
 * unusual limits, so a field carried over by mistake is noticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FigureTestSupport.h"
#include "figures/Figure.h"

namespace {

using S = FigureStatus;

constexpr S kOk = S::Ok;
constexpr S kEmpty = S::Empty;
constexpr S kNaN = S::NotANumber;
constexpr S kDiv = S::DivideByZero;

// A Figure with a status, a power and a value, and limits unlike the fresh ones, so
// that a result that kept an operand's fields would show.
Figure operand(S status, int power, double value) {
    Figure f(status, power, value);
    f.setKind(FigureKind::Plain);
    f.setUpperLimit(5.0, 77);
    f.setLowerLimit(-5.0, 78);
    f.setDefault(9.0);
    return f;
}

// Covers only the fields that a new Figure starts with regardless of its arguments; callers check
// status, value and power themselves.
void expectFresh(const Figure& f) {
    EXPECT_EQ(f.kind, FigureKind::ByPower);
    EXPECT_EQ(f.upperLimit, 99999999.49);
    EXPECT_EQ(f.upperLimitMessage, 12);
    EXPECT_EQ(f.lowerLimit, -99999999.49);
    EXPECT_EQ(f.lowerLimitMessage, 13);
    EXPECT_EQ(f.defaultValue, 0.0);
}

// The member is constructed before each test body and destroyed after it, so the settings object
// exists whenever a test constructs a Figure.
class FigureArithmetic : public testing::Test {
protected:
    figures_test::IntlSettings settings_;
};

TEST_F(FigureArithmetic, ConstructorsGiveTheFreshValues) {
    const Figure none;
    EXPECT_EQ(none.status, kEmpty);
    EXPECT_EQ(none.value, 0.0);
    EXPECT_EQ(none.power, 1);
    expectFresh(none);

    const Figure amount(12.5);
    EXPECT_EQ(amount.status, kOk);
    EXPECT_EQ(amount.value, 12.5);
    EXPECT_EQ(amount.power, 1);
    expectFresh(amount);

    // A bad status does not clear the value: 4.0 is kept beside NotANumber.
    const Figure made(kNaN, -3, 4.0);
    EXPECT_EQ(made.status, kNaN);
    EXPECT_EQ(made.value, 4.0);
    EXPECT_EQ(made.power, -3);
    expectFresh(made);
}

TEST_F(FigureArithmetic, SettersStoreWithoutRevalidating) {
    Figure f(500.0);
    // The value 500 is now above the limit of 100, yet the status stays Ok, since setting a limit
    // does not test the value. The kind 7 below is likewise stored unchecked.
    f.setUpperLimit(100.0, 33);
    f.setLowerLimit(50.0, 38);
    f.setDefault(75.0);
    f.setKind(static_cast<FigureKind>(7));
    EXPECT_EQ(f.status, kOk);
    EXPECT_EQ(f.value, 500.0);
    EXPECT_EQ(f.upperLimit, 100.0);
    EXPECT_EQ(f.upperLimitMessage, 33);
    EXPECT_EQ(f.lowerLimit, 50.0);
    EXPECT_EQ(f.lowerLimitMessage, 38);
    EXPECT_EQ(f.defaultValue, 75.0);
    EXPECT_EQ(static_cast<int>(f.kind), 7);
    f.setStatus(S::OutOfRange);
    EXPECT_EQ(f.status, S::OutOfRange);
    EXPECT_EQ(f.value, 500.0);
}

// One row: the operation, both operands and the expected result. The rule text goes into the
// failure trace.
struct BinaryCase {
    const char* rule;
    Figure (Figure::*operation)(const Figure&) const;
    S aStatus;
    int aPower;
    double aValue;
    S bStatus;
    int bPower;
    double bValue;
    S status;
    int power;
    double value;
};

// Powers subtract in a division and add in a multiplication, even when the status is bad: 2 and 1
// give power 1 for a zero divisor, and 1 and 1 give 2 for an empty left factor. A failed division
// keeps the dividend as its value. Minus zero counts as zero because the two compare equal.
TEST_F(FigureArithmetic, NewFiguresFollowTheirRule) {
    const BinaryCase cases[] = {
        // Divide: the dividend's code, then the divisor's, then the zero divisor.
        {"D ok", &Figure::divide, kOk, 1, 10, kOk, 1, 4, kOk, 0, 2.5},
        {"D by zero", &Figure::divide, kOk, 1, 5, kOk, 0, 0, kDiv, 1, 5},
        {"D by minus zero", &Figure::divide, kOk, 1, 5, kOk, 0, -0.0, kDiv, 1, 5},
        {"D power of zero divisor", &Figure::divide, kOk, 2, 5, kOk, 1, 0, kDiv, 1, 5},
        {"D empty by zero", &Figure::divide, kEmpty, 1, 5, kOk, 1, 0, kEmpty, 0, 5},
        {"D by empty", &Figure::divide, kOk, 1, 5, kEmpty, 1, 0, kEmpty, 0, 5},
        {"D both bad", &Figure::divide, kNaN, 1, 5, kEmpty, 1, 2, kNaN, 0, 5},
        // Multiply: the left code wins; the value stays the left one's.
        {"M ok", &Figure::multiply, kOk, 1, 3, kOk, 0, 0.5, kOk, 1, 1.5},
        {"M money by money", &Figure::multiply, kOk, 1, 3, kOk, 1, 2, kOk, 2, 6},
        {"M empty by nan", &Figure::multiply, kEmpty, 1, 3, kNaN, 1, 2, kEmpty, 2, 3},
        {"M by nan", &Figure::multiply, kOk, 1, 3, kNaN, 0, 2, kNaN, 1, 3},
        // Add and subtract: the right code wins, the left power stays, the value is
        // always computed.
        {"A ok", &Figure::add, kOk, 1, 3, kOk, 0, 2, kOk, 1, 5},
        {"A nan right", &Figure::add, kOk, 1, 3, kNaN, 1, 2, kNaN, 1, 5},
        {"A empty left, nan right", &Figure::add, kEmpty, 1, 3, kNaN, 1, 2, kNaN, 1, 5},
        {"A nan left, empty right", &Figure::add, kNaN, 1, 3, kEmpty, 1, 2, kEmpty, 1, 5},
        {"A bad left", &Figure::add, kDiv, 0, 3, kOk, 1, 2, kDiv, 0, 5},
        {"S ok", &Figure::subtract, kOk, 1, 3, kOk, 2, 2, kOk, 1, 1},
        {"S empty right", &Figure::subtract, kNaN, 1, 3, kEmpty, 1, 2, kEmpty, 1, 1},
        {"S bad left", &Figure::subtract, kEmpty, 1, 3, kOk, 1, 2, kEmpty, 1, 1},
    };
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(c.rule);
        const Figure a = operand(c.aStatus, c.aPower, c.aValue);
        const Figure b = operand(c.bStatus, c.bPower, c.bValue);
        // The parentheses around the member access are needed, because a call binds tighter than
        // the .* operator.
        const Figure r = (a.*c.operation)(b);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.power, c.power);
        EXPECT_EQ(r.value, c.value);
        expectFresh(r);
        // Neither operand changes.
        EXPECT_EQ(a.status, c.aStatus);
        EXPECT_EQ(a.value, c.aValue);
        EXPECT_EQ(b.status, c.bStatus);
        EXPECT_EQ(b.value, c.bValue);
    }
}

// A plain number has no status or power of its own, so the sum takes both from the Figure, and
// even an Empty one is added to.
TEST_F(FigureArithmetic, AddValueKeepsTheStatusAndPower) {
    const Figure a = operand(kEmpty, 0, 2.0);
    const Figure r = a.addValue(1.5);
    EXPECT_EQ(r.status, kEmpty);
    EXPECT_EQ(r.power, 0);
    EXPECT_EQ(r.value, 3.5);
    expectFresh(r);
    EXPECT_EQ(a.value, 2.0);
}

// Differs from BinaryCase in its pointer type: these operations are not const and return a
// reference.
struct InPlaceCase {
    const char* rule;
    Figure& (Figure::*operation)(const Figure&);
    S aStatus;
    int aPower;
    double aValue;
    S bStatus;
    int bPower;
    double bValue;
    S status;
    int power;
    double value;
};

// multiplyBy stops only for a bad argument, before power and value change. A bad Figure with a
// good argument is still multiplied: Empty 3 times 2 gives 6 with power 2, where multiply would
// have kept 3. accumulate adds in each case and never touches the power.
TEST_F(FigureArithmetic, InPlaceOperationsFollowTheirRule) {
    const InPlaceCase cases[] = {
        {"MI ok", &Figure::multiplyBy, kOk, 1, 3, kOk, 0, 0.5, kOk, 1, 1.5},
        {"MI bad argument stops it", &Figure::multiplyBy, kOk, 1, 3, kNaN, 1, 2, kNaN, 1, 3},
        {"MI bad self goes on", &Figure::multiplyBy, kEmpty, 1, 3, kOk, 1, 2, kEmpty, 2, 6},
        // Both bad: the argument's code replaces the Figure's, and nothing else changes.
        {"MI both bad", &Figure::multiplyBy, kEmpty, 1, 3, kNaN, 2, 2, kNaN, 1, 3},
        {"MI both bad, divide by zero", &Figure::multiplyBy, kNaN, 0, 3, kDiv, 1, 0, kDiv, 0, 3},
        {"AI ok", &Figure::accumulate, kOk, 1, 3, kOk, 0, 2, kOk, 1, 5},
        {"AI bad argument still adds", &Figure::accumulate, kOk, 1, 3, kNaN, 0, 2, kNaN, 1, 5},
        {"AI bad self stays", &Figure::accumulate, kEmpty, 0, 3, kOk, 1, 2, kEmpty, 0, 5},
        // Both bad: the argument's code replaces the Figure's, and the value still adds.
        {"AI both bad", &Figure::accumulate, kEmpty, 0, 3, kNaN, 1, 2, kNaN, 0, 5},
        {"AI both bad, divide by zero", &Figure::accumulate, kDiv, 1, 3, kEmpty, 0, -1, kEmpty, 1, 2},
    };
    for (const InPlaceCase& c : cases) {
        SCOPED_TRACE(c.rule);
        Figure a = operand(c.aStatus, c.aPower, c.aValue);
        const Figure b = operand(c.bStatus, c.bPower, c.bValue);
        Figure& r = (a.*c.operation)(b);
        // The returned reference must be the Figure itself, not a copy, so that chained calls act
        // on the same object.
        EXPECT_EQ(&r, &a);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.power, c.power);
        EXPECT_EQ(a.value, c.value);
        // The limits and kind of the Figure stay its own.
        EXPECT_EQ(a.kind, FigureKind::Plain);
        EXPECT_EQ(a.upperLimit, 5.0);
    }
}

TEST_F(FigureArithmetic, ReduceByLooksAtNothingButTheValue) {
    Figure a = operand(kNaN, 3, 10.0);
    EXPECT_EQ(&a.reduceBy(2.5), &a);
    EXPECT_EQ(a.value, 7.5);
    EXPECT_EQ(a.status, kNaN);
    EXPECT_EQ(a.power, 3);
}

// A false result does not prove the opposite: badOne holds 1 and two holds 2, yet isBelow is
// false. Code that negates a comparison must therefore look at the status as well.
TEST_F(FigureArithmetic, ComparisonsAreFalseWithABadOperand) {
    const Figure one(1.0);
    const Figure two(2.0);
    const Figure badOne(kEmpty, 1, 1.0);
    const Figure badTwo(kNaN, 1, 2.0);
    EXPECT_TRUE(one.isBelow(two));
    EXPECT_FALSE(two.isBelow(one));
    EXPECT_FALSE(one.isBelow(one));
    EXPECT_FALSE(badOne.isBelow(two));
    EXPECT_FALSE(one.isBelow(badTwo));
    EXPECT_TRUE(one.isBelowValue(1.5));
    EXPECT_FALSE(one.isBelowValue(1.0));
    EXPECT_FALSE(badOne.isBelowValue(1.5));
    EXPECT_TRUE(one.equalsValue(1.0));
    // Doubles just above 1 are about 2.2e-16 apart, so this sum really differs from 1.0.
    EXPECT_FALSE(one.equalsValue(1.0 + 1e-15));  // no tolerance
    EXPECT_FALSE(badOne.equalsValue(1.0));
}

// An excess of 4e-10 over a whole number is ignored, while 2e-9 rounds up to the next one. The
// same holds below zero: -0.9999999995 lies 5e-10 above -1 and becomes -1, not 0. Status and power
// play no part and stay as they were.
TEST_F(FigureArithmetic, RoundUpToWholeAllowsAHairAbove) {
    const struct {
        double from;
        double to;
    } cases[] = {
        {2.5, 3}, {-2.5, -2}, {2.0000000004, 2}, {2.000000002, 3}, {0, 0}, {7, 7}, {-0.9999999995, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Figure f(kNaN, 4, c.from);
        f.roundUpToWhole();
        EXPECT_EQ(f.value, c.to);
        EXPECT_EQ(f.status, kNaN);
        EXPECT_EQ(f.power, 4);
    }
    Figure zero(0.0);
    zero.roundUpToWhole();
    // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs its own check. Rounding up a number
    // slightly below zero with std::ceil would give -0.0.
    EXPECT_FALSE(std::signbit(zero.value));
}

// Amounts start with power 1. The quotient has power 1 - 1 = 0 and shows 0.25 as a percentage, the
// product has power 2 and shows only stars, and 200 times the quotient has power 1 + 0 and shows
// as money again.
TEST_F(FigureArithmetic, PowerDecidesTheFormOfAResult) {
    const Figure income(200.0);
    const Figure sales(800.0);
    EXPECT_EQ(income.divide(sales).format(), "25%");
    EXPECT_EQ(income.multiply(sales).format(), "***");
    EXPECT_EQ(income.multiply(income.divide(sales)).format(), "$50.00");
}

// Changing the copy's limit and value must leave the source alone, while the kind and default,
// which are not changed after copying, must have come across.
TEST_F(FigureArithmetic, CopiesAreWhole) {
    Figure a = operand(kOk, 0, 1.25);
    Figure b = a;
    b.setUpperLimit(1.0, 1);
    b.reduceBy(1.0);
    EXPECT_EQ(a.value, 1.25);
    EXPECT_EQ(a.upperLimit, 5.0);
    EXPECT_EQ(b.kind, FigureKind::Plain);
    EXPECT_EQ(b.defaultValue, 9.0);
}

}  // namespace
