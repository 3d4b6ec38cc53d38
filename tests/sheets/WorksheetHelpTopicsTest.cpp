// The help topics of the worksheets: the string table holds
// each topic's text exactly, its entries running on while one ends in a backslash,
// and each "?" button shows its topic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "res/BreakEvenWorksheetIds.h"
#include "res/CarExpenseWorksheetIds.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/GrowthWorksheetIds.h"
#include "res/IncomeSplittingWorksheetIds.h"
#include "res/SumpadResources.h"
#include "tests/kit/IniText.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace {

using namespace kit;

// One row serves the three tests that loop over the table. The string table test reads firstString
// and text; the two popup tests pass word to the run, click field and then button, and compare the
// popup with that same text. A row therefore holds only if the string table, the button and F1 all
// agree on it.
struct Topic {
    const char* word;  // the worksheet
    int field;         // the input the "?" button stands beside
    // Also the trace value in the popup tests, so a failure tells which row it came from.
    int button;
    // A long topic runs on through the ids that follow this one. Topic 82 has room for entries 82
    // to 87, because 88 starts the next topic, while topic 80 has to end within its own entry,
    // because 81 is a topic too.
    unsigned firstString;
    // A doubled ampersand, as in the net income topic, stays doubled here: the string table entry
    // and the popup's text are both compared with this text unaltered.
    std::string text;  // UTF-8, as the popup shows it
};

// The rows are a static inside the function, so they are built once, on the first call, and later
// callers get a reference to the same vector. Rows do not depend on each other, so their order
// does not matter to the tests.
const std::vector<Topic>& topics() {
    static const std::vector<Topic> all = {
        {"growth", IDC_GROWTH_OWNERS_EQUITY, IDC_GROWTH_OWNERS_EQUITY_HELP, 48,
         "Owner\u2019s equity represents the value of the owner\u2019s holdings in the business. Create a "
         "Balance "
         "Sheet report in Ledgerwell to find this amount. It\u2019s probably most useful to use the "
         "Owner\u2019s "
         "Equity figure as of the end of your last fiscal year. (If your fiscal year ended on 12/31/95, then "
         "create "
         "a balance sheet as of 12/31/95.)"},
        {"growth", IDC_GROWTH_ANNUAL_SALES, IDC_GROWTH_ANNUAL_SALES_HELP, 52,
         "Enter an amount here that represents 12 months worth of sales or income. You can get that figure "
         "by "
         "creating a Profit and Loss report in Ledgerwell. You probably want to create a report for last "
         "year. (If "
         "your fiscal year ended on 12/31/95, then you\u2019d want a profit and loss report for \u201cLast "
         "Year\u201d or for the period from 1/1/95-12/31/95.)"},
        {"growth", IDC_GROWTH_NET_INCOME, IDC_GROWTH_NET_INCOME_HELP, 27,
         "For this amount, use the Net Income line on your Profit && Loss report in Ledgerwell.  Make sure "
         "you "
         "deduct any distributions you may have made to yourself during that same time period."},
        {"discounting", IDC_DISCOUNTING_CURRENT_PRICE, IDC_DISCOUNTING_CURRENT_PRICE_HELP, 64,
         "Current sales price or rate per unit.  Enter the amount you currently charge for each unit of a "
         "product "
         "or service you sell to customers.  If you\u2019re thinking about discounting your prices overall, "
         "enter "
         "an average amount you charge per unit of product or service."},
        {"discounting", IDC_DISCOUNTING_CURRENT_COST, IDC_DISCOUNTING_CURRENT_COST_HELP, 68,
         "Enter the amount it costs you to purchase the product you resell today, or the cost per unit to "
         "provide "
         "the service."},
        {"discounting", IDC_DISCOUNTING_DISCOUNTED_PRICE, IDC_DISCOUNTING_DISCOUNTED_PRICE_HELP, 72,
         "Enter the discounted price you\u2019re considering.  For example, if you\u2019re currently "
         "charging "
         "$100, but are considering a 20% discount, you would enter $80 in this field."},
        {"discounting", IDC_DISCOUNTING_DISCOUNTED_COST, IDC_DISCOUNTING_DISCOUNTED_COST_HELP, 76,
         "Usually this cost is the same as the current cost you entered above. If  for some reason you get a "
         "price "
         "break because of the discounting (maybe because of increased volume), you would reflect that lower "
         "cost "
         "here."},
        {"auto", IDC_CAR_EXPENSE_BUSINESS_MILES, IDC_CAR_EXPENSE_BUSINESS_MILES_HELP, 19,
         "The total number of business auto miles you drove last year."},
        {"auto", IDC_CAR_EXPENSE_MILEAGE_RATE, IDC_CAR_EXPENSE_MILEAGE_RATE_HELP, 20,
         "This is the standard deduction allowed by the IRS for each business mile you drive."},
        {"auto", IDC_CAR_EXPENSE_FUEL_INSURANCE, IDC_CAR_EXPENSE_FUEL_INSURANCE_HELP, 21,
         "The total amount of money you spent on fuel and insurance on your car last year for business and "
         "personal "
         "use."},
        {"auto", IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS, IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS_HELP, 22,
         "The total amount of money you spent on maintainance and repair of your car last year."},
        {"auto", IDC_CAR_EXPENSE_DEPRECIATION, IDC_CAR_EXPENSE_DEPRECIATION_HELP, 23,
         "The total amount of depreciation on your car last year."},
        {"auto", IDC_CAR_EXPENSE_MISC_EXPENSES, IDC_CAR_EXPENSE_MISC_EXPENSES_HELP, 39,
         "This field is for deductible auto expenses not covered in the other fields."},
        {"auto", IDC_CAR_EXPENSE_BUSINESS_PERCENT, IDC_CAR_EXPENSE_BUSINESS_PERCENT_HELP, 24,
         "The total amount of business auto miles you drove in your car last year divided by the total "
         "numbers of "
         "miles (business and personal)."},
        {"splitting", IDC_INCOME_SPLITTING_YOUR_TAX_RATE, IDC_INCOME_SPLITTING_YOUR_TAX_RATE_HELP, 26,
         "The tax rate you paid your last fiscal year."},
        {"splitting", IDC_INCOME_SPLITTING_CHILD_TAX_RATE, IDC_INCOME_SPLITTING_CHILD_TAX_RATE_HELP, 25,
         "The tax rate your child paid on any income he/she may have earned last year."},
        // Continued entries are joined with nothing between them but their own trailing
        // blanks (the two before "you\u2019d" in topic 81 are the entry's own).
        {"breakeven", IDC_BREAKEVEN_UNIT_PRICE, IDC_BREAKEVEN_UNIT_PRICE_HELP, 80,
         "Enter the amount you would charge for each unit of the product or service "
         "you\u2019d sell to customers."},
        {"breakeven", IDC_BREAKEVEN_UNIT_COST, IDC_BREAKEVEN_UNIT_COST_HELP, 81,
         "Enter the amount it would cost you to purchase the product or service  "
         "you\u2019d plan to resell."},
        {"breakeven", IDC_BREAKEVEN_OTHER_VARIABLE, IDC_BREAKEVEN_OTHER_VARIABLE_HELP, 82,
         "Variable costs are costs that increase as a direct result of selling more units.  "
         "(If you didn\u2019t sell more, you wouldn\u2019t have these costs).  "
         "Examples could include sales commissions or shipping and handling costs.  "
         "If offering this new product or service results in additional costs that vary "
         "based on the number of units sold, enter those variable costs here.  "
         "Don\u2019t include the purchase price of the item, as that was already reflected above."},
        {"breakeven", IDC_BREAKEVEN_FIXED_COSTS, IDC_BREAKEVEN_FIXED_COSTS_HELP, 88,
         "If your fixed costs or overhead will increase as a result of offering this new product "
         "or starting a new venture, enter the additional anticipated fixed costs here.  "
         "Some examples might be if you need to rent additional space or equipment to handle "
         "this new business or if you need to hire additional staff."},
    };
    return all;
}

// Windows-1252 to UTF-8, for the few characters the topics use beyond ASCII.
std::string utf8(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The cast is needed where char is signed: the byte 0x92 would then be -110 and would
        // match none of the cases below.
        switch (static_cast<unsigned char>(c)) {
            case 0x92:
                out += "\u2019";
                break;
            case 0x93:
                out += "\u201c";
                break;
            case 0x94:
                out += "\u201d";
                break;
            default:
                // This is an EXPECT because an ASSERT returns without a value and cannot stand in
                // a function that returns a string. The byte is still copied after a failure, so
                // the comparison in the caller shows where it stands.
                EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "a character the topics do not use";
                out += c;
        }
    }
    return out;
}

// No window is opened here. Each topic is put together from its entries and compared as a whole,
// so a lost blank or a wrong break between two entries shows as a difference in the text.
TEST(WorksheetHelpTopics, StringTableHoldsEachTopicExactly) {
    // The lookups below read what is installed here, so this comes before the first of them.
    resources::install(sumpadResources());
    for (const Topic& topic : topics()) {
        std::string joined;
        unsigned id = topic.firstString;
        // The loop has no bound of its own. It ends at the first entry without a trailing
        // backslash, or at an id that has no entry.
        for (;; ++id) {
            const auto entry = resources::findString(id);
            // A missing entry has to end the test: it cannot be dereferenced below, and a topic
            // whose last entry is gone would otherwise have no end.
            ASSERT_TRUE(entry) << "string " << id;
            // An empty entry does not end in a backslash, so it closes the topic here, and the
            // size() - 1 further down is never taken of an empty text.
            if (!entry->ends_with('\\')) {
                joined += *entry;
                break;
            }
            // Just the backslash is cut off. Blanks before it belong to the topic and are kept, as
            // they part the last word of this entry from the first of the next.
            joined += entry->substr(0, entry->size() - 1);
        }
        EXPECT_EQ(utf8(joined), topic.text) << topic.firstString;
    }
}

// The script leaves two dumps for each topic: one with the popup open, and one after the first
// Escape has closed it. The last Escape is for the worksheet itself.
TEST(WorksheetHelpTopics, EachQuestionMarkButtonShowsItsTopicAndGivesTheFocusBack) {
    for (const Topic& topic : topics()) {
        SCOPED_TRACE(topic.button);
        // Each topic gets a run of its own, so no open window or focus is left over from the topic
        // before.
        ScriptRun run;
        // The field beside the button has the focus first, as a user's click gives it.
        const std::vector<Dump> dumps = run.dumps(
            {topic.word}, click(topic.field) + click(topic.button) + "dump\nkey Escape\ndump\nkey Escape\n");
        // The dumps are indexed below, so a script that stopped early has to end the test here.
        ASSERT_EQ(dumps.size(), 2u);
        const DumpedWindow& popup = dumps[0].top();
        // Checked before the text, so that a worksheet still on top, with no popup opened, is told
        // apart from a popup with the wrong text.
        EXPECT_EQ(popup.templateId, IDD_HELP_POPUP);
        EXPECT_EQ(popup.text(IDC_HELP_TEXT), topic.text);
        EXPECT_EQ(dumps[1].top().focusId(), topic.field);
    }
}

// F1 in a field shows the topic of the field's "?" button, placed exactly where a
// click on the button places it, and gives the focus back to the field as well.
TEST(WorksheetHelpTopics, F1ShowsTheFocusedFieldsTopicWhereItsButtonShowsIt) {
    // Both ways of asking happen in one run. The first Escape has to bring the focus back to the
    // field, because the F1 that follows acts on the focused field; the dumps are then the popup
    // by click, the popup by F1, and the worksheet after both.
    for (const Topic& topic : topics()) {
        SCOPED_TRACE(topic.button);
        ScriptRun run;
        const std::vector<Dump> dumps =
            run.dumps({topic.word}, click(topic.field) + click(topic.button) +
                                        "dump\nkey Escape\nkey F1\ndump\nkey Escape\ndump\nkey Escape\n");
        ASSERT_EQ(dumps.size(), 3u);
        const DumpedWindow& clicked = dumps[0].top();
        const DumpedWindow& pressed = dumps[1].top();
        EXPECT_EQ(pressed.templateId, IDD_HELP_POPUP);
        EXPECT_EQ(pressed.text(IDC_HELP_TEXT), topic.text);
        // The place is compared with that of the clicked popup and not with fixed coordinates, so
        // the worksheet may be moved or laid out anew without a change here.
        EXPECT_EQ(pressed.rect, clicked.rect);
        EXPECT_EQ(dumps[2].top().focusId(), topic.field);
    }
}

// F1 leaves the field as a click on its "?" button does: a typed figure is taken
// and shown in its display form, and the field gets the focus back with its whole
// text selected; a refused text shows its one message and no popup.
TEST(WorksheetHelpTopics, F1LeavesTheFieldAsAClickOnItsButtonDoes) {
    // One run for the whole sequence, because each step builds on the text and the focus the step
    // before left in the field.
    ScriptRun run;
    // The two Enters lead from the first input to the net income. The dumps are taken with the
    // popup over the 5, after its Escape, with the message over the refused text, and after the
    // Enter that closes it. The 7 is accepted without a dump and is seen again in the stored value
    // at the end.
    const std::vector<Dump> dumps =
        run.dumps({"growth"},
                  "key Enter\nkey Enter\ntype 5\nkey F1\ndump\nkey Escape\ndump\n"
                  "type 7\nkey F1\nkey Escape\ntype abc\nkey F1\ndump\nkey Enter\n"
                  "dump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0].top().templateId, IDD_HELP_POPUP);
    // The popup is on top, so the worksheet beneath it is read as the first window.
    EXPECT_EQ(dumps[0].windows.front().text(IDC_GROWTH_NET_INCOME), "$5.00");
    EXPECT_EQ(dumps[1].top().focusId(), IDC_GROWTH_NET_INCOME);
    // The 7 replaced the whole "$5.00"; then "abc" replaced "$7.00" and was refused.
    const DumpedWindow& box = dumps[2].top();
    EXPECT_EQ(box.caption, "Sumpad Windows Application");
    // The message text is the control with the id -1.
    EXPECT_EQ(box.text(-1), "Please enter a number.");
    // The worksheet alone is left, so neither a second message nor a help popup followed the
    // refusal.
    ASSERT_EQ(dumps[3].windows.size(), 1u);
    EXPECT_EQ(dumps[3].top().focusId(), IDC_GROWTH_NET_INCOME);
    EXPECT_EQ(dumps[3].top().text(IDC_GROWTH_NET_INCOME), "abc");
    // The refused text stays in the field but is not stored: the file still has the last accepted
    // figure, from the 7.
    EXPECT_EQ(iniValue(run.file("SUMPAD.INI"), "Defaults", "NetIncome"), "$7.00") << run.file("SUMPAD.INI");
}

}  // namespace
