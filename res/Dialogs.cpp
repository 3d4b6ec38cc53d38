#include "platform/user/User.h"
#include "res/ResourceTables.h"
#include "res/SumpadResources.h"
#include "res/WorksheetControls.h"

namespace res {

namespace {

using resources::DialogItem;
using resources::DialogTemplate;

// The kinds of control that the templates use.
constexpr DWORD iconStatic = SS_ICON | WS_CHILD | WS_VISIBLE;
constexpr DWORD centredText = SS_CENTER | WS_CHILD | WS_VISIBLE | WS_GROUP;
constexpr DWORD leftText = SS_LEFT | WS_CHILD | WS_VISIBLE | WS_GROUP;
constexpr DWORD defaultButton = BS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP;

constexpr DWORD modalBox = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// No caption, a thin border: the help popup.
constexpr DWORD borderedPopup = WS_POPUP | WS_VISIBLE | WS_BORDER | DS_SETFONT;

// The controls of the worksheets: borderless, right-aligned, multi-line edits, the
// inputs tab stops and the results disabled; "?" buttons that are no tab stops; the
// bevel frames around the fields.
constexpr DWORD inputField = ES_RIGHT | ES_MULTILINE | WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD resultField = ES_RIGHT | ES_MULTILINE | WS_CHILD | WS_VISIBLE | WS_DISABLED;
constexpr DWORD readOnlyResultField = resultField | ES_READONLY;
constexpr DWORD helpButton = BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE;
constexpr DWORD bevelFrame = WS_CHILD | WS_VISIBLE;

constexpr DialogItem aboutItems[] = {
    {"static", -1, "#2", 11, 17, 18, 20, iconStatic},
    {"static", -1, "Ledgerwell Worksheet Application", 49, 10, 119, 8, centredText},
    {"static", -1, "Version 0.0", 49, 22, 119, 8, centredText},
    {"static", -1, "\xA9 2026 Sumpad developers", 49, 34, 119, 8, centredText},
    {"button", IDOK, "OK", 176, 6, 32, 14, defaultButton},
};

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
    {"static", 1028, "(from balance sheet)", 7, 54, 75, 7, leftText},
    {"edit", 1000, "", 105, 47, 47, 8, inputField},
    {"Bevel", 1017, "User1", 102, 44, 52, 14, bevelFrame},
    {"button", 1021, "?", 158, 46, 9, 9, helpButton},
    {"static", -1, "Annual Sales", 7, 63, 75, 8, leftText},
    {"static", 1029, "(from profit && loss report)", 7, 71, 85, 7, leftText},
    {"edit", 1002, "", 105, 63, 47, 8, inputField | ES_AUTOHSCROLL},
    {"Bevel", 1018, "User1", 102, 59, 52, 13, bevelFrame},
    {"button", 1022, "?", 158, 62, 9, 9, helpButton},
    {"static", -1, "Net Income", 7, 79, 75, 8, leftText},
    {"static", 1030, "", 7, 86, 75, 7, leftText},
    {"edit", 1001, "", 105, 79, 47, 8, inputField},
    {"Bevel", 1019, "User1", 103, 75, 52, 13, bevelFrame},
    {"button", 1023, "?", 158, 78, 9, 9, helpButton},
    {"static", 1008,
     "Here's a quick way to get an idea of how much growth you can handle.  To complete this worksheet, "
     "create a balance sheet and profit && loss report (for 12 months)",
     7, 19, 201, 25, leftText},
    {"static", 1031, "Your sustainable growth rate:", 7, 98, 93, 8, leftText},
    {"edit", 1003, "", 105, 98, 47, 8, resultField},
    {"static", 1011,
     "This tells you that your business can grow by about %s per year using funds generated in the "
     "business.  To grow at a faster pace, you'll probably need to find an external source for financing.",
     7, 108, 271, 17, leftText},
    {"static", 1009, "What level of sales would you have at this growth rate?", 7, 126, 206, 12, leftText},
    {"static", 1010, "With this growth rate, your sales should be less than or equal to:", 7, 140, 202, 8,
     leftText},
    {"edit", 1004, "", 105, 152, 47, 8, readOnlyResultField},
    {"static", -1, "Sales - Year 3", 7, 178, 64, 8, leftText},
    {"edit", 1005, "", 105, 165, 47, 8, resultField},
    {"static", -1, "Sales - Year 2", 7, 165, 62, 8, leftText},
    {"edit", 1006, "", 105, 178, 47, 8, resultField},
    {"static", 1007, "How Fast Can Your Business Grow?", 25, 3, 179, 14, leftText},
    {"static", -1, "Sales - Next Year", 7, 152, 59, 8, leftText},
    {"static", -1, "#115", 7, 2, 18, 20, iconStatic},
    {"Bevel", 1020, "User1", 103, 95, 52, 13, bevelFrame},
    {"Bevel", 1025, "User1", 102, 150, 52, 13, bevelFrame},
    {"Bevel", 1026, "User1", 102, 162, 52, 13, bevelFrame},
    {"Bevel", 1027, "User1", 102, 175, 52, 13, bevelFrame},
    worksheetOkButton,
    worksheetPrintButton,
    worksheetDoneButton,
};

// Discounting worksheet.
constexpr DialogItem discountingItems[] = {
    {"static", -1, "Current sales price per unit", 6, 60, 92, 8, leftText},
    {"edit", 1034, "", 135, 60, 47, 8, inputField},
    {"Bevel", 1017, "User1", 132, 57, 52, 14, bevelFrame},
    {"button", 1038, "?", 188, 59, 9, 9, helpButton},
    {"static", -1, "Current cost (purchase price) per unit", 6, 76, 119, 8, leftText},
    {"edit", 1035, "", 135, 76, 47, 8, inputField | ES_AUTOHSCROLL},
    {"Bevel", 1018, "User1", 132, 73, 52, 13, bevelFrame},
    {"button", 1039, "?", 188, 75, 9, 9, helpButton},
    {"static", -1, "Discounted sales price per unit", 6, 92, 114, 8, leftText},
    {"edit", 1036, "", 135, 92, 47, 8, inputField},
    {"Bevel", 1019, "User1", 133, 88, 52, 13, bevelFrame},
    {"button", 1040, "?", 188, 91, 9, 9, helpButton},
    {"static", -1,
     "The quick calculation below gives you an idea of how much you'll need to boost sales in order to "
     "break even (maintain profits) if you reduce the price of a product or service you sell.",
     6, 32, 201, 25, leftText},
    {"static", 1033, "How much do you need to increase sales to maintain profits?", 6, 18, 218, 10, leftText},
    {"static", 1010,
     "The sales increase shown here is intended to give you a sense of how much you'd need to grow to keep "
     "current profit levels.  Note that increasing sales may require you to increase overhead.  That "
     "factor is not reflected above.",
     6, 154, 245, 31, leftText},
    {"edit", 1037, "", 135, 138, 47, 8, readOnlyResultField},
    {"static", 1032, "Discounting Prices", 25, 3, 179, 14, leftText},
    {"static", 1056, "Required sales increase to maintain profit", 6, 138, 126, 8, leftText},
    {"static", -1, "#113", 7, 2, 18, 20, iconStatic},
    {"Bevel", 1025, "User1", 133, 136, 52, 13, bevelFrame},
    {"static", -1, "Cost per unit if sales price is reduced", 6, 110, 125, 8, leftText},
    {"edit", 1003, "", 135, 110, 47, 8, inputField},
    {"Bevel", 1020, "User1", 133, 107, 52, 13, bevelFrame},
    {"button", 1028, "?", 188, 109, 9, 9, helpButton},
    worksheetOkButton,
    worksheetPrintButton,
    worksheetDoneButton,
    {"static", 1088, "Your costs exceed your sales price.", 189, 132, 82, 18, leftText},
};

// Car expense worksheet.
constexpr DialogItem carExpenseItems[] = {
    {"static", -1, "#112", 7, 2, 18, 20, iconStatic},
    {"static", -1,
     "The IRS allows you 2 ways to calculate your car expenses. Calculate your expenses using both "
     "methods and select the method that yields the greatest deduction.",
     6, 18, 201, 25, leftText},
    {"static", 1041, "How to Maximize Your Car Expense Deduction", 25, 3, 199, 14, leftText},
    {"static", -1, "Annual business miles", 6, 57, 125, 8, leftText},
    {"edit", 1046, "", 135, 57, 47, 8, inputField},
    {"Bevel", 1017, "User1", 132, 55, 52, 14, bevelFrame},
    {"button", 1052, "?", 188, 56, 9, 9, helpButton},
    {"static", -1, "IRS $/mile deduction rate", 6, 69, 119, 8, leftText},
    {"edit", 1047, "", 135, 69, 47, 8, inputField | ES_AUTOHSCROLL},
    {"Bevel", 1018, "User1", 132, 67, 52, 13, bevelFrame},
    {"button", 1053, "?", 188, 68, 9, 9, helpButton},
    {"static", 1043, "Actual Expense Method:", 6, 81, 124, 9, leftText},
    {"static", -1, "Annual fuel && insurance expense", 6, 93, 114, 8, leftText},
    {"edit", 1048, "", 135, 93, 47, 8, inputField},
    {"Bevel", 1019, "User1", 133, 91, 52, 13, bevelFrame},
    {"button", 1054, "?", 188, 92, 9, 9, helpButton},
    {"static", -1, "Annual auto maintenance && repairs", 6, 105, 126, 8, leftText},
    {"edit", 1049, "", 135, 105, 47, 8, inputField},
    {"Bevel", 1020, "User1", 133, 103, 52, 13, bevelFrame},
    {"button", 1055, "?", 188, 104, 9, 9, helpButton},
    {"static", -1, "Annual auto depreciation", 6, 117, 126, 8, leftText},
    {"edit", 1004, "", 135, 117, 47, 8, inputField},
    {"Bevel", 1021, "User1", 133, 115, 52, 13, bevelFrame},
    {"button", 1029, "?", 188, 116, 9, 9, helpButton},
    {"static", -1, "Annual misc. auto expenses", 6, 130, 126, 8, leftText},
    {"edit", 1006, "", 135, 130, 47, 8, inputField},
    {"Bevel", 1023, "User1", 133, 128, 52, 13, bevelFrame},
    {"button", 1030, "?", 188, 129, 9, 9, helpButton},
    {"static", -1, "Business miles as a % of total miles driven annually", 6, 142, 126, 8, leftText},
    {"edit", 1005, "", 135, 142, 47, 8, inputField},
    {"Bevel", 1022, "User1", 133, 140, 52, 13, bevelFrame},
    {"button", 24, "?", 188, 141, 9, 9, helpButton},
    {"static", 1042, "Standard Mileage Rate Method:", 6, 44, 125, 12, leftText},
    {"edit", 1050, "", 135, 168, 47, 8, readOnlyResultField},
    {"static", -1, "Standard Mileage Rate Method", 6, 168, 126, 8, leftText},
    {"Bevel", 1025, "User1", 133, 165, 52, 13, bevelFrame},
    {"edit", 1044, "", 135, 180, 47, 8, readOnlyResultField},
    {"static", -1, "Actual Expense Method", 6, 180, 118, 8, leftText},
    {"Bevel", 1026, "User1", 133, 178, 52, 13, bevelFrame},
    {"static", 1057, "Annual Car Expense Using:", 6, 155, 123, 11, leftText},
    worksheetOkButton,
    worksheetPrintButton,
    worksheetDoneButton,
    {"static", 1090, "Use this method.", 191, 168, 78, 8, leftText},
    {"static", 1091, "Use this method.", 191, 180, 78, 8, leftText},
};

// Income splitting worksheet.
constexpr DialogItem incomeSplittingItems[] = {
    {"static", -1, "Your tax rate", 6, 63, 92, 8, leftText},
    {"edit", 1065, "", 135, 63, 47, 8, inputField},
    {"Bevel", 1017, "User1", 132, 60, 52, 14, bevelFrame},
    {"button", 1070, "?", 188, 62, 9, 9, helpButton},
    {"static", -1, "Your child's tax rate", 6, 79, 119, 8, leftText},
    {"edit", 1066, "", 135, 79, 47, 8, inputField | ES_AUTOHSCROLL},
    {"Bevel", 1018, "User1", 132, 76, 52, 13, bevelFrame},
    {"button", 1071, "?", 188, 78, 9, 9, helpButton},
    {"static", -1,
     "It is possible to save a significant amount of tax dollars through employing your children.  Fill out "
     "the "
     "worksheet below and see for yourself. (Meant to be an approximation only. Please contact your "
     "accountant "
     "for a more complete analysis.)",
     6, 27, 213, 33, leftText},
    {"edit", 1061, "", 176, 155, 47, 8, readOnlyResultField},
    {"static", 1058, "How Much Can You Save Through Income Splitting?", 25, 3, 200, 23, leftText},
    {"static", -1, "Additional tax savings if you pay your child $10,000", 6, 155, 167, 8, leftText},
    {"static", -1, "#114", 7, 2, 18, 20, iconStatic},
    {"Bevel", 1025, "User1", 174, 153, 52, 13, bevelFrame},
    {"static", 1060, "Bonus: Additional benefit realized if your child is under 18 years of age.", 6, 138,
     271, 11, leftText},
    {"edit", 1062, "", 176, 174, 47, 8, readOnlyResultField},
    {"static", 1089, "Total tax savings on $10,000 if your child is under 18 years of age.", 6, 174, 167, 8,
     leftText},
    {"Bevel", 1026, "User1", 174, 172, 52, 13, bevelFrame},
    {"edit", 1063, "", 135, 115, 47, 8, readOnlyResultField},
    {"static", 1064, "Tax savings if you pay your child $10,000", 6, 115, 126, 8, leftText},
    {"Bevel", 1027, "User1", 132, 113, 52, 13, bevelFrame},
    worksheetOkButton,
    worksheetPrintButton,
    worksheetDoneButton,
    {"edit", 1067, "", 135, 100, 47, 8, readOnlyResultField},
    {"static", -1, "% tax savings from paying your child", 6, 100, 126, 8, leftText},
    {"Bevel", 1028, "User1", 132, 97, 52, 13, bevelFrame},
    {"static", 1088, "(from avoidance of FICA taxes.)", 6, 163, 165, 8, leftText},
};

// Break-even point worksheet.
constexpr DialogItem breakEvenItems[] = {
    {"static", -1, "#108", 7, 2, 18, 20, iconStatic},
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
    {"Bevel", 1017, "User1", 132, 72, 52, 14, bevelFrame},
    {"button", IDC_BREAKEVEN_HELP_PRICE, "?", 188, 74, 9, 9, helpButton},
    {"static", -1, "Unit cost", 6, 88, 119, 8, leftText},
    {"edit", IDC_BREAKEVEN_UNIT_COST, "", 135, 88, 47, 8, inputField | ES_AUTOHSCROLL},
    {"Bevel", 1018, "User1", 132, 86, 52, 13, bevelFrame},
    {"button", IDC_BREAKEVEN_HELP_COST, "?", 188, 87, 9, 9, helpButton},
    {"static", -1, "Other variable costs (optional)", 6, 101, 114, 8, leftText},
    {"edit", IDC_BREAKEVEN_OTHER_VARIABLE, "", 135, 101, 47, 8, inputField},
    {"Bevel", 1019, "User1", 132, 99, 52, 13, bevelFrame},
    {"button", IDC_BREAKEVEN_HELP_VARIABLE, "?", 188, 100, 9, 9, helpButton},
    {"static", -1, "Fixed costs/overhead", 6, 114, 126, 8, leftText},
    {"edit", IDC_BREAKEVEN_FIXED_COSTS, "", 135, 114, 47, 8, inputField},
    {"Bevel", 1020, "User1", 132, 112, 52, 13, bevelFrame},
    {"button", IDC_BREAKEVEN_HELP_FIXED, "?", 188, 113, 9, 9, helpButton},
    {"static", IDC_BREAKEVEN_UNITS_LABEL, "Break-even point in units", 6, 127, 126, 8, leftText},
    {"edit", IDC_BREAKEVEN_UNITS, "", 135, 127, 47, 8, resultField},
    {"Bevel", 1021, "User1", 132, 125, 52, 13, bevelFrame},
    {"edit", IDC_BREAKEVEN_SALES, "", 74, 155, 47, 8, readOnlyResultField},
    {"static", -1, "Sales", 6, 155, 62, 8, leftText},
    {"Bevel", 1025, "User1", 71, 153, 52, 13, bevelFrame},
    {"edit", IDC_BREAKEVEN_COST_OF_GOODS, "", 74, 167, 47, 8, readOnlyResultField},
    {"static", -1, "Cost of Good Sold", 6, 167, 62, 8, leftText},
    {"Bevel", 1026, "User1", 71, 165, 52, 13, bevelFrame},
    {"static", IDC_BREAKEVEN_HEADING, "Break-even Profit && Loss:", 6, 138, 123, 11, leftText},
    {"edit", IDC_BREAKEVEN_GROSS_MARGIN, "", 74, 179, 47, 8, readOnlyResultField},
    {"static", -1, "Gross Margin", 6, 180, 62, 8, leftText},
    {"Bevel", 1027, "User1", 71, 177, 52, 13, bevelFrame},
    {"edit", IDC_BREAKEVEN_OTHER_VARIABLE_COST, "", 223, 155, 47, 8, readOnlyResultField},
    {"static", -1, "Other Variable Cost", 155, 155, 62, 8, leftText},
    {"Bevel", 1028, "User1", 220, 153, 52, 13, bevelFrame},
    {"edit", IDC_BREAKEVEN_FIXED_COSTS_SHOWN, "", 223, 167, 47, 8, readOnlyResultField},
    {"static", -1, "Fixed Costs", 155, 167, 62, 8, leftText},
    {"Bevel", 1029, "User1", 220, 165, 52, 13, bevelFrame},
    {"edit", IDC_BREAKEVEN_NET_PROFIT, "", 223, 179, 47, 8, readOnlyResultField},
    {"static", -1, "Net Profit", 155, 179, 62, 8, leftText},
    {"Bevel", 1030, "User1", 220, 177, 52, 13, bevelFrame},
    worksheetOkButton,
    worksheetPrintButton,
    worksheetDoneButton,
    {"static", IDC_BREAKEVEN_WARNING, "Your costs exceed your sales price.", 190, 124, 82, 18, leftText},
};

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

std::span<const resources::DialogTemplate> dialogTemplates() { return templates; }

}  // namespace res
