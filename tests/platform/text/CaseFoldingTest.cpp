// Names without regard to case: A to Z are a to z, and nothing else folds.
#include <gtest/gtest.h>

#include "platform/text/CaseFolding.h"

namespace {

TEST(CaseFoldingTest, OnlyTheLettersAToZFold) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"LWCtl3dBtn", "lwctl3dbtn", true},
        {"Intl", "INTL", true},
        {"breakeven", "BreakEven", true},
        {"edit", "edit", true},
        {"", "", true},
        {"edit", "edit ", false},
        {"edit", "", false},
        {"[", "{", false},  // [ and { are 0x20 apart, as A and a are
        {"@", "`", false},
        {"\xC0", "\xE0", false},  // Windows-1252 capital and small A with grave
        {"\xDE", "\xFE", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::equalsIgnoringCase(c.a, c.b), c.equal) << c.a << " " << c.b;
    }
    EXPECT_EQ(text::foldCase("Times New Roman \xC9Z@["), "times new roman \xC9z@[");
    EXPECT_EQ(text::foldCase('Q'), 'q');
    EXPECT_EQ(text::foldCase('\xC9'), '\xC9');
}

}  // namespace
