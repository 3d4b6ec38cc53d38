// The car expense worksheet in process: what its constructor binds and limits, the
// fonts its labels get, the red recommendation, and the "?" buttons' topics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetLook.h"
#include "res/CarExpenseWorksheetIds.h"
#include "sheets/CarExpenseWorksheet.h"

namespace {

using namespace sheetlook;

// The worksheet with what its base and its constructor set up in reach.
class OpenCarExpense : public CarExpenseWorksheet {
public:
    using CarExpenseWorksheet::businessMiles;
    using CarExpenseWorksheet::businessPercent;
    using CarExpenseWorksheet::depreciation;
    using CarExpenseWorksheet::fuelInsurance;
    using CarExpenseWorksheet::maintenanceRepairs;
    using CarExpenseWorksheet::mileageRate;
    using CarExpenseWorksheet::miscExpenses;
    using WorksheetDialog::fields;
    using WorksheetDialog::fontBold;
    using WorksheetDialog::fontHeading;
    using WorksheetDialog::fontNormal;
    using WorksheetDialog::fontTitle;
    using WorksheetDialog::iconId;
    using WorksheetDialog::redLabels;

    // Records the topic in place of the base class's own handling, so a click on a "?" button
    // leaves only an entry here, in click order.
    void showHelp(UINT topicId) override { topics.push_back(topicId); }
    std::vector<UINT> topics;
};

// The sheet is never passed to run.run, so all that is checked here must already be in place when
// the constructor returns.
TEST(CarExpenseWorksheetInProcess, BindsItsSevenInputsWithKindsKeysDefaultsAndLimits) {
    SheetLookRun run;
    OpenCarExpense sheet;
    // Each row gives control, key, kind, default, then the upper limit with its message id and the
    // lower limit with its own. The share is the one row with fixed limits, 0 and 100, and the
    // same message, 94, for both.
    const std::vector<Binding> bindings = {
        // Newest binding first.
        {IDC_CAR_EXPENSE_BUSINESS_PERCENT, "BusinessAutoPercent", FigureKind::Percent, 0, 100, 94, 0, 94},
        {IDC_CAR_EXPENSE_MISC_EXPENSES, "MiscAutoExpense", FigureKind::Currency, 0, kFreshUpper, 12,
         kFreshLower, 13},
        {IDC_CAR_EXPENSE_DEPRECIATION, "AutoDepreciation", FigureKind::Currency, 0, kFreshUpper, 12,
         kFreshLower, 13},
        {IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS, "AutoRepairs", FigureKind::Currency, 0, kFreshUpper, 12,
         kFreshLower, 13},
        {IDC_CAR_EXPENSE_FUEL_INSURANCE, "FuelExpense", FigureKind::Currency, 0, kFreshUpper, 12, kFreshLower,
         13},
        {IDC_CAR_EXPENSE_MILEAGE_RATE, "MileageRate", FigureKind::Currency, 0.30, kFreshUpper, 12,
         kFreshLower, 13},
        {IDC_CAR_EXPENSE_BUSINESS_MILES, "AutoMileage", FigureKind::Plain, 0, kFreshUpper, 12, kFreshLower,
         13},
    };
    expectBindings(sheet.fields, bindings);
    // Same order as the table above. The rows hold no member addresses, so this list is what
    // catches two currency inputs bound to each other's figures.
    const Figure* members[] = {&sheet.businessPercent,    &sheet.miscExpenses,  &sheet.depreciation,
                               &sheet.maintenanceRepairs, &sheet.fuelInsurance, &sheet.mileageRate,
                               &sheet.businessMiles};
    // Must stop the test on a mismatch: with fewer fields than members the loop below would step
    // past rend().
    ASSERT_EQ(sheet.fields.size(), std::size(members));
    // Walks backwards because the fields are stored oldest binding first, while the lists here
    // start with the newest.
    auto field = sheet.fields.rbegin();
    for (const Figure* member : members) {
        EXPECT_EQ(field->figure, member) << field->controlId;
        ++field;
    }
    EXPECT_EQ(sheet.iconId, IDI_CAR_EXPENSE);
    // Vector equality also compares order, so the actual label has to come before the standard
    // one.
    EXPECT_EQ(std::vector<WORD>(sheet.redLabels.begin(), sheet.redLabels.end()),
              (std::vector<WORD>{IDC_CAR_EXPENSE_USE_ACTUAL, IDC_CAR_EXPENSE_USE_STANDARD}));
}

TEST(CarExpenseWorksheetInProcess, FontsRedRecommendationAndHelpTopics) {
    SheetLookRun run;
    OpenCarExpense sheet;
    // The steps queued with then() need the worksheet's window, so they take effect only through
    // run.run(sheet) at the end.
    run.then([&] {
        EXPECT_EQ(fontOf(run.item(IDC_CAR_EXPENSE_TITLE)), sheet.fontTitle);
        for (int heading : {IDC_CAR_EXPENSE_STANDARD_HEADING, IDC_CAR_EXPENSE_ACTUAL_HEADING,
                            IDC_CAR_EXPENSE_RESULTS_HEADING})
            EXPECT_EQ(fontOf(run.item(heading)), sheet.fontHeading) << heading;
        for (int result : {IDC_CAR_EXPENSE_STANDARD_AMOUNT, IDC_CAR_EXPENSE_ACTUAL_AMOUNT})
            EXPECT_EQ(fontOf(run.item(result)), sheet.fontBold) << result;
        EXPECT_EQ(fontOf(run.item(IDC_CAR_EXPENSE_BUSINESS_MILES)), sheet.fontNormal);
        // Neither label before there is anything to compare.
        EXPECT_FALSE(IsWindowVisible(run.item(IDC_CAR_EXPENSE_USE_STANDARD)));
        EXPECT_FALSE(IsWindowVisible(run.item(IDC_CAR_EXPENSE_USE_ACTUAL)));
        // With the default rate of .30, 10000 miles give 3000.00, while the untouched expenses
        // stay at 0, so the standard amount must win.
        run.retype(IDC_CAR_EXPENSE_BUSINESS_MILES, "10000");
        // Leaving the field is what makes the typed miles count.
        run.key(VK_TAB);
    });
    run.then([&] {
        EXPECT_EQ(run.text(IDC_CAR_EXPENSE_STANDARD_AMOUNT), "$3000.00");
        EXPECT_TRUE(IsWindowVisible(run.item(IDC_CAR_EXPENSE_USE_STANDARD)));
        EXPECT_FALSE(IsWindowVisible(run.item(IDC_CAR_EXPENSE_USE_ACTUAL)));
        const Pixmap screen = run.shot();
        EXPECT_GT(redPixels(screen, run.item(IDC_CAR_EXPENSE_USE_STANDARD)), 10);
        // The counterpart to the check above: a heading on the same screen without red shows that
        // the colour belongs to the label alone.
        EXPECT_EQ(redPixels(screen, run.item(IDC_CAR_EXPENSE_RESULTS_HEADING)), 0);
        for (int button : {IDC_CAR_EXPENSE_BUSINESS_MILES_HELP, IDC_CAR_EXPENSE_MILEAGE_RATE_HELP,
                           IDC_CAR_EXPENSE_FUEL_INSURANCE_HELP, IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS_HELP,
                           IDC_CAR_EXPENSE_DEPRECIATION_HELP, IDC_CAR_EXPENSE_MISC_EXPENSES_HELP,
                           IDC_CAR_EXPENSE_BUSINESS_PERCENT_HELP})
            run.click(button);
    });
    run.then([&] {
        // Pairs by position with the buttons clicked above: miscellaneous expenses has topic 39,
        // outside the run of 19 to 24.
        EXPECT_EQ(sheet.topics, (std::vector<UINT>{19, 20, 21, 22, 23, 39, 24}));
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
    EXPECT_TRUE(run.boxes.empty());
}

}  // namespace
