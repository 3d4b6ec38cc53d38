// Line breaking of DrawText on a font where every character is 10 pixels wide and the
// blank 5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/TextLayout.h"

namespace {

using gdi::TextLayout;
using gdi::TextLayoutOptions;

// Checks how text is split into lines, on made-up advances, so expected positions can be worked
// out by hand and no installed font matters. Tests either go through lineTexts, which keeps just
// the text of each line, or call TextLayout::layout directly when positions, widths or underline
// flags count. The options start from their defaults, and a test sets those it is about.
TextLayout::Advances uniformAdvances() {
    TextLayout::Advances advances;
    advances.fill(10);
    advances[' '] = 5;
    return advances;
}

std::vector<std::string> lineTexts(std::string_view text, TextLayoutOptions options) {
    std::vector<std::string> out;
    for (const gdi::TextLine& line : TextLayout::layout(text, uniformAdvances(), options))
        out.push_back(line.text);
    return out;
}

TextLayoutOptions wrapping(int width) {
    TextLayoutOptions options;
    options.wordBreak = true;
    options.width = width;
    return options;
}

TEST(TextLayoutTest, WrapsBetweenWords) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // "aaa bbb" measures 30 + 5 + 30 = 65, so 65 is an exact fit and 64 breaks. CR LF counts as
    // one break but two CRs as two, hence the empty line before "ee". A final line break adds no
    // empty line, and width 0 still takes one character.
    const std::vector<Case> cases = {
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 65, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 64, {"aaa", "bbb", "ccc"}},
        {"aaa   bbb", 40, {"aaa", "bbb"}},
        {"aaaaaaa", 30, {"aaa", "aaa", "a"}},  // a word longer than the line breaks where it must
        {"a bbbbbb", 30, {"a", "bbb", "bbb"}},
        {"aa\nbb cc\r\ndd\r\ree", 100, {"aa", "bb cc", "dd", "", "ee"}},
        {"x", 0, {"x"}},
        {"", 50, {}},
        {"trailing\n", 200, {"trailing"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineTexts(c.text, wrapping(c.width)), c.lines) << c.text << " @" << c.width;
}

TEST(TextLayoutTest, WrappedLinesFitAndMeasureWithoutTheBreakingBlanks) {
    const auto lines = TextLayout::layout("aaa bbb ccc ddd", uniformAdvances(), wrapping(70));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].width, 65);
    // One left edge per character, the blank at 30 included; the line's end, 65, is not in the
    // list.
    EXPECT_EQ(lines[1].x, (std::vector<int>{0, 10, 20, 30, 35, 45, 55}));
}

TEST(TextLayoutTest, LineBreaksAreIgnoredOnASingleLine) {
    TextLayoutOptions options;
    options.singleLine = true;
    EXPECT_EQ(lineTexts("one\r\ntwo", options), std::vector<std::string>{"onetwo"});
    // Single line wins over word breaking: the text is 65 wide and stays whole at width 10.
    options.wordBreak = true;
    options.width = 10;
    EXPECT_EQ(lineTexts("one two", options), std::vector<std::string>{"one two"});
}

TEST(TextLayoutTest, PrefixesResolveToShownCharactersAndUnderlines) {
    struct Case {
        const char* text;
        bool prefix;
        std::string shown;
        std::vector<bool> underlined;
    };
    // In "&&&x" the first two give a shown ampersand and the third marks the x. The flags run
    // parallel to the shown text, not the source.
    const std::vector<Case> cases = {
        {"&Print", true, "Print", {true, false, false, false, false}},
        {"a&&b", true, "a&b", {false, false, false}},
        {"end&", true, "end", {false, false, false}},
        {"&&&x", true, "&x", {false, true}},
        {"a&&b", false, "a&&b", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        TextLayoutOptions options;
        options.prefix = c.prefix;
        const auto lines = TextLayout::layout(c.text, uniformAdvances(), options);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0].text, c.shown);
        EXPECT_EQ(lines[0].underlined, c.underlined) << c.text;
    }
}

TEST(TextLayoutTest, TabsExpandToMultiplesOfTheTabWidth) {
    TextLayoutOptions options;
    options.expandTabs = true;
    options.tabWidth = 40;
    const auto lines = TextLayout::layout("a\tbcdef\tg", uniformAdvances(), options);
    ASSERT_EQ(lines.size(), 1u);
    // x counts tabs as characters: b is at index 2. Its word ends at 40 + 50 = 90, so the second
    // tab moves g, index 8, on to 120.
    EXPECT_EQ(lines[0].x[2], 40);
    EXPECT_EQ(lines[0].x[8], 120);
    EXPECT_EQ(lines[0].width, 130);
}

}  // namespace
