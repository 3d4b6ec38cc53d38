/*
 * Holds the wording of the messages, font specifications and help topics as one constant array of
 * id and text pairs, and hands it out through stringTable(). A help topic too long for one entry
 * is spread over consecutive ids, and the backslash closing an entry is what carries the reader on
 * to the next id. The topic at 64 runs through 65 and 66, whose texts end in a backslash, and
 * stops at 67, whose text does not. Entries are grouped by worksheet, not sorted by id: 39 stands
 * between 23 and 24, so a lookup cannot count on ascending order.
 */
#include "res/ResourceTables.h"
#include "res/SumpadResources.h"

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

    // Growth worksheet.
    {IDS_HELP_NET_INCOME,
     "For this amount, use the Net Income line on your Profit && Loss report in Ledgerwell.  \\"},
    {IDS_HELP_NET_INCOME + 1,
     "Make sure you deduct any distributions you may have made to yourself during that same time period."},
    {IDS_HELP_OWNERS_EQUITY,
     "Owner\x92s equity represents the value of the owner\x92s holdings in the business. \\"},
    {IDS_HELP_OWNERS_EQUITY + 1, "Create a Balance Sheet report in Ledgerwell to find this amount. \\"},
    {IDS_HELP_OWNERS_EQUITY + 2,
     "It\x92s probably most useful to use the Owner\x92s Equity figure as of the end of your last "
     "fiscal year. \\"},
    {IDS_HELP_OWNERS_EQUITY + 3,
     "(If your fiscal year ended on 12/31/95, then create a balance sheet as of 12/31/95.)"},
    {IDS_HELP_ANNUAL_SALES, "Enter an amount here that represents 12 months worth of sales or income. \\"},
    {IDS_HELP_ANNUAL_SALES + 1,
     "You can get that figure by creating a Profit and Loss report in Ledgerwell. \\"},
    {IDS_HELP_ANNUAL_SALES + 2, "You probably want to create a report for last year. \\"},
    {IDS_HELP_ANNUAL_SALES + 3,
     "(If your fiscal year ended on 12/31/95, then you\x92"
     "d want a profit and loss report for \x93Last Year\x94 or for the period from 1/1/95-12/31/95.)"},

    // Discounting worksheet.
    {IDS_COSTS_EXCEED_PRICE, "Your costs exceed your sales price."},
    {IDS_HELP_CURRENT_PRICE, "Current sales price or rate per unit.  \\"},
    {IDS_HELP_CURRENT_PRICE + 1,
     "Enter the amount you currently charge for each unit of a product or service you sell to "
     "customers.  \\"},
    {IDS_HELP_CURRENT_PRICE + 2, "If you\x92re thinking about discounting your prices overall, \\"},
    {IDS_HELP_CURRENT_PRICE + 3, "enter an average amount you charge per unit of product or service."},
    {IDS_HELP_CURRENT_COST,
     "Enter the amount it costs you to purchase the product you resell today, or the cost per unit to "
     "provide the service."},
    {IDS_HELP_DISCOUNTED_PRICE, "Enter the discounted price you\x92re considering.  \\"},
    {IDS_HELP_DISCOUNTED_PRICE + 1, "For example, if you\x92re currently charging $100, \\"},
    {IDS_HELP_DISCOUNTED_PRICE + 2, "but are considering a 20% discount, you would enter $80 in this field."},
    {IDS_HELP_DISCOUNTED_COST, "Usually this cost is the same as the current cost you entered above. \\"},
    {IDS_HELP_DISCOUNTED_COST + 1, "If  for some reason you get a price break because of the \\"},
    {IDS_HELP_DISCOUNTED_COST + 2, "discounting (maybe because of increased volume), you would \\"},
    {IDS_HELP_DISCOUNTED_COST + 3, "reflect that lower cost here."},

    // Break-even point worksheet: help topics. An entry that ends in a backslash
    // continues with the next one.
    {IDS_BREAKEVEN_HELP_PRICE,
     "Enter the amount you would charge for each unit of the product or service you\x92"
     "d sell to customers."},
    {IDS_BREAKEVEN_HELP_COST,
     "Enter the amount it would cost you to purchase the product or service  you\x92"
     "d plan to resell."},
    {IDS_BREAKEVEN_HELP_VARIABLE,
     "Variable costs are costs that increase as a direct result of selling more units.  \\"},
    {IDS_BREAKEVEN_HELP_VARIABLE + 1, "(If you didn\x92t sell more, you wouldn\x92t have these costs).  \\"},
    {IDS_BREAKEVEN_HELP_VARIABLE + 2,
     "Examples could include sales commissions or shipping and handling costs.  \\"},
    {IDS_BREAKEVEN_HELP_VARIABLE + 3,
     "If offering this new product or service results in additional costs that vary \\"},
    {IDS_BREAKEVEN_HELP_VARIABLE + 4,
     "based on the number of units sold, enter those variable costs here.  \\"},
    {IDS_BREAKEVEN_HELP_VARIABLE + 5,
     "Don\x92t include the purchase price of the item, as that was already reflected above."},
    {IDS_BREAKEVEN_HELP_FIXED,
     "If your fixed costs or overhead will increase as a result of offering this new product \\"},
    {IDS_BREAKEVEN_HELP_FIXED + 1,
     "or starting a new venture, enter the additional anticipated fixed costs here.  \\"},
    {IDS_BREAKEVEN_HELP_FIXED + 2,
     "Some examples might be if you need to rent additional space or equipment to handle \\"},
    {IDS_BREAKEVEN_HELP_FIXED + 3, "this new business or if you need to hire additional staff."},

    {IDS_APP_TITLE, "Sumpad Windows Application"},
    {IDS_VALUES_NOT_SAVED, "Your entries could not be saved in %s: %s."},
    {IDS_COMMAND_NOT_SAVED, "The last command could not be saved in %s: %s."},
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

// The span views the constant array without copying it and takes its length from the array's type,
// so a new entry needs no count changed. The array has static storage, so the view stays valid for
// the whole run. Extending a help topic needs a free id right after its last one: the topic at 64
// already fills 64 to 67, and 68 starts another. In the texts, a literal is broken after \x92
// where a "d" follows, because a hex escape takes in every hex digit after it and \x92d would no
// longer be one character; "\x92s" needs no break.
std::span<const resources::StringResource> stringTable() { return strings; }

}  // namespace res
