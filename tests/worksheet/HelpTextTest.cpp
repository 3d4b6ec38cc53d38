// The assembly of a help topic from the string table, without any window: a
// topic of the application's table, and a fixture table with a topic for each rule.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/resources/Resources.h"
#include "res/SumpadResources.h"
#include "worksheet/HelpText.h"

namespace {

// An entry of 255 characters ending in a backslash: only 254 are read, so the
// backslash is not seen and the topic does not go on.
const std::string kLongEntry = std::string(254, 'x') + "\\";

// Windows-1252: \x92 is the typographic apostrophe. Topic 48 of the growth
// worksheet, as the application's string table has it.
const std::string kTopic48 =
    "Owner\x92s equity represents the value of the owner\x92s holdings in the business. "
    "Create a Balance Sheet report in Ledgerwell to find this amount. "
    "It\x92s probably most useful to use the Owner\x92s Equity figure as of the end of your last fiscal "
    "year. "
    "(If your fiscal year ended on 12/31/95, then create a balance sheet as of 12/31/95.)";

TEST(ApplicationHelpTextTest, GrowthTopic48JoinsItsFourEntriesWithSingleBlanks) {
    resources::install(sumpadResources());
    EXPECT_EQ(loadHelpText(48), kTopic48);
    resources::install({});
}

// The rules, each on a topic of a fixture string table.
const resources::StringResource kStrings[] = {
    {19, "One entry, shown as it stands."},
    {20, "Not part of topic 19."},
    {30, "Two blanks before the backslash.  \\"},
    {31, "Then the next entry."},
    {40, "The next id has no entry.\\"},
    {60, "Ends in two backslashes\\\\"},
    {61, "and goes on."},
    {70, ""},
    {71, "Not reached after an empty first entry."},
    {80, "A \\ inside and C:\\path are text."},
    {90, "Runs into an empty entry. \\"},
    {91, ""},
    {92, "Not reached."},
    {100, kLongEntry},
    {101, "Not reached either."},
    {110, "Profit && Loss keeps its doubled ampersand."},
};

struct Case {
    const char* name;
    unsigned topic;
    std::string expected;
};

class HelpTextTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { resources::install(resources::ResourceTable{kStrings, {}, {}}); }
    void TearDown() override { resources::install({}); }
};

TEST_P(HelpTextTest, JoinsTheTopicsEntries) {
    EXPECT_EQ(loadHelpText(GetParam().topic), GetParam().expected);
}

const Case kCases[] = {
    {"SingleEntry", 19, "One entry, shown as it stands."},
    {"TwoBlanksBeforeABackslashStay", 30, "Two blanks before the backslash.  Then the next entry."},
    {"ContinuationWithoutNextEntry", 40, "The next id has no entry."},
    {"TwoBackslashesKeepTheFirst", 60, "Ends in two backslashes\\and goes on."},
    {"MissingFirstEntry", 10, ""},
    {"EmptyFirstEntry", 70, ""},
    {"BackslashInsideIsText", 80, "A \\ inside and C:\\path are text."},
    {"ContinuationIntoEmptyEntry", 90, "Runs into an empty entry. "},
    {"EntryReadTo254Characters", 100, std::string(254, 'x')},
    {"AmpersandsUnchanged", 110, "Profit && Loss keeps its doubled ampersand."},
};

INSTANTIATE_TEST_SUITE_P(Topics, HelpTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
