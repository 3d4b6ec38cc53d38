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
    {IDD_BREAKEVEN, "What is Your Break-even Point?", worksheetStyle, 0, 0, worksheetWidth, worksheetHeight,
     worksheetPointSize, worksheetFaceName, breakEvenItems},
};

}  // namespace

std::span<const resources::DialogTemplate> dialogTemplates() { return templates; }

}  // namespace res
