// The templates of the five worksheets, one check for all: the frame, the caption,
// every control in template order with its kind, and the icon, for each worksheet
// of the registry. The ids and the template and icon numbers are literals here: they
// are what the dump shows and what automation clicks, and this is the one place
// that holds the names of the id headers to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/kit/WorksheetTemplate.h"

namespace {

using namespace kit;

// After the word come the template number, the icon number and the caption; a row then gives
// class, id, text, x, y, width, height and kind. A bevel frames its edit: 1017 spans 102 to 154
// across and 44 to 58 down, around input 1000 at 105 to 152 and 47 to 55. Labels pair with edits
// by position and not by neighbouring rows: "Sales - Year 2" at height 165 belongs to 1005,
// although 1005 follows "Sales - Year 3". Texts are the raw ones of the template, so the %s in
// 1011 is still unfilled.
const WorksheetTemplate kGrowth{
    "growth",
    102,
    115,
    "How Fast Can Your Business Grow?",
    {
        {"static", -1, "Owner's Equity", 7, 47, 75, 8, Kind::Text},
        {"static", 1028, "(from balance sheet)", 7, 54, 75, 7, Kind::Text},
        {"edit", 1000, "", 105, 47, 47, 8, Kind::Input},
        {"Bevel", 1017, "User1", 102, 44, 52, 14, Kind::Bevel},
        {"button", 1021, "?", 158, 46, 9, 9, Kind::Help},
        {"static", -1, "Annual Sales", 7, 63, 75, 8, Kind::Text},
        {"static", 1029, "(from profit && loss report)", 7, 71, 85, 7, Kind::Text},
        {"edit", 1002, "", 105, 63, 47, 8, Kind::ScrollingInput},
        {"Bevel", 1018, "User1", 102, 59, 52, 13, Kind::Bevel},
        {"button", 1022, "?", 158, 62, 9, 9, Kind::Help},
        {"static", -1, "Net Income", 7, 79, 75, 8, Kind::Text},
        {"static", 1030, "", 7, 86, 75, 7, Kind::Text},
        {"edit", 1001, "", 105, 79, 47, 8, Kind::Input},
        {"Bevel", 1019, "User1", 103, 75, 52, 13, Kind::Bevel},
        {"button", 1023, "?", 158, 78, 9, 9, Kind::Help},
        {"static", 1008,
         "Here's a quick way to get an idea of how much growth you can handle.  To complete this worksheet, "
         "create a balance sheet and profit && loss report (for 12 months)",
         7, 19, 201, 25, Kind::Text},
        {"static", 1031, "Your sustainable growth rate:", 7, 98, 93, 8, Kind::Text},
        {"edit", 1003, "", 105, 98, 47, 8, Kind::Result},
        {"static", 1011,
         "This tells you that your business can grow by about %s per year using funds generated in the "
         "business.  To grow at a faster pace, you'll probably need to find an external source for "
         "financing.",
         7, 108, 271, 17, Kind::Text},
        {"static", 1009, "What level of sales would you have at this growth rate?", 7, 126, 206, 12,
         Kind::Text},
        {"static", 1010, "With this growth rate, your sales should be less than or equal to:", 7, 140, 202, 8,
         Kind::Text},
        {"edit", 1004, "", 105, 152, 47, 8, Kind::ReadOnlyResult},
        {"static", -1, "Sales - Year 3", 7, 178, 64, 8, Kind::Text},
        {"edit", 1005, "", 105, 165, 47, 8, Kind::Result},
        {"static", -1, "Sales - Year 2", 7, 165, 62, 8, Kind::Text},
        {"edit", 1006, "", 105, 178, 47, 8, Kind::Result},
        {"static", 1007, "How Fast Can Your Business Grow?", 25, 3, 179, 14, Kind::Text},
        {"static", -1, "Sales - Next Year", 7, 152, 59, 8, Kind::Text},
        {"static", -1, "#115", 7, 2, 18, 20, Kind::Icon},
        {"Bevel", 1020, "User1", 103, 95, 52, 13, Kind::Bevel},
        {"Bevel", 1025, "User1", 102, 150, 52, 13, Kind::Bevel},
        {"Bevel", 1026, "User1", 102, 162, 52, 13, Kind::Bevel},
        {"Bevel", 1027, "User1", 102, 175, 52, 13, Kind::Bevel},
        {"LWCtl3dBtn", 1, "OK;4000;2;0", 227, 261, 48, 15, Kind::HiddenButton},
        {"LWCtl3dBtn", 1024, "&Print;4001;2;0", 227, 25, 48, 15, Kind::Button},
        {"LWCtl3dBtn", 1012, "&Done;4000;2;0", 227, 5, 48, 15, Kind::Button},
    }};

// Ids are unique only within one template, apart from the shared -1. Here 1003 is the fourth input
// and 1028 its "?" button, while in the growth worksheet 1003 is a result and 1028 a plain text.
// The row order is not the reading order either: input 1003 stands at height 110 but comes after
// the result 1037 at 138, and its row must stay there, because the order is checked too. The
// warning 1088 is the last row and sits to the right of the result, at 189 across and 132 down.
const WorksheetTemplate kDiscounting{
    "discounting",
    108,
    113,
    "Discounting Prices",
    {
        {"static", -1, "Current sales price per unit", 6, 60, 92, 8, Kind::Text},
        {"edit", 1034, "", 135, 60, 47, 8, Kind::Input},
        {"Bevel", 1017, "User1", 132, 57, 52, 14, Kind::Bevel},
        {"button", 1038, "?", 188, 59, 9, 9, Kind::Help},
        {"static", -1, "Current cost (purchase price) per unit", 6, 76, 119, 8, Kind::Text},
        {"edit", 1035, "", 135, 76, 47, 8, Kind::ScrollingInput},
        {"Bevel", 1018, "User1", 132, 73, 52, 13, Kind::Bevel},
        {"button", 1039, "?", 188, 75, 9, 9, Kind::Help},
        {"static", -1, "Discounted sales price per unit", 6, 92, 114, 8, Kind::Text},
        {"edit", 1036, "", 135, 92, 47, 8, Kind::Input},
        {"Bevel", 1019, "User1", 133, 88, 52, 13, Kind::Bevel},
        {"button", 1040, "?", 188, 91, 9, 9, Kind::Help},
        {"static", -1,
         "The quick calculation below gives you an idea of how much you'll need to boost sales in order to "
         "break even (maintain profits) if you reduce the price of a product or service you sell.",
         6, 32, 201, 25, Kind::Text},
        {"static", 1033, "How much do you need to increase sales to maintain profits?", 6, 18, 218, 10,
         Kind::Text},
        {"static", 1010,
         "The sales increase shown here is intended to give you a sense of how much you'd need to grow to "
         "keep current profit levels.  Note that increasing sales may require you to increase overhead.  "
         "That factor is not reflected above.",
         6, 154, 245, 31, Kind::Text},
        {"edit", 1037, "", 135, 138, 47, 8, Kind::ReadOnlyResult},
        {"static", 1032, "Discounting Prices", 25, 3, 179, 14, Kind::Text},
        {"static", 1056, "Required sales increase to maintain profit", 6, 138, 126, 8, Kind::Text},
        {"static", -1, "#113", 7, 2, 18, 20, Kind::Icon},
        {"Bevel", 1025, "User1", 133, 136, 52, 13, Kind::Bevel},
        {"static", -1, "Cost per unit if sales price is reduced", 6, 110, 125, 8, Kind::Text},
        {"edit", 1003, "", 135, 110, 47, 8, Kind::Input},
        {"Bevel", 1020, "User1", 133, 107, 52, 13, Kind::Bevel},
        {"button", 1028, "?", 188, 109, 9, 9, Kind::Help},
        {"LWCtl3dBtn", 1, "OK;4000;2;0", 227, 261, 48, 15, Kind::HiddenButton},
        {"LWCtl3dBtn", 1024, "&Print;4001;2;0", 227, 25, 48, 15, Kind::Button},
        {"LWCtl3dBtn", 1012, "&Done;4000;2;0", 227, 5, 48, 15, Kind::Button},
        {"static", 1088, "Your costs exceed your sales price.", 189, 132, 82, 18, Kind::Text},
    }};

// The two recommendations have the same text, so only id and place tell them apart: 1090 at height
// 168 stands beside the standard mileage result 1050, and 1091 at 180 beside the actual expense
// result 1044. The look test relies on this pairing when it expects one shown and the other
// hidden. Heading 1042 stands above the first two inputs, at height 44, though its row comes after
// the last input. The "?" button of the percentage has the id 24, far from the other buttons' ids,
// and 24 is its help topic as well.
const WorksheetTemplate kCarExpense{
    "auto",
    109,
    112,
    "How to Maximize Your Car Expense Deduction",
    {
        {"static", -1, "#112", 7, 2, 18, 20, Kind::Icon},
        {"static", -1,
         "The IRS allows you 2 ways to calculate your car expenses. Calculate your expenses using both "
         "methods and select the method that yields the greatest deduction.",
         6, 18, 201, 25, Kind::Text},
        {"static", 1041, "How to Maximize Your Car Expense Deduction", 25, 3, 199, 14, Kind::Text},
        {"static", -1, "Annual business miles", 6, 57, 125, 8, Kind::Text},
        {"edit", 1046, "", 135, 57, 47, 8, Kind::Input},
        {"Bevel", 1017, "User1", 132, 55, 52, 14, Kind::Bevel},
        {"button", 1052, "?", 188, 56, 9, 9, Kind::Help},
        {"static", -1, "IRS $/mile deduction rate", 6, 69, 119, 8, Kind::Text},
        {"edit", 1047, "", 135, 69, 47, 8, Kind::ScrollingInput},
        {"Bevel", 1018, "User1", 132, 67, 52, 13, Kind::Bevel},
        {"button", 1053, "?", 188, 68, 9, 9, Kind::Help},
        {"static", 1043, "Actual Expense Method:", 6, 81, 124, 9, Kind::Text},
        {"static", -1, "Annual fuel && insurance expense", 6, 93, 114, 8, Kind::Text},
        {"edit", 1048, "", 135, 93, 47, 8, Kind::Input},
        {"Bevel", 1019, "User1", 133, 91, 52, 13, Kind::Bevel},
        {"button", 1054, "?", 188, 92, 9, 9, Kind::Help},
        {"static", -1, "Annual auto maintenance && repairs", 6, 105, 126, 8, Kind::Text},
        {"edit", 1049, "", 135, 105, 47, 8, Kind::Input},
        {"Bevel", 1020, "User1", 133, 103, 52, 13, Kind::Bevel},
        {"button", 1055, "?", 188, 104, 9, 9, Kind::Help},
        {"static", -1, "Annual auto depreciation", 6, 117, 126, 8, Kind::Text},
        {"edit", 1004, "", 135, 117, 47, 8, Kind::Input},
        {"Bevel", 1021, "User1", 133, 115, 52, 13, Kind::Bevel},
        {"button", 1029, "?", 188, 116, 9, 9, Kind::Help},
        {"static", -1, "Annual misc. auto expenses", 6, 130, 126, 8, Kind::Text},
        {"edit", 1006, "", 135, 130, 47, 8, Kind::Input},
        {"Bevel", 1023, "User1", 133, 128, 52, 13, Kind::Bevel},
        {"button", 1030, "?", 188, 129, 9, 9, Kind::Help},
        {"static", -1, "Business miles as a % of total miles driven annually", 6, 142, 126, 8, Kind::Text},
        {"edit", 1005, "", 135, 142, 47, 8, Kind::Input},
        {"Bevel", 1022, "User1", 133, 140, 52, 13, Kind::Bevel},
        {"button", 24, "?", 188, 141, 9, 9, Kind::Help},
        {"static", 1042, "Standard Mileage Rate Method:", 6, 44, 125, 12, Kind::Text},
        {"edit", 1050, "", 135, 168, 47, 8, Kind::ReadOnlyResult},
        {"static", -1, "Standard Mileage Rate Method", 6, 168, 126, 8, Kind::Text},
        {"Bevel", 1025, "User1", 133, 165, 52, 13, Kind::Bevel},
        {"edit", 1044, "", 135, 180, 47, 8, Kind::ReadOnlyResult},
        {"static", -1, "Actual Expense Method", 6, 180, 118, 8, Kind::Text},
        {"Bevel", 1026, "User1", 133, 178, 52, 13, Kind::Bevel},
        {"static", 1057, "Annual Car Expense Using:", 6, 155, 123, 11, Kind::Text},
        {"LWCtl3dBtn", 1, "OK;4000;2;0", 227, 261, 48, 15, Kind::HiddenButton},
        {"LWCtl3dBtn", 1024, "&Print;4001;2;0", 227, 25, 48, 15, Kind::Button},
        {"LWCtl3dBtn", 1012, "&Done;4000;2;0", 227, 5, 48, 15, Kind::Button},
        {"static", 1090, "Use this method.", 191, 168, 78, 8, Kind::Text},
        {"static", 1091, "Use this method.", 191, 180, 78, 8, Kind::Text},
    }};

// From top to bottom the results are 1067, 1063, 1061 and 1062, at heights 100, 115, 155 and 174,
// while the rows have them as 1061, 1062, 1063 and 1067. The lower two stand further right than
// the others because their labels are wider: a label from 6 with a width of 167 ends at 173, and
// its bevel begins at 174. With the usual edit position of 135 the label and the figure would
// overlap. 1088 is a plain text here, a warning in the discounting worksheet and a result in the
// break-even one.
const WorksheetTemplate kIncomeSplitting{
    "splitting",
    110,
    114,
    "Income Splitting",
    {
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
         "out the worksheet below and see for yourself. (Meant to be an approximation only. Please contact "
         "your accountant for a more complete analysis.)",
         6, 27, 213, 33, Kind::Text},
        {"edit", 1061, "", 176, 155, 47, 8, Kind::ReadOnlyResult},
        {"static", 1058, "How Much Can You Save Through Income Splitting?", 25, 3, 200, 23, Kind::Text},
        {"static", -1, "Additional tax savings if you pay your child $10,000", 6, 155, 167, 8, Kind::Text},
        {"static", -1, "#114", 7, 2, 18, 20, Kind::Icon},
        {"Bevel", 1025, "User1", 174, 153, 52, 13, Kind::Bevel},
        {"static", 1060, "Bonus: Additional benefit realized if your child is under 18 years of age.", 6, 138,
         271, 11, Kind::Text},
        {"edit", 1062, "", 176, 174, 47, 8, Kind::ReadOnlyResult},
        {"static", 1089, "Total tax savings on $10,000 if your child is under 18 years of age.", 6, 174, 167,
         8, Kind::Text},
        {"Bevel", 1026, "User1", 174, 172, 52, 13, Kind::Bevel},
        {"edit", 1063, "", 135, 115, 47, 8, Kind::ReadOnlyResult},
        {"static", 1064, "Tax savings if you pay your child $10,000", 6, 115, 126, 8, Kind::Text},
        {"Bevel", 1027, "User1", 132, 113, 52, 13, Kind::Bevel},
        {"LWCtl3dBtn", 1, "OK;4000;2;0", 227, 261, 48, 15, Kind::HiddenButton},
        {"LWCtl3dBtn", 1024, "&Print;4001;2;0", 227, 25, 48, 15, Kind::Button},
        {"LWCtl3dBtn", 1012, "&Done;4000;2;0", 227, 5, 48, 15, Kind::Button},
        {"edit", 1067, "", 135, 100, 47, 8, Kind::ReadOnlyResult},
        {"static", -1, "% tax savings from paying your child", 6, 100, 126, 8, Kind::Text},
        {"Bevel", 1028, "User1", 132, 97, 52, 13, Kind::Bevel},
        {"static", 1088, "(from avoidance of FICA taxes.)", 6, 163, 165, 8, Kind::Text},
    }};

// The icon number 108 is also the template number of the discounting worksheet; the two do not
// clash, because icons and dialogs are numbered apart. The profit and loss figures form two
// columns: 1085 to 1087 at 74 across, and 1088 to 1090 at 223, each at the heights 155, 167 and
// 179. The label "Gross Margin" stands at 180, one unit below its edit, and is expected just so.
// 1091 is the cost warning here, to the right of the unit result 1079, whereas in the car expense
// worksheet it is a recommendation.
const WorksheetTemplate kBreakEven{
    "breakeven",
    111,
    108,
    "What is Your Break-even Point?",
    {
        {"static", -1, "#108", 7, 2, 18, 20, Kind::Icon},
        {"static", 1073, "What is Your Break-even Point?", 25, 3, 199, 14, Kind::Text},
        {"static", -1,
         "Use this worksheet to determine your break-even point for a new business venture or product.", 6,
         16, 214, 16, Kind::Text},
        {"static", -1,
         "For a new business: the unit sales price, unit cost and other variable cost figures should "
         "represent a weighted average for all products or services offered by the business.",
         6, 32, 214, 24, Kind::Text},
        {"static", -1,
         "For a new venture or product: the inputs should only reflect additional costs to your business.", 6,
         57, 214, 17, Kind::Text},
        {"static", -1, "Units sales price", 6, 75, 125, 8, Kind::Text},
        {"edit", 1074, "", 135, 75, 47, 8, Kind::Input},
        {"Bevel", 1017, "User1", 132, 72, 52, 14, Kind::Bevel},
        {"button", 1080, "?", 188, 74, 9, 9, Kind::Help},
        {"static", -1, "Unit cost", 6, 88, 119, 8, Kind::Text},
        {"edit", 1075, "", 135, 88, 47, 8, Kind::ScrollingInput},
        {"Bevel", 1018, "User1", 132, 86, 52, 13, Kind::Bevel},
        {"button", 1081, "?", 188, 87, 9, 9, Kind::Help},
        {"static", -1, "Other variable costs (optional)", 6, 101, 114, 8, Kind::Text},
        {"edit", 1076, "", 135, 101, 47, 8, Kind::Input},
        {"Bevel", 1019, "User1", 132, 99, 52, 13, Kind::Bevel},
        {"button", 1082, "?", 188, 100, 9, 9, Kind::Help},
        {"static", -1, "Fixed costs/overhead", 6, 114, 126, 8, Kind::Text},
        {"edit", 1077, "", 135, 114, 47, 8, Kind::Input},
        {"Bevel", 1020, "User1", 132, 112, 52, 13, Kind::Bevel},
        {"button", 1083, "?", 188, 113, 9, 9, Kind::Help},
        {"static", 1078, "Break-even point in units", 6, 127, 126, 8, Kind::Text},
        {"edit", 1079, "", 135, 127, 47, 8, Kind::Result},
        {"Bevel", 1021, "User1", 132, 125, 52, 13, Kind::Bevel},
        {"edit", 1085, "", 74, 155, 47, 8, Kind::ReadOnlyResult},
        {"static", -1, "Sales", 6, 155, 62, 8, Kind::Text},
        {"Bevel", 1025, "User1", 71, 153, 52, 13, Kind::Bevel},
        {"edit", 1086, "", 74, 167, 47, 8, Kind::ReadOnlyResult},
        {"static", -1, "Cost of Good Sold", 6, 167, 62, 8, Kind::Text},
        {"Bevel", 1026, "User1", 71, 165, 52, 13, Kind::Bevel},
        {"static", 1084, "Break-even Profit && Loss:", 6, 138, 123, 11, Kind::Text},
        {"edit", 1087, "", 74, 179, 47, 8, Kind::ReadOnlyResult},
        {"static", -1, "Gross Margin", 6, 180, 62, 8, Kind::Text},
        {"Bevel", 1027, "User1", 71, 177, 52, 13, Kind::Bevel},
        {"edit", 1088, "", 223, 155, 47, 8, Kind::ReadOnlyResult},
        {"static", -1, "Other Variable Cost", 155, 155, 62, 8, Kind::Text},
        {"Bevel", 1028, "User1", 220, 153, 52, 13, Kind::Bevel},
        {"edit", 1089, "", 223, 167, 47, 8, Kind::ReadOnlyResult},
        {"static", -1, "Fixed Costs", 155, 167, 62, 8, Kind::Text},
        {"Bevel", 1029, "User1", 220, 165, 52, 13, Kind::Bevel},
        {"edit", 1090, "", 223, 179, 47, 8, Kind::ReadOnlyResult},
        {"static", -1, "Net Profit", 155, 179, 62, 8, Kind::Text},
        {"Bevel", 1030, "User1", 220, 177, 52, 13, Kind::Bevel},
        {"LWCtl3dBtn", 1, "OK;4000;2;0", 227, 261, 48, 15, Kind::HiddenButton},
        {"LWCtl3dBtn", 1024, "&Print;4001;2;0", 227, 25, 48, 15, Kind::Button},
        {"LWCtl3dBtn", 1012, "&Done;4000;2;0", 227, 5, 48, 15, Kind::Button},
        {"static", 1091, "Your costs exceed your sales price.", 190, 124, 82, 18, Kind::Text},
    }};

// Pointers, so the tables are not copied. Their order has no meaning, because the test looks a
// table up by its word; this differs from the look test, which goes by position.
const WorksheetTemplate* const kTemplates[] = {&kGrowth, &kDiscounting, &kCarExpense, &kIncomeSplitting,
                                               &kBreakEven};

// The parameter is a registry entry and not one of the tables above. A worksheet added to the
// registry is thus tested at once, and fails until it has a table here.
class WorksheetTemplateTest : public testing::TestWithParam<WorksheetEntry> {};

// The test only pairs an entry with its table; expectWorksheetTemplate does the comparing. Since
// controls are checked in template order, a control put in the middle of a dialog needs its row at
// the same place in the table.
TEST_P(WorksheetTemplateTest, HoldsEveryControlInOrder) {
    const WorksheetEntry& entry = GetParam();
    // The search goes by the word, which is the one thing a registry entry and a table have in
    // common. A table whose word is in no entry would never be picked, so a changed word has to be
    // changed in both places.
    const auto expected =
        std::ranges::find_if(kTemplates, [&](const WorksheetTemplate* t) { return t->word == entry.word; });
    // This has to be an ASSERT: without a match the iterator is at the end of the array, and
    // dereferencing it below would be undefined. The message names the worksheet whose table is
    // missing.
    ASSERT_NE(expected, std::end(kTemplates)) << "no template expected for " << entry.word;
    // Two stars, because the iterator leads to an element that is itself a pointer: the first
    // gives the pointer, the second the table.
    expectWorksheetTemplate(entry, **expected);
}

// The entries come straight from the registry, so there is one test for each worksheet and no
// second list to keep in step.
INSTANTIATE_TEST_SUITE_P(EachWorksheet, WorksheetTemplateTest, testing::ValuesIn(worksheetRegistry()),
                         [](const testing::TestParamInfo<WorksheetEntry>& info) {
                             // The word tells in the test name which worksheet failed. Names have
                             // to be unique within the suite and may hold only letters, digits and
                             // underscores, so a registry word with a blank or a hyphen would not
                             // do.
                             return std::string(info.param.word);
                         });

}  // namespace
