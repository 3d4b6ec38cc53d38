// The income splitting worksheet ("splitting") end to end through sumpad-script: its
// template, the cases a user meets, the savings against the tests' own calculation
// over many random rates, the refusals and the remembered rates.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ScriptDump.h"
#include "ScriptRun.h"
#include "SheetOracle.h"
#include "SheetTestKit.h"
#include "res/IncomeSplittingWorksheetIds.h"
#include "res/WorksheetControls.h"

namespace {

using namespace SheetTestKit;

constexpr int kYourRate = IDC_INCOME_SPLITTING_YOUR_TAX_RATE;
constexpr int kChildRate = IDC_INCOME_SPLITTING_CHILD_TAX_RATE;
constexpr int kDifference = IDC_INCOME_SPLITTING_RATE_DIFFERENCE;
constexpr int kSaving = IDC_INCOME_SPLITTING_INCOME_TAX_SAVING;
constexpr int kPayrollSaving = IDC_INCOME_SPLITTING_PAYROLL_TAX_SAVING;
constexpr int kTotal = IDC_INCOME_SPLITTING_TOTAL_SAVING;

// What the worksheet shows for the two typed rates ("" leaves a field empty), worked
// out here from the rules the user is given: the income tax saved on a payment of
// 10,000 and the 1,430 of payroll taxes a child under 18 does not cost. The owner's
// rate has been left before the child's, so it counts as it is shown.
struct Expected {
    std::string yourRate, childRate, difference, saving, payrollSaving, total;
};

Expected expectedFor(const std::string& yourTyped, const std::string& childTyped) {
    Expected e;
    double your = yourTyped.empty() ? 0 : typedNumber(yourTyped, Form::Percent);
    const double child = childTyped.empty() ? 0 : typedNumber(childTyped, Form::Percent);
    e.yourRate = SheetOracle::percent(your);
    e.childRate = SheetOracle::percent(child);
    your = typedNumber(e.yourRate, Form::Percent);
    const double difference = your - child;
    const double saving = difference * 10000.0;
    e.difference = SheetOracle::percent(difference);
    e.saving = SheetOracle::currency(saving);
    e.payrollSaving = SheetOracle::currency(1430.0);
    e.total = SheetOracle::currency(saving + 1430.0);
    return e;
}

// Types both rates from the first field on, leaves the second for the Print button,
// dumps, and tabs on through Done back to the first field.
std::string enterBoth(const std::string& yourTyped, const std::string& childTyped) {
    return replaceField(yourTyped) + "key Tab\n" + replaceField(childTyped) +
           "key Tab\ndump\nkey Tab\nkey Tab\n";
}

const DumpedWindow& worksheetIn(const Dump& d) {
    const DumpedWindow& w = d.top();
    EXPECT_EQ(w.templateId, IDD_INCOME_SPLITTING);
    return w;
}

void expectShows(const DumpedWindow& w, const Expected& e) {
    EXPECT_EQ(w.text(kYourRate), e.yourRate);
    EXPECT_EQ(w.text(kChildRate), e.childRate);
    EXPECT_EQ(w.text(kDifference), e.difference);
    EXPECT_EQ(w.text(kSaving), e.saving);
    EXPECT_EQ(w.text(kPayrollSaving), e.payrollSaving);
    EXPECT_EQ(w.text(kTotal), e.total);
}

// The ids as numbers, as the dump shows them and automation clicks them: the one
// place that holds the names of the worksheet's controls to their numbers.
TEST(IncomeSplittingWorksheet, TemplateHasEveryControlInOrder) {
    const std::vector<Item> items = {
        {"static", -1, "Your tax rate", 6, 63, 92, 8, Kind::Text},
        {"edit", 1065, "", 135, 63, 47, 8, Kind::Input},
        {"Bevel", 1017, "User1", 132, 60, 52, 14, Kind::Bevel},
        {"button", 1070, "?", 188, 62, 9, 9, Kind::Help},
        {"static", -1, "Your child's tax rate", 6, 79, 119, 8, Kind::Text},
        {"edit", 1066, "", 135, 79, 47, 8, Kind::ScrollingInput},
        {"Bevel", 1018, "User1", 132, 76, 52, 13, Kind::Bevel},
        {"button", 1071, "?", 188, 78, 9, 9, Kind::Help},
        {"static", -1,
         "It is possible to save a significant amount of tax dollars through employing your children.  Fill "
         "out "
         "the worksheet below and see for yourself. (Meant to be an approximation only. Please contact your "
         "accountant for a more complete analysis.)",
         6, 27, 213, 33, Kind::Text},
        {"edit", 1061, "", 176, 155, 47, 8, Kind::Result},
        {"static", 1058, "How Much Can You Save Through Income Splitting?", 25, 3, 200, 23, Kind::Text},
        {"static", -1, "Additional tax savings if you pay your child $10,000", 6, 155, 167, 8, Kind::Text},
        {"static", -1, "#114", 7, 2, 18, 20, Kind::Icon},
        {"Bevel", 1025, "User1", 174, 153, 52, 13, Kind::Bevel},
        {"static", 1060, "Bonus: Additional benefit realized if your child is under 18 years of age.", 6, 138,
         271, 11, Kind::Text},
        {"edit", 1062, "", 176, 174, 47, 8, Kind::Result},
        {"static", 1089, "Total tax savings on $10,000 if your child is under 18 years of age.", 6, 174, 167,
         8, Kind::Text},
        {"Bevel", 1026, "User1", 174, 172, 52, 13, Kind::Bevel},
        {"edit", 1063, "", 135, 115, 47, 8, Kind::Result},
        {"static", 1064, "Tax savings if you pay your child $10,000", 6, 115, 126, 8, Kind::Text},
        {"Bevel", 1027, "User1", 132, 113, 52, 13, Kind::Bevel},
        {"LWCtl3dBtn", 1, "OK;4000;2;0", 227, 261, 48, 15, Kind::HiddenButton},
        {"LWCtl3dBtn", 1024, "&Print;4001;2;0", 227, 25, 48, 15, Kind::Button},
        {"LWCtl3dBtn", 1012, "&Done;4000;2;0", 227, 5, 48, 15, Kind::Button},
        {"edit", 1067, "", 135, 100, 47, 8, Kind::Result},
        {"static", -1, "% tax savings from paying your child", 6, 100, 126, 8, Kind::Text},
        {"Bevel", 1028, "User1", 132, 97, 52, 13, Kind::Bevel},
        {"static", 1088, "(from avoidance of FICA taxes.)", 6, 163, 165, 8, Kind::Text},
    };
    expectTemplate(110, "Income Splitting", items);
}

// The help topics are checked with those of the other worksheets.
TEST(IncomeSplittingWorksheet, TheRatesHaveTheirOwnMessage) {
    expectStrings({{33, "Tax rate must be between 0 and 99%."}});
}

TEST(IncomeSplittingWorksheet, FirstRunShowsNoSavingButThePayrollTaxes) {
    ScriptRun run;
    ScriptResult r = run.run({"splitting"}, "dump\nkey Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Dump> dumps = parseDumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    const DumpedWindow& w = worksheetIn(dumps[0]);
    EXPECT_EQ(w.caption, "Income Splitting");
    expectShows(w, {"0%", "0%", "0%", "$0", "$1430.00", "$1430.00"});
    EXPECT_EQ(w.focusId(), kYourRate);
    EXPECT_EQ(run.file("SUMPAD.INI"),
              "[Defaults]\nChildsTaxRate=0%\nYourTaxRate=0%\nLastCommand=splitting\n");
}

// Enter goes from one rate to the other and back.
TEST(IncomeSplittingWorksheet, EnterMovesBetweenTheRates) {
    ScriptRun run;
    ScriptResult r = run.run({"splitting"}, "key Enter\ndump\nkey Enter\ndump\nkey Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Dump> dumps = parseDumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(worksheetIn(dumps[0]).focusId(), kChildRate);
    EXPECT_EQ(worksheetIn(dumps[1]).focusId(), kYourRate);
}

TEST(IncomeSplittingWorksheet, SavingsForTheRatesThatMatter) {
    struct Case {
        std::string your, child;
        Expected shown;
    };
    const Case cases[] = {
        {"28", "15", {"28%", "15%", "13%", "$1300.00", "$1430.00", "$2730.00"}},
        // A child's rate above the owner's: a loss, and the total is 1,430 less it.
        {"15", "28", {"15%", "28%", "-13%", "$-1300.00", "$1430.00", "$130.00"}},
        // Both ends of the range are accepted; a percent sign changes nothing.
        {"99", "0", {"99%", "0%", "99%", "$9900.00", "$1430.00", "$11,330.00"}},
        {"28%", "15%", {"28%", "15%", "13%", "$1300.00", "$1430.00", "$2730.00"}},
        {"0", "99", {"0%", "99%", "-99%", "$-9900.00", "$1430.00", "$-8470.00"}},
        // Fractions of a percent, and empty fields that stand for 0.
        {"33.5", "12.25", {"33.5%", "12.25%", "21.25%", "$2125.00", "$1430.00", "$3555.00"}},
        {"", "", {"0%", "0%", "0%", "$0", "$1430.00", "$1430.00"}},
        {"31", "", {"31%", "0%", "31%", "$3100.00", "$1430.00", "$4530.00"}},
    };
    std::string script;
    for (const Case& c : cases) script += enterBoth(c.your, c.child);
    ScriptRun run;
    ScriptResult r = run.run({"splitting"}, script + "key Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Dump> dumps = parseDumps(r.out);
    ASSERT_EQ(dumps.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].your + " and " + cases[i].child);
        expectShows(worksheetIn(dumps[i]), cases[i].shown);
        expectShows(worksheetIn(dumps[i]), expectedFor(cases[i].your, cases[i].child));
    }
}

TEST(IncomeSplittingWorksheet, AgreesWithAnIndependentCalculation) {
    std::mt19937 random(110);
    std::vector<std::pair<std::string, std::string>> cases;
    for (int n = 0; n < 250; ++n) {
        cases.emplace_back(randomAmount(random, 0, 99, Style::Percent),
                           randomAmount(random, 0, 99, Style::Percent));
    }
    std::string script;
    for (const auto& [your, child] : cases) script += enterBoth(your, child);
    ScriptRun run;
    ScriptResult r = run.run({"splitting"}, script + "key Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Dump> dumps = parseDumps(r.out);
    ASSERT_EQ(dumps.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("random case " + std::to_string(i) + ": " + cases[i].first + " and " + cases[i].second);
        expectShows(worksheetIn(dumps[i]), expectedFor(cases[i].first, cases[i].second));
    }
}

// A refused rate: its message, the focus back in the field with the text as typed,
// the rate's results empty while the payroll saving still shows.
TEST(IncomeSplittingWorksheet, RatesOutsideZeroToNinetyNineAreRefused) {
    struct Case {
        bool childRate;
        std::string typed;
        std::string message;
    };
    const Case cases[] = {
        {false, "99.5", "Tax rate must be between 0 and 99%."},
        {false, "100", "Tax rate must be between 0 and 99%."},
        {true, "-1", "Tax rate must be between 0 and 99%."},
        {true, "15%%x", "Please enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string script = enterBoth("28", "15");
        if (c.childRate) script += "key Tab\n";
        script += "type " + c.typed + "\nkey Tab\ndump\nkey Enter\ndump\nkey Escape\n";
        ScriptRun run;
        ScriptResult r = run.run({"splitting"}, script);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<Dump> dumps = parseDumps(r.out);
        ASSERT_EQ(dumps.size(), 3u);
        expectRefusal(dumps[1], c.message);
        const DumpedWindow& w = worksheetIn(dumps[2]);
        const int field = c.childRate ? kChildRate : kYourRate;
        EXPECT_EQ(w.focusId(), field);
        EXPECT_EQ(w.text(field), c.typed);
        EXPECT_EQ(w.text(kDifference), "");
        EXPECT_EQ(w.text(kSaving), "");
        EXPECT_EQ(w.text(kPayrollSaving), "$1430.00");
        EXPECT_EQ(w.text(kTotal), "");
        // Escape keeps the refused rate's value accepted last, and the other as shown.
        const std::string ini = run.file("SUMPAD.INI");
        EXPECT_NE(ini.find(c.childRate ? "ChildsTaxRate=15%\n" : "YourTaxRate=28%\n"), std::string::npos) << ini;
        EXPECT_NE(ini.find(c.childRate ? "YourTaxRate=28%\n" : "ChildsTaxRate=15%\n"), std::string::npos)
            << ini;
    }
}

TEST(IncomeSplittingWorksheet, RemembersTheRatesAsShown) {
    ScriptRun run;
    ScriptResult first = run.run({"splitting"}, enterBoth("28", "12.5%") + click(res::worksheetDoneId));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(run.file("SUMPAD.INI"),
              "[Defaults]\nChildsTaxRate=12.5%\nYourTaxRate=28%\nLastCommand=splitting\n");

    ScriptResult second = run.run({"Splitting"}, "dump\nkey Escape\n");
    ASSERT_EQ(second.status, 0) << second.err;
    const std::vector<Dump> dumps = parseDumps(second.out);
    ASSERT_EQ(dumps.size(), 1u);
    expectShows(worksheetIn(dumps[0]), {"28%", "12.5%", "15.5%", "$1550.00", "$1430.00", "$2980.00"});
}

// A stored rate that is no number shows an empty field, taken as 0% without a
// message; the rate is still a ratio, so the results keep their forms.
TEST(IncomeSplittingWorksheet, AStoredRateThatIsNoNumberStartsFromNothing) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI", "[Defaults]\nYourTaxRate=abc\nChildsTaxRate=OVERFLOW\n");
    ScriptResult r = run.run({"splitting"}, "dump\n" + enterBoth("28", "15") + "key Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Dump> dumps = parseDumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    expectShows(worksheetIn(dumps[0]), {"", "", "0%", "$0", "$1430.00", "$1430.00"});
    expectShows(worksheetIn(dumps[1]), {"28%", "15%", "13%", "$1300.00", "$1430.00", "$2730.00"});
}

// A stored rate beyond the limits is refused by the first recalculation.
TEST(IncomeSplittingWorksheet, AStoredRateAboveNinetyNineIsRefusedAtOnce) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI", "[Defaults]\nYourTaxRate=150%\nChildsTaxRate=15%\n");
    ScriptResult r = run.run({"splitting"}, "dump\nkey Enter\ndump\nkey Escape\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Dump> dumps = parseDumps(r.out);
    ASSERT_EQ(dumps.size(), 2u);
    expectRefusal(dumps[0], "Tax rate must be between 0 and 99%.");
    const DumpedWindow& w = worksheetIn(dumps[1]);
    EXPECT_EQ(w.focusId(), kYourRate);
    EXPECT_EQ(w.text(kYourRate), "150%");
    EXPECT_EQ(w.text(kChildRate), "15%");
    EXPECT_EQ(w.text(kTotal), "");
}

}  // namespace
