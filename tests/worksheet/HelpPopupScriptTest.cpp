// The help popups of a real worksheet, driven through sumpad-script as a user's
// automation drives them: the popup hangs below its "?" button, centred on it; a
// click on the worksheet behind it closes it and does nothing to the worksheet;
// the focus is back in the field that had it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/GrowthWorksheetIds.h"
#include "res/SumpadResources.h"
#include "res/WorksheetControls.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace {

using namespace kit;

constexpr int kHelpPopupTemplate = IDD_HELP_POPUP;
constexpr int kHelpText = IDC_HELP_TEXT;
constexpr int kNetIncome = IDC_GROWTH_NET_INCOME;
constexpr int kEquityHelp = IDC_GROWTH_OWNERS_EQUITY_HELP;  // topic 48
constexpr int kDone = res::worksheetDoneId;

std::string centreOf(const DumpedControl& c) {
    return std::to_string((c.rect[0] + c.rect[2]) / 2) + "," + std::to_string((c.rect[1] + c.rect[3]) / 2);
}

TEST(HelpPopupScriptTest, PopupHangsBelowItsButtonAndAClickBehindItOnlyClosesIt) {
    ScriptRun run;
    const std::vector<Dump> first = run.dumps({"growth"}, "dump\nkey Escape\n");
    ASSERT_EQ(first.size(), 1u);
    const DumpedControl* done = first[0].top().control(kDone);
    const DumpedControl* button = first[0].top().control(kEquityHelp);
    ASSERT_TRUE(done && button);

    const std::string shot = (run.windir() / "popup.png").string();
    const std::vector<Dump> dumps =
        run.dumps({"growth"}, "click " + std::to_string(kNetIncome) + "\nclick " +
                                  std::to_string(kEquityHelp) + "\nwait 200\ndump\nshot " + shot +
                                  "\nclick " + centreOf(*done) + "\ndump\nkey Escape\n");
    ASSERT_EQ(dumps.size(), 2u);

    const DumpedWindow& popup = dumps[0].top();
    EXPECT_EQ(popup.templateId, kHelpPopupTemplate);
    EXPECT_EQ(popup.rect[1], button->rect[3]);
    EXPECT_EQ((popup.rect[0] + popup.rect[2]) / 2, (button->rect[0] + button->rect[2]) / 2);
    EXPECT_TRUE(popup.text(kHelpText).starts_with("Owner\u2019s equity represents")) << popup.text(kHelpText);
    ASSERT_EQ(dumps[0].windows.size(), 2u);
    EXPECT_FALSE(dumps[0].windows[0].enabled) << "the worksheet is disabled while the popup runs";

    // The click on Done closed the popup only: the worksheet runs on, with the
    // focus back in the net income field.
    const DumpedWindow& sheet = dumps[1].top();
    EXPECT_NE(sheet.templateId, kHelpPopupTemplate);
    EXPECT_TRUE(sheet.enabled);
    EXPECT_EQ(sheet.focusId(), kNetIncome);
}

}  // namespace
