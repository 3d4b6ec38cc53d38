// The profile files' lines as the tests read them: a value is found on its whole
// line and in its own section only, so that an expectation cannot be met by the
// line of another key that ends with the same name.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/kit/IniText.h"

using kit::hasLine;
using kit::iniValue;

TEST(IniText, AValueIsFoundOnItsWholeLineInItsSection) {
    const std::string ini =
        "; a "
        "note\r\n[Defaults]\r\nOtherVariableCosts=$9.00\r\nVariableCostsOld=$8.00\r\nVariableCosts=$.50\r\n"
        "Empty=\r\n[Other]\r\nFixedCosts=$1.00\r\n[Defaults2]\r\nFixedCosts=$2.00";
    EXPECT_EQ(iniValue(ini, "Defaults", "VariableCosts"), "$.50");
    EXPECT_EQ(iniValue(ini, "Defaults", "OtherVariableCosts"), "$9.00");
    EXPECT_EQ(iniValue(ini, "Defaults", "Empty"), "");
    EXPECT_EQ(iniValue(ini, "Other", "FixedCosts"), "$1.00");
    EXPECT_EQ(iniValue(ini, "Defaults2", "FixedCosts"), "$2.00");
    // Not in that section, or only as the end of another key's name.
    EXPECT_EQ(iniValue(ini, "Defaults", "FixedCosts"), std::nullopt);
    EXPECT_EQ(iniValue(ini, "Defaults", "Costs"), std::nullopt);
    EXPECT_EQ(iniValue(ini, "Default", "VariableCosts"), std::nullopt);
    EXPECT_EQ(iniValue("VariableCosts=$1\n", "Defaults", "VariableCosts"), std::nullopt);
}

TEST(IniText, ALineIsMatchedWhole) {
    const std::string ini = "[Defaults]\nOtherVariableCosts=$.50\nLastCommand=AUTO\r\nTail=1";
    EXPECT_TRUE(hasLine(ini, "LastCommand=AUTO"));
    EXPECT_TRUE(hasLine(ini, "Tail=1"));
    EXPECT_FALSE(hasLine(ini, "VariableCosts=$.50"));
    EXPECT_FALSE(hasLine(ini, "LastCommand=AUT"));
    EXPECT_FALSE(hasLine(ini, "[Defaults"));
}
