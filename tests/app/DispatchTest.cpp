// Which words of the command line name a dialog, and which dialog each runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WorksheetDispatch.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/Introspection.h"
#include "platform/user/User.h"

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

}  // namespace
