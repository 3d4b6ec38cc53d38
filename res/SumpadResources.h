// The application's resources: its string table, dialog templates and icons,
// declared once as data and installed at start-up (resources::install).
#pragma once

#include "figures/FigureMessages.h"
#include "platform/resources/Resources.h"

// Strings. Texts are Windows-1252. The messages that Figures give
// (IDS_VALUE_TOO_BIG, IDS_VALUE_TOO_SMALL, IDS_NOT_A_NUMBER) have their ids in
// figures/FigureMessages.h.
inline constexpr unsigned IDS_OVERFLOW = 4;
inline constexpr unsigned IDS_FONT_NORMAL = 5;  // font specifications: face.size, "b" bold, "i" italic
inline constexpr unsigned IDS_FONT_BOLD = 6;
inline constexpr unsigned IDS_FONT_SMALL = 7;
inline constexpr unsigned IDS_FONT_TITLE = 8;
inline constexpr unsigned IDS_FONT_HEADING = 9;
inline constexpr unsigned IDS_UNDERFLOW = 11;
inline constexpr unsigned IDS_GROWTH_NEGATIVE_INCOME = 14;  // the growth worksheet's lower limits
inline constexpr unsigned IDS_GROWTH_NEGATIVE_EQUITY = 15;
inline constexpr unsigned IDS_NEGATIVE_ANNUAL_SALES = 16;
inline constexpr unsigned IDS_VALUES_NOT_SAVED = 60000;  // the profile file could not be written: file, reason
inline constexpr unsigned IDS_COMMAND_NOT_SAVED = 60001;  // the same, when only LastCommand was written
inline constexpr unsigned IDS_APP_TITLE = 57344;
inline constexpr unsigned IDS_PRINT_JOB_FAILED = 61702;

// Growth worksheet: help topics (a topic runs on over the following ids while an
// entry ends in a backslash).
inline constexpr unsigned IDS_HELP_NET_INCOME = 27;     // 27-28
inline constexpr unsigned IDS_HELP_OWNERS_EQUITY = 48;  // 48-51
inline constexpr unsigned IDS_HELP_ANNUAL_SALES = 52;   // 52-55

// Discounting worksheet: its warning and help topics.
inline constexpr unsigned IDS_COSTS_EXCEED_PRICE = 38;
inline constexpr unsigned IDS_HELP_CURRENT_PRICE = 64;     // 64-67
inline constexpr unsigned IDS_HELP_CURRENT_COST = 68;      // 68
inline constexpr unsigned IDS_HELP_DISCOUNTED_PRICE = 72;  // 72-74
inline constexpr unsigned IDS_HELP_DISCOUNTED_COST = 76;   // 76-79

// Car expense worksheet: its limit message and help topics.
inline constexpr unsigned IDS_BUSINESS_PERCENT_RANGE = 94;  // "This field must be between 0 and 100%."
inline constexpr unsigned IDS_HELP_BUSINESS_MILES = 19;
inline constexpr unsigned IDS_HELP_MILEAGE_RATE = 20;
inline constexpr unsigned IDS_HELP_FUEL_INSURANCE = 21;
inline constexpr unsigned IDS_HELP_MAINTENANCE_REPAIRS = 22;
inline constexpr unsigned IDS_HELP_DEPRECIATION = 23;
inline constexpr unsigned IDS_HELP_BUSINESS_PERCENT = 24;
inline constexpr unsigned IDS_HELP_MISC_EXPENSES = 39;

// Income splitting worksheet: its limit message and help topics.
inline constexpr unsigned IDS_TAX_RATE_RANGE = 33;  // "Tax rate must be between 0 and 99%."
inline constexpr unsigned IDS_HELP_CHILDS_TAX_RATE = 25;
inline constexpr unsigned IDS_HELP_YOUR_TAX_RATE = 26;

// Break-even point worksheet: its help topics.
inline constexpr unsigned IDS_BREAKEVEN_HELP_PRICE = 80;     // one entry
inline constexpr unsigned IDS_BREAKEVEN_HELP_COST = 81;      // one entry
inline constexpr unsigned IDS_BREAKEVEN_HELP_VARIABLE = 82;  // 82 to 87
inline constexpr unsigned IDS_BREAKEVEN_HELP_FIXED = 88;     // 88 to 91

// Dialog templates besides the worksheets' (each worksheet's template, icon and
// controls are named in its own header: res/GrowthWorksheetIds.h and the others).
inline constexpr int IDD_ABOUT = 100;
inline constexpr int IDD_UNKNOWN_WORKSHEET = 103;
inline constexpr int IDD_HELP_POPUP = 104;
inline constexpr int IDC_HELP_TEXT = 1022;  // the help popup's text, word-wrapped

// Icons besides the worksheets'.
inline constexpr int IDI_SUMPAD = 2;           // the application, 32 x 32
inline constexpr int IDI_BUTTON_DONE = 4000;   // OK and Done buttons, 16 x 16
inline constexpr int IDI_BUTTON_PRINT = 4001;  // Print button, 16 x 16

const resources::ResourceTable& sumpadResources();
