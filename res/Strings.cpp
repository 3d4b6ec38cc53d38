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

    // Car expense worksheet.
    {IDS_BUSINESS_PERCENT_RANGE, "This field must be between 0 and 100%."},
    {IDS_HELP_BUSINESS_MILES, "The total number of business auto miles you drove last year."},
    {IDS_HELP_MILEAGE_RATE,
     "This is the standard deduction allowed by the IRS for each business mile you drive."},
    {IDS_HELP_FUEL_INSURANCE,
     "The total amount of money you spent on fuel and insurance on your car last year for business and "
     "personal "
     "use."},
    {IDS_HELP_MAINTENANCE_REPAIRS,
     "The total amount of money you spent on maintainance and repair of your car last year."},
    {IDS_HELP_DEPRECIATION, "The total amount of depreciation on your car last year."},
    {IDS_HELP_MISC_EXPENSES, "This field is for deductible auto expenses not covered in the other fields."},
    {IDS_HELP_BUSINESS_PERCENT,
     "The total amount of business auto miles you drove in your car last year divided by the total numbers "
     "of "
     "miles (business and personal)."},

    // Income splitting worksheet.
    {IDS_TAX_RATE_RANGE, "Tax rate must be between 0 and 99%."},
    {IDS_HELP_YOUR_TAX_RATE, "The tax rate you paid your last fiscal year."},
    {IDS_HELP_CHILDS_TAX_RATE,
     "The tax rate your child paid on any income he/she may have earned last year."},
};

}  // namespace

std::span<const resources::StringResource> stringTable() { return strings; }

}  // namespace res
