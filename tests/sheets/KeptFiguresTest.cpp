// The user's figures are never lost or changed behind the user's back, end to end
// through sumpad-script: a button pressed from the keyboard acts as a click on it;
// the value a field holds is the value its text shows; a remembered value that
// another worksheet cannot take is kept; an empty clipboard pastes nothing; and a
// failed save speaks of entries only where entries were lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "res/BreakEvenWorksheetIds.h"
#include "res/CarExpenseWorksheetIds.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/GrowthWorksheetIds.h"
#include "res/WorksheetControls.h"
#include "tests/kit/IniText.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"
#include "tests/kit/SheetInput.h"

using namespace kit;

namespace {

constexpr int kDone = res::worksheetDoneId;
constexpr int kEquity = IDC_GROWTH_OWNERS_EQUITY;  // the first field in tab order
constexpr int kIncome = IDC_GROWTH_NET_INCOME;     // the last

// The growth worksheet's net income field has the focus, its text selected.
const std::string kToNetIncome = "key Enter\nkey Enter\n";

// The value of `key` in section "Defaults" of the text of SUMPAD.INI.
std::string keyOf(const std::string& ini, const std::string& key) {
    return iniValue(ini, "Defaults", key).value_or("(none)");
}

// ---------------------------------------------------------------------------
// A button pressed from the keyboard acts as a click on it.

// 55555 typed into Net Income and not yet left: however Done is pressed, the field
// is left first, so that what it shows is what is stored.
TEST(ButtonFromTheKeyboard, DoneLeavesTheFieldFirstHoweverItIsPressed) {
    const struct {
        const char* how;
        std::string press;
    } ways[] = {
        {"its mnemonic", "key Alt+D\n"},
        {"a click", click(kDone)},
        {"Space on it", "key Tab\nkey Tab\nkey Space\n"},
        {"Enter on it", "key Tab\nkey Tab\nkey Enter\n"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        ScriptRun run;
        const ScriptResult r = run.run({"growth"}, kToNetIncome + "type 55555\n" + way.press);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(keyOf(run.file("SUMPAD.INI"), "NetIncome"), "$55,555.00");
    }
}

// A refused text and the mnemonic of Print or Done: one message, and the button
// does nothing, since the focus never reached it; the worksheet stays as it was.
TEST(ButtonFromTheKeyboard, AMnemonicOverARefusedTextShowsOneMessageAndDoesNothing) {
    for (const char* mnemonic : {"Alt+P", "Alt+D"}) {
        SCOPED_TRACE(mnemonic);
        ScriptRun run;
        const std::vector<Dump> dumps = run.dumps(
            {"growth"}, kToNetIncome + "type abc\nkey " + mnemonic + "\ndump\nkey Enter\ndump\nkey Escape\n");
        ASSERT_EQ(dumps.size(), 2u);
        expectRefusal(dumps[0], "Please enter a number.");
        // The box answered: neither a print dialog nor a second box, and the field
        // has the focus back with the text as typed.
        ASSERT_EQ(dumps[1].windows.size(), 1u);
        const DumpedWindow& w = dumps[1].top();
        EXPECT_EQ(w.templateId, IDD_GROWTH);
        EXPECT_EQ(w.focusId(), kIncome);
        EXPECT_EQ(w.text(kIncome), "abc");
    }
}

// Escape (like the close box) stores what was accepted last and drops an edit in
// progress; a field whose typed text was refused keeps its last accepted value.
TEST(ButtonFromTheKeyboard, EscapeAfterARefusalKeepsTheValueAcceptedLast) {
    ScriptRun run;
    const std::vector<Dump> dumps =
        run.dumps({"growth"}, kToNetIncome + "type 25000\nkey Enter\n" + kToNetIncome +
                                  "type -5\nkey Enter\ndump\nkey Enter\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 1u);
    expectRefusal(dumps[0], "Cannot calculate growth rate when income is negative.");
    EXPECT_EQ(keyOf(run.file("SUMPAD.INI"), "NetIncome"), "$25,000.00");  // the figure before -5
}

// ---------------------------------------------------------------------------
// The value a field holds is the value its text shows.

// .575 as the deduction rate shows as $.57 and counts as .57 from the start: the
// standard amount for 1,000 miles is $570.00 at once and stays so.
TEST(ShownValue, ARateCutToItsCentsCountsAsShownFromTheStart) {
    ScriptRun run;
    const std::vector<Dump> dumps =
        run.dumps({"auto"}, "type 1000\nkey Tab\ntype .575\nkey Tab\ndump\nkey Tab\ndump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 2u);
    for (const Dump& dump : dumps) {
        EXPECT_EQ(dump.top().text(IDC_CAR_EXPENSE_MILEAGE_RATE), "$.57");
        EXPECT_EQ(dump.top().text(IDC_CAR_EXPENSE_STANDARD_AMOUNT), "$570.00");
    }
    EXPECT_EQ(keyOf(run.file("SUMPAD.INI"), "MileageRate"), "$.57");
}

// A number within the limits whose shown form is beyond them is refused at once,
// with that limit's message, its text left as typed; the value accepted before it
// is what stays.
TEST(ShownValue, ANumberShownBeyondALimitIsRefusedAtOnce) {
    const struct {
        const char* word;
        int field;
        const char* typed;
        const char* message;
        const char* key;
    } cases[] = {
        // Shown as $100,000,000.00, above 99,999,999.99.
        {"growth", kEquity, "99,999,999.99", "Value is too big.", "OwnersEquity"},
        {"discounting", IDC_DISCOUNTING_CURRENT_PRICE, "99999999.99", "Value is too big.",
         "CurrentSalesPricePerUnit"},
        // The default limits, ±99,999,999.49: .45 shows as .50.
        {"breakeven", IDC_BREAKEVEN_UNIT_PRICE, "99999999.45", "Value is too big.",
         "CurrentSalesPricePerUnit"},
        {"breakeven", IDC_BREAKEVEN_UNIT_PRICE, "-99999999.49", "Value is too small.",
         "CurrentSalesPricePerUnit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.typed);
        ScriptRun run;
        const std::vector<Dump> dumps =
            run.dumps({c.word}, "type 12\nkey Enter\nkey Shift+Tab\ntype " + std::string(c.typed) +
                                    "\nkey Enter\ndump\n" + "key Enter\ndump\nkey Escape\n");
        ASSERT_EQ(dumps.size(), 2u);
        expectRefusal(dumps[0], c.message);
        const DumpedWindow& w = dumps[1].top();
        EXPECT_EQ(w.focusId(), c.field);
        EXPECT_EQ(w.text(c.field), c.typed);
        EXPECT_EQ(keyOf(run.file("SUMPAD.INI"), c.key), "$12.00");
    }
}

// ---------------------------------------------------------------------------
// A remembered value another worksheet cannot take is kept.

// A break-even unit price of -5, in one "all" run: the discounting worksheet, whose
// prices start at 0, shows it as stored, refuses it once over its window with the
// message of the limit it breaks, and leaves the key as it was; the other keys are
// saved as usual, and the next break-even run has its figure.
TEST(KeptRememberedValue, ABreakEvenPriceDiscountingCannotTakeIsKept) {
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps({"all"},
                                              "type -5\nkey Alt+D\nkey Escape\nkey Escape\n"
                                              "dump\nkey Enter\ndump\nkey Escape\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 2u);
    expectRefusal(dumps[0], "Value is too small.");
    ASSERT_EQ(dumps[0].windows.size(), 2u);  // over the worksheet, which is on the screen
    EXPECT_EQ(dumps[0].windows[0].templateId, IDD_DISCOUNTING);
    const DumpedWindow& w = dumps[1].top();
    EXPECT_EQ(w.templateId, IDD_DISCOUNTING);
    EXPECT_EQ(w.text(IDC_DISCOUNTING_CURRENT_PRICE), "$-5.00");
    EXPECT_EQ(w.focusId(), IDC_DISCOUNTING_CURRENT_PRICE);
    const std::string ini = run.file("SUMPAD.INI");
    EXPECT_EQ(keyOf(ini, "CurrentSalesPricePerUnit"), "$-5.00") << ini;
    EXPECT_EQ(keyOf(ini, "DiscountedSalesPricePerUnit"), "$0") << ini;

    const std::vector<Dump> next = run.dumps({"breakeven"}, "dump\nkey Escape\n");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].top().text(IDC_BREAKEVEN_UNIT_PRICE), "$-5.00");
}

// The other way: discounting's $99,999,999.50 is beyond break-even's limits.
TEST(KeptRememberedValue, ADiscountingPriceBreakEvenCannotTakeIsKept) {
    ScriptRun run;
    ASSERT_EQ(run.run({"discounting"}, "type 99999999.5\nkey Enter\nkey Escape\n").status, 0);
    ASSERT_EQ(keyOf(run.file("SUMPAD.INI"), "CurrentSalesPricePerUnit"), "$99,999,999.50");
    const std::vector<Dump> dumps = run.dumps({"breakeven"}, "dump\nkey Enter\ndump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 2u);
    expectRefusal(dumps[0], "Value is too big.");
    EXPECT_EQ(dumps[1].top().text(IDC_BREAKEVEN_UNIT_PRICE), "$99,999,999.50");
    EXPECT_EQ(keyOf(run.file("SUMPAD.INI"), "CurrentSalesPricePerUnit"), "$99,999,999.50");
}

// Two stored values refused: the first in the exchange's order is reported; once
// it is corrected, the next one is reported as the field is left. The corrected
// key takes the new value, the other stays as it was.
TEST(KeptRememberedValue, TheNextRefusedValueIsReportedWhenTheFirstIsCorrected) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI", "[Defaults]\nCurrentSalesPricePerUnit=(7)\nCurrentCostPerUnit=$-3.00\n");
    const std::vector<Dump> dumps = run.dumps(
        {"discounting"}, "dump\nkey Enter\ndump\ntype 3\nkey Enter\ndump\nkey Enter\ndump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 4u);
    expectRefusal(dumps[0], "Value is too small.");
    EXPECT_EQ(dumps[1].top().focusId(), IDC_DISCOUNTING_CURRENT_COST);  // bound last, reported first
    EXPECT_EQ(dumps[1].top().text(IDC_DISCOUNTING_CURRENT_PRICE), "(7)");
    expectRefusal(dumps[2], "Value is too small.");
    EXPECT_EQ(dumps[3].top().focusId(), IDC_DISCOUNTING_CURRENT_PRICE);
    EXPECT_EQ(dumps[3].top().text(IDC_DISCOUNTING_CURRENT_COST), "$3.00");
    const std::string ini = run.file("SUMPAD.INI");
    EXPECT_EQ(keyOf(ini, "CurrentCostPerUnit"), "$3.00") << ini;
    EXPECT_EQ(keyOf(ini, "CurrentSalesPricePerUnit"), "(7)") << ini;
}

// A stored amount whose shown form is beyond the limit: shown as it is in the file,
// refused with the limit's message (not "Please enter a number."), and kept.
TEST(KeptRememberedValue, AStoredAmountShownBeyondTheLimitIsKept) {
    ScriptRun run;
    run.writeFile("SUMPAD.INI", "[Defaults]\nNetIncome=$100,000,000.00\n");
    const std::vector<Dump> dumps = run.dumps({"growth"}, "dump\nkey Enter\ndump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 2u);
    expectRefusal(dumps[0], "Value is too big.");
    EXPECT_EQ(dumps[1].top().text(kIncome), "$100,000,000.00");
    EXPECT_EQ(dumps[1].top().focusId(), kIncome);
    EXPECT_EQ(keyOf(run.file("SUMPAD.INI"), "NetIncome"), "$100,000,000.00");
}

// ---------------------------------------------------------------------------
// Smaller.

// Ctrl+V with an empty clipboard leaves the selected figure as it is.
TEST(EmptyClipboard, PastingNothingKeepsTheSelectedFigure) {
    ScriptRun run;
    const std::vector<Dump> dumps = run.dumps(
        {"growth"}, "type 12345\nkey Enter\nkey Shift+Tab\nkey Ctrl+V\ndump\nkey Enter\ndump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0].top().text(kEquity), "$12,345.00");
    EXPECT_EQ(dumps[1].top().text(kEquity), "$12,345.00");
    EXPECT_EQ(keyOf(run.file("SUMPAD.INI"), "OwnersEquity"), "$12,345.00");
}

// The About and Unknown Worksheet boxes write only the last command: a failed save
// says so, and no entries are spoken of.
TEST(SaveFailure, WithoutAWorksheetOnlyTheLastCommandIsSpokenOf) {
    for (const char* word : {"about", "nosuch"}) {
        SCOPED_TRACE(word);
        ScriptRun run;
        std::filesystem::create_directories(run.windir() / "SUMPAD.INI");
        const std::vector<Dump> dumps = run.dumps({word}, "click 1\ndump\nclick 1\n");
        ASSERT_EQ(dumps.size(), 1u);
        expectRefusal(dumps[0], "The last command could not be saved in " +
                                    (run.windir() / "SUMPAD.INI").string() + ": Is a directory.");
    }
}

}  // namespace
