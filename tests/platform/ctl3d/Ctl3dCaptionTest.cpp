/*
 * Runs Ctl3dCaption::parse over a table of window texts and compares each result as a whole with
 * an expected caption. The table feeds a parameterised suite, so each row becomes a test of its
 * own and a failing row doesn't hide the others. A text holds its fields between semicolons:
 * caption, number, bevel and icon placement.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/ctl3d/Ctl3dCaption.h"

namespace {

using Placement = Ctl3dCaption::IconPlacement;

struct Case {
    const char* text;
    Ctl3dCaption expected;
};

// gtest finds this overload by argument-dependent lookup and names a failing row by its quoted
// text instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Ctl3dCaptionParse : public testing::TestWithParam<Case> {};

TEST_P(Ctl3dCaptionParse, SplitsTheWindowText) {
    EXPECT_EQ(Ctl3dCaption::parse(GetParam().text), GetParam().expected);
}

// Out of range isn't treated alike at both ends: bevel 9 is lowered to maximumBevel, while bevel
// -1 falls back to the default 2.
const Case cases[] = {
    // The templates' texts.
    {"&Print;4001;2;0", {"&Print", 4001, 2, Placement::Left}},
    {"&Done;4000;2;0", {"&Done", 4000, 2, Placement::Left}},
    {"OK;4000;2;0", {"OK", 4000, 2, Placement::Left}},
    // Other bevels and the icon above.
    {"&Go;12;1;1", {"&Go", 12, 1, Placement::Above}},
    {"Flat;12;0;0", {"Flat", 12, 0, Placement::Left}},
    {"Deep;12;9;0", {"Deep", 12, Ctl3dCaption::maximumBevel, Placement::Left}},
    {"Blanks; 4001 ; 3 ;1", {"Blanks", 4001, 3, Placement::Above}},
    // Missing fields keep their defaults.
    {"Print", {"Print", 0, 2, Placement::Left}},
    {"Print;4001", {"Print", 4001, 2, Placement::Left}},
    {"", {"", 0, 2, Placement::Left}},
    {";4001;2;0", {"", 4001, 2, Placement::Left}},
    // Unreadable fields keep their defaults; the others still count.
    {"Print;abc;3;1", {"Print", 0, 3, Placement::Above}},
    {"Print;40x1;2;0", {"Print", 0, 2, Placement::Left}},
    {"Print;-5;-1;7", {"Print", 0, 2, Placement::Left}},
    {"Print;70000;2;0", {"Print", 0, 2, Placement::Left}},
    {"Print;4001;;", {"Print", 4001, 2, Placement::Left}},
    {"Print;4001;2;0;extra;9", {"Print", 4001, 2, Placement::Left}},
    {"A&&B;7;2;0", {"A&&B", 7, 2, Placement::Left}},
};

INSTANTIATE_TEST_SUITE_P(Table, Ctl3dCaptionParse, testing::ValuesIn(cases));

}  // namespace
