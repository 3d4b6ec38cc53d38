/*
 * Exercises resource lookup by id and the conversion of an icon's palette and text rows into
 * 32-bit pixels. The fixture installs the constant tables before each of its tests and empties
 * them afterwards, so a test that installs its own table leaves nothing behind for the next. The
 * conversion takes the icon itself, so the malformed icons go straight to it and need no installed
 * table.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "platform/resources/Resources.h"

namespace {

using resources::DialogItem;
using resources::DialogTemplate;
using resources::IconResource;
using resources::StringResource;

constexpr StringResource strings[] = {
    {4, "OVERFLOW"},
    {12, "Value is too big."},
    {57344, "caf\xE9"},
    {61713, ""},
};

constexpr DialogItem aboutItems[] = {
    {"button", 1, "OK", 10, 10, 32, 14, 0},
};
constexpr DialogTemplate dialogs[] = {
    {100, "About", 0, 0, 0, 100, 50, 8, "MS Sans Serif", aboutItems},
    {103, "Other", 0, 0, 0, 80, 40, 8, "MS Sans Serif", {}},
};

// An entry is a one-character key, "=" and six hex digits of red, green and blue; digits in either
// letter case count. The "." used in the rows has no entry because it means transparent.
constexpr std::string_view palette[] = {"k=000000", "r=FF0000", "g=00ff80"};
constexpr std::string_view rows[] = {"k.r", "g.k"};
constexpr IconResource goodIcon{2, 3, 2, palette, rows};
// Both icons share their pixels and differ in id, 2 and 4000, the first field before width and
// height.
constexpr IconResource icons[] = {goodIcon, {4000, 3, 2, palette, rows}};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { resources::install({strings, dialogs, icons}); }
    void TearDown() override { resources::install({}); }
};

TEST_F(ResourcesTest, FindsStringsByIdAndNothingElse) {
    EXPECT_EQ(resources::findString(4), "OVERFLOW");
    EXPECT_EQ(resources::findString(57344), "caf\xE9");
    EXPECT_EQ(resources::findString(61713), "");  // an empty entry exists
    // The ends of the unsigned range, and ids right beside existing ones: 5 after 4, 11 before 12,
    // 57345 after 57344.
    for (unsigned missing : {0u, 5u, 11u, 57345u, 0xFFFFFFFFu}) {
        EXPECT_EQ(resources::findString(missing), std::nullopt) << missing;
    }
}

TEST_F(ResourcesTest, FindsDialogsAndIconsById) {
    const DialogTemplate* about = resources::findDialog(100);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->caption, "About");
    ASSERT_EQ(about->items.size(), 1u);
    EXPECT_EQ(about->items[0].text, "OK");
    EXPECT_EQ(resources::findDialog(103)->caption, "Other");
    EXPECT_EQ(resources::findDialog(102), nullptr);
    EXPECT_EQ(resources::findDialog(-1), nullptr);

    // Comparing addresses shows that the lookup points into the installed array instead of at a
    // copy, so the array must outlive its installation.
    EXPECT_EQ(resources::findIcon(4000), &icons[1]);
    EXPECT_EQ(resources::findIcon(4001), nullptr);
}

TEST_F(ResourcesTest, InstallReplacesTheTable) {
    constexpr StringResource other[] = {{1, "one"}};
    // Empty lists also clear the dialogs and icons; a merge with the old table would leave dialog
    // 100 and icon 2 to be found.
    resources::install({other, {}, {}});
    EXPECT_EQ(resources::findString(1), "one");
    EXPECT_EQ(resources::findString(4), std::nullopt);
    EXPECT_EQ(resources::findDialog(100), nullptr);
    EXPECT_EQ(resources::findIcon(2), nullptr);
}

TEST_F(ResourcesTest, IconPixelsRowByRowWithTransparency) {
    auto pixels = resources::iconPixels(goodIcon);
    ASSERT_TRUE(pixels);
    // Pixels are 0xAARRGGBB. Row "k.r" gives opaque black, zero, opaque red; only the alpha byte
    // tells black from transparent.
    std::vector<std::uint32_t> expected{0xFF000000u, 0x00000000u, 0xFFFF0000u,
                                              0xFF00FF80u, 0x00000000u, 0xFF000000u};
    EXPECT_EQ(*pixels, expected);
}

struct MalformedCase {
    const char* name;
    IconResource icon;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for the parameter.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

constexpr std::string_view shortRow[] = {"k.r", "g."};
constexpr std::string_view longRow[] = {"k.r", "g.kk"};
constexpr std::string_view unknownKey[] = {"k.r", "g.x"};
constexpr std::string_view badHex[] = {"k=00000G"};
constexpr std::string_view shortEntry[] = {"k=00000"};
constexpr std::string_view noEquals[] = {"k:000000"};
constexpr std::string_view duplicateKey[] = {"k=000000", "k=FFFFFF"};
constexpr std::string_view dotInPalette[] = {"k=000000", ".=FFFFFF"};
constexpr std::string_view emptyEntry[] = {""};
// Byte 0xFF is negative where char is signed, so a key used as a table index must be made unsigned
// first.
constexpr std::string_view highKeyRows[] = {"\xFF\xFF"};

const MalformedCase malformedCases[] = {
    {"TooFewRows", {1, 3, 3, palette, rows}},
    {"TooManyRows", {1, 3, 1, palette, rows}},
    {"RowTooShort", {1, 3, 2, palette, shortRow}},
    {"RowTooLong", {1, 3, 2, palette, longRow}},
    {"KeyNotInPalette", {1, 3, 2, palette, unknownKey}},
    {"HighKeyNotInPalette", {1, 2, 1, palette, highKeyRows}},
    {"BadHexDigit", {1, 3, 2, badHex, rows}},
    {"ShortPaletteEntry", {1, 3, 2, shortEntry, rows}},
    {"EntryWithoutEquals", {1, 3, 2, noEquals, rows}},
    {"EmptyPaletteEntry", {1, 3, 2, emptyEntry, rows}},
    {"DuplicateKey", {1, 3, 2, duplicateKey, rows}},
    {"TransparentKeyRedefined", {1, 3, 2, dotInPalette, rows}},
    {"ZeroWidth", {1, 0, 2, palette, rows}},
    {"NegativeHeight", {1, 3, -2, palette, rows}},
    {"NoRows", {1, 3, 2, palette, {}}},
};

class MalformedIconTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedIconTest, GivesNothing) { EXPECT_EQ(resources::iconPixels(GetParam().icon), std::nullopt); }

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedIconTest, ::testing::ValuesIn(malformedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
