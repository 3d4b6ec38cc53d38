/*
 * Checks how text becomes the number of a Figure, at three levels: parseFigureText gives a double
 * and a code, assignText stores the result in a Figure, and takeTypedFigureText also tests the
 * limits and hands back a message number on refusal. Loops walk tables of texts and expected
 * results. The characters skipped and the decimal separator come from shared currency settings, so
 * an IntlSettings object must be alive while a text is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "FigureTestSupport.h"
#include "figures/Figure.h"
#include "figures/FigureInput.h"

namespace {

// NaN equals nothing, itself included, so this mark has to be tested with std::isnan and not with
// ==.
constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

// The text is a std::string so that a case can carry a zero character; a char pointer would end
// there.
struct ParseCase {
    std::string text;
    double number;  // kRefused: the text is not a number
};

// Refusal means code 61713 and an output left as it was; success means code 0 and the exact
// double, with no tolerance.
void expectParses(const ParseCase& c) {
    SCOPED_TRACE(testing::Message() << "'" << c.text << "'");
    // No table expects 42, so it exposes a refusal that writes the output as well as a success
    // that does not.
    double number = 42.0;
    const std::uint16_t code = parseFigureText(c.text, number);
    if (std::isnan(c.number)) {
        EXPECT_EQ(code, 61713);
        EXPECT_EQ(number, 42.0);
    } else {
        EXPECT_EQ(code, 0);
        EXPECT_EQ(number, c.number);
    }
}

class FigureInput : public testing::Test {
protected:
    figures_test::IntlSettings settings_;
};

TEST_F(FigureInput, FilterAndConversion) {
    // The currency symbol, thousands separators, blanks, the percent sign and a closing bracket
    // are skipped. An opening bracket counts as a minus, so ") ( 250" reads as -250, while "-(5"
    // has two signs and is refused. One surplus full stop at the end is tolerated: "1.." gives 1,
    // but "1..." is refused. A text with nothing left gives 0, yet a lone minus is refused.
    const ParseCase cases[] = {
        {"$1,234.50", 1234.5},
        {"1 234", 1234},
        {"\t12 %", 12},
        {"(250)", -250},
        {"(250", -250},
        {"$-250", -250},
        {"-$250", -250},
        {"250)", 250},
        {") ( 250", -250},
        {"1.5.", 1.5},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"$", 0},
        {"", 0},
        {"  ", 0},
        {"-0", -0.0},
        {"0.1", 0.1},
        {"99999999.49", 99999999.49},
        {"000123.4500", 123.45},
        {"9007199254740993", 9007199254740992.0},  // ties to even, as the conversion rounds
        {"5-", kRefused},
        {"--5", kRefused},
        {"-(5", kRefused},
        {"+5", kRefused},
        {"1e5", kRefused},
        {"abc", kRefused},
        {"-", kRefused},
        {"-.", kRefused},
        {"1.5.5", kRefused},
        {"1..", 1},
        {"1...", kRefused},
        {"5 - 3", kRefused},
        {"12,34.5.6", kRefused},
        {"\xA3"
         "5",
         kRefused},                         // a pound sign is no dollar
        {std::string("5\0", 2), kRefused},  // a zero character is no blank
    };
    for (const ParseCase& c : cases) expectParses(c);
}

TEST_F(FigureInput, SixtyTwoCharactersAreKept) {
    const std::string digits62(62, '9');
    double number = 0;
    EXPECT_EQ(parseFigureText(digits62, number), 0);
    // 62 nines are 1e62 - 1, and the double nearest to that is the one 1e62 gives.
    EXPECT_EQ(number, 1e62);
    // Skipped characters do not count.
    EXPECT_EQ(parseFigureText("$ " + digits62 + " %", number), 0);
    EXPECT_EQ(parseFigureText(digits62 + "9", number), 61713);
    // The minus counts as a kept character: with 61 digits it makes 62, with 62 digits 63.
    EXPECT_EQ(parseFigureText("-" + std::string(61, '1'), number), 0);
    EXPECT_EQ(parseFigureText("-" + std::string(62, '1'), number), 61713);
    // Leading zeros and the final point count too: 61 + 1 + 1 = 63.
    EXPECT_EQ(parseFigureText(std::string(61, '0') + "5.", number), 61713);
    // A string view longer than any buffer is walked to its end, not beyond.
    EXPECT_EQ(parseFigureText(std::string(1000, ' ') + "7", number), 0);
    EXPECT_EQ(number, 7);
}

// Input under other [Intl] settings: each group of texts under the settings of its row.
TEST(FigureInputAbroad, TheSettingsDecideWhatIsSkippedAndRead) {
    // In the first row the full stop is the thousands separator, so "1.5" loses it and reads 15. A
    // lone or doubled comma is refused there, unlike the full stop under the built-in settings.
    // With sDecimal empty, the full stop still reads as the decimal separator.
    const struct {
        const char* settings;
        std::vector<ParseCase> cases;
    } groups[] = {
        {"sDecimal=,\nsThousand=.\nsCurrency=kr",
         {{"1.234,5", 1234.5},
          {"k1.234,50", 1234.5},
          {",5", 0.5},
          {"5,", 5},
          {"1.5", 15},
          {",", kRefused},
          {"5,,", kRefused},
          {"$5", kRefused},
          {"1,5.", 1.5},
          {"12,3,4", kRefused}}},
        // Empty settings skip nothing.
        {"sCurrency=\nsThousand=\nsDecimal=",
         {{"1234.5", 1234.5}, {"$5", kRefused}, {"1,234", kRefused}, {"5.", 5}}},
        // Only the first character of a symbol is skipped.
        {"sCurrency=DM", {{"D5", 5}, {"5 DDD", 5}, {"DM 5", kRefused}}},
        // A symbol beyond ASCII (the euro sign of a UTF-8 WIN.INI) is skipped as the one
        // character it is.
        {"sCurrency=\x80\nsThousand=\xA0",
         {{"\x80"
           "5",
           5},
          {"1\xA0"
           "234 \x80",
           1234},
          {"\xE2"
           "5",
           kRefused}}},
    };
    for (const auto& group : groups) {
        SCOPED_TRACE(group.settings);
        // Built inside the loop, so that its destructor forgets these settings before the next
        // group loads its own.
        const figures_test::IntlSettings settings(group.settings);
        for (const ParseCase& c : group.cases) expectParses(c);
    }
}

TEST_F(FigureInput, AssignTextSetsValuePowerAndStatus) {
    // A percent text is scaled by 0.01 and gets power 0, the other kinds get power 1: "15" becomes
    // 0.15 as a percentage.
    const struct {
        FigureKind kind;
        const char* text;
        FigureStatus status;
        double value;
        int power;
    } cases[] = {
        {FigureKind::Currency, "$1,234.50", FigureStatus::Ok, 1234.5, 1},
        {FigureKind::Currency, "12%", FigureStatus::Ok, 12, 1},
        {FigureKind::Percent, "15%", FigureStatus::Ok, 0.15, 0},
        {FigureKind::Percent, "15", FigureStatus::Ok, 0.15, 0},
        {FigureKind::ByPower, "3", FigureStatus::Ok, 3, 1},
        {FigureKind::Percent, "", FigureStatus::Ok, 7, 0},  // the default, unscaled
        {FigureKind::Plain, "", FigureStatus::Ok, 7, 1},
        {FigureKind::Currency, "1e9", FigureStatus::NotANumber, -1, 5},  // value and power kept
        {FigureKind::Percent, "abc", FigureStatus::NotANumber, -1, 5},
        {FigureKind::Currency, "123456789012", FigureStatus::Ok, 123456789012, 1},  // no range test
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No accepted row expects value -1 or power 5, so a field that was not written shows.
        Figure f(FigureStatus::Empty, 5, -1);
        f.setKind(c.kind);
        f.setDefault(7);
        EXPECT_EQ(&f.assignText(c.text), &f);
        EXPECT_EQ(f.status, c.status);
        EXPECT_EQ(f.value, c.value);
        EXPECT_EQ(f.power, c.power);
    }
}

TEST_F(FigureInput, TypedTextIsRangeTested) {
    // In the second row 99999999.49 is within the limit as typed, but nine digits make it
    // 99999999.5, which is above the limit, so message 12 comes back and the value stays. Percent
    // limits apply to the percentage, not to the stored fraction: "99%" passes the limit 99 and is
    // stored as 0.99.
    const struct {
        FigureKind kind;
        double lower;
        double upper;
        std::string text;
        std::optional<std::uint16_t> message;
        FigureStatus status;
        double value;
    } cases[] = {
        // The number taken is the one the display form stands for: nine significant
        // digits, cut to the decimals; a display form beyond a limit is refused.
        {FigureKind::Currency, -99999999.49, 99999999.49, "99999999.44", {}, FigureStatus::Ok, 99999999.4},
        {FigureKind::Currency, -99999999.49, 99999999.49, "99999999.49", 12, FigureStatus::OutOfRange, -1},
        {FigureKind::Currency, -99999999.49, 99999999.49, "-99999999.45", 13, FigureStatus::OutOfRange, -1},
        {FigureKind::Currency, -99999999.49, 99999999.49, ".575", {}, FigureStatus::Ok, 0.57},
        {FigureKind::Currency, -99999999.49, 99999999.49, "-0.004", {}, FigureStatus::Ok, 0},
        {FigureKind::Plain, -99999999.49, 99999999.49, "1234.56789", {}, FigureStatus::Ok, 1234.5679},
        {FigureKind::Percent, 0, 99, "12.3456789", {}, FigureStatus::Ok, 12.345679 * 0.01},
        // The number as typed is tested first: 99.0000001 would show as 99%.
        {FigureKind::Percent, 0, 99, "99.0000001", 12, FigureStatus::OutOfRange, -1},
        {FigureKind::Currency, -99999999.49, 99999999.49, "99999999.5", 12, FigureStatus::OutOfRange, -1},
        {FigureKind::Currency, -99999999.49, 99999999.49, "-100000000", 13, FigureStatus::OutOfRange, -1},
        {FigureKind::Currency, -99999999.49, 99999999.49, std::string(62, '9'), 12, FigureStatus::OutOfRange,
         -1},
        {FigureKind::Currency, -99999999.49, 99999999.49, std::string(63, '9'), 61713,
         FigureStatus::NotANumber, -1},
        {FigureKind::Currency, -99999999.49, 99999999.49, "abc", 61713, FigureStatus::NotANumber, -1},
        {FigureKind::Currency, -99999999.49, 99999999.49, "", {}, FigureStatus::Ok, 7},
        {FigureKind::Percent, 0, 99, "99%", {}, FigureStatus::Ok, 0.99},
        {FigureKind::Percent, 0, 99, "100", 12, FigureStatus::OutOfRange, -1},
        {FigureKind::Percent, 0, 99, "-1", 13, FigureStatus::OutOfRange, -1},
        {FigureKind::Percent, 0, 99, "0", {}, FigureStatus::Ok, 0},
        {FigureKind::Percent, 0, 99, "", {}, FigureStatus::Ok, 7},  // the default is not scaled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Figure f(FigureStatus::Ok, 0, -1);
        f.setKind(c.kind);
        f.setDefault(7);
        // Rows of the other kinds run against the limits the Figure already has, so their lower
        // and upper are not applied here.
        if (c.kind == FigureKind::Percent) {
            f.setUpperLimit(c.upper, 12);
            f.setLowerLimit(c.lower, 13);
        }
        // 3 is neither of the powers that assignText gives in the table above, 0 and 1, so a
        // change would show.
        f.power = 3;
        EXPECT_EQ(takeTypedFigureText(c.text, f), c.message);
        EXPECT_EQ(f.status, c.status);
        EXPECT_EQ(f.value, c.value);
        EXPECT_EQ(f.power, 3);  // typed input keeps the power
    }
}

TEST_F(FigureInput, RefusalsCarryTheFiguresOwnMessages) {
    // The limits themselves are allowed: 100 and 5 pass, while 101 and 4.99 are refused with the
    // number set beside the limit they break.
    Figure f(10.0);
    f.setUpperLimit(100, 33);
    f.setLowerLimit(5, 38);
    EXPECT_EQ(takeTypedFigureText("101", f), std::optional<std::uint16_t>(33));
    EXPECT_EQ(takeTypedFigureText("4.99", f), std::optional<std::uint16_t>(38));
    EXPECT_EQ(takeTypedFigureText("100", f), std::nullopt);
    EXPECT_EQ(takeTypedFigureText("5", f), std::nullopt);
    EXPECT_EQ(f.value, 5);
}

}  // namespace
