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

#include "ScriptDump.h"
#include "ScriptRun.h"
#include "SheetOracle.h"
#include "platform/resources/Resources.h"
#include "platform/user/User.h"
#include "res/BreakEvenWorksheetIds.h"
#include "res/SumpadResources.h"
#include "res/WorksheetControls.h"

namespace {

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
    for (char c : SheetOracle::currency(typed)) {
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
    using namespace SheetOracle;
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

// The ids as numbers, as the dump shows them and automation clicks them: the one
// place that holds the names of the worksheet's controls to their numbers.
TEST(BreakEvenWorksheetTest, TheTemplateHoldsEveryControlInOrder) {
    resources::install(sumpadResources());
    const resources::DialogTemplate* t = resources::findDialog(111);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, kCaption);
    EXPECT_EQ(t->style, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    EXPECT_EQ((std::array{t->x, t->y, t->cx, t->cy}), (std::array{0, 0, 280, 192}));
    EXPECT_EQ(t->pointSize, 11);
    EXPECT_EQ(t->faceName, "Arial");

    constexpr DWORD text = SS_LEFT | WS_CHILD | WS_VISIBLE | WS_GROUP;
    constexpr DWORD input = ES_RIGHT | ES_MULTILINE | WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    constexpr DWORD result = ES_RIGHT | ES_MULTILINE | WS_CHILD | WS_VISIBLE | WS_DISABLED;
    constexpr DWORD readOnly = result | ES_READONLY;
    constexpr DWORD question = BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE;
    constexpr DWORD bevel = WS_CHILD | WS_VISIBLE;
    const resources::DialogItem expected[] = {
        {"static", -1, "#108", 7, 2, 18, 20, SS_ICON | WS_CHILD | WS_VISIBLE},
        {"static", 1073, "What is Your Break-even Point?", 25, 3, 199, 14, text},
        {"static", -1,
         "Use this worksheet to determine your break-even point for a new business venture or product.", 6,
         16, 214, 16, text},
        {"static", -1,
         "For a new business: the unit sales price, unit cost and other variable cost figures should "
         "represent "
         "a weighted average for all products or services offered by the business.",
         6, 32, 214, 24, text},
        {"static", -1,
         "For a new venture or product: the inputs should only reflect additional costs to your business.", 6,
         57, 214, 17, text},
        {"static", -1, "Units sales price", 6, 75, 125, 8, text},
        {"edit", 1074, "", 135, 75, 47, 8, input},
        {"Bevel", 1017, "User1", 132, 72, 52, 14, bevel},
        {"button", 1080, "?", 188, 74, 9, 9, question},
        {"static", -1, "Unit cost", 6, 88, 119, 8, text},
        {"edit", 1075, "", 135, 88, 47, 8, input | ES_AUTOHSCROLL},
        {"Bevel", 1018, "User1", 132, 86, 52, 13, bevel},
        {"button", 1081, "?", 188, 87, 9, 9, question},
        {"static", -1, "Other variable costs (optional)", 6, 101, 114, 8, text},
        {"edit", 1076, "", 135, 101, 47, 8, input},
        {"Bevel", 1019, "User1", 132, 99, 52, 13, bevel},
        {"button", 1082, "?", 188, 100, 9, 9, question},
        {"static", -1, "Fixed costs/overhead", 6, 114, 126, 8, text},
        {"edit", 1077, "", 135, 114, 47, 8, input},
        {"Bevel", 1020, "User1", 132, 112, 52, 13, bevel},
        {"button", 1083, "?", 188, 113, 9, 9, question},
        {"static", 1078, "Break-even point in units", 6, 127, 126, 8, text},
        {"edit", 1079, "", 135, 127, 47, 8, result},
        {"Bevel", 1021, "User1", 132, 125, 52, 13, bevel},
        {"edit", 1085, "", 74, 155, 47, 8, readOnly},
        {"static", -1, "Sales", 6, 155, 62, 8, text},
        {"Bevel", 1025, "User1", 71, 153, 52, 13, bevel},
        {"edit", 1086, "", 74, 167, 47, 8, readOnly},
        {"static", -1, "Cost of Good Sold", 6, 167, 62, 8, text},
        {"Bevel", 1026, "User1", 71, 165, 52, 13, bevel},
        {"static", 1084, "Break-even Profit && Loss:", 6, 138, 123, 11, text},
        {"edit", 1087, "", 74, 179, 47, 8, readOnly},
        {"static", -1, "Gross Margin", 6, 180, 62, 8, text},
        {"Bevel", 1027, "User1", 71, 177, 52, 13, bevel},
        {"edit", 1088, "", 223, 155, 47, 8, readOnly},
        {"static", -1, "Other Variable Cost", 155, 155, 62, 8, text},
        {"Bevel", 1028, "User1", 220, 153, 52, 13, bevel},
        {"edit", 1089, "", 223, 167, 47, 8, readOnly},
        {"static", -1, "Fixed Costs", 155, 167, 62, 8, text},
        {"Bevel", 1029, "User1", 220, 165, 52, 13, bevel},
        {"edit", 1090, "", 223, 179, 47, 8, readOnly},
        {"static", -1, "Net Profit", 155, 179, 62, 8, text},
        {"Bevel", 1030, "User1", 220, 177, 52, 13, bevel},
        {"LWCtl3dBtn", 1, "OK;4000;2;0", 227, 261, 48, 15, WS_CHILD | WS_VISIBLE},
        {"LWCtl3dBtn", 1024, "&Print;4001;2;0", 227, 25, 48, 15, WS_CHILD | WS_VISIBLE | WS_TABSTOP},
        {"LWCtl3dBtn", 1012, "&Done;4000;2;0", 227, 5, 48, 15, WS_CHILD | WS_VISIBLE | WS_TABSTOP},
        {"static", 1091, "Your costs exceed your sales price.", 190, 124, 82, 18, text},
    };
    ASSERT_EQ(t->items.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const resources::DialogItem& item = t->items[i];
        const resources::DialogItem& e = expected[i];
        SCOPED_TRACE("control " + std::to_string(i) + " (" + std::to_string(e.id) + ")");
        EXPECT_EQ(item.className, e.className);
        EXPECT_EQ(item.id, e.id);
        EXPECT_EQ(item.text, e.text);
        EXPECT_EQ((std::array{item.x, item.y, item.cx, item.cy}), (std::array{e.x, e.y, e.cx, e.cy}));
        EXPECT_EQ(item.style, e.style);
    }
    const resources::IconResource* icon = resources::findIcon(108);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ((std::array{icon->width, icon->height}), (std::array{32, 32}));
    resources::install({});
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
    ScriptResult r = run.run({"breakeven"}, script + "key Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Dump> dumps = parseDumps(r.out);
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
    ScriptResult r = run.run({"breakeven"},
                             "dump\nkey Enter\ndump\nkey Enter\ndump\nkey Enter\ndump\nkey Enter\n"
                             "dump\nkey Tab\ndump\nkey Tab\ndump\nkey Tab\ndump\nkey Tab\ndump\n"
                             "key Tab\ndump\nkey Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<int> focus;
    for (const Dump& d : parseDumps(r.out)) focus.push_back(d.top().focusId());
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
    ScriptResult r = run.run({"breakeven"}, script + "key Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Dump> dumps = parseDumps(r.out);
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
        ScriptResult r = run.run({"breakeven"}, script);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<Dump> dumps = parseDumps(r.out);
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
    ScriptResult r = run.run({"breakeven"}, enter({"1234.5", "(2.25)", "0.5", "12000"}) + click(res::worksheetDoneId));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string ini = run.file("SUMPAD.INI");
    for (const char* line : {"CurrentSalesPricePerUnit=$1234.50\n", "CurrentCostPerUnit=$-2.25\n",
                             "VariableCosts=$.50\n", "FixedCosts=$12,000.00\n", "LastCommand=breakeven\n"}) {
        EXPECT_NE(ini.find(line), std::string::npos) << line << " in\n" << ini;
    }

    // 1234.50 - (-2.25 + 0.50) = 1236.25 a unit: 9.71 gives 10 units.
    r = run.run({"breakeven"}, "dump\nkey Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Dump> dumps = parseDumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(shownIn(dumps[0].top()),
              (Shown{{"$1234.50", "$-2.25", "$.50", "$12,000.00"},
                     {"10", "$12,345.00", "$-22.50", "$12,367.50", "$5.00", "$12,000.00", "$362.50"}}));
}

}  // namespace
