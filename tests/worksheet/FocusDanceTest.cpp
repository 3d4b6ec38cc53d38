// The focus around the input fields: leaving a field recalculates, Enter moves to
// the next input field, a button passes the focus back through the hidden OK button.
#include <gtest/gtest.h>

#include "TestSheet.h"

using namespace testsheet;

namespace {

class FocusDance : public testing::Test {
protected:
    TestSheetRun run;
    TestSheet sheet;
};

TEST_F(FocusDance, OpensInTheFirstFieldAfterOneRecalculation) {
    run.then([&] {
        EXPECT_EQ(sheet.recalculations, std::vector<int>{0});
        EXPECT_EQ(run.focusId(), kAmount);
        EXPECT_EQ(sheet.lastFieldId, kAmount);
        EXPECT_EQ(run.text(kAmount), "$0");
        EXPECT_EQ(run.text(kRate), "0%");
        EXPECT_EQ(run.text(kCount), "5");
        EXPECT_EQ(run.selection(kAmount), std::make_pair(0, 2));
        run.key(VK_ESCAPE);
    });
    EXPECT_EQ(run.run(sheet), IDCANCEL);
}

TEST_F(FocusDance, TabToDoneAndBackPassesTheHiddenOkButton) {
    run.then([&] {
        run.key(VK_TAB);  // to the rate
        run.key(VK_TAB);  // to the count
    });
    run.then([&] {
        ASSERT_EQ(run.focusId(), kCount);
        run.type("12,5");
    });
    run.then([&] {
        sheet.recalculations.clear();
        sheet.focusGains.clear();
        run.key(VK_TAB);  // Print
        run.key(VK_TAB);  // Done
    });
    run.then([&] {
        EXPECT_EQ(run.focusId(), WorksheetDialog::doneId);
        EXPECT_EQ(sheet.recalculations, std::vector<int>{kCount});
        EXPECT_EQ(run.text(kCount), "125");  // rewritten in its display form
        EXPECT_EQ(sheet.buttonVisited, 1);
        sheet.focusGains.clear();
        sheet.recalculations.clear();
        run.key(VK_TAB);  // wraps to the amount
    });
    run.then([&] {
        EXPECT_EQ(run.focusId(), kAmount);
        EXPECT_EQ(sheet.lastFieldId, kAmount);
        EXPECT_EQ(sheet.buttonVisited, 0);
        // Through the hidden OK button and back; the field is left once on the way.
        ASSERT_GE(sheet.focusGains.size(), 2u);
        EXPECT_EQ(sheet.focusGains[0], IDOK);
        EXPECT_EQ(sheet.focusGains[1], kAmount);
        EXPECT_EQ(sheet.recalculations, std::vector<int>{kCount});
        EXPECT_EQ(run.selection(kAmount), std::make_pair(0, 2));
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
}

TEST_F(FocusDance, EnterMovesToTheNextInputAndWrapsFromTheLastToTheFirst) {
    run.then([&] {
        run.type("7");
        run.key(VK_RETURN);
    });
    run.then([&] {
        EXPECT_EQ(run.focusId(), kRate);
        EXPECT_EQ(run.text(kAmount), "$7.00");
        run.key(VK_RETURN);
    });
    run.then([&] {
        EXPECT_EQ(run.focusId(), kCount);
        sheet.recalculations.clear();
        run.type("3");
        run.key(VK_RETURN);
    });
    run.then([&] {
        EXPECT_EQ(run.focusId(), kAmount);
        EXPECT_EQ(run.text(kCount), "3");
        EXPECT_EQ(sheet.recalculations.front(), kCount);
        EXPECT_EQ(sheet.buttonVisited, 0);
        EXPECT_TRUE(run.boxes().empty());
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
}

TEST_F(FocusDance, HelpAndPrintGiveTheFocusBackToTheLastField) {
    run.then([&] { run.key(VK_TAB); });
    run.then([&] {
        ASSERT_EQ(run.focusId(), kRate);
        run.type("12");
        run.click(kHelpButton);
    });
    run.then([&] {
        EXPECT_EQ(sheet.helpTopics, std::vector<UINT>{kHelpTopic});
        EXPECT_EQ(run.focusId(), kRate);
        EXPECT_EQ(run.text(kRate), "12%");  // left on the way, so recalculated
        sheet.recalculations.clear();
        run.key('P', MOD_ALT);
    });
    // Printed to the print dialog's default file.
    run.thenOn("Print", [&] { run.key(VK_RETURN); });
    run.then([&] {
        EXPECT_EQ(run.focusId(), kRate);
        EXPECT_EQ(sheet.lastFieldId, kRate);
        EXPECT_EQ(sheet.buttonVisited, 0);
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
}

TEST(FocusDanceWithoutInputs, EnterMovesTheFocusTwelveTimes) {
    TestSheetRun run;
    TestSheet sheet(kResultsOnlyTemplate);
    run.then([&] {
        ASSERT_EQ(run.focusId(), kCheck);
        sheet.focusGains.clear();
        run.key(VK_RETURN);
    });
    run.then([&] {
        // The check box, Print and Done in turn, four times round: twelve moves end
        // on the check box. Each time Done hands the focus on to the check box, it
        // passes through the hidden OK button.
        std::vector<int> expected;
        for (int round = 0; round < 4; ++round) {
            expected.insert(expected.end(), {WorksheetDialog::printId, WorksheetDialog::doneId, IDOK});
        }
        EXPECT_EQ(sheet.focusGains, expected);
        EXPECT_EQ(run.focusId(), kCheck);
        run.key(VK_ESCAPE);
    });
    EXPECT_EQ(run.run(sheet), IDCANCEL);
}

}  // namespace
