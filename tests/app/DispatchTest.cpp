// Which words of the command line name a dialog, which dialog each runs, and the
// registry of the worksheets that the words come from.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/WorksheetDispatch.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/profile/Profile.h"
#include "platform/resources/Resources.h"
#include "platform/user/Introspection.h"
#include "platform/user/User.h"
#include "sheets/WorksheetRegistry.h"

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

// The dialog each text runs: the caption of the window shown, closed with Escape.
// (The worksheets' own words run end to end in their tests, through sumpad-script.)
TEST(DispatchTest, EachTextRunsItsDialog) {
    const struct {
        const char* text;
        const char* caption;
    } cases[] = {
        {"about", "About LWSUMPAD"},     {"ABOUT", "About LWSUMPAD"},     {"abou", "Unknown Worksheet"},
        {"about ", "Unknown Worksheet"}, {"nosuch", "Unknown Worksheet"},
    };
    registerSystemClasses();
    for (const auto& c : cases) {
        auto owned = std::make_unique<HeadlessBackend>();
        std::vector<std::string> captions;
        owned->setIdleHandler([&captions](HeadlessBackend& backend) {
            const std::vector<HWND> windows = user::visibleTopLevelWindows();
            captions.push_back(windows.empty() ? "(none)" : GetWindowText(windows.back()));
            BackendEvent key;
            key.type = BackendEvent::Type::KeyDown;
            key.virtualKey = VK_ESCAPE;
            backend.queueEvent(key);
        });
        setBackend(std::move(owned));
        runWorksheet(c.text);
        EXPECT_EQ(captions, std::vector<std::string>{c.caption}) << c.text;
    }
}

// The registry's worksheets are made in a fresh Windows directory: each reads its
// remembered inputs as it is made.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/sumpad-registry-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        windir_ = pattern;
        profile::setWindowsDirectory(windir_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(windir_, ignored);
    }

    std::filesystem::path windir_;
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
