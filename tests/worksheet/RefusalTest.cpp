// A refused input: one message box, the focus back in the refused field with its
// whole text selected, whichever way the user was leaving it, and the results that
// depend on it empty.
#include <gtest/gtest.h>

#include <string>

#include "TestSheet.h"

using namespace testsheet;

namespace {

constexpr char kNotANumber[] = "Please enter a number.";

struct Leave {
    const char* name;
    int field;  // the field that holds the bad text
    std::function<void(TestSheetRun&)> leave;
};

void PrintTo(const Leave& leave, std::ostream* out) { *out << leave.name; }

class Refusal : public testing::TestWithParam<Leave> {
protected:
    TestSheetRun run;
    TestSheet sheet;
};

TEST_P(Refusal, ShowsOneBoxAndKeepsTheFocusInTheField) {
    const Leave& how = GetParam();
    run.then([&] {
        run.retype(kAmount, "40");
        run.key(VK_TAB);
    });
    run.then([&] {
        run.retype(kRate, "10");
        run.key(VK_TAB);
    });
    run.then([&] {
        ASSERT_EQ(run.text(kResult), "$4.00");
        SetFocus(run.item(how.field));
    });
    run.then([&] {
        ASSERT_EQ(run.focusId(), how.field);
        run.retype(how.field, "abc");
        how.leave(run);
    });
    run.then([&] {
        EXPECT_EQ(run.boxes(), std::vector<std::string>{kNotANumber});
        EXPECT_EQ(run.focusId(), how.field);
        EXPECT_EQ(run.text(how.field), "abc");
        EXPECT_EQ(run.selection(how.field), std::make_pair(0, 3));
        EXPECT_EQ(sheet.lastFieldId, how.field);
        EXPECT_EQ(sheet.buttonVisited, 0);
        if (how.field != kCount) {
            EXPECT_EQ(run.text(kResult), "");  // amount × rate
        }
        // Mended, the field is taken and left as usual.
        run.type("20");
        run.key(VK_TAB);
    });
    run.then([&] {
        EXPECT_EQ(run.boxes().size(), 1u);
        EXPECT_NE(run.focusId(), how.field);
        run.key(VK_ESCAPE);
    });
    EXPECT_EQ(run.run(sheet), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, Refusal,
    testing::Values(Leave{"Tab", kRate, [](TestSheetRun& r) { r.key(VK_TAB); }},
                    Leave{"ShiftTab", kRate, [](TestSheetRun& r) { r.key(VK_TAB, MOD_SHIFT); }},
                    Leave{"Enter", kRate, [](TestSheetRun& r) { r.key(VK_RETURN); }},
                    Leave{"ClickIntoTheNextField", kRate, [](TestSheetRun& r) { r.click(kCount); }},
                    Leave{"ClickIntoTheFieldBefore", kRate, [](TestSheetRun& r) { r.click(kAmount); }},
                    Leave{"TabToPrint", kCount, [](TestSheetRun& r) { r.key(VK_TAB); }},
                    Leave{"EnterInTheLastField", kCount, [](TestSheetRun& r) { r.key(VK_RETURN); }},
                    Leave{"ShiftTabFromTheFirstFieldToDone", kAmount,
                          [](TestSheetRun& r) { r.key(VK_TAB, MOD_SHIFT); }}),
    [](const testing::TestParamInfo<Leave>& info) { return std::string(info.param.name); });

// A click on Done takes the focus from the field first: the refusal's box takes the
// mouse from the button, which is then not pressed, and the worksheet stays open.
TEST(RefusalOfAClickOnDone, KeepsTheWorksheetOpen) {
    TestSheetRun run;
    TestSheet sheet;
    run.then([&] {
        run.type("abc");
        run.click(WorksheetDialog::doneId);
    });
    run.then([&] {
        EXPECT_EQ(run.boxes(), std::vector<std::string>{kNotANumber});
        EXPECT_EQ(run.focusId(), kAmount);
        EXPECT_EQ(run.selection(kAmount), std::make_pair(0, 3));
        EXPECT_EQ(GetCapture(), HWND{});
        run.key(VK_ESCAPE);
    });
    EXPECT_EQ(run.run(sheet), IDCANCEL);
}

TEST(RefusalOfRange, AboveAndBelowTheLimitsShowTheirMessages) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"100", "Value is too big."},
        {"-1", "Value is too small."},
        {"99.5%", "Value is too big."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TestSheetRun run;
        TestSheet sheet;
        run.then([&] {
            run.retype(kAmount, "40");
            run.key(VK_TAB);
        });
        run.then([&] {
            run.type(c.typed);
            run.key(VK_TAB);
        });
        run.then([&] {
            EXPECT_EQ(run.boxes(), std::vector<std::string>{c.message});
            EXPECT_EQ(run.focusId(), kRate);
            EXPECT_EQ(run.selection(kRate), std::make_pair(0, static_cast<int>(std::string(c.typed).size())));
            EXPECT_EQ(sheet.rate.status, FigureStatus::OutOfRange);
            EXPECT_EQ(run.text(kResult), "");
            run.key(VK_ESCAPE);
        });
        run.run(sheet);
    }
}

TEST(RefusalOfTwoFields, OnlyTheNewestBindingIsReported) {
    TestSheetRun run;
    TestSheet sheet;
    run.then([&] {
        // The amount (bound first) is too big, the count (bound last) no number.
        SetWindowText(run.item(kAmount), "123456789");
        SetWindowText(run.item(kCount), "xyz");
        run.key(VK_TAB);
    });
    run.then([&] {
        EXPECT_EQ(run.boxes(), std::vector<std::string>{kNotANumber});
        EXPECT_EQ(run.focusId(), kCount);
        EXPECT_EQ(run.selection(kCount), std::make_pair(0, 3));
        // The exchange stopped at the count: the amount keeps its earlier value.
        EXPECT_EQ(sheet.amount.status, FigureStatus::Ok);
        EXPECT_EQ(sheet.amount.value, 0);
        EXPECT_EQ(sheet.count.status, FigureStatus::NotANumber);
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
}

TEST(RefusalOfLongTexts, TheWholeTextOfTheFieldIsRead) {
    TestSheetRun run;
    TestSheet sheet;
    run.then([&] {
        // Blanks are skipped wherever they stand.
        run.type("1" + std::string(62, ' ') + "0");
        run.key(VK_TAB);
    });
    run.then([&] {
        EXPECT_TRUE(run.boxes().empty());
        EXPECT_EQ(sheet.amount.value, 10);
        EXPECT_EQ(run.text(kAmount), "$10.00");
        SetFocus(run.item(kAmount));
    });
    run.then([&] {
        // 72 retained characters are more than the 62 a number may have.
        run.retype(kAmount, "$" + std::string(70, '0') + "5");
        run.key(VK_TAB);
    });
    run.then([&] {
        EXPECT_EQ(run.boxes(), std::vector<std::string>{kNotANumber});
        EXPECT_EQ(sheet.amount.status, FigureStatus::NotANumber);
        EXPECT_EQ(run.focusId(), kAmount);
        EXPECT_EQ(run.selection(kAmount), std::make_pair(0, 72));
        run.key(VK_ESCAPE);
    });
    run.run(sheet);
}

}  // namespace
