// The break-even point worksheet ("breakeven", template 111) as a user's automation
// drives it through sumpad-script: the units and the statement at that volume for
// the cases that matter, compared with a calculation of the test's own over many
// random inputs, the refusals and the remembered inputs (the help of each "?" is
// in WorksheetHelpTopicsTest).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/user/User.h"
#include "res/BreakEvenWorksheetIds.h"
#include "res/SumpadResources.h"
#include "res/WorksheetControls.h"
#include "tests/kit/IniText.h"
#include "tests/kit/Oracle.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace {

using namespace kit;

constexpr char kCaption[] = "What is Your Break-even Point?";

// The inputs in tab order and the results in the order of the statement.
constexpr std::array kInputs{IDC_BREAKEVEN_UNIT_PRICE, IDC_BREAKEVEN_UNIT_COST, IDC_BREAKEVEN_OTHER_VARIABLE,
                             IDC_BREAKEVEN_FIXED_COSTS};
constexpr std::array kResults{IDC_BREAKEVEN_UNITS,
                              IDC_BREAKEVEN_SALES,
                              IDC_BREAKEVEN_COST_OF_GOODS,
                              IDC_BREAKEVEN_GROSS_MARGIN,
                              IDC_BREAKEVEN_OTHER_VARIABLE_COST,
                              IDC_BREAKEVEN_FIXED_COSTS_SHOWN,
                              IDC_BREAKEVEN_NET_PROFIT};

// What the worksheet shows: the four inputs, the seven results and whether the
// warning "Your costs exceed your sales price." is visible.
struct Shown {
    std::array<std::string, 4> inputs;
    std::array<std::string, 7> results;
    bool warning = false;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
    out << "inputs";
    for (const std::string& t : s.inputs) out << " [" << t << "]";
    out << ", results";
    for (const std::string& t : s.results) out << " [" << t << "]";
    return out << (s.warning ? ", warning shown" : ", no warning");
}

Shown shownIn(const DumpedWindow& window) {
    Shown s;
    for (size_t i = 0; i < kInputs.size(); ++i) s.inputs[i] = window.text(kInputs[i]);
    for (size_t i = 0; i < kResults.size(); ++i) s.results[i] = window.text(kResults[i]);
    const DumpedControl* warning = window.control(IDC_BREAKEVEN_WARNING);
    EXPECT_NE(warning, nullptr);
    s.warning = warning && warning->visible;
    return s;
}

// Replaces the text of each input in tab order (the focus is in the unit price with
// its text selected), leaves the last one with Enter, which brings the focus back to
// the unit price with its text selected, and dumps.
std::string enter(const std::array<std::string, 4>& texts) {
    std::string script;
    for (size_t i = 0; i < texts.size(); ++i) {
        script += "key Delete\n";
        if (!texts[i].empty()) script += "type " + texts[i] + "\n";
        script += i + 1 < texts.size() ? "key Tab\n" : "key Enter\n";
    }
    return script + "dump\n";
}

// The number that a field's display text stands for ('$12,345.60' is 12345.6). A
// field that is left shows its amount in the display form, rounded to nine
// significant digits, and the worksheet reads it back from there.
double shownAmount(double typed) {
    std::string text;
    for (char c : oracle::currency(typed)) {
        if (c != '$' && c != ',') text += c;
    }
    return std::strtod(text.c_str(), nullptr);
}

// The test's own calculation from the amounts the four fields show: the margin of
// one unit, the units that cover the fixed costs (a count that exceeds a whole
// number by no more than 1e-9 counts as that number, so that the error of the
// double arithmetic adds no unit) and the statement at that volume, in the
// worksheet's order of operations.
Shown calculated(double typedPrice, double typedCost, double typedOther, double typedFixed) {
    using namespace kit::oracle;
    const double price = shownAmount(typedPrice), cost = shownAmount(typedCost),
                 other = shownAmount(typedOther), fixed = shownAmount(typedFixed);
    Shown s;
    s.inputs = {currency(price), currency(cost), currency(other), currency(fixed)};
    const double margin = price - (cost + other);
    s.warning = margin < 0;
    std::optional<double> units;
    if (margin > 0) units = std::ceil(fixed / margin - 0.000000001);
    auto times = [&units](double amount) -> std::optional<double> {
        if (!units) return std::nullopt;
        return *units * amount;
    };
    const std::optional<double> sales = times(price), costOfGoods = times(cost), otherVariable = times(other);
    std::optional<double> gross, net;
    if (units) {
        gross = *sales - *costOfGoods;
        net = (*gross - *otherVariable) - fixed;
    }
    s.results = {plain(units),    currency(sales),         currency(costOfGoods),
                 currency(gross), currency(otherVariable), currency(fixed),
                 currency(net)};
    return s;
}

TEST(BreakEvenWorksheetTest, ShowsTheUnitsAndTheStatementAtThatVolume) {
    struct Case {
        const char* what;
        std::array<std::string, 4> typed;  // price, cost, other variable costs, fixed costs
        Shown shown;
    };
    const std::string z = "$0";
    const Case cases[] = {
        {"666.67 is raised to 667 units",
         {"50", "30", "5", "10,000"},
         {{"$50.00", "$30.00", "$5.00", "$10,000.00"},
          {"667", "$33,350.00", "$20,010.00", "$13,340.00", "$3335.00", "$10,000.00", "$5.00"}}},
        {"exactly 1,800 units",
         {"20", "15", "0", "9000"},
         {{"$20.00", "$15.00", z, "$9000.00"},
          {"1800", "$36,000.00", "$27,000.00", "$9000.00", z, "$9000.00", z}}},
        // The margin is a hair below 0.20 and the quotient a hair above 500.
        {"500 units, not 501",
         {"1.01", ".81", "0", "100"},
         {{"$1.01", "$.81", z, "$100.00"}, {"500", "$505.00", "$405.00", "$100.00", z, "$100.00", z}}},
        {"costs above the price",
         {"10", "8", "3", "100"},
         {{"$10.00", "$8.00", "$3.00", "$100.00"}, {"", "", "", "", "", "$100.00", ""}, true}},
        {"the cost lowered again",
         {"10", "6", "3", "100"},
         {{"$10.00", "$6.00", "$3.00", "$100.00"},
          {"100", "$1000.00", "$600.00", "$400.00", "$300.00", "$100.00", z}}},
        {"costs equal to the price: no warning",
         {"10", "7", "3", "500"},
         {{"$10.00", "$7.00", "$3.00", "$500.00"}, {"", "", "", "", "", "$500.00", ""}}},
        // Negative amounts are taken; -666.67 moves towards zero.
        {"negative fixed costs",
         {"50", "30", "5", "-10000"},
         {{"$50.00", "$30.00", "$5.00", "$-10,000.00"},
          {"-666", "$-33,300.00", "$-19,980.00", "$-13,320.00", "$-3330.00", "$-10,000.00", "$10.00"}}},
        {"ten-digit units and sales beyond the limit",
         {".02", ".01", "0", "99999999"},
         {{"$.02", "$.01", z, "$99,999,999.00"},
          {"OVERFLOW", "OVERFLOW", "$99,999,999.00", "$99,999,999.00", z, "$99,999,999.00", z}}},
        {"sales below the limit",
         {".02", ".01", "0", "-99999999"},
         {{"$.02", "$.01", z, "$-99,999,999.00"},
          {"OVERFLOW", "UNDERFLOW", "$-99,999,999.00", "$-99,999,999.00", z, "$-99,999,999.00", z}}},
        {"empty fields stand for 0", {"", "", "", ""}, {{z, z, z, z}, {"", "", "", "", "", z, ""}}},
    };
    std::string script = "dump\n";
    for (const Case& c : cases) script += enter(c.typed);
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"breakeven"}, script + "key Escape\n");
    ASSERT_EQ(dumps.size(), std::size(cases) + 1);

    // Nothing stored yet: every input 0, a margin of 0, so no warning and only the
    // fixed costs shown.
    const DumpedWindow& first = dumps[0].top();
    EXPECT_EQ(first.caption, kCaption);
    EXPECT_EQ(first.templateId, IDD_BREAKEVEN);
    EXPECT_EQ(shownIn(first), (Shown{{z, z, z, z}, {"", "", "", "", "", z, ""}}));
    EXPECT_EQ(first.focusId(), IDC_BREAKEVEN_UNIT_PRICE);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const DumpedWindow& w = dumps[i + 1].top();
        EXPECT_EQ(w.templateId, IDD_BREAKEVEN) << cases[i].what << ": a message box?";
        EXPECT_EQ(shownIn(w), cases[i].shown) << cases[i].what;
        EXPECT_EQ(w.focusId(), IDC_BREAKEVEN_UNIT_PRICE) << cases[i].what;
    }
}

// Enter goes on to the next input, from the last back to the first, past the
// results, the "?" buttons and Done and Print; Tab takes the same way.
TEST(BreakEvenWorksheetTest, EnterAndTabGoThroughTheInputsInOrder) {
    ScriptRun run;
    std::vector<int> focus;
    for (const Dump& d : run.dumps({"breakeven"},
                                   "dump\nkey Enter\ndump\nkey Enter\ndump\nkey Enter\ndump\nkey Enter\n"
                                   "dump\nkey Tab\ndump\nkey Tab\ndump\nkey Tab\ndump\nkey Tab\ndump\n"
                                   "key Tab\ndump\nkey Escape\n"))
        focus.push_back(d.top().focusId());
    const auto [price, cost, other, fixed] = kInputs;
    EXPECT_EQ(focus, (std::vector<int>{price, cost, other, fixed, price, cost, other, fixed,
                                       res::worksheetPrintId, res::worksheetDoneId}));
}

// Amounts of every size as typed texts, among them margins that come out a hair
// below or above 0 in double arithmetic, margins of exactly 0, negative amounts,
// amounts of more than nine digits, which the fields show rounded, and results
// beyond the limits. (An amount that the fields show rounded beyond the limit, as
// 99,999,999.49 shows as $99,999,999.50, is refused when the field is read back.)
TEST(BreakEvenWorksheetTest, AgreesWithItsOwnCalculationOverRandomInputs) {
    std::mt19937_64 random(20261220);
    const std::int64_t largestCents = 9'999'999'900;  // 99,999,999.00
    auto cents = [&random, largestCents] {
        static constexpr std::int64_t scales[] = {100, 10'000, 1'000'000, 100'000'000, 9'999'999'900};
        const std::int64_t scale =
            scales[std::uniform_int_distribution<size_t>(0, std::size(scales) - 1)(random)];
        std::int64_t c = std::uniform_int_distribution<std::int64_t>(0, scale)(random);
        if (std::uniform_int_distribution<int>(0, 9)(random) == 0) c = -c;
        return c;
    };
    auto text = [](std::int64_t c) {
        const std::int64_t magnitude = c < 0 ? -c : c;
        std::string cents = std::to_string(magnitude % 100);
        if (cents.size() < 2) cents.insert(0, "0");
        return (c < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + cents;
    };

    constexpr int kCases = 240;
    std::vector<std::array<std::int64_t, 4>> inputs;
    std::string script;
    for (int i = 0; i < kCases; ++i) {
        std::array<std::int64_t, 4> in{cents(), cents(), cents(), cents()};
        switch (i % 4) {
            case 0: {  // a price with room above the costs, of the size of the costs
                const std::int64_t room =
                    std::uniform_int_distribution<std::int64_t>(1, 100 + std::abs(in[1]))(random);
                in[0] = std::clamp(in[1] + in[2] + room, -largestCents, largestCents);
                break;
            }
            case 1:  // a margin of exactly 0 in cents, which the doubles may miss either way
                if (std::abs(in[1] + in[2]) <= largestCents) in[0] = in[1] + in[2];
                break;
            default:
                break;
        }
        inputs.push_back(in);
        script += enter({text(in[0]), text(in[1]), text(in[2]), text(in[3])});
    }
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"breakeven"}, script + "key Escape\n");
    ASSERT_EQ(dumps.size(), static_cast<size_t>(kCases));

    int warnings = 0, statements = 0;
    for (int i = 0; i < kCases; ++i) {
        const auto& in = inputs[i];
        const Shown expected = calculated(static_cast<double>(in[0]) / 100, static_cast<double>(in[1]) / 100,
                                          static_cast<double>(in[2]) / 100, static_cast<double>(in[3]) / 100);
        EXPECT_EQ(shownIn(dumps[i].top()), expected)
            << "typed " << text(in[0]) << ", " << text(in[1]) << ", " << text(in[2]) << ", " << text(in[3]);
        warnings += expected.warning;
        statements += !expected.results[0].empty();
    }
    // The inputs reach every branch.
    EXPECT_GT(warnings, kCases / 10);
    EXPECT_GT(statements, kCases / 4);
}

TEST(BreakEvenWorksheetTest, RefusedInputsLeaveTheResultsEmptyButTheFixedCosts) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"abc", "Please enter a number."},
        {"100000000", "Value is too big."},
        {"-100000000", "Value is too small."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptRun run;
        // 50, 30, 5, 10,000 first; then the unit cost is refused, shown with its
        // message, and the focus returns to it with the refused text selected.
        const std::string script = enter({"50", "30", "5", "10000"}) + "key Tab\ntype " + c.typed +
                                   "\nkey Tab\ndump\nkey Enter\ndump\ntype 6\nkey Tab\ndump\nkey Escape\n";
        const std::vector<Dump> dumps = run.dumps({"breakeven"}, script);
        ASSERT_EQ(dumps.size(), 4u);

        const DumpedWindow& box = dumps[1].top();
        EXPECT_EQ(box.caption, "Sumpad Windows Application");
        bool shown = false;
        for (const DumpedControl& control : box.controls) shown = shown || control.text == c.message;
        EXPECT_TRUE(shown) << c.message;

        const DumpedWindow& refused = dumps[2].top();
        EXPECT_EQ(refused.templateId, IDD_BREAKEVEN);
        EXPECT_EQ(refused.focusId(), IDC_BREAKEVEN_UNIT_COST);
        EXPECT_EQ(shownIn(refused), (Shown{{"$50.00", c.typed, "$5.00", "$10,000.00"},
                                           {"", "", "", "", "", "$10,000.00", ""}}));

        // 50 - (6 + 5) = 39 a unit: 256.41 gives 257 units.
        EXPECT_EQ(
            shownIn(dumps[3].top()),
            (Shown{{"$50.00", "$6.00", "$5.00", "$10,000.00"},
                   {"257", "$12,850.00", "$1542.00", "$11,308.00", "$1285.00", "$10,000.00", "$23.00"}}));
    }
}

TEST(BreakEvenWorksheetTest, DoneStoresTheInputsAndTheNextRunShowsThem) {
    ScriptRun run;
    ScriptResult r =
        run.run({"breakeven"}, enter({"1234.5", "(2.25)", "0.5", "12000"}) + click(res::worksheetDoneId));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string ini = run.file("SUMPAD.INI");
    const struct {
        const char* key;
        const char* value;
    } stored[] = {{"CurrentSalesPricePerUnit", "$1234.50"},
                  {"CurrentCostPerUnit", "$-2.25"},
                  {"VariableCosts", "$.50"},
                  {"FixedCosts", "$12,000.00"},
                  {"LastCommand", "breakeven"}};
    for (const auto& s : stored)
        EXPECT_EQ(iniValue(ini, "Defaults", s.key), s.value) << s.key << " in\n" << ini;

    // 1234.50 - (-2.25 + 0.50) = 1236.25 a unit: 9.71 gives 10 units.
    const std::vector<Dump> dumps = run.dumps({"breakeven"}, "dump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(shownIn(dumps[0].top()),
              (Shown{{"$1234.50", "$-2.25", "$.50", "$12,000.00"},
                     {"10", "$12,345.00", "$-22.50", "$12,367.50", "$5.00", "$12,000.00", "$362.50"}}));
}

}  // namespace
