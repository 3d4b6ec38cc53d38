// The application's string table holds the texts and messages that figures load.
#include <gtest/gtest.h>

#include "figures/Figure.h"
#include "figures/FigureInput.h"
#include "platform/resources/Resources.h"
#include "res/SumpadResources.h"

namespace {

// The table must be installed before the first lookup, since findString is given only an id. Each
// row pairs one id with its exact text, punctuation included.
TEST(ApplicationStrings, HoldTheFigureTexts) {
    resources::install(sumpadResources());
    const struct {
        unsigned id;
        const char* text;
    } cases[] = {
        {kOverflowText, "OVERFLOW"},
        {kUnderflowText, "UNDERFLOW"},
        {kValueTooBigMessage, "Value is too big."},
        {kValueTooSmallMessage, "Value is too small."},
        {kNotANumberMessage, "Please enter a number."},
    };
    // Streaming the id names the failing row, as the loop has one assertion for all rows.
    for (const auto& c : cases) EXPECT_EQ(resources::findString(c.id), c.text) << c.id;
}

}  // namespace
