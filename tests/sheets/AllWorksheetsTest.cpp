// "all" as a user's automation drives it through sumpad-script: the five worksheets
// one after the other, each only after the previous one has closed, "LastCommand"
// recorded after the last, and the current price and cost that the break-even and
// discounting worksheets share, within one run and from one run to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/BreakEvenWorksheetIds.h"
#include "res/CarExpenseWorksheetIds.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/GrowthWorksheetIds.h"
#include "res/IncomeSplittingWorksheetIds.h"
#include "tests/kit/IniText.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace {

using namespace kit;

struct Worksheet {
    int templateId;
    const char* caption;
    const char* key;  // one of the keys it stores when it closes
};
// In the order "all" shows them.
const Worksheet kAll[] = {
    {IDD_BREAKEVEN, "What is Your Break-even Point?", "FixedCosts"},
    {IDD_INCOME_SPLITTING, "Income Splitting", "YourTaxRate"},
    {IDD_CAR_EXPENSE, "How to Maximize Your Car Expense Deduction", "AutoMileage"},
    {IDD_DISCOUNTING, "Discounting Prices", "DiscountedCostPerUnit"},
    {IDD_GROWTH, "How Fast Can Your Business Grow?", "NetIncome"},
};

TEST(AllWorksheetsTest, ShowsTheFiveInOrderEachAfterThePreviousHasClosed) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI", "[Defaults]\nLastCommand=growth\n");
    std::string script;
    for (size_t i = 0; i < std::size(kAll); ++i) script += "dump\nkey Escape\n";
    const std::vector<Dump> dumps = run.dumps({"all"}, script);
    ASSERT_EQ(dumps.size(), std::size(kAll));
    for (size_t i = 0; i < std::size(kAll); ++i) {
        SCOPED_TRACE(kAll[i].caption);
        // The only window on the screen: the one before it is gone.
        ASSERT_EQ(dumps[i].windows.size(), 1u);
        EXPECT_EQ(dumps[i].top().templateId, kAll[i].templateId);
        EXPECT_EQ(dumps[i].top().caption, kAll[i].caption);
    }
    const std::string ini = run.file("SUMPAD.INI");
    EXPECT_EQ(iniValue(ini, "Defaults", "LastCommand"), "all") << ini;
    for (const Worksheet& w : kAll) EXPECT_TRUE(iniValue(ini, "Defaults", w.key)) << w.key << " in\n" << ini;
}

// The input ends while the growth worksheet, the last, is open: the four before it
// have stored their inputs, and the command line is not recorded yet.
TEST(AllWorksheetsTest, RecordsTheCommandLineOnlyAfterTheLast) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI", "[Defaults]\nLastCommand=about\n");
    std::string script;
    for (size_t i = 0; i + 1 < std::size(kAll); ++i) script += "key Escape\n";
    ScriptResult r = run.run({"ALL"}, script + "dump\n");
    EXPECT_EQ(r.status, 3) << r.err;
    const std::vector<Dump> dumps = parseDumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].top().templateId, IDD_GROWTH);

    const std::string ini = run.file("SUMPAD.INI");
    EXPECT_EQ(iniValue(ini, "Defaults", "LastCommand"), "about") << ini;
    for (size_t i = 0; i + 1 < std::size(kAll); ++i)
        EXPECT_TRUE(iniValue(ini, "Defaults", kAll[i].key)) << ini;
    EXPECT_FALSE(iniValue(ini, "Defaults", "NetIncome")) << ini;

    // Closed, the growth worksheet stores its inputs and the text is recorded as typed.
    r = run.run({"ALL"}, script + "key Escape\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(iniValue(run.file("SUMPAD.INI"), "Defaults", "LastCommand"), "ALL");
}

// Break-even: unit sales price and unit cost; discounting: current sales price and
// current cost. Each worksheet opens with the focus in its first input, its text
// selected.
TEST(AllWorksheetsTest, BreakEvenAndDiscountingShareThePriceAndTheCost) {
    auto typed = [](const std::string& price, const std::string& cost) {
        return "type " + price + "\nkey Tab\ntype " + cost + "\nkey Tab\n";
    };
    ScriptRun run;

    // One "all" run: what break-even stored is where discounting starts.
    std::string script = typed("12.5", "7.25") + "key Escape\n";  // break-even
    script += "key Escape\nkey Escape\n";                         // splitting, auto
    script += "dump\n" + typed("20", "9") + "key Escape\n";       // discounting
    script += "key Escape\n";                                     // growth
    std::vector<Dump> dumps = run.dumps({"all"}, script);
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(dumps[0].top().templateId, IDD_DISCOUNTING);
    EXPECT_EQ(dumps[0].top().text(IDC_DISCOUNTING_CURRENT_PRICE), "$12.50");
    EXPECT_EQ(dumps[0].top().text(IDC_DISCOUNTING_CURRENT_COST), "$7.25");

    // The next run of break-even starts from what discounting stored last...
    dumps = run.dumps({"breakeven"}, "dump\n" + typed("15", "6") + "key Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].top().text(IDC_BREAKEVEN_UNIT_PRICE), "$20.00");
    EXPECT_EQ(dumps[0].top().text(IDC_BREAKEVEN_UNIT_COST), "$9.00");

    // ...and the next run of discounting from what break-even stored.
    dumps = run.dumps({"discounting"}, "dump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].top().text(IDC_DISCOUNTING_CURRENT_PRICE), "$15.00");
    EXPECT_EQ(dumps[0].top().text(IDC_DISCOUNTING_CURRENT_COST), "$6.00");
    const std::string ini = run.file("SUMPAD.INI");
    EXPECT_EQ(iniValue(ini, "Defaults", "CurrentSalesPricePerUnit"), "$15.00") << ini;
    EXPECT_EQ(iniValue(ini, "Defaults", "CurrentCostPerUnit"), "$6.00") << ini;
}

}  // namespace
