// Which words of the command line name a dialog.
#include <gtest/gtest.h>

#include "app/WorksheetDispatch.h"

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

TEST(DispatchTest, TheTableHoldsTheAboutBox) {
    bool about = false;
    for (const WorksheetWord& w : worksheetWords()) about = about || w.word == "about";
    EXPECT_TRUE(about);
}

}  // namespace
