/*
 * Checks the resource table that sumpadResources() returns: its strings, its dialog templates with
 * their controls, and its icons. The fixture installs the table before a test, so a test can look
 * entries up by id with resources::findString, findDialog and findIcon, or walk the whole table
 * directly. Chosen entries are compared with literal values, so a changed text, place or style bit
 * fails here. General rules, such as unique ids, controls within their dialog and icons that
 * exist, loop over the whole table and so cover a new entry without a change to the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user/User.h"
#include "res/BreakEvenWorksheetIds.h"
#include "res/CarExpenseWorksheetIds.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/GrowthWorksheetIds.h"
#include "res/IncomeSplittingWorksheetIds.h"
#include "res/SumpadResources.h"
#include "res/WorksheetControls.h"

namespace {

using resources::DialogItem;
using resources::DialogTemplate;
using resources::IconResource;

class ResTest : public ::testing::Test {
protected:
    // The find functions take no table argument, so the table has to be installed before a test
    // body calls them. TearDown replaces it, so that one test's table does not stay installed
    // after it.
    void SetUp() override { resources::install(sumpadResources()); }
    void TearDown() override { resources::install({}); }
    const resources::ResourceTable& table = sumpadResources();
};

// One row of the string check. A row with a literal id ties the text to the number, and a row with
// an IDS_ name ties it to the constant, so renumbering a constant fails even when the table itself
// is unchanged.
struct StringCase {
    unsigned id;
    std::string_view text;
};

// The texts that the rest of the system shows or parses, byte for byte; those that
// the figures are handed or give also by the names of their ids.
constexpr StringCase requiredStrings[] = {
    {4, "OVERFLOW"},
    {5, "Arial.11"},
    {6, "Arial.11b"},
    {7, "Arial.9"},
    {8, "Times New Roman.16b"},
    {9, "Times New Roman.14b"},
    {11, "UNDERFLOW"},
    {12, "Value is too big."},
    {13, "Value is too small."},
    {14, "Cannot calculate growth rate when income is negative."},
    {15, "Cannot calculate growth rate when owner's equity is negative."},
    {16, "Annual sales cannot be negative."},
    {57344, "Sumpad Windows Application"},
    {61702, "Could not start print job."},
    {61713, "Please enter a number."},
    {IDS_OVERFLOW, "OVERFLOW"},
    {IDS_UNDERFLOW, "UNDERFLOW"},
    {IDS_VALUE_TOO_BIG, "Value is too big."},
    {IDS_VALUE_TOO_SMALL, "Value is too small."},
    {IDS_NOT_A_NUMBER, "Please enter a number."},
};

TEST_F(ResTest, StringsAreExactlyAsRequired) {
    for (const StringCase& c : requiredStrings) {
        EXPECT_EQ(resources::findString(c.id), c.text) << "string " << c.id;
    }
}

// The buttons that every worksheet template copies: class, id, text, place, size and
// whether it is a tab stop.
TEST_F(ResTest, CommonWorksheetButtons) {
    const struct {
        // A reference, so the checks read the shared button object itself and not a copy of it.
        const DialogItem& item;
        int id;
        std::string_view text;
        int y;
        bool tabStop;
    } buttons[] = {
        {res::worksheetOkButton, 1, "OK;4000;2;0", 261, false},
        {res::worksheetPrintButton, 1024, "&Print;4001;2;0", 25, true},
        {res::worksheetDoneButton, 1012, "&Done;4000;2;0", 5, true},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.id);
        EXPECT_EQ(b.item.className, "LWCtl3dBtn");
        EXPECT_EQ(b.item.id, b.id);
        EXPECT_EQ(b.item.text, b.text);
        EXPECT_EQ(b.item.x, 227);
        EXPECT_EQ(b.item.y, b.y);
        EXPECT_EQ(b.item.cx, 48);
        EXPECT_EQ(b.item.cy, 15);
        // The masked style is a bit pattern, not 0 or 1, so it is turned into a bool before it is
        // compared with the expected flag.
        EXPECT_EQ((b.item.style & WS_TABSTOP) != 0, b.tabStop);
        EXPECT_NE(b.item.style & WS_VISIBLE, 0u);
    }
    // Below the 192 units of the face: the hidden OK button is never seen.
    EXPECT_GT(res::worksheetOkButton.y, res::worksheetHeight);
}

// Collects the ids in a set, whose insert reports false in second for a value already there: of 4,
// 5, 4 the third insert fails and is reported with its id. std::invoke lets the caller pass a
// pointer to the id member, and long long holds signed and unsigned ids alike. EXPECT rather than
// ASSERT lets one run list all the duplicates.
template <class Range, class Id>
void expectUniqueIds(const Range& range, Id id, const char* what) {
    std::set<long long> seen;
    for (const auto& entry : range) {
        EXPECT_TRUE(seen.insert(std::invoke(id, entry)).second) << what << " " << std::invoke(id, entry);
    }
}

TEST_F(ResTest, IdsAreUnique) {
    expectUniqueIds(table.strings, &resources::StringResource::id, "string");
    expectUniqueIds(table.dialogs, &DialogTemplate::id, "dialog");
    expectUniqueIds(table.icons, &IconResource::id, "icon");
    // Within a template, every control that has an id has its own (-1 is no id).
    for (const DialogTemplate& t : table.dialogs) {
        // Started afresh for each template, because the same control id, such as IDOK, may occur
        // in several dialogs.
        std::set<int> seen;
        for (const DialogItem& item : t.items) {
            // The test for -1 comes first, so that such controls are never inserted and any number
            // of them may share a template.
            EXPECT_TRUE(item.id == -1 || seen.insert(item.id).second)
                << "template " << t.id << " id " << item.id;
        }
    }
}

// Controls that a template places outside its dialog on purpose: the hidden OK
// button of every worksheet lies below its face.
struct PlacedOutside {
    int templateId;
    int controlId;
};
// A worksheet template whose OK button lies below its face needs its own row here, or
// ControlsLieWithinTheirDialog fails for it.
constexpr PlacedOutside placedOutside[] = {
    {IDD_GROWTH, IDOK},           {IDD_DISCOUNTING, IDOK}, {IDD_CAR_EXPENSE, IDOK},
    {IDD_INCOME_SPLITTING, IDOK}, {IDD_BREAKEVEN, IDOK},
};

// Both ids must match, so an OK button in a dialog that is not listed still has to lie inside it.
bool isPlacedOutside(int templateId, int controlId) {
    return std::ranges::any_of(placedOutside, [&](const PlacedOutside& p) {
        return p.templateId == templateId && p.controlId == controlId;
    });
}

TEST_F(ResTest, ControlsLieWithinTheirDialog) {
    for (const DialogTemplate& t : table.dialogs) {
        for (const DialogItem& item : t.items) {
            // A control may touch the right or bottom edge but not cross it, and an empty size
            // fails too. The OK button of the About box passes with 176 + 32 = 208 of 217 across
            // and 6 + 14 = 20 of 55 down.
            bool inside = item.x >= 0 && item.y >= 0 && item.cx > 0 && item.cy > 0 &&
                          item.x + item.cx <= t.cx && item.y + item.cy <= t.cy;
            EXPECT_TRUE(inside || isPlacedOutside(t.id, item.id))
                << "template " << t.id << ", control \"" << item.text << "\"";
        }
    }
}

TEST_F(ResTest, TemplatesAreWellFormed) {
    for (const DialogTemplate& t : table.dialogs) {
        SCOPED_TRACE("template " + std::to_string(t.id));
        EXPECT_TRUE(t.style & WS_POPUP);
        // DS_SETFONT says that the template carries a font, which is why a point size and a face
        // name are then required.
        EXPECT_TRUE(t.style & DS_SETFONT);
        EXPECT_GT(t.pointSize, 0);
        EXPECT_FALSE(t.faceName.empty());
        for (const DialogItem& item : t.items) {
            EXPECT_TRUE(item.style & WS_CHILD) << item.text;
            // An icon static names an icon that exists: "#" and the icon's id.
            if (item.className == "static" && (item.style & 0x0F) == SS_ICON) {
                // Has to stop the test on failure: the next statement drops the first character
                // and hands the rest to std::stoi, which throws when it finds no number. "#2"
                // becomes "2" and then the icon id 2.
                ASSERT_TRUE(item.text.starts_with("#")) << item.text;
                EXPECT_NE(resources::findIcon(std::stoi(std::string(item.text.substr(1)))), nullptr)
                    << item.text;
            }
        }
    }
}

TEST_F(ResTest, TemplatesHaveTheirCaptionsAndFrames) {
    struct Frame {
        int id;
        std::string_view caption;
        DWORD style;
        int x, y, cx, cy;
    };
    // The style bits that both boxes share. Styles are compared whole, so an additional bit fails
    // as well as a missing one; template 103 differs by WS_VISIBLE.
    constexpr DWORD box = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    constexpr Frame frames[] = {
        {100, "About LWSUMPAD", box, 34, 22, 217, 55},
        {103, "Unknown Worksheet", box | WS_VISIBLE, 0, 0, 187, 64},
    };
    for (const Frame& f : frames) {
        const DialogTemplate* t = resources::findDialog(f.id);
        ASSERT_NE(t, nullptr) << f.id;
        EXPECT_EQ(t->caption, f.caption);
        EXPECT_EQ(t->style, f.style) << f.id;
        // Comparing arrays puts place and size into one check. The extra parentheses keep the
        // commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ((std::array{t->x, t->y, t->cx, t->cy}), (std::array{f.x, f.y, f.cx, f.cy})) << f.id;
        EXPECT_EQ(t->pointSize, 8);
        EXPECT_EQ(t->faceName, "MS Sans Serif");
    }
}

// Every control of the About and Unknown Worksheet boxes, in template order. The
// notice line of the About box is ours to word, so only its place is fixed.
TEST_F(ResTest, TemplatesHaveTheirControls) {
    struct Control {
        std::string_view className;
        DWORD kind;  // the low style bits: the kind of static or button
        int id;
        // Without a value the wording is left open, and the control only has to have some text.
        std::optional<std::string_view> text;
        int x, y, cx, cy;
    };
    struct Controls {
        int templateId;
        std::vector<Control> controls;
    };
    const Controls templates[] = {
        {100,
         {{"static", SS_ICON, -1, "#2", 11, 17, 18, 20},
          {"static", SS_CENTER, -1, "Ledgerwell Worksheet Application", 49, 10, 119, 8},
          {"static", SS_CENTER, -1, "Version 0.0", 49, 22, 119, 8},
          {"static", SS_CENTER, -1, std::nullopt, 49, 34, 119, 8},
          {"button", BS_DEFPUSHBUTTON, 1, "OK", 176, 6, 32, 14}}},
        {103,
         {{"button", BS_DEFPUSHBUTTON, 1, "OK", 68, 41, 50, 14},
          {"static", SS_LEFT, -1, "There seems to be a configuration problem.  Please try re-installing.", 15,
           9, 150, 27}}},
    };
    for (const Controls& expected : templates) {
        const DialogTemplate* t = resources::findDialog(expected.templateId);
        ASSERT_NE(t, nullptr) << expected.templateId;
        // Must hold before the loop, which uses one index for both lists. It also makes an added
        // or removed control fail, even one at the end.
        ASSERT_EQ(t->items.size(), expected.controls.size()) << expected.templateId;
        for (size_t i = 0; i < expected.controls.size(); ++i) {
            SCOPED_TRACE("template " + std::to_string(t->id) + ", control " + std::to_string(i));
            const Control& c = expected.controls[i];
            const DialogItem& item = t->items[i];
            EXPECT_EQ(item.className, c.className);
            EXPECT_EQ(item.style & 0x0F, c.kind);
            EXPECT_TRUE(item.style & WS_VISIBLE);
            // A push button is a tab stop; a text starts a group.
            EXPECT_EQ((item.style & WS_TABSTOP) != 0, c.className == "button");
            // The icon is a static too but is expected to start no group, hence the exception.
            EXPECT_EQ((item.style & WS_GROUP) != 0, c.className == "static" && c.kind != SS_ICON);
            EXPECT_EQ(item.id, c.id);
            if (c.text) {
                EXPECT_EQ(item.text, *c.text);
            } else {
                EXPECT_FALSE(item.text.empty());
            }
            EXPECT_EQ((std::array{item.x, item.y, item.cx, item.cy}), (std::array{c.x, c.y, c.cx, c.cy}));
        }
    }
}

// The help popup: no caption, a thin border, and one word-wrapped text whose
// template text the topic's replaces.
TEST_F(ResTest, HelpPopupTemplateIsABorderedBoxWithOneText) {
    const DialogTemplate* t = resources::findDialog(IDD_HELP_POPUP);
    ASSERT_NE(t, nullptr);
    // Fixes the number behind the constant, which the lookup above would not notice if constant
    // and template changed together.
    EXPECT_EQ(IDD_HELP_POPUP, 104);
    EXPECT_EQ(t->caption, "");
    // Compared whole because WS_CAPTION contains the WS_BORDER bit: testing for the border alone
    // would also accept a box with a title bar.
    EXPECT_EQ(t->style, WS_POPUP | WS_VISIBLE | WS_BORDER | DS_SETFONT);
    EXPECT_EQ((std::array{t->x, t->y, t->cx, t->cy}), (std::array{0, 0, 148, 40}));
    EXPECT_EQ(t->pointSize, 11);
    EXPECT_EQ(t->faceName, "Arial");
    ASSERT_EQ(t->items.size(), 1u);
    const DialogItem& text = t->items[0];
    EXPECT_EQ(text.className, "static");
    EXPECT_EQ(text.id, 1022);
    EXPECT_EQ(text.text, "Question mark button");
    // The text ends at 7 + 132 = 139 of the 148 units across and at 6 + 34 = 40, exactly the
    // bottom edge of the box.
    EXPECT_EQ((std::array{text.x, text.y, text.cx, text.cy}), (std::array{7, 6, 132, 34}));
    EXPECT_EQ(text.style, SS_LEFT | WS_CHILD | WS_VISIBLE | WS_GROUP);
}

TEST_F(ResTest, UnknownWorksheetTextHasTwoBlanksAfterTheFullStop) {
    const DialogTemplate* t = resources::findDialog(103);
    ASSERT_NE(t, nullptr);
    // Searches by class name through the projection instead of by index, so the button in front of
    // the text is passed over. The result may be dereferenced only after the check against end().
    auto text = std::ranges::find(t->items, std::string_view("static"), &DialogItem::className);
    ASSERT_NE(text, t->items.end());
    EXPECT_EQ(text->text, "There seems to be a configuration problem.  Please try re-installing.");
    EXPECT_EQ(t->items.front().text, "OK");  // the button comes first in the template
}

struct IconSize {
    int id;
    int width;
    int height;
};

TEST_F(ResTest, IconsParseWithTheirSizes) {
    // The icons that must exist, with their sizes; the loop further down takes in the whole table,
    // including icons not listed here.
    constexpr IconSize required[] = {{2, 32, 32}, {4000, 16, 16}, {4001, 16, 16}};
    for (const IconSize& r : required) {
        const IconResource* icon = resources::findIcon(r.id);
        ASSERT_NE(icon, nullptr) << r.id;
        EXPECT_EQ(icon->width, r.width);
        EXPECT_EQ(icon->height, r.height);
    }
    for (const IconResource& icon : table.icons) {
        // The result is tested before it is used, since it can come back without pixels.
        auto pixels = resources::iconPixels(icon);
        ASSERT_TRUE(pixels) << "icon " << icon.id;
        // One value per pixel: 32 by 32 gives 1024 and 16 by 16 gives 256. The check after it
        // looks at the first pixel only, whose top eight bits must be 0.
        EXPECT_EQ(pixels->size(), static_cast<std::size_t>(icon.width * icon.height)) << "icon " << icon.id;
        // Drawn on a transparent ground.
        EXPECT_EQ(pixels->front() >> 24, 0u) << "icon " << icon.id;
    }
}

}  // namespace
