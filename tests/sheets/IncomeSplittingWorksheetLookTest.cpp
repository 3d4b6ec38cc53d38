// The income splitting worksheet in process: what its constructor binds and limits,
// the fonts its labels get, its red labels, and the "?" buttons' topics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetLook.h"
#include "res/IncomeSplittingWorksheetIds.h"
#include "sheets/IncomeSplittingWorksheet.h"

namespace {

using namespace sheetlook;

// The using-declarations make inherited members public, so the tests can compare bindings, fonts
// and red labels with the worksheet's own objects instead of copies of their values.
class OpenIncomeSplitting : public IncomeSplittingWorksheet {
public:
    using IncomeSplittingWorksheet::childTaxRate;
    using IncomeSplittingWorksheet::yourTaxRate;
    using WorksheetDialog::fields;
    using WorksheetDialog::fontBold;
    using WorksheetDialog::fontHeading;
    using WorksheetDialog::fontNormal;
    using WorksheetDialog::fontSmall;
    using WorksheetDialog::fontTitle;
    using WorksheetDialog::iconId;
    using WorksheetDialog::redLabels;

    // Only notes the topic and does not call the base version, so a click on a "?" button leaves
    // nothing behind but an entry in the list.
    void showHelp(UINT topicId) override { topics.push_back(topicId); }
    // Topics in the order they were asked for, repeats included.
    std::vector<UINT> topics;
};

// The sheet is constructed but never passed to run.run, so everything checked here is already in
// place when the constructor returns.
TEST(IncomeSplittingWorksheetInProcess, BindsBothRatesFromZeroToNinetyNine) {
    SheetLookRun run;
    OpenIncomeSplitting sheet;
    expectBindings(
        sheet.fields,
        {
            {IDC_INCOME_SPLITTING_CHILD_TAX_RATE, "ChildsTaxRate", FigureKind::Percent, 0, 99, 33, 0, 33},
            {IDC_INCOME_SPLITTING_YOUR_TAX_RATE, "YourTaxRate", FigureKind::Percent, 0, 99, 33, 0, 33},
        });
    // An ASSERT, since the lines below index entries 0 and 1 and must not run on a shorter list.
    ASSERT_EQ(sheet.fields.size(), 2u);
    EXPECT_EQ(sheet.fields[1].figure, &sheet.childTaxRate);
    EXPECT_EQ(sheet.fields[0].figure, &sheet.yourTaxRate);
    EXPECT_EQ(sheet.iconId, IDI_INCOME_SPLITTING);
    // Vector equality is ordered: iterating redLabels has to yield the total's label before the
    // income tax one.
    EXPECT_EQ(std::vector<WORD>(sheet.redLabels.begin(), sheet.redLabels.end()),
              (std::vector<WORD>{IDC_INCOME_SPLITTING_TOTAL_SAVING_LABEL,
                                 IDC_INCOME_SPLITTING_INCOME_TAX_SAVING_LABEL}));
}

TEST(IncomeSplittingWorksheetInProcess, FontsRedLabelsAndHelpTopics) {
    SheetLookRun run;
    OpenIncomeSplitting sheet;
    // The steps capture the sheet by reference and are handed over before run.run(sheet) at the
    // end, so the sheet must outlive that call.
    run.then([&] {
        EXPECT_EQ(fontOf(run.item(IDC_INCOME_SPLITTING_TITLE)), sheet.fontTitle);
        EXPECT_EQ(fontOf(run.item(IDC_INCOME_SPLITTING_BONUS_HEADING)), sheet.fontHeading);
        EXPECT_EQ(fontOf(run.item(IDC_INCOME_SPLITTING_PAYROLL_TAX_NOTE)), sheet.fontSmall);
        for (int result : {IDC_INCOME_SPLITTING_RATE_DIFFERENCE, IDC_INCOME_SPLITTING_INCOME_TAX_SAVING,
                           IDC_INCOME_SPLITTING_PAYROLL_TAX_SAVING, IDC_INCOME_SPLITTING_TOTAL_SAVING})
            EXPECT_EQ(fontOf(run.item(result)), sheet.fontBold) << result;
        EXPECT_EQ(fontOf(run.item(IDC_INCOME_SPLITTING_YOUR_TAX_RATE)), sheet.fontNormal);
        // One picture serves both loops below, so red and plain labels are judged in the same
        // state of the screen.
        const Pixmap screen = run.shot();
        for (int red :
             {IDC_INCOME_SPLITTING_INCOME_TAX_SAVING_LABEL, IDC_INCOME_SPLITTING_TOTAL_SAVING_LABEL})
            EXPECT_GT(redPixels(screen, run.item(red)), 10) << red;
        for (int plain : {IDC_INCOME_SPLITTING_BONUS_HEADING, IDC_INCOME_SPLITTING_PAYROLL_TAX_NOTE})
            EXPECT_EQ(redPixels(screen, run.item(plain)), 0) << plain;
        run.click(IDC_INCOME_SPLITTING_YOUR_TAX_RATE_HELP);
        run.click(IDC_INCOME_SPLITTING_CHILD_TAX_RATE_HELP);
    });
    run.then([&] {
        // The order follows the two clicks: 26 comes from the button for your rate, 25 from the
        // one for the child's. Swapping the clicks would fail the comparison.
        EXPECT_EQ(sheet.topics, (std::vector<UINT>{26, 25}));
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
    EXPECT_TRUE(run.boxes.empty());
}

}  // namespace
