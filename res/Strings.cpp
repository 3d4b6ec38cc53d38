#include "figures/Figure.h"
#include "figures/FigureInput.h"
#include "res/ResourceTables.h"
#include "res/SumpadResources.h"

// The figures look their texts up by these ids; the string table must hold them.
static_assert(IDS_OVERFLOW == kOverflowText && IDS_UNDERFLOW == kUnderflowText);
static_assert(IDS_VALUE_TOO_BIG == kValueTooBigMessage && IDS_VALUE_TOO_SMALL == kValueTooSmallMessage);
static_assert(IDS_NOT_A_NUMBER == kNotANumberMessage);

namespace res {

namespace {

// Windows-1252 texts.
constexpr resources::StringResource strings[] = {
    {IDS_OVERFLOW, "OVERFLOW"},
    {IDS_FONT_NORMAL, "Arial.11"},
    {IDS_FONT_BOLD, "Arial.11b"},
    {IDS_FONT_SMALL, "Arial.9"},
    {IDS_FONT_TITLE, "Times New Roman.16b"},
    {IDS_FONT_HEADING, "Times New Roman.14b"},
    {IDS_UNDERFLOW, "UNDERFLOW"},
    {IDS_VALUE_TOO_BIG, "Value is too big."},
    {IDS_VALUE_TOO_SMALL, "Value is too small."},
    {IDS_GROWTH_NEGATIVE_INCOME, "Cannot calculate growth rate when income is negative."},
    {IDS_GROWTH_NEGATIVE_EQUITY, "Cannot calculate growth rate when owner's equity is negative."},
    {IDS_NEGATIVE_ANNUAL_SALES, "Annual sales cannot be negative."},
    {IDS_APP_TITLE, "Sumpad Windows Application"},
    {IDS_PRINT_JOB_FAILED, "Could not start print job."},
    {IDS_NOT_A_NUMBER, "Please enter a number."},
};

}  // namespace

std::span<const resources::StringResource> stringTable() { return strings; }

}  // namespace res
