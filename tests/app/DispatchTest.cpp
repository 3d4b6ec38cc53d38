// Which words of the command line name a dialog, which dialog each runs, and the
// registry of the worksheets that the words come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/WorksheetDispatch.h"
#include "platform/profile/Profile.h"
#include "platform/resources/Resources.h"
#include "platform/user/User.h"
#include "sheets/WorksheetRegistry.h"
#include "tests/kit/FreshFolder.h"
#include "tests/kit/ProgramRun.h"

namespace {

TEST(DispatchTest, WholeTextLettersWithoutRegardToCase) {
    struct Case {
        const char* text;
        const char* word;
        bool matches;
    };
    const Case cases[] = {
        {"about", "about", true},      {"ABOUT", "about", true},      {"AbOuT", "about", true},
        {"about ", "about", false},    {" about", "about", false},    {"abou", "about", false},
        {"aboutx", "about", false},    {"", "about", false},          {" ", "about", false},
        {"breakeven", "breakeven", true}, {"BreakEven", "breakeven", true},
        {"grow", "growth", false},     {"growth ", "growth", false},
        // Only A-Z count as letters: other bytes must be equal.
        {"\xC0" "bout", "\xE0" "bout", false}, {"@bout", "`bout", false}, {"[", "{", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchesWord(c.text, c.word), c.matches) << '"' << c.text << "\" against \"" << c.word << '"';
    }
}

// The dialogs each command line runs, as the program starts with it: the captions
// of the windows shown in turn, each closed with Escape; no other window comes (a
// failed save, say, would show its box).
TEST(DispatchTest, EachTextRunsItsDialog) {
    const struct {
        std::vector<std::string> words;
        std::vector<std::string> captions;
    } cases[] = {
        {{"about"}, {"About LWSUMPAD"}},
        {{"ABOUT"}, {"About LWSUMPAD"}},
        {{}, {"About LWSUMPAD"}},
        {{"abou"}, {"Unknown Worksheet"}},
        {{"about "}, {"Unknown Worksheet"}},
        {{"nosuch"}, {"Unknown Worksheet"}},
        {{"growth"}, {"How Fast Can Your Business Grow?"}},
        {{"GROWTH"}, {"How Fast Can Your Business Grow?"}},
        {{"discounting"}, {"Discounting Prices"}},
        {{"auto"}, {"How to Maximize Your Car Expense Deduction"}},
        {{"splitting"}, {"Income Splitting"}},
        {{"breakeven"}, {"What is Your Break-even Point?"}},
        {{"BreakEven"}, {"What is Your Break-even Point?"}},
        {{"growth", "x"}, {"Unknown Worksheet"}},
        {{"all"},
         {"What is Your Break-even Point?", "Income Splitting", "How to Maximize Your Car Expense Deduction",
          "Discounting Prices", "How Fast Can Your Business Grow?"}},
    };
    // Every word of the registry is among them.
    for (const WorksheetEntry& worksheet : worksheetRegistry()) {
        EXPECT_TRUE(std::ranges::any_of(cases, [&](const auto& c) {
            return c.words.size() == 1 && c.words[0] == worksheet.word;
        })) << worksheet.word;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.empty() ? "(none)" : c.words.front());
        kit::ProgramRun run;
        std::vector<std::string> captions;
        for (std::size_t i = 0; i < c.captions.size(); ++i) {
            run.then([&] {
                captions.push_back(run.caption());
                run.key(VK_ESCAPE);
            });
        }
        EXPECT_EQ(run.run(c.words), 0);
        EXPECT_EQ(captions, c.captions);
    }
}

// The registry's worksheets are made in a fresh Windows directory: each reads its
// remembered inputs as it is made.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { profile::setWindowsDirectory(windir_.path()); }
    void TearDown() override { profile::setWindowsDirectory({}); }

    const kit::FreshFolder windir_{"registry"};
};

// Each worksheet of the registry is made on its template, whose icon control shows
// the registry's icon (the one the desktop's menu shows beside its action); no two
// share a word, nor with "all" and "about".
TEST_F(RegistryTest, EachWorksheetIsMadeOnItsTemplateWithItsIcon) {
    std::set<std::string> words = {std::string(allWord), std::string(aboutWord)};
    for (const WorksheetEntry& worksheet : worksheetRegistry()) {
        SCOPED_TRACE(std::string(worksheet.word));
        EXPECT_TRUE(words.insert(std::string(worksheet.word)).second);
        EXPECT_FALSE(worksheet.caption.empty());
        const std::unique_ptr<WorksheetDialog> dialog = worksheet.create();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->templateId(), static_cast<UINT>(worksheet.templateId));
        const resources::DialogTemplate* t = resources::findDialog(worksheet.templateId);
        ASSERT_NE(t, nullptr);
        std::vector<std::string> icons;
        for (const resources::DialogItem& item : t->items) {
            if (item.className == "static" && (item.style & 0x0F) == SS_ICON) icons.emplace_back(item.text);
        }
        EXPECT_EQ(icons, std::vector<std::string>{"#" + std::to_string(worksheet.iconId)});
        EXPECT_NE(resources::findIcon(worksheet.iconId), nullptr);
    }
}

}  // namespace
