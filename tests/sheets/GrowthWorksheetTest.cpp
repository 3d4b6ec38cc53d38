// The growth worksheet as a user's automation drives it through sumpad-script: what
// it shows for typed figures, what it refuses, what it remembers, and its results
// against the tests' own calculation over many random figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/user/User.h"
#include "res/GrowthWorksheetIds.h"
#include "res/SumpadResources.h"
#include "tests/kit/IniText.h"
#include "tests/kit/Oracle.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace {

using namespace kit;

constexpr int kOwnersEquity = IDC_GROWTH_OWNERS_EQUITY, kNetIncome = IDC_GROWTH_NET_INCOME,
              kAnnualSales = IDC_GROWTH_ANNUAL_SALES;
constexpr int kRate = IDC_GROWTH_RATE, kNextYear = IDC_GROWTH_SALES_NEXT_YEAR,
              kYear2 = IDC_GROWTH_SALES_YEAR_2, kYear3 = IDC_GROWTH_SALES_YEAR_3,
              kSentence = IDC_GROWTH_SENTENCE;

const std::string kSentenceTemplate =
    "This tells you that your business can grow by about %s per year using funds generated in the business.  "
    "To "
    "grow at a faster pace, you'll probably need to find an external source for financing.";

std::string sentenceWith(const std::string& rate) {
    if (rate.empty()) return "";
    std::string s = kSentenceTemplate;
    return s.replace(s.find("%s"), 2, rate);
}

// The fields in tab order, each typed over its selected text and left with Enter,
// which moves on to the next field (from the last back to the first); then a dump.
std::string typeFigures(const std::string& equity, const std::string& sales, const std::string& income) {
    return "type " + equity + "\nkey Enter\ntype " + sales + "\nkey Enter\ntype " + income +
           "\nkey Enter\ndump\n";
}

struct Shown {
    std::string rate, sentence, nextYear, year2, year3;
};

void expectShown(const DumpedWindow& w, const Shown& expected, const std::string& label) {
    EXPECT_EQ(w.text(kRate), expected.rate) << label;
    EXPECT_EQ(w.text(kSentence), expected.sentence) << label;
    EXPECT_EQ(w.text(kNextYear), expected.nextYear) << label;
    EXPECT_EQ(w.text(kYear2), expected.year2) << label;
    EXPECT_EQ(w.text(kYear3), expected.year3) << label;
}

TEST(GrowthWorksheet, FirstRunShowsZerosAndNoResults) {
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"growth"}, "dump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    const DumpedWindow& w = dumps[0].top();
    EXPECT_EQ(w.caption, "How Fast Can Your Business Grow?");
    EXPECT_EQ(w.templateId, IDD_GROWTH);
    for (int id : {kOwnersEquity, kNetIncome, kAnnualSales}) EXPECT_EQ(w.text(id), "$0") << id;
    expectShown(w, {}, "first run");
    EXPECT_EQ(w.focusId(), kOwnersEquity);
    // Escape stores every input, as shown.
    EXPECT_EQ(run.file("SUMPAD.INI"),
              "[Defaults]\nAnnualSales=$0\nOwnersEquity=$0\nNetIncome=$0\nLastCommand=growth\n");
}

TEST(GrowthWorksheet, EdgeCasesShowTheirResults) {
    struct Case {
        const char* equity;
        const char* sales;
        const char* income;
        Shown shown;
    };
    const Case cases[] = {
        {"100000",
         "200000",
         "25000",
         {"25%", sentenceWith("25%"), "$250,000.00", "$312,500.00", "$390,625.00"}},
        // The projections grow at the rate as shown (12%), not at 12.345%.
        {"100000",
         "100000",
         "12345",
         {"12%", sentenceWith("12%"), "$112,000.00", "$125,440.00", "$140,492.80"}},
        {"50000", "75,000.50", "0", {"0%", sentenceWith("0%"), "$75,000.50", "$75,000.50", "$75,000.50"}},
        // Above the annual sales' own limit of 99,999,999.99.
        {"100000", "90000000", "25000", {"25%", sentenceWith("25%"), "OVERFLOW", "OVERFLOW", "OVERFLOW"}},
        // Nine significant digits: 99,999,999.875 is shown, 99,999,999.9875 is not.
        {"100000",
         "79999999.9",
         "25000",
         {"25%", sentenceWith("25%"), "$99,999,999.90", "OVERFLOW", "OVERFLOW"}},
        {"100000", "79999999.99", "25000", {"25%", sentenceWith("25%"), "OVERFLOW", "OVERFLOW", "OVERFLOW"}},
        // No owner's equity: nothing can be said.
        {"0", "200000", "25000", {}},
        {"3", "10", "2", {"67%", sentenceWith("67%"), "$16.70", "$27.88", "$46.57"}},
        {"1000", "$1,000", "56.78", {"5.7%", sentenceWith("5.7%"), "$1057.00", "$1117.24", "$1180.93"}},
        {"100", "1", "150", {"150%", sentenceWith("150%"), "$2.50", "$6.25", "$15.62"}},
        // A rate of ten whole digits is "OVERFLOW" in the sentence too, and grows nothing.
        {".01", "100", "99999999", {"OVERFLOW", sentenceWith("OVERFLOW"), "", "", ""}},
    };
    std::string script;
    for (const Case& c : cases) script += typeFigures(c.equity, c.sales, c.income);
    ScriptRun run;
    std::vector<Dump> dumps = run.dumps({"growth"}, script + "key Escape\n");
    ASSERT_EQ(dumps.size(), std::size(cases));
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        const Case& c = cases[i];
        const DumpedWindow& w = dumps[i].top();
        ASSERT_EQ(w.templateId, IDD_GROWTH) << "a message box in case " << i;
        expectShown(w, c.shown, std::string(c.equity) + " / " + c.sales + " / " + c.income);
        EXPECT_EQ(w.focusId(), kOwnersEquity);
    }
}

TEST(GrowthWorksheet, RefusedFiguresShowTheirMessageAndEmptyTheResults) {
    struct Case {
        int field;  // tab position: 0 equity, 1 sales, 2 income
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {2, "-1", "Cannot calculate growth rate when income is negative."},
        {0, "-0.01", "Cannot calculate growth rate when owner's equity is negative."},
        {1, "-5", "Annual sales cannot be negative."},
        {1, "99999999.995", "Value is too big."},
        {0, "12abc", "Please enter a number."},
    };
    const int ids[3] = {kOwnersEquity, kAnnualSales, kNetIncome};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Valid figures first; then Enter moves on to the field, the bad text is typed
        // over its selected text and the field is left. OK closes the message box and
        // the field has the focus back, its text selected, so a correction replaces it.
        std::string script = typeFigures("100000", "200000", "25000");
        for (int i = 0; i < c.field; ++i) script += "key Enter\n";
        script +=
            std::string("type ") + c.text + "\nkey Enter\ndump\nkey Enter\ndump\ntype 0\nkey Enter\ndump\n";
        ScriptRun run;
        std::vector<Dump> dumps = run.dumps({"growth"}, script + "key Escape\n");
        ASSERT_EQ(dumps.size(), 4u);
        const DumpedWindow& box = dumps[1].top();
        EXPECT_EQ(box.caption, "Sumpad Windows Application");
        ASSERT_NE(box.control(-1), nullptr);
        EXPECT_EQ(box.text(-1), c.message);
        const DumpedWindow& w = dumps[2].top();
        EXPECT_EQ(w.templateId, IDD_GROWTH);
        EXPECT_EQ(w.focusId(), ids[c.field]);
        EXPECT_EQ(w.text(ids[c.field]), c.text);  // as typed
        // Every result that depends on the refused figure is empty.
        for (int year : {kNextYear, kYear2, kYear3}) EXPECT_EQ(w.text(year), "") << year;
        if (c.field == 1) {
            EXPECT_EQ(w.text(kRate), "25%");
        } else {
            expectShown(w, {}, c.text);
        }
        // Corrected to 0, the figure is taken.
        EXPECT_EQ(dumps[3].top().text(ids[c.field]), "$0");
    }
}

TEST(GrowthWorksheet, RemembersTheFiguresAsShownAndOpensWithThem) {
    ScriptRun run;
    ScriptResult r = run.run({"growth"}, typeFigures("100000", "200000", "12,345.5") + "key Alt+D\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(run.file("SUMPAD.INI"),
              "[Defaults]\nAnnualSales=$200,000.00\nOwnersEquity=$100,000.00\n"
              "NetIncome=$12,345.50\nLastCommand=growth\n");

    const std::vector<Dump> dumps = run.dumps({"growth"}, "dump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    const DumpedWindow& w = dumps[0].top();
    EXPECT_EQ(w.text(kOwnersEquity), "$100,000.00");
    EXPECT_EQ(w.text(kAnnualSales), "$200,000.00");
    EXPECT_EQ(w.text(kNetIncome), "$12,345.50");
    expectShown(w, {"12%", sentenceWith("12%"), "$224,000.00", "$250,880.00", "$280,985.60"}, "reopened");
}

// A value edited by hand beyond the field's limit is shown as it stands in the file
// and refused once, with the message of the limit, over the worksheet once that is
// on the screen; the refused field keeps the focus with its text selected, and the
// key stays as it was unless a new value is typed.
TEST(GrowthWorksheet, ARememberedFigureBeyondItsLimitIsShownRefusedOnceAndKept) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI",
                  "[Defaults]\nOwnersEquity=$100,000.00\nNetIncome=$25,000.00\n"
                  "AnnualSales=123,456,789\n");
    std::vector<Dump> dumps = run.dumps({"growth"}, "dump\nkey Enter\ndump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 2u);
    const DumpedWindow& box = dumps[0].top();
    EXPECT_EQ(box.caption, "Sumpad Windows Application");
    ASSERT_NE(box.control(-1), nullptr);
    EXPECT_EQ(box.text(-1), "Value is too big.");
    ASSERT_EQ(dumps[0].windows.size(), 2u);
    EXPECT_EQ(dumps[0].windows[0].templateId, IDD_GROWTH);
    EXPECT_EQ(dumps[0].windows[0].text(kAnnualSales), "123,456,789");
    const DumpedWindow& w = dumps[1].top();
    ASSERT_EQ(w.templateId, IDD_GROWTH);
    EXPECT_EQ(w.text(kAnnualSales), "123,456,789");
    EXPECT_EQ(w.focusId(), kAnnualSales);
    // The rate does not need the sales; the projections do.
    expectShown(w, {"25%", sentenceWith("25%"), "", "", ""}, "overflowing sales");
    // Closed before a new value was typed, the key keeps the figure; the others are
    // stored as usual.
    EXPECT_EQ(run.file("SUMPAD.INI"),
              "[Defaults]\nOwnersEquity=$100,000.00\nNetIncome=$25,000.00\n"
              "AnnualSales=123,456,789\nLastCommand=growth\n");

    // A correction typed over the selected text is taken when the field is left.
    ScriptRun corrected;
    corrected.writeFile("SUMPAD.INI",
                        "[Defaults]\nOwnersEquity=$100,000.00\nNetIncome=$25,000.00\n"
                        "AnnualSales=123,456,789\n");
    dumps = corrected.dumps({"growth"}, "key Enter\ntype 200000\nkey Enter\ndump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].top().text(kAnnualSales), "$200,000.00");
    EXPECT_EQ(dumps[0].top().text(kYear3), "$390,625.00");
}

// ---------------------------------------------------------------------------
// The tests' own calculation.

// The number a percent text stands for, as the worksheet reads its rate back.
std::optional<double> percentNumber(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c == ',' || c == '%') continue;
        if (c != '-' && c != '.' && (c < '0' || c > '9')) return std::nullopt;
        digits += c;
    }
    return std::strtod(digits.c_str(), nullptr);
}

// The number an amount's text stands for.
double amountNumber(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != '$' && c != ',') digits += c;
    return std::strtod(digits.c_str(), nullptr);
}

// What a field shows for a typed amount.
std::string shownAmount(double typed) { return oracle::currency(typed, oracle::kInputUpperLimit, 0.0); }

Shown expectedFor(double equity, double sales, double income) {
    if (equity == 0.0) return {};
    Shown s;
    s.rate = oracle::percent(income / equity, 2);
    s.sentence = sentenceWith(s.rate);
    const std::optional<double> shownRate = percentNumber(s.rate);
    if (!shownRate) return s;
    const double factor = 0.01 * *shownRate + 1.0;
    double projected = sales;
    std::string* years[] = {&s.nextYear, &s.year2, &s.year3};
    for (std::string* year : years) {
        projected = factor * projected;
        *year = oracle::currency(projected, oracle::kInputUpperLimit, 0.0);
    }
    return s;
}

// An amount in whole cents, from the ranges a user meets most: nothing, a little,
// an ordinary business, the largest amount whose shown text reads back as taken
// (from 99,999,999.95 on, nine significant digits show 100,000,000, which the next
// check refuses as too big).
long long randomCents(std::mt19937& random) {
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
            return 0;
        case 1:
            return std::uniform_int_distribution<long long>(1, 1000)(random);
        case 2:
            return 9999999994LL;
        case 3:
        case 4:
            return std::uniform_int_distribution<long long>(1, 9999999994LL)(random);
        default:
            return std::uniform_int_distribution<long long>(100, 100000000LL)(random);
    }
}

std::string typedAmount(long long cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

TEST(GrowthWorksheet, ResultsAgreeWithAnIndependentCalculation) {
    std::mt19937 random(20261220);
    struct Draw {
        long long equity, sales, income;
    };
    std::vector<Draw> draws;
    std::string script;
    for (int i = 0; i < 300; ++i) {
        Draw d{randomCents(random), randomCents(random), randomCents(random)};
        draws.push_back(d);
        script += typeFigures(typedAmount(d.equity), typedAmount(d.sales), typedAmount(d.income));
    }
    ScriptRun run;
    std::vector<Dump> dumps = run.dumps({"growth"}, script + "key Escape\n");
    ASSERT_EQ(dumps.size(), draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        const DumpedWindow& w = dumps[i].top();
        const std::string label =
            typedAmount(d.equity) + " / " + typedAmount(d.sales) + " / " + typedAmount(d.income);
        ASSERT_EQ(w.templateId, IDD_GROWTH) << label;
        const std::string equity = shownAmount(d.equity / 100.0), sales = shownAmount(d.sales / 100.0),
                          income = shownAmount(d.income / 100.0);
        EXPECT_EQ(w.text(kOwnersEquity), equity) << label;
        EXPECT_EQ(w.text(kAnnualSales), sales) << label;
        EXPECT_EQ(w.text(kNetIncome), income) << label;
        // A field that was left shows its figure to nine significant digits, and the
        // next check reads that text. Enter in the last field passes the Print and Done
        // buttons on its way to the first, which checks the fields once more: the
        // results are those of the figures as shown.
        expectShown(w, expectedFor(amountNumber(equity), amountNumber(sales), amountNumber(income)), label);
    }
}

}  // namespace
