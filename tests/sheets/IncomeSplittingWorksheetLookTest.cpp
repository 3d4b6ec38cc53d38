// The income splitting worksheet in process: what its constructor binds and limits,
// the fonts its labels get, its red labels, and the "?" buttons' topics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetLook.h"
#include "sheets/IncomeSplittingWorksheet.h"

namespace {

using namespace sheetlook;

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

    void showHelp(UINT topicId) override { topics.push_back(topicId); }
    std::vector<UINT> topics;
};

TEST(IncomeSplittingWorksheetInProcess, BindsBothRatesFromZeroToNinetyNine) {
    SheetLookRun run;
    OpenIncomeSplitting sheet;
    expectBindings(sheet.fields, {
                                     {1066, "ChildsTaxRate", FigureKind::Percent, 0, 99, 33, 0, 33},
                                     {1065, "YourTaxRate", FigureKind::Percent, 0, 99, 33, 0, 33},
                                 });
    ASSERT_EQ(sheet.fields.size(), 2u);
    EXPECT_EQ(sheet.fields[1].figure, &sheet.childTaxRate);
    EXPECT_EQ(sheet.fields[0].figure, &sheet.yourTaxRate);
    EXPECT_EQ(sheet.iconId, 114);
    EXPECT_EQ(std::vector<WORD>(sheet.redLabels.begin(), sheet.redLabels.end()),
              (std::vector<WORD>{1089, 1064}));
}

TEST(IncomeSplittingWorksheetInProcess, FontsRedLabelsAndHelpTopics) {
    SheetLookRun run;
    OpenIncomeSplitting sheet;
    run.then([&] {
        EXPECT_EQ(fontOf(run.item(1058)), sheet.fontTitle);
        EXPECT_EQ(fontOf(run.item(1060)), sheet.fontHeading);
        EXPECT_EQ(fontOf(run.item(1088)), sheet.fontSmall);
        for (int result : {1067, 1063, 1061, 1062})
            EXPECT_EQ(fontOf(run.item(result)), sheet.fontBold) << result;
        EXPECT_EQ(fontOf(run.item(1065)), sheet.fontNormal);
        const Pixmap screen = run.shot();
        for (int red : {1064, 1089}) EXPECT_GT(redPixels(screen, run.item(red)), 10) << red;
        for (int plain : {1060, 1088}) EXPECT_EQ(redPixels(screen, run.item(plain)), 0) << plain;
        run.click(1070);
        run.click(1071);
    });
    run.then([&] {
        EXPECT_EQ(sheet.topics, (std::vector<UINT>{26, 25}));
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
    EXPECT_TRUE(run.boxes.empty());
}

}  // namespace
