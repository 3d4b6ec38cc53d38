// The income splitting worksheet ("splitting") end to end through sumpad-script: the
// cases a user meets, the savings against the tests' own calculation over many random
// rates, the refusals and the remembered rates (its template is checked with the
// other worksheets' in WorksheetTemplateTest).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "res/IncomeSplittingWorksheetIds.h"
#include "res/WorksheetControls.h"
#include "tests/kit/IniText.h"
#include "tests/kit/Oracle.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"
#include "tests/kit/SheetInput.h"
#include "tests/kit/WorksheetTemplate.h"

namespace {

using namespace kit;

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
    e.yourRate = oracle::percent(your);
    e.childRate = oracle::percent(child);
    your = typedNumber(e.yourRate, Form::Percent);
    const double difference = your - child;
    const double saving = difference * 10000.0;
    e.difference = oracle::percent(difference);
    e.saving = oracle::currency(saving);
    e.payrollSaving = oracle::currency(1430.0);
    e.total = oracle::currency(saving + 1430.0);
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

// The help topics are checked with those of the other worksheets.
TEST(IncomeSplittingWorksheet, TheRatesHaveTheirOwnMessage) {
    expectStrings({{33, "Tax rate must be between 0 and 99%."}});
}

TEST(IncomeSplittingWorksheet, FirstRunShowsNoSavingButThePayrollTaxes) {
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"splitting"}, "dump\nkey Escape\n");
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
    const std::vector<Dump> dumps =
        run.dumps({"splitting"}, "key Enter\ndump\nkey Enter\ndump\nkey Escape\n");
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
    const std::vector<Dump> dumps = run.dumps({"splitting"}, script + "key Escape\n");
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
    const std::vector<Dump> dumps = run.dumps({"splitting"}, script + "key Escape\n");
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
        const std::vector<Dump> dumps = run.dumps({"splitting"}, script);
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
        EXPECT_EQ(iniValue(ini, "Defaults", c.childRate ? "ChildsTaxRate" : "YourTaxRate"),
                  c.childRate ? "15%" : "28%")
            << ini;
        EXPECT_EQ(iniValue(ini, "Defaults", c.childRate ? "YourTaxRate" : "ChildsTaxRate"),
                  c.childRate ? "28%" : "15%")
            << ini;
    }
}

TEST(IncomeSplittingWorksheet, RemembersTheRatesAsShown) {
    ScriptRun run;
    ScriptResult first = run.run({"splitting"}, enterBoth("28", "12.5%") + click(res::worksheetDoneId));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(run.file("SUMPAD.INI"),
              "[Defaults]\nChildsTaxRate=12.5%\nYourTaxRate=28%\nLastCommand=splitting\n");

    const std::vector<Dump> dumps = run.dumps({"Splitting"}, "dump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    expectShows(worksheetIn(dumps[0]), {"28%", "12.5%", "15.5%", "$1550.00", "$1430.00", "$2980.00"});
}

// A stored rate that is no number shows an empty field, taken as 0% without a
// message; the rate is still a ratio, so the results keep their forms.
TEST(IncomeSplittingWorksheet, AStoredRateThatIsNoNumberStartsFromNothing) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI", "[Defaults]\nYourTaxRate=abc\nChildsTaxRate=OVERFLOW\n");
    const std::vector<Dump> dumps =
        run.dumps({"splitting"}, "dump\n" + enterBoth("28", "15") + "key Escape\n");
    ASSERT_EQ(dumps.size(), 2u);
    expectShows(worksheetIn(dumps[0]), {"", "", "0%", "$0", "$1430.00", "$1430.00"});
    expectShows(worksheetIn(dumps[1]), {"28%", "15%", "13%", "$1300.00", "$1430.00", "$2730.00"});
}

// A stored rate beyond the limits is refused by the first recalculation.
TEST(IncomeSplittingWorksheet, AStoredRateAboveNinetyNineIsRefusedAtOnce) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI", "[Defaults]\nYourTaxRate=150%\nChildsTaxRate=15%\n");
    const std::vector<Dump> dumps = run.dumps({"splitting"}, "dump\nkey Enter\ndump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 2u);
    expectRefusal(dumps[0], "Tax rate must be between 0 and 99%.");
    const DumpedWindow& w = worksheetIn(dumps[1]);
    EXPECT_EQ(w.focusId(), kYourRate);
    EXPECT_EQ(w.text(kYourRate), "150%");
    EXPECT_EQ(w.text(kChildRate), "15%");
    EXPECT_EQ(w.text(kTotal), "");
}

}  // namespace
