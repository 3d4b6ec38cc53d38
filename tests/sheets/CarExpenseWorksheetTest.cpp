// The car expense worksheet ("auto") end to end through sumpad-script: the cases a
// user meets, the amounts against the tests' own calculation over many random
// inputs, the refusals and the remembered values (its template is checked with the
// other worksheets' in WorksheetTemplateTest).
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "res/CarExpenseWorksheetIds.h"
#include "res/WorksheetControls.h"
#include "tests/kit/IniText.h"
#include "tests/kit/Oracle.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"
#include "tests/kit/SheetInput.h"
#include "tests/kit/WorksheetTemplate.h"

namespace {

using namespace kit;

// The inputs in tab order, with their keys and what an empty field stands for.
struct Input {
    int id;
    const char* key;
    Form form;
    double defaultValue;
};
constexpr Input kInputs[] = {
    {IDC_CAR_EXPENSE_BUSINESS_MILES, "AutoMileage", Form::Plain, 0},
    {IDC_CAR_EXPENSE_MILEAGE_RATE, "MileageRate", Form::Currency, 0.30},
    {IDC_CAR_EXPENSE_FUEL_INSURANCE, "FuelExpense", Form::Currency, 0},
    {IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS, "AutoRepairs", Form::Currency, 0},
    {IDC_CAR_EXPENSE_DEPRECIATION, "AutoDepreciation", Form::Currency, 0},
    {IDC_CAR_EXPENSE_MISC_EXPENSES, "MiscAutoExpense", Form::Currency, 0},
    {IDC_CAR_EXPENSE_BUSINESS_PERCENT, "BusinessAutoPercent", Form::Percent, 0},
};
constexpr int kStandard = IDC_CAR_EXPENSE_STANDARD_AMOUNT;
constexpr int kActual = IDC_CAR_EXPENSE_ACTUAL_AMOUNT;
constexpr int kUseStandard = IDC_CAR_EXPENSE_USE_STANDARD;
constexpr int kUseActual = IDC_CAR_EXPENSE_USE_ACTUAL;

// What the worksheet shows for seven typed texts ("" leaves a field empty), worked
// out here from the rules the user is given, with the same double arithmetic. A
// field that has been left shows its number in its own form, and from then on that
// text is what the field holds: only the last field left still counts as typed.
struct Expected {
    std::vector<std::string> fields;
    std::string standard;
    std::string actual;
    bool useStandard = false;
    bool useActual = false;
};

Expected expectedFor(const std::vector<std::string>& typed) {
    std::vector<double> v;
    Expected e;
    for (size_t i = 0; i < typed.size(); ++i) {
        const Input& in = kInputs[i];
        double x = typed[i].empty() ? in.defaultValue : typedNumber(typed[i], in.form);
        e.fields.push_back(shown(in.form, x));
        if (i + 1 < typed.size()) x = typedNumber(e.fields.back(), in.form);
        v.push_back(x);
    }
    const double standard = (v[0] * v[1]) / 1.0;
    const double actual = (((v[2] + v[3]) + v[4]) + v[5]) * v[6];
    e.standard = oracle::currency(standard);
    e.actual = oracle::currency(actual);
    e.useStandard = actual < standard;
    e.useActual = standard < actual;
    return e;
}

// Types the seven inputs from the first field on and leaves the last one for the
// Print button; then a dump. Tab twice more brings the focus back to the first field.
std::string enterAll(const std::vector<std::string>& typed) {
    std::string script;
    for (const std::string& t : typed) script += replaceField(t) + "key Tab\n";
    return script + "dump\nkey Tab\nkey Tab\n";
}

void expectShows(const DumpedWindow& w, const Expected& e, const std::string& what) {
    SCOPED_TRACE(what);
    for (size_t i = 0; i < e.fields.size(); ++i)
        EXPECT_EQ(w.text(kInputs[i].id), e.fields[i]) << kInputs[i].key;
    EXPECT_EQ(w.text(kStandard), e.standard);
    EXPECT_EQ(w.text(kActual), e.actual);
    ASSERT_NE(w.control(kUseStandard), nullptr);
    ASSERT_NE(w.control(kUseActual), nullptr);
    EXPECT_EQ(w.control(kUseStandard)->visible, e.useStandard);
    EXPECT_EQ(w.control(kUseActual)->visible, e.useActual);
}

const DumpedWindow& worksheetIn(const Dump& d) {
    const DumpedWindow& w = d.top();
    EXPECT_EQ(w.templateId, IDD_CAR_EXPENSE);
    return w;
}

// The help topics are checked with those of the other worksheets.
TEST(CarExpenseWorksheet, TheShareHasItsOwnMessage) {
    expectStrings({{94, "This field must be between 0 and 100%."}});
}

TEST(CarExpenseWorksheet, FirstRunShowsTheDefaultsAndNoRecommendation) {
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"auto"}, "dump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    const DumpedWindow& w = worksheetIn(dumps[0]);
    EXPECT_EQ(w.caption, "How to Maximize Your Car Expense Deduction");
    expectShows(w, {{"0", "$.30", "$0", "$0", "$0", "$0", "0%"}, "$0", "$0", false, false}, "first run");
    EXPECT_EQ(w.focusId(), IDC_CAR_EXPENSE_BUSINESS_MILES);
    // Closing writes every key with its display text.
    EXPECT_EQ(run.file("SUMPAD.INI"),
              "[Defaults]\nBusinessAutoPercent=0%\nMiscAutoExpense=$0\nAutoDepreciation=$0\nAutoRepairs=$0\n"
              "FuelExpense=$0\nMileageRate=$.30\nAutoMileage=0\nLastCommand=auto\n");
}

// Enter goes from input to input in the order of the form, from the last to the first.
TEST(CarExpenseWorksheet, EnterMovesThroughTheInputsInOrder) {
    std::string script;
    for (size_t i = 0; i < std::size(kInputs); ++i) script += "key Enter\ndump\n";
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"auto"}, script + "key Escape\n");
    ASSERT_EQ(dumps.size(), std::size(kInputs));
    for (size_t i = 0; i < dumps.size(); ++i) {
        EXPECT_EQ(worksheetIn(dumps[i]).focusId(), kInputs[(i + 1) % std::size(kInputs)].id) << i;
    }
}

// The cases of the worksheet's own description, one run: the recommendation moves
// from one amount to the other and goes when they are equal.
TEST(CarExpenseWorksheet, TheLabelStandsBesideTheLargerAmount) {
    struct Case {
        std::vector<std::string> typed;
        std::string standard, actual;
        bool useStandard, useActual;
    };
    const Case cases[] = {
        // 10,000 miles at .30 against 5,600 of expenses at 60%: 3,000 and 3,360.
        {{"10000", ".30", "2000", "500", "3000", "100", "60"}, "$3000.00", "$3360.00", false, true},
        // At 50% the expenses give 2,800: the standard rate wins.
        {{"10000", ".30", "2000", "500", "3000", "100", "50"}, "$3000.00", "$2800.00", true, false},
        // 6,000 of expenses at 50% equal the 3,000: no recommendation.
        {{"10000", ".30", "6000", "0", "0", "0", "50"}, "$3000.00", "$3000.00", false, false},
        // Back to a winner after the tie.
        {{"10000", ".30", "6000", "0", "0", "0", "50.5"}, "$3000.00", "$3030.00", false, true},
        // Miles times a rate per mile is money: never "***", also for fractions. The
        // rate counts as it is shown once its field has been left, $.57.
        {{"12,345.5", "$.575", "0", "0", "0", "0", "0"}, "$7036.93", "$0", true, false},
        // Typed with a percent sign, the share is the same.
        {{"10000", ".30", "2000", "500", "3000", "100", "60%"}, "$3000.00", "$3360.00", false, true},
        // Negative expenses enter the sums as they are.
        {{"0", ".30", "-2000", "500", "0", "0", "100"}, "$0", "$-1500.00", true, false},
        // An empty rate stands for .30 a mile; 0% and 100% are accepted.
        {{"1000", "", "100", "0", "0", "0", "100"}, "$300.00", "$100.00", true, false},
        {{"1000", "1", "400", "0", "0", "0", "0"}, "$1000.00", "$0", true, false},
        // Results keep the fresh limits: beyond them OVERFLOW and UNDERFLOW, and the
        // recommendation still follows the numbers.
        {{"50,000,000", "2", "0", "0", "0", "0", "0"}, "OVERFLOW", "$0", true, false},
        {{"0", "0", "-99,999,999", "-99,999,999", "0", "0", "100"}, "$0", "UNDERFLOW", true, false},
        {{"99,999,999", "1", "0", "0", "0", "0", "0"}, "$99,999,999.00", "$0", true, false},
    };
    std::string script;
    for (const Case& c : cases) script += enterAll(c.typed);
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"auto"}, script + "key Escape\n");
    ASSERT_EQ(dumps.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const DumpedWindow& w = worksheetIn(dumps[i]);
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(w.text(kStandard), c.standard);
        EXPECT_EQ(w.text(kActual), c.actual);
        EXPECT_EQ(w.control(kUseStandard)->visible, c.useStandard);
        EXPECT_EQ(w.control(kUseActual)->visible, c.useActual);
        expectShows(w, expectedFor(c.typed), "the tests' own calculation agrees");
    }
}

// Random inputs of every sort a user types (cents, thousands separators, a dollar
// sign, a percent sign, empty fields, negative expenses, amounts that overflow)
// against the tests' own calculation: every shown text and both labels.
TEST(CarExpenseWorksheet, AgreesWithAnIndependentCalculation) {
    std::mt19937 random(109);
    std::vector<std::vector<std::string>> cases;
    for (int n = 0; n < 160; ++n) {
        std::vector<std::string> typed;
        typed.push_back(randomAmount(random, 0, 60000, Style::Plain));
        typed.push_back(randomAmount(random, 0, 1.2, Style::Money));
        for (int i = 0; i < 4; ++i) typed.push_back(randomAmount(random, -800, 9000, Style::Money));
        typed.push_back(randomAmount(random, 0, 100, Style::Percent));
        // Now and then an amount of eight digits, so that a result overflows.
        if (n % 17 == 3) typed[0] = "90000000";
        if (n % 19 == 5) typed[2] = "99999999", typed[3] = "99999999", typed[6] = "100";
        cases.push_back(typed);
    }
    std::string script;
    for (const auto& typed : cases) script += enterAll(typed);
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"auto"}, script + "key Escape\n");
    ASSERT_EQ(dumps.size(), cases.size());
    int recommendedStandard = 0, recommendedActual = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Expected e = expectedFor(cases[i]);
        recommendedStandard += e.useStandard;
        recommendedActual += e.useActual;
        expectShows(worksheetIn(dumps[i]), e, "random case " + std::to_string(i) + ": " + joined(cases[i]));
    }
    // The inputs reach both recommendations.
    EXPECT_GT(recommendedStandard, 10);
    EXPECT_GT(recommendedActual, 10);
}

// A refused input: its message, the focus back in the field with the text as typed,
// the amount that depends on it empty and no recommendation.
TEST(CarExpenseWorksheet, RefusedInputsEmptyTheirAmount) {
    struct Case {
        int fieldIndex;  // in tab order
        std::string typed;
        std::string message;
        bool standardEmpty, actualEmpty;
        std::string stored;  // what Escape stores: the value accepted last
    };
    const Case cases[] = {
        {6, "101", "This field must be between 0 and 100%.", false, true, "BusinessAutoPercent=60%"},
        {6, "-1", "This field must be between 0 and 100%.", false, true, "BusinessAutoPercent=60%"},
        {0, "abc", "Please enter a number.", true, false, "AutoMileage=10,000"},
        {1, "99999999.5", "Value is too big.", true, false, "MileageRate=$.30"},
        // Shown as $99,999,999.50, which the limit refuses at once.
        {1, "99999999.45", "Value is too big.", true, false, "MileageRate=$.30"},
        {2, "-100000000", "Value is too small.", false, true, "FuelExpense=$2000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> typed = {"10000", ".30", "2000", "500", "3000", "100", "60"};
        std::string script = enterAll(typed);
        for (int i = 0; i < c.fieldIndex; ++i) script += "key Tab\n";
        script += "type " + c.typed + "\nkey Tab\ndump\nkey Enter\ndump\nkey Escape\n";
        ScriptRun run;
        const std::vector<Dump> dumps = run.dumps({"auto"}, script);
        ASSERT_EQ(dumps.size(), 3u);
        expectRefusal(dumps[1], c.message);
        const DumpedWindow& w = worksheetIn(dumps[2]);
        const int field = kInputs[c.fieldIndex].id;
        EXPECT_EQ(w.focusId(), field);
        EXPECT_EQ(w.text(field), c.typed);
        EXPECT_EQ(w.text(kStandard).empty(), c.standardEmpty);
        EXPECT_EQ(w.text(kActual).empty(), c.actualEmpty);
        EXPECT_FALSE(w.control(kUseStandard)->visible);
        EXPECT_FALSE(w.control(kUseActual)->visible);
        // The refused field was not accepted: Escape keeps the value accepted last.
        EXPECT_TRUE(hasLine(run.file("SUMPAD.INI"), c.stored)) << run.file("SUMPAD.INI");
    }
}

// Done stores the display texts; the next run shows them and the amounts they give.
TEST(CarExpenseWorksheet, RemembersTheInputsAsShown) {
    ScriptRun run;
    const std::vector<std::string> typed = {"12,000", "0.325", "2345.5", "(120)", "3000", "99.999", "62.5%"};
    ScriptResult first = run.run({"auto"}, enterAll(typed) + click(res::worksheetDoneId));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(run.file("SUMPAD.INI"),
              "[Defaults]\nBusinessAutoPercent=62.5%\nMiscAutoExpense=$99.99\nAutoDepreciation=$3000.00\n"
              "AutoRepairs=$-120.00\nFuelExpense=$2345.50\nMileageRate=$.32\nAutoMileage=12,000\n"
              "LastCommand=auto\n");

    const std::vector<Dump> dumps = run.dumps({"AUTO"}, "dump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    // The stored texts are what is read back: the rate is now .32 and the misc.
    // expenses 99.99, as the first run showed them.
    expectShows(worksheetIn(dumps[0]),
                expectedFor({"12,000", "$.32", "$2345.50", "$-120.00", "$3000.00", "$99.99", "62.5"}),
                "second run");
    EXPECT_EQ(iniValue(run.file("SUMPAD.INI"), "Defaults", "LastCommand"), "AUTO");
}

// Stored texts that are no numbers show empty fields, taken as their defaults
// without a message; the business share is still a ratio, so the actual expense
// is an amount.
TEST(CarExpenseWorksheet, StoredTextsThatAreNoNumbersStartFromTheDefaults) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI", "[Defaults]\nBusinessAutoPercent=abc\nMileageRate=x\nFuelExpense=OVERFLOW\n");
    const std::vector<std::string> typed = {"10000", ".30", "2000", "500", "3000", "100", "60"};
    const std::vector<Dump> dumps = run.dumps({"auto"}, "dump\n" + enterAll(typed) + "key Escape\n");
    ASSERT_EQ(dumps.size(), 2u);
    const DumpedWindow& first = worksheetIn(dumps[0]);
    for (int empty :
         {IDC_CAR_EXPENSE_MILEAGE_RATE, IDC_CAR_EXPENSE_FUEL_INSURANCE, IDC_CAR_EXPENSE_BUSINESS_PERCENT})
        EXPECT_EQ(first.text(empty), "") << empty;
    EXPECT_EQ(first.text(kStandard), "$0");
    EXPECT_EQ(first.text(kActual), "$0");
    expectShows(worksheetIn(dumps[1]), expectedFor(typed), "after typing");
}

// A stored number beyond the limits is shown as it is in the file and refused once,
// with the message of the limit it breaks, over the worksheet once that is on the
// screen; the field has the focus, and the key stays as it was.
TEST(CarExpenseWorksheet, StoredValuesOutsideTheLimitsAreRefusedAtOnce) {
    struct Case {
        std::string stored;
        int field;
        std::string shown;
        std::string message;
    };
    const Case cases[] = {
        {"FuelExpense=123,456,789", IDC_CAR_EXPENSE_FUEL_INSURANCE, "123,456,789", "Value is too big."},
        {"MiscAutoExpense=-123,456,789", IDC_CAR_EXPENSE_MISC_EXPENSES, "-123,456,789",
         "Value is too small."},
        {"BusinessAutoPercent=150%", IDC_CAR_EXPENSE_BUSINESS_PERCENT, "150%",
         "This field must be between 0 and 100%."},
        {"AutoMileage=123,456,789", IDC_CAR_EXPENSE_BUSINESS_MILES, "123,456,789", "Value is too big."},
        {"AutoMileage=(100,000,000)", IDC_CAR_EXPENSE_BUSINESS_MILES, "(100,000,000)", "Value is too small."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ScriptRun run;
        run.writeFile("SUMPAD.INI", "[Defaults]\n" + c.stored + "\n");
        const std::vector<Dump> dumps = run.dumps({"auto"}, "dump\nkey Enter\ndump\nkey Escape\n");
        ASSERT_EQ(dumps.size(), 2u);
        expectRefusal(dumps[0], c.message);
        ASSERT_EQ(dumps[0].windows.size(), 2u);
        EXPECT_EQ(dumps[0].windows[0].templateId, IDD_CAR_EXPENSE);
        EXPECT_EQ(worksheetIn(dumps[1]).focusId(), c.field);
        EXPECT_EQ(worksheetIn(dumps[1]).text(c.field), c.shown);
        EXPECT_NE(run.file("SUMPAD.INI").find(c.stored + "\n"), std::string::npos) << run.file("SUMPAD.INI");
    }
}

}  // namespace
