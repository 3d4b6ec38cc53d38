// The "%s" places of a message, filled in order.
#include <gtest/gtest.h>

#include "platform/text/FillIn.h"

namespace {

TEST(FillInTest, EachPlaceTakesTheNextPart) {
    EXPECT_EQ(text::fillIn("Your entries could not be saved in %s: %s.", {"SUMPAD.INI", "disk full"}),
              "Your entries could not be saved in SUMPAD.INI: disk full.");
    // A place without a part stays; a part without a place is left out.
    EXPECT_EQ(text::fillIn("%s and %s", {"one"}), "one and %s");
    EXPECT_EQ(text::fillIn("grow by %s", {"25%", "more"}), "grow by 25%");
    // Only "%s" is a place, also after another "%"; a part is not read for places.
    EXPECT_EQ(text::fillIn("100% of %d, %%s, 5%", {"x"}), "100% of %d, %x, 5%");
    EXPECT_EQ(text::fillIn("%s%s", {"%s", "x"}), "%sx");
}

}  // namespace
