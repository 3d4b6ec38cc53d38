/*
 * Describes the program's dialog boxes as constant tables and hands them out in one span. Rows
 * that each describe one control, with class, id, text, position, size and style, form one array
 * per dialog; the table of templates then joins each array to a dialog id, caption, window style,
 * size and font. Styles are named once at the top, and the five worksheets end or nearly end with
 * the same OK, Print and Done rows. Everything is constant data, so there is no set-up call to
 * make and nothing to free, and the spans and text views stay valid while the program runs.
 */
#include <array>
#include <string_view>

#include "platform/user/User.h"
#include "res/BreakEvenWorksheetIds.h"
#include "res/CarExpenseWorksheetIds.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/GrowthWorksheetIds.h"
#include "res/IncomeSplittingWorksheetIds.h"
#include "res/ResourceTables.h"
#include "res/SumpadResources.h"
#include "res/WorksheetControls.h"

namespace res {

namespace {

using resources::DialogItem;
using resources::DialogTemplate;

// The text of an icon control names its icon resource: "#" and the id ("#115").
template <int iconId>
constexpr std::array<char, 8> iconTextChars = [] {
    // The array has 8 places: one for '#', up to six for digits and one for the closing zero. That
    // is why the largest id is 999999; a seventh digit would take the place of the closing zero.
    // Zero and negative ids are refused as well, since the digit loops below expect a positive
    // number. A bad id stops the build.
    static_assert(iconId > 0 && iconId < 1000000);
    // Only the first place is given, so the language sets the other seven to zero. The zero that
    // ends the text comes from here; no later line writes one.
    std::array<char, 8> text{'#'};
    // Starts at 1 because a positive number has at least one digit, and the loop below adds one
    // only for each further digit.
    int digits = 1;
    // Counts the digits first, so that the next loop knows where the last one belongs. For 112, n
    // goes 112, 11, 1: two rounds run and digits ends at 3. For an id below 10 the loop does not
    // run at all.
    for (int n = iconId; n >= 10; n /= 10) ++digits;
    // Division yields the digits from last to first, so the text is filled from the right. For
    // 112, text[3] gets '2', text[2] gets '1' and text[1] gets '1', which gives "#112". The loop
    // stops before index 0, so the '#' is kept.
    for (int i = digits, n = iconId; i > 0; --i, n /= 10) text[i] = static_cast<char>('0' + n % 10);
    // The array is returned by value and the lambda is called on the spot, so the result becomes
    // the value of iconTextChars for this id. Each id used gets its own array with static
    // lifetime.
    return text;
}();
// Built from a pointer alone, so the length runs up to the first zero: "#112" has length 4, where
// a view of the whole array would have 8 and carry zeros at its end. The view owns nothing. It may
// be stored in the tables below only because iconTextChars is a static array, not a temporary one.
template <int iconId>
constexpr std::string_view iconText{iconTextChars<iconId>.data()};

// The kinds of control that the templates use.
constexpr DWORD iconStatic = SS_ICON | WS_CHILD | WS_VISIBLE;
// Used by the three lines of the About box. Each is centred within its own rectangle, so the lines
// share an axis only because they have the same x and width (49 and 119). WS_GROUP starts a new
// group at the control, which ends the group before it for the arrow keys.
constexpr DWORD centredText = SS_CENTER | WS_CHILD | WS_VISIBLE | WS_GROUP;
// SS_LEFT breaks lines at words when the text is wider than the control, which the long
// introductions rely on. What does not fit the height is cut off, so a longer text needs a taller
// rectangle. No SS_NOPREFIX is set, so a single "&" would underline the next character; the texts
// write "&&" to show one, as in "profit && loss".
constexpr DWORD leftText = SS_LEFT | WS_CHILD | WS_VISIBLE | WS_GROUP;
// The default button answers the Enter key in a dialog even when it does not have the focus, so a
// dialog should hold just one. Here it is given to the OK buttons of the About and Unknown
// Worksheet boxes, where it is also the only tab stop.
constexpr DWORD defaultButton = BS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// DS_SETFONT says that the template carries a point size and a face name; without it Windows does
// not expect those fields. WS_SYSMENU gives the close box and needs WS_CAPTION beside it.
// WS_VISIBLE is left out here, and the Unknown Worksheet template adds it for itself.
constexpr DWORD modalBox = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// No caption, a thin border: the help popup.
constexpr DWORD borderedPopup = WS_POPUP | WS_VISIBLE | WS_BORDER | DS_SETFONT;

// The controls of the worksheets: borderless, right-aligned, multi-line edits, the
// inputs tab stops and the results disabled; "?" buttons that are no tab stops; the
// bevel frames around the fields.
constexpr DWORD inputField = ES_RIGHT | ES_MULTILINE | WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// A disabled edit takes neither focus nor typing, but the program can still set its text. Windows
// asks for its colours with WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT, which matters to code that
// paints the fields. Used for the growth rate, the sales of years 2 and 3 and the break-even
// units.
constexpr DWORD resultField = ES_RIGHT | ES_MULTILINE | WS_CHILD | WS_VISIBLE | WS_DISABLED;
// Adds a second lock to the first: if such a field were enabled, it could take the focus and have
// its text selected, but still not be typed into. The results that do not use plain resultField
// use this style.
constexpr DWORD readOnlyResultField = resultField | ES_READONLY;
// Without WS_TABSTOP the Tab key goes from one input straight to the next. A click reaches the
// dialog as WM_COMMAND with the button's id, so each "?" has an id of its own within its
// worksheet; that id is what tells one input's help from another's.
constexpr DWORD helpButton = BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE;
// "Bevel" is not a class that Windows supplies, so it must be registered before a worksheet is
// created, or creating the dialog fails. A frame is a separate control placed around its edit by
// hand: the business miles edit covers x 135 to 182 and y 57 to 65, its frame x 132 to 184 and y
// 55 to 69. Move or resize both together.
constexpr DWORD bevelFrame = WS_CHILD | WS_VISIBLE;

constexpr DialogItem aboutItems[] = {
    {"static", -1, iconText<IDI_SUMPAD>, 11, 17, 18, 20, iconStatic},
    {"static", -1, "Ledgerwell Worksheet Application", 49, 10, 119, 8, centredText},
    {"static", -1, "Version 0.0", 49, 22, 119, 8, centredText},
    {"static", -1, "\xA9 2026 Sumpad developers", 49, 34, 119, 8, centredText},
    {"button", IDOK, "OK", 176, 6, 32, 14, defaultButton},
};

// Positions are in dialog units, where a line of text is 8 units high, so the height of 27 holds
// three wrapped lines. The text ends at y 36 and the button runs from 41 to 55 in a box 64 high.
// The button's middle, 68 + 25 = 93, is about half of the width of 187. A longer message needs the
// button and the box moved down with it.
constexpr DialogItem unknownWorksheetItems[] = {
    {"button", IDOK, "OK", 68, 41, 50, 14, defaultButton},
    {"static", -1, "There seems to be a configuration problem.  Please try re-installing.", 15, 9, 150, 27,
     leftText},
};

// The text is replaced by the topic's when the popup opens.
constexpr DialogItem helpPopupItems[] = {
    {"static", IDC_HELP_TEXT, "Question mark button", 7, 6, 132, 34, leftText},
};

// Growth worksheet.
constexpr DialogItem growthItems[] = {
    {"static", -1, "Owner's Equity", 7, 47, 75, 8, leftText},
    {"static", IDC_GROWTH_OWNERS_EQUITY_NOTE, "(from balance sheet)", 7, 54, 75, 7, leftText},
    {"edit", IDC_GROWTH_OWNERS_EQUITY, "", 105, 47, 47, 8, inputField},
    {"Bevel", IDC_GROWTH_OWNERS_EQUITY_BEVEL, "User1", 102, 44, 52, 14, bevelFrame},
    {"button", IDC_GROWTH_OWNERS_EQUITY_HELP, "?", 158, 46, 9, 9, helpButton},
    {"static", -1, "Annual Sales", 7, 63, 75, 8, leftText},
    {"static", IDC_GROWTH_ANNUAL_SALES_NOTE, "(from profit && loss report)", 7, 71, 85, 7, leftText},
    {"edit", IDC_GROWTH_ANNUAL_SALES, "", 105, 63, 47, 8, inputField | ES_AUTOHSCROLL},
    {"Bevel", IDC_GROWTH_ANNUAL_SALES_BEVEL, "User1", 102, 59, 52, 13, bevelFrame},
    {"button", IDC_GROWTH_ANNUAL_SALES_HELP, "?", 158, 62, 9, 9, helpButton},
    {"static", -1, "Net Income", 7, 79, 75, 8, leftText},
    {"static", IDC_GROWTH_NET_INCOME_NOTE, "", 7, 86, 75, 7, leftText},
    {"edit", IDC_GROWTH_NET_INCOME, "", 105, 79, 47, 8, inputField},
    {"Bevel", IDC_GROWTH_NET_INCOME_BEVEL, "User1", 103, 75, 52, 13, bevelFrame},
    {"button", IDC_GROWTH_NET_INCOME_HELP, "?", 158, 78, 9, 9, helpButton},
    {"static", IDC_GROWTH_INTRODUCTION,
     "Here's a quick way to get an idea of how much growth you can handle.  To complete this worksheet, "
     "create a balance sheet and profit && loss report (for 12 months)",
     7, 19, 201, 25, leftText},
    {"static", IDC_GROWTH_RATE_LABEL, "Your sustainable growth rate:", 7, 98, 93, 8, leftText},
    {"edit", IDC_GROWTH_RATE, "", 105, 98, 47, 8, resultField},
    {"static", IDC_GROWTH_SENTENCE,
     "This tells you that your business can grow by about %s per year using funds generated in the "
     "business.  To grow at a faster pace, you'll probably need to find an external source for financing.",
     7, 108, 271, 17, leftText},
    {"static", IDC_GROWTH_HEADING, "What level of sales would you have at this growth rate?", 7, 126, 206, 12,
     leftText},
    {"static", IDC_GROWTH_SALES_LABEL,
     "With this growth rate, your sales should be less than or equal to:", 7, 140, 202, 8, leftText},
    {"edit", IDC_GROWTH_SALES_NEXT_YEAR, "", 105, 152, 47, 8, readOnlyResultField},
    {"static", -1, "Sales - Year 3", 7, 178, 64, 8, leftText},
    {"edit", IDC_GROWTH_SALES_YEAR_2, "", 105, 165, 47, 8, resultField},
    {"static", -1, "Sales - Year 2", 7, 165, 62, 8, leftText},
    {"edit", IDC_GROWTH_SALES_YEAR_3, "", 105, 178, 47, 8, resultField},
    {"static", IDC_GROWTH_TITLE, "How Fast Can Your Business Grow?", 25, 3, 179, 14, leftText},
    {"static", -1, "Sales - Next Year", 7, 152, 59, 8, leftText},
    {"static", -1, iconText<IDI_GROWTH>, 7, 2, 18, 20, iconStatic},
    {"Bevel", IDC_GROWTH_RATE_BEVEL, "User1", 103, 95, 52, 13, bevelFrame},
    {"Bevel", IDC_GROWTH_SALES_NEXT_YEAR_BEVEL, "User1", 102, 150, 52, 13, bevelFrame},
    {"Bevel", IDC_GROWTH_SALES_YEAR_2_BEVEL, "User1", 102, 162, 52, 13, bevelFrame},
    {"Bevel", IDC_GROWTH_SALES_YEAR_3_BEVEL, "User1", 102, 175, 52, 13, bevelFrame},
    worksheetOkButton,
    worksheetPrintButton,
    worksheetDoneButton,
};

// Discounting worksheet.
constexpr DialogItem discountingItems[] = {
    {"static", -1, "Current sales price per unit", 6, 60, 92, 8, leftText},
    {"edit", IDC_DISCOUNTING_CURRENT_PRICE, "", 135, 60, 47, 8, inputField},
    {"Bevel", IDC_DISCOUNTING_CURRENT_PRICE_BEVEL, "User1", 132, 57, 52, 14, bevelFrame},
    {"button", IDC_DISCOUNTING_CURRENT_PRICE_HELP, "?", 188, 59, 9, 9, helpButton},
    {"static", -1, "Current cost (purchase price) per unit", 6, 76, 119, 8, leftText},
    {"edit", IDC_DISCOUNTING_CURRENT_COST, "", 135, 76, 47, 8, inputField | ES_AUTOHSCROLL},
    {"Bevel", IDC_DISCOUNTING_CURRENT_COST_BEVEL, "User1", 132, 73, 52, 13, bevelFrame},
    {"button", IDC_DISCOUNTING_CURRENT_COST_HELP, "?", 188, 75, 9, 9, helpButton},
    {"static", -1, "Discounted sales price per unit", 6, 92, 114, 8, leftText},
    {"edit", IDC_DISCOUNTING_DISCOUNTED_PRICE, "", 135, 92, 47, 8, inputField},
    {"Bevel", IDC_DISCOUNTING_DISCOUNTED_PRICE_BEVEL, "User1", 133, 88, 52, 13, bevelFrame},
    {"button", IDC_DISCOUNTING_DISCOUNTED_PRICE_HELP, "?", 188, 91, 9, 9, helpButton},
    {"static", -1,
     "The quick calculation below gives you an idea of how much you'll need to boost sales in order to "
     "break even (maintain profits) if you reduce the price of a product or service you sell.",
     6, 32, 201, 25, leftText},
    {"static", IDC_DISCOUNTING_HEADING, "How much do you need to increase sales to maintain profits?", 6, 18,
     218, 10, leftText},
    {"static", IDC_DISCOUNTING_NOTE,
     "The sales increase shown here is intended to give you a sense of how much you'd need to grow to keep "
     "current profit levels.  Note that increasing sales may require you to increase overhead.  That "
     "factor is not reflected above.",
     6, 154, 245, 31, leftText},
    {"edit", IDC_DISCOUNTING_INCREASE, "", 135, 138, 47, 8, readOnlyResultField},
    {"static", IDC_DISCOUNTING_TITLE, "Discounting Prices", 25, 3, 179, 14, leftText},
    {"static", IDC_DISCOUNTING_INCREASE_LABEL, "Required sales increase to maintain profit", 6, 138, 126, 8,
     leftText},
    {"static", -1, iconText<IDI_DISCOUNTING>, 7, 2, 18, 20, iconStatic},
    {"Bevel", IDC_DISCOUNTING_INCREASE_BEVEL, "User1", 133, 136, 52, 13, bevelFrame},
    {"static", -1, "Cost per unit if sales price is reduced", 6, 110, 125, 8, leftText},
    {"edit", IDC_DISCOUNTING_DISCOUNTED_COST, "", 135, 110, 47, 8, inputField},
    {"Bevel", IDC_DISCOUNTING_DISCOUNTED_COST_BEVEL, "User1", 133, 107, 52, 13, bevelFrame},
    {"button", IDC_DISCOUNTING_DISCOUNTED_COST_HELP, "?", 188, 109, 9, 9, helpButton},
    worksheetOkButton,
    worksheetPrintButton,
    worksheetDoneButton,
    {"static", IDC_DISCOUNTING_WARNING, "Your costs exceed your sales price.", 189, 132, 82, 18, leftText},
};

// Car expense worksheet.
constexpr DialogItem carExpenseItems[] = {
    {"static", -1, iconText<IDI_CAR_EXPENSE>, 7, 2, 18, 20, iconStatic},
    {"static", -1,
     "The IRS allows you 2 ways to calculate your car expenses. Calculate your expenses using both "
     "methods and select the method that yields the greatest deduction.",
     6, 18, 201, 25, leftText},
    {"static", IDC_CAR_EXPENSE_TITLE, "How to Maximize Your Car Expense Deduction", 25, 3, 199, 14, leftText},
    {"static", -1, "Annual business miles", 6, 57, 125, 8, leftText},
    {"edit", IDC_CAR_EXPENSE_BUSINESS_MILES, "", 135, 57, 47, 8, inputField},
    {"Bevel", IDC_CAR_EXPENSE_BUSINESS_MILES_BEVEL, "User1", 132, 55, 52, 14, bevelFrame},
    {"button", IDC_CAR_EXPENSE_BUSINESS_MILES_HELP, "?", 188, 56, 9, 9, helpButton},
    {"static", -1, "IRS $/mile deduction rate", 6, 69, 119, 8, leftText},
    {"edit", IDC_CAR_EXPENSE_MILEAGE_RATE, "", 135, 69, 47, 8, inputField | ES_AUTOHSCROLL},
    {"Bevel", IDC_CAR_EXPENSE_MILEAGE_RATE_BEVEL, "User1", 132, 67, 52, 13, bevelFrame},
    {"button", IDC_CAR_EXPENSE_MILEAGE_RATE_HELP, "?", 188, 68, 9, 9, helpButton},
    {"static", IDC_CAR_EXPENSE_ACTUAL_HEADING, "Actual Expense Method:", 6, 81, 124, 9, leftText},
    {"static", -1, "Annual fuel && insurance expense", 6, 93, 114, 8, leftText},
    {"edit", IDC_CAR_EXPENSE_FUEL_INSURANCE, "", 135, 93, 47, 8, inputField},
    {"Bevel", IDC_CAR_EXPENSE_FUEL_INSURANCE_BEVEL, "User1", 133, 91, 52, 13, bevelFrame},
    {"button", IDC_CAR_EXPENSE_FUEL_INSURANCE_HELP, "?", 188, 92, 9, 9, helpButton},
    {"static", -1, "Annual auto maintenance && repairs", 6, 105, 126, 8, leftText},
    {"edit", IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS, "", 135, 105, 47, 8, inputField},
    {"Bevel", IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS_BEVEL, "User1", 133, 103, 52, 13, bevelFrame},
    {"button", IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS_HELP, "?", 188, 104, 9, 9, helpButton},
    {"static", -1, "Annual auto depreciation", 6, 117, 126, 8, leftText},
    {"edit", IDC_CAR_EXPENSE_DEPRECIATION, "", 135, 117, 47, 8, inputField},
    {"Bevel", IDC_CAR_EXPENSE_DEPRECIATION_BEVEL, "User1", 133, 115, 52, 13, bevelFrame},
    {"button", IDC_CAR_EXPENSE_DEPRECIATION_HELP, "?", 188, 116, 9, 9, helpButton},
    {"static", -1, "Annual misc. auto expenses", 6, 130, 126, 8, leftText},
    {"edit", IDC_CAR_EXPENSE_MISC_EXPENSES, "", 135, 130, 47, 8, inputField},
    {"Bevel", IDC_CAR_EXPENSE_MISC_EXPENSES_BEVEL, "User1", 133, 128, 52, 13, bevelFrame},
    {"button", IDC_CAR_EXPENSE_MISC_EXPENSES_HELP, "?", 188, 129, 9, 9, helpButton},
    {"static", -1, "Business miles as a % of total miles driven annually", 6, 142, 126, 8, leftText},
    {"edit", IDC_CAR_EXPENSE_BUSINESS_PERCENT, "", 135, 142, 47, 8, inputField},
    {"Bevel", IDC_CAR_EXPENSE_BUSINESS_PERCENT_BEVEL, "User1", 133, 140, 52, 13, bevelFrame},
    {"button", IDC_CAR_EXPENSE_BUSINESS_PERCENT_HELP, "?", 188, 141, 9, 9, helpButton},
    {"static", IDC_CAR_EXPENSE_STANDARD_HEADING, "Standard Mileage Rate Method:", 6, 44, 125, 12, leftText},
    {"edit", IDC_CAR_EXPENSE_STANDARD_AMOUNT, "", 135, 168, 47, 8, readOnlyResultField},
    {"static", -1, "Standard Mileage Rate Method", 6, 168, 126, 8, leftText},
    {"Bevel", IDC_CAR_EXPENSE_STANDARD_AMOUNT_BEVEL, "User1", 133, 165, 52, 13, bevelFrame},
    {"edit", IDC_CAR_EXPENSE_ACTUAL_AMOUNT, "", 135, 180, 47, 8, readOnlyResultField},
    {"static", -1, "Actual Expense Method", 6, 180, 118, 8, leftText},
    {"Bevel", IDC_CAR_EXPENSE_ACTUAL_AMOUNT_BEVEL, "User1", 133, 178, 52, 13, bevelFrame},
    {"static", IDC_CAR_EXPENSE_RESULTS_HEADING, "Annual Car Expense Using:", 6, 155, 123, 11, leftText},
    worksheetOkButton,
    worksheetPrintButton,
    worksheetDoneButton,
    {"static", IDC_CAR_EXPENSE_USE_STANDARD, "Use this method.", 191, 168, 78, 8, leftText},
    {"static", IDC_CAR_EXPENSE_USE_ACTUAL, "Use this method.", 191, 180, 78, 8, leftText},
};

// Income splitting worksheet.
constexpr DialogItem incomeSplittingItems[] = {
    {"static", -1, "Your tax rate", 6, 63, 92, 8, leftText},
    {"edit", IDC_INCOME_SPLITTING_YOUR_TAX_RATE, "", 135, 63, 47, 8, inputField},
    {"Bevel", IDC_INCOME_SPLITTING_YOUR_TAX_RATE_BEVEL, "User1", 132, 60, 52, 14, bevelFrame},
    {"button", IDC_INCOME_SPLITTING_YOUR_TAX_RATE_HELP, "?", 188, 62, 9, 9, helpButton},
    {"static", -1, "Your child's tax rate", 6, 79, 119, 8, leftText},
    {"edit", IDC_INCOME_SPLITTING_CHILD_TAX_RATE, "", 135, 79, 47, 8, inputField | ES_AUTOHSCROLL},
    {"Bevel", IDC_INCOME_SPLITTING_CHILD_TAX_RATE_BEVEL, "User1", 132, 76, 52, 13, bevelFrame},
    {"button", IDC_INCOME_SPLITTING_CHILD_TAX_RATE_HELP, "?", 188, 78, 9, 9, helpButton},
    {"static", -1,
     "It is possible to save a significant amount of tax dollars through employing your children.  Fill out "
     "the "
     "worksheet below and see for yourself. (Meant to be an approximation only. Please contact your "
     "accountant "
     "for a more complete analysis.)",
     6, 27, 213, 33, leftText},
    {"edit", IDC_INCOME_SPLITTING_PAYROLL_TAX_SAVING, "", 176, 155, 47, 8, readOnlyResultField},
    {"static", IDC_INCOME_SPLITTING_TITLE, "How Much Can You Save Through Income Splitting?", 25, 3, 200, 23,
     leftText},
    {"static", -1, "Additional tax savings if you pay your child $10,000", 6, 155, 167, 8, leftText},
    {"static", -1, iconText<IDI_INCOME_SPLITTING>, 7, 2, 18, 20, iconStatic},
    {"Bevel", IDC_INCOME_SPLITTING_PAYROLL_TAX_SAVING_BEVEL, "User1", 174, 153, 52, 13, bevelFrame},
    {"static", IDC_INCOME_SPLITTING_BONUS_HEADING,
     "Bonus: Additional benefit realized if your child is under 18 years of age.", 6, 138, 271, 11, leftText},
    {"edit", IDC_INCOME_SPLITTING_TOTAL_SAVING, "", 176, 174, 47, 8, readOnlyResultField},
    {"static", IDC_INCOME_SPLITTING_TOTAL_SAVING_LABEL,
     "Total tax savings on $10,000 if your child is under 18 years of age.", 6, 174, 167, 8, leftText},
    {"Bevel", IDC_INCOME_SPLITTING_TOTAL_SAVING_BEVEL, "User1", 174, 172, 52, 13, bevelFrame},
    {"edit", IDC_INCOME_SPLITTING_INCOME_TAX_SAVING, "", 135, 115, 47, 8, readOnlyResultField},
    {"static", IDC_INCOME_SPLITTING_INCOME_TAX_SAVING_LABEL, "Tax savings if you pay your child $10,000", 6,
     115, 126, 8, leftText},
    {"Bevel", IDC_INCOME_SPLITTING_INCOME_TAX_SAVING_BEVEL, "User1", 132, 113, 52, 13, bevelFrame},
    worksheetOkButton,
    worksheetPrintButton,
    worksheetDoneButton,
    {"edit", IDC_INCOME_SPLITTING_RATE_DIFFERENCE, "", 135, 100, 47, 8, readOnlyResultField},
    {"static", -1, "% tax savings from paying your child", 6, 100, 126, 8, leftText},
    {"Bevel", IDC_INCOME_SPLITTING_RATE_DIFFERENCE_BEVEL, "User1", 132, 97, 52, 13, bevelFrame},
    {"static", IDC_INCOME_SPLITTING_PAYROLL_TAX_NOTE, "(from avoidance of FICA taxes.)", 6, 163, 165, 8,
     leftText},
};

// Break-even point worksheet.
constexpr DialogItem breakEvenItems[] = {
    {"static", -1, iconText<IDI_BREAKEVEN>, 7, 2, 18, 20, iconStatic},
    {"static", IDC_BREAKEVEN_TITLE, "What is Your Break-even Point?", 25, 3, 199, 14, leftText},
    {"static", -1,
     "Use this worksheet to determine your break-even point for a new business venture or product.", 6, 16,
     214, 16, leftText},
    {"static", -1,
     "For a new business: the unit sales price, unit cost and other variable cost figures should represent a "
     "weighted average for all products or services offered by the business.",
     6, 32, 214, 24, leftText},
    {"static", -1,
     "For a new venture or product: the inputs should only reflect additional costs to your business.", 6, 57,
     214, 17, leftText},
    {"static", -1, "Units sales price", 6, 75, 125, 8, leftText},
    {"edit", IDC_BREAKEVEN_UNIT_PRICE, "", 135, 75, 47, 8, inputField},
    {"Bevel", IDC_BREAKEVEN_UNIT_PRICE_BEVEL, "User1", 132, 72, 52, 14, bevelFrame},
    {"button", IDC_BREAKEVEN_UNIT_PRICE_HELP, "?", 188, 74, 9, 9, helpButton},
    {"static", -1, "Unit cost", 6, 88, 119, 8, leftText},
    {"edit", IDC_BREAKEVEN_UNIT_COST, "", 135, 88, 47, 8, inputField | ES_AUTOHSCROLL},
    {"Bevel", IDC_BREAKEVEN_UNIT_COST_BEVEL, "User1", 132, 86, 52, 13, bevelFrame},
    {"button", IDC_BREAKEVEN_UNIT_COST_HELP, "?", 188, 87, 9, 9, helpButton},
    {"static", -1, "Other variable costs (optional)", 6, 101, 114, 8, leftText},
    {"edit", IDC_BREAKEVEN_OTHER_VARIABLE, "", 135, 101, 47, 8, inputField},
    {"Bevel", IDC_BREAKEVEN_OTHER_VARIABLE_BEVEL, "User1", 132, 99, 52, 13, bevelFrame},
    {"button", IDC_BREAKEVEN_OTHER_VARIABLE_HELP, "?", 188, 100, 9, 9, helpButton},
    {"static", -1, "Fixed costs/overhead", 6, 114, 126, 8, leftText},
    {"edit", IDC_BREAKEVEN_FIXED_COSTS, "", 135, 114, 47, 8, inputField},
    {"Bevel", IDC_BREAKEVEN_FIXED_COSTS_BEVEL, "User1", 132, 112, 52, 13, bevelFrame},
    {"button", IDC_BREAKEVEN_FIXED_COSTS_HELP, "?", 188, 113, 9, 9, helpButton},
    {"static", IDC_BREAKEVEN_UNITS_LABEL, "Break-even point in units", 6, 127, 126, 8, leftText},
    {"edit", IDC_BREAKEVEN_UNITS, "", 135, 127, 47, 8, resultField},
    {"Bevel", IDC_BREAKEVEN_UNITS_BEVEL, "User1", 132, 125, 52, 13, bevelFrame},
    {"edit", IDC_BREAKEVEN_SALES, "", 74, 155, 47, 8, readOnlyResultField},
    {"static", -1, "Sales", 6, 155, 62, 8, leftText},
    {"Bevel", IDC_BREAKEVEN_SALES_BEVEL, "User1", 71, 153, 52, 13, bevelFrame},
    {"edit", IDC_BREAKEVEN_COST_OF_GOODS, "", 74, 167, 47, 8, readOnlyResultField},
    {"static", -1, "Cost of Good Sold", 6, 167, 62, 8, leftText},
    {"Bevel", IDC_BREAKEVEN_COST_OF_GOODS_BEVEL, "User1", 71, 165, 52, 13, bevelFrame},
    {"static", IDC_BREAKEVEN_HEADING, "Break-even Profit && Loss:", 6, 138, 123, 11, leftText},
    {"edit", IDC_BREAKEVEN_GROSS_MARGIN, "", 74, 179, 47, 8, readOnlyResultField},
    {"static", -1, "Gross Margin", 6, 180, 62, 8, leftText},
    {"Bevel", IDC_BREAKEVEN_GROSS_MARGIN_BEVEL, "User1", 71, 177, 52, 13, bevelFrame},
    {"edit", IDC_BREAKEVEN_OTHER_VARIABLE_COST, "", 223, 155, 47, 8, readOnlyResultField},
    {"static", -1, "Other Variable Cost", 155, 155, 62, 8, leftText},
    {"Bevel", IDC_BREAKEVEN_OTHER_VARIABLE_COST_BEVEL, "User1", 220, 153, 52, 13, bevelFrame},
    {"edit", IDC_BREAKEVEN_FIXED_COSTS_SHOWN, "", 223, 167, 47, 8, readOnlyResultField},
    {"static", -1, "Fixed Costs", 155, 167, 62, 8, leftText},
    {"Bevel", IDC_BREAKEVEN_FIXED_COSTS_SHOWN_BEVEL, "User1", 220, 165, 52, 13, bevelFrame},
    {"edit", IDC_BREAKEVEN_NET_PROFIT, "", 223, 179, 47, 8, readOnlyResultField},
    {"static", -1, "Net Profit", 155, 179, 62, 8, leftText},
    {"Bevel", IDC_BREAKEVEN_NET_PROFIT_BEVEL, "User1", 220, 177, 52, 13, bevelFrame},
    worksheetOkButton,
    worksheetPrintButton,
    worksheetDoneButton,
    {"static", IDC_BREAKEVEN_WARNING, "Your costs exceed your sales price.", 190, 124, 82, 18, leftText},
};

// The dialog id in the first field tells the templates apart, so it must be unique here. Control
// ids need to be unique only within one dialog: 1017 is the owner's equity frame in the growth
// worksheet, the current price frame in discounting and the business miles frame in car expenses.
// The worksheets take style, size and font from shared constants, so a change there alters all
// five, and each layout has to fit the common size. A new dialog needs its item array and a row
// here.
constexpr DialogTemplate templates[] = {
    {IDD_ABOUT, "About LWSUMPAD", modalBox, 34, 22, 217, 55, 8, "MS Sans Serif", aboutItems},
    {IDD_UNKNOWN_WORKSHEET, "Unknown Worksheet", modalBox | WS_VISIBLE, 0, 0, 187, 64, 8, "MS Sans Serif",
     unknownWorksheetItems},
    {IDD_GROWTH, "How Fast Can Your Business Grow?", worksheetStyle, 0, 0, worksheetWidth, worksheetHeight,
     worksheetPointSize, worksheetFaceName, growthItems},
    {IDD_DISCOUNTING, "Discounting Prices", worksheetStyle, 0, 0, worksheetWidth, worksheetHeight,
     worksheetPointSize, worksheetFaceName, discountingItems},
    {IDD_CAR_EXPENSE, "How to Maximize Your Car Expense Deduction", worksheetStyle, 0, 0, worksheetWidth,
     worksheetHeight, worksheetPointSize, worksheetFaceName, carExpenseItems},
    {IDD_INCOME_SPLITTING, "Income Splitting", worksheetStyle, 0, 0, worksheetWidth, worksheetHeight,
     worksheetPointSize, worksheetFaceName, incomeSplittingItems},
    {IDD_BREAKEVEN, "What is Your Break-even Point?", worksheetStyle, 0, 0, worksheetWidth, worksheetHeight,
     worksheetPointSize, worksheetFaceName, breakEvenItems},
    {IDD_HELP_POPUP, "", borderedPopup, 0, 0, 148, 40, 11, "Arial", helpPopupItems},
};

}  // namespace

// The span takes its length from the array, so a row added to the table is included without a
// count to update. It points at constant data that exists before any code runs, so it may be
// called at any time, even while other files' globals are being set up. The caller gets a view to
// read, not a copy to own.
std::span<const resources::DialogTemplate> dialogTemplates() { return templates; }

}  // namespace res
