// The discounting worksheet as a user's automation drives it through sumpad-script:
// the sales increase that keeps the margin, the warning when a price lies below its
// cost, the cost carried over to the discounted cost, the remembered figures, and its
// results against the tests' own calculation over many random figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/user/User.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/SumpadResources.h"
#include "tests/kit/IniText.h"
#include "tests/kit/Oracle.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace {

using namespace kit;

constexpr int kCurrentPrice = IDC_DISCOUNTING_CURRENT_PRICE, kCurrentCost = IDC_DISCOUNTING_CURRENT_COST,
              kDiscountedPrice = IDC_DISCOUNTING_DISCOUNTED_PRICE,
              kDiscountedCost = IDC_DISCOUNTING_DISCOUNTED_COST;
constexpr int kIncrease = IDC_DISCOUNTING_INCREASE, kMessage = IDC_DISCOUNTING_WARNING;
const std::string kWarning = "Your costs exceed your sales price.";

// The fields in tab order, each typed over its selected text and left with Enter,
// which moves on to the next field (from the last back to the first); then a dump.
std::string typeFigures(const std::string& price, const std::string& cost, const std::string& discountedPrice,
                        const std::string& discountedCost) {
    return "type " + price + "\nkey Enter\ntype " + cost + "\nkey Enter\ntype " + discountedPrice +
           "\nkey Enter\ntype " + discountedCost + "\nkey Enter\ndump\n";
}

TEST(DiscountingWorksheet, FirstRunShowsZerosNoIncreaseAndNoWarning) {
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"discounting"}, "dump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    const DumpedWindow& w = dumps[0].top();
    EXPECT_EQ(w.caption, "Discounting Prices");
    for (int id : {kCurrentPrice, kCurrentCost, kDiscountedPrice, kDiscountedCost})
        EXPECT_EQ(w.text(id), "$0");
    EXPECT_EQ(w.text(kIncrease), "");
    ASSERT_NE(w.control(kMessage), nullptr);
    EXPECT_EQ(w.text(kMessage), "");
    EXPECT_TRUE(w.control(kMessage)->visible);
    EXPECT_EQ(w.focusId(), kCurrentPrice);
    EXPECT_EQ(run.file("SUMPAD.INI"),
              "[Defaults]\nDiscountedCostPerUnit=$0\nDiscountedSalesPricePerUnit=$0\n"
              "CurrentCostPerUnit=$0\nCurrentSalesPricePerUnit=$0\nLastCommand=discounting\n");
}

TEST(DiscountingWorksheet, EdgeCasesShowTheirIncreaseAndWarning) {
    struct Case {
        const char* price;
        const char* cost;
        const char* discountedPrice;
        const char* discountedCost;
        const char* increase;
        bool warning;
    };
    const Case cases[] = {
        {"100", "60", "80", "60", "100%", false},
        {"100", "60", "90", "60", "33.333333%", false},
        {"100", "60", "80", "50", "33.333333%", false},
        // A price below its cost, whatever the discounted figures.
        {"50", "60", "80", "50", "", true},
        {"70", "60", "80", "50", "-66.666667%", false},
        {"100", "60", "50", "60", "", true},
        {"50", "60", "50", "60", "", true},
        // No current margin.
        {"60", "60", "80", "50", "-100%", false},
        // No discounted margin: nothing to show, nothing to warn of.
        {"100", "60", "70", "70", "", false},
        {"100", "60", "100", "60", "0%", false},
        {"1", ".01", ".02", ".01", "9800%", false},
        {"99999999", "0", ".02", ".01", "OVERFLOW", false},
        {"$1,234.56", "(0)", "1,000", "999.99", "12,345,500%", false},
    };
    std::string script;
    for (const Case& c : cases) script += typeFigures(c.price, c.cost, c.discountedPrice, c.discountedCost);
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"discounting"}, script + "key Escape\n");
    ASSERT_EQ(dumps.size(), std::size(cases));
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        const Case& c = cases[i];
        const std::string label =
            std::string(c.price) + " / " + c.cost + " / " + c.discountedPrice + " / " + c.discountedCost;
        const DumpedWindow& w = dumps[i].top();
        ASSERT_EQ(w.templateId, IDD_DISCOUNTING) << label;
        EXPECT_EQ(w.text(kIncrease), c.increase) << label;
        EXPECT_EQ(w.text(kMessage), c.warning ? kWarning : "") << label;
        EXPECT_TRUE(w.control(kMessage)->visible) << label;
    }
}

TEST(DiscountingWorksheet, LeavingTheCurrentCostCarriesItOverToADiscountedCostOfZero) {
    ScriptRun run;
    const std::string script =
        // No discounted cost yet: the current cost is carried over as the user leaves it.
        "type 100\nkey Enter\ntype 60\nkey Enter\ndump\n"
        // A discounted cost of its own stays when the current cost changes.
        "type 80\nkey Enter\ntype 50\nkey Enter\ntype 100\nkey Enter\ntype 70\nkey Enter\ndump\n"
        // Leaving another field carries nothing over.
        "key Enter\ntype 0\nkey Enter\ndump\ntype 90\nkey Enter\ndump\n"
        // A discounted cost of 0 typed by the user is replaced too, when the current
        // cost is left the next time.
        "key Enter\ndump\nkey Escape\n";
    const std::vector<Dump> dumps = run.dumps({"discounting"}, script);
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(dumps[0].top().text(kDiscountedCost), "$60.00");
    EXPECT_EQ(dumps[0].top().focusId(), kDiscountedPrice);
    EXPECT_EQ(dumps[1].top().text(kDiscountedCost), "$50.00");
    EXPECT_EQ(dumps[1].top().text(kIncrease), "0%");  // (100 - 70) / (80 - 50) - 1
    EXPECT_EQ(dumps[2].top().text(kDiscountedCost), "$0");
    EXPECT_EQ(dumps[2].top().focusId(), kCurrentPrice);
    EXPECT_EQ(dumps[3].top().text(kDiscountedCost), "$0");
    EXPECT_EQ(dumps[3].top().text(kCurrentPrice), "$90.00");
    EXPECT_EQ(dumps[4].top().text(kDiscountedCost), "$70.00");
    EXPECT_EQ(dumps[4].top().text(kIncrease), "100%");  // (90 - 70) / (80 - 70) - 1
}

TEST(DiscountingWorksheet, ARefusedFigureShowsItsMessageAndEmptiesTheIncrease) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"-1", "Value is too small."},
        {"100000000", "Value is too big."},
        {"99999999.99", "Value is too big."},  // shown as $100,000,000.00
        {"ten", "Please enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptRun run;
        const std::vector<Dump> dumps =
            run.dumps({"discounting"}, typeFigures("100", "60", "80", "60") + "key Enter\ntype " + c.text +
                                           "\nkey Enter\ndump\nkey Enter\ndump\nkey Escape\n");
        ASSERT_EQ(dumps.size(), 3u);
        EXPECT_EQ(dumps[0].top().text(kIncrease), "100%");
        const DumpedWindow& box = dumps[1].top();
        EXPECT_EQ(box.caption, "Sumpad Windows Application");
        ASSERT_NE(box.control(-1), nullptr);
        EXPECT_EQ(box.text(-1), c.message);
        const DumpedWindow& w = dumps[2].top();
        EXPECT_EQ(w.focusId(), kCurrentCost);
        EXPECT_EQ(w.text(kCurrentCost), c.text);
        EXPECT_EQ(w.text(kIncrease), "");
        EXPECT_EQ(w.text(kMessage), "");
        // Closed now, the refused figure keeps the value accepted last.
        EXPECT_EQ(iniValue(run.file("SUMPAD.INI"), "Defaults", "CurrentCostPerUnit"), "$60.00")
            << run.file("SUMPAD.INI");
    }
}

// The price and cost per unit are shared with the break-even worksheet: what it
// stored is where this one starts, and what this one stores is where it starts.
TEST(DiscountingWorksheet, SharesThePriceAndCostPerUnitWithTheBreakEvenWorksheet) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI",
                  "[Defaults]\nCurrentSalesPricePerUnit=$1.01\nCurrentCostPerUnit=$.81\n"
                  "VariableCosts=$0\nFixedCosts=$100.00\nLastCommand=breakeven\n");
    const std::vector<Dump> dumps =
        run.dumps({"discounting"}, "dump\ntype 2\nkey Enter\ntype 1.5\nkey Enter\nkey Alt+D\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].top().text(kCurrentPrice), "$1.01");
    EXPECT_EQ(dumps[0].top().text(kCurrentCost), "$.81");
    EXPECT_EQ(run.file("SUMPAD.INI"),
              "[Defaults]\nCurrentSalesPricePerUnit=$2.00\nCurrentCostPerUnit=$1.50\nVariableCosts=$0\n"
              "FixedCosts=$100.00\nLastCommand=discounting\nDiscountedCostPerUnit=$1.50\n"
              "DiscountedSalesPricePerUnit=$0\n");

    const std::vector<Dump> again = run.dumps({"discounting"}, "dump\nkey Escape\n");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].top().text(kCurrentPrice), "$2.00");
    EXPECT_EQ(again[0].top().text(kDiscountedCost), "$1.50");
    // A discounted price of 0 lies below the discounted cost.
    EXPECT_EQ(again[0].top().text(kMessage), kWarning);
}

// ---------------------------------------------------------------------------
// The tests' own calculation.

double amountNumber(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != '$' && c != ',') digits += c;
    return std::strtod(digits.c_str(), nullptr);
}

std::string shownAmount(double typed) { return oracle::currency(typed, oracle::kInputUpperLimit, 0.0); }

struct Expected {
    std::string increase, message;
};

Expected expectedFor(double price, double cost, double discountedPrice, double discountedCost) {
    if (price < cost || discountedPrice < discountedCost) return {"", kWarning};
    const double discountedMargin = discountedPrice - discountedCost;
    if (discountedMargin == 0.0) return {};
    return {oracle::percent((price - cost) / discountedMargin - 1.0), ""};
}

// Amounts in whole cents up to the largest whose shown text reads back as taken, with
// the relations that matter drawn often: costs near the prices, equal to them, above
// them, a discounted cost of 0 or equal to the current cost.
struct Draw {
    long long price, cost, discountedPrice, discountedCost;
};

Draw randomDraw(std::mt19937& random) {
    constexpr long long kLargest = 9999999994LL;
    auto upTo = [&random](long long most) {
        return std::uniform_int_distribution<long long>(0, most)(random);
    };
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    Draw d{};
    d.price = pick(4) == 0 ? upTo(kLargest) : upTo(pick(2) == 0 ? 10000 : 10000000);
    switch (pick(5)) {
        case 0:
            d.cost = d.price;
            break;
        case 1:
            d.cost = std::min(kLargest, d.price + upTo(1000));
            break;
        default:
            d.cost = upTo(d.price);
    }
    d.discountedPrice = pick(3) == 0 ? upTo(kLargest) : upTo(d.price);
    switch (pick(5)) {
        case 0:
            d.discountedCost = 0;
            break;
        case 1:
            d.discountedCost = d.cost;
            break;
        case 2:
            d.discountedCost = d.discountedPrice;
            break;
        default:
            d.discountedCost = upTo(std::max(d.cost, d.discountedPrice));
    }
    return d;
}

std::string typedAmount(long long cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

TEST(DiscountingWorksheet, ResultsAgreeWithAnIndependentCalculation) {
    std::mt19937 random(1220);
    std::vector<Draw> draws;
    std::string script;
    for (int i = 0; i < 300; ++i) {
        const Draw d = randomDraw(random);
        draws.push_back(d);
        // A dump after the current cost is left shows what was carried over.
        script += "type " + typedAmount(d.price) + "\nkey Enter\ntype " + typedAmount(d.cost) +
                  "\nkey Enter\ndump\ntype " + typedAmount(d.discountedPrice) + "\nkey Enter\ntype " +
                  typedAmount(d.discountedCost) + "\nkey Enter\ndump\n";
    }
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"discounting"}, script + "key Escape\n");
    ASSERT_EQ(dumps.size(), 2 * draws.size());
    std::string discountedCostShown = "$0";  // what the field holds before the draw
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        const std::string label = typedAmount(d.price) + " / " + typedAmount(d.cost) + " / " +
                                  typedAmount(d.discountedPrice) + " / " + typedAmount(d.discountedCost);
        const DumpedWindow& left = dumps[2 * i].top();
        const DumpedWindow& w = dumps[2 * i + 1].top();
        ASSERT_EQ(left.templateId, IDD_DISCOUNTING) << label;
        ASSERT_EQ(w.templateId, IDD_DISCOUNTING) << label;
        const bool carried = amountNumber(discountedCostShown) == 0.0;
        EXPECT_EQ(left.text(kDiscountedCost), carried ? shownAmount(d.cost / 100.0) : discountedCostShown)
            << label;
        discountedCostShown = shownAmount(d.discountedCost / 100.0);

        const std::string price = shownAmount(d.price / 100.0), cost = shownAmount(d.cost / 100.0),
                          discountedPrice = shownAmount(d.discountedPrice / 100.0);
        EXPECT_EQ(w.text(kCurrentPrice), price) << label;
        EXPECT_EQ(w.text(kCurrentCost), cost) << label;
        EXPECT_EQ(w.text(kDiscountedPrice), discountedPrice) << label;
        EXPECT_EQ(w.text(kDiscountedCost), discountedCostShown) << label;
        // A field that was left shows its figure to nine significant digits, and the
        // next check reads that text. Enter in the last field passes the Print and Done
        // buttons on its way to the first, which checks the fields once more: the
        // results are those of the figures as shown.
        const Expected e = expectedFor(amountNumber(price), amountNumber(cost), amountNumber(discountedPrice),
                                       amountNumber(discountedCostShown));
        EXPECT_EQ(w.text(kIncrease), e.increase) << label;
        EXPECT_EQ(w.text(kMessage), e.message) << label;
    }
}

}  // namespace
