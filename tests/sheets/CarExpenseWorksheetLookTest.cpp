// The car expense worksheet in process: what its constructor binds and limits, the
// fonts its labels get, the red recommendation, and the "?" buttons' topics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetLook.h"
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

    void showHelp(UINT topicId) override { topics.push_back(topicId); }
    std::vector<UINT> topics;
};

TEST(CarExpenseWorksheetInProcess, BindsItsSevenInputsWithKindsKeysDefaultsAndLimits) {
    SheetLookRun run;
    OpenCarExpense sheet;
    const std::vector<Binding> bindings = {
        // Newest binding first.
        {1005, "BusinessAutoPercent", FigureKind::Percent, 0, 100, 94, 0, 94},
        {1006, "MiscAutoExpense", FigureKind::Currency, 0, kFreshUpper, 12, kFreshLower, 13},
        {1004, "AutoDepreciation", FigureKind::Currency, 0, kFreshUpper, 12, kFreshLower, 13},
        {1049, "AutoRepairs", FigureKind::Currency, 0, kFreshUpper, 12, kFreshLower, 13},
        {1048, "FuelExpense", FigureKind::Currency, 0, kFreshUpper, 12, kFreshLower, 13},
        {1047, "MileageRate", FigureKind::Currency, 0.30, kFreshUpper, 12, kFreshLower, 13},
        {1046, "AutoMileage", FigureKind::Plain, 0, kFreshUpper, 12, kFreshLower, 13},
    };
    expectBindings(sheet.fields, bindings);
    const Figure* members[] = {&sheet.businessPercent,    &sheet.miscExpenses,  &sheet.depreciation,
                               &sheet.maintenanceRepairs, &sheet.fuelInsurance, &sheet.mileageRate,
                               &sheet.businessMiles};
    ASSERT_EQ(sheet.fields.size(), std::size(members));
    auto field = sheet.fields.rbegin();
    for (const Figure* member : members) {
        EXPECT_EQ(field->figure, member) << field->controlId;
        ++field;
    }
    EXPECT_EQ(sheet.iconId, 112);
    EXPECT_EQ(std::vector<WORD>(sheet.redLabels.begin(), sheet.redLabels.end()),
              (std::vector<WORD>{1091, 1090}));
}

TEST(CarExpenseWorksheetInProcess, FontsRedRecommendationAndHelpTopics) {
    SheetLookRun run;
    OpenCarExpense sheet;
    run.then([&] {
        EXPECT_EQ(fontOf(run.item(1041)), sheet.fontTitle);
        for (int heading : {1042, 1043, 1057})
            EXPECT_EQ(fontOf(run.item(heading)), sheet.fontHeading) << heading;
        for (int result : {1050, 1044}) EXPECT_EQ(fontOf(run.item(result)), sheet.fontBold) << result;
        EXPECT_EQ(fontOf(run.item(1046)), sheet.fontNormal);
        // Neither label before there is anything to compare.
        EXPECT_FALSE(IsWindowVisible(run.item(1090)));
        EXPECT_FALSE(IsWindowVisible(run.item(1091)));
        run.retype(1046, "10000");
        run.key(VK_TAB);
    });
    run.then([&] {
        EXPECT_EQ(run.text(1050), "$3000.00");
        EXPECT_TRUE(IsWindowVisible(run.item(1090)));
        EXPECT_FALSE(IsWindowVisible(run.item(1091)));
        const Pixmap screen = run.shot();
        EXPECT_GT(redPixels(screen, run.item(1090)), 10);
        EXPECT_EQ(redPixels(screen, run.item(1057)), 0);
        for (int button : {1052, 1053, 1054, 1055, 1029, 1030, 24}) run.click(button);
    });
    run.then([&] {
        EXPECT_EQ(sheet.topics, (std::vector<UINT>{19, 20, 21, 22, 23, 39, 24}));
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
    EXPECT_TRUE(run.boxes.empty());
}

}  // namespace
