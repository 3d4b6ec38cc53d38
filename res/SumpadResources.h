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

// Dialog templates.
inline constexpr int IDD_ABOUT = 100;
inline constexpr int IDD_UNKNOWN_WORKSHEET = 103;
inline constexpr int IDD_GROWTH = 102;  // growth worksheet
inline constexpr int IDD_HELP_POPUP = 104;
inline constexpr int IDD_DISCOUNTING = 108;       // discounting worksheet
inline constexpr int IDD_CAR_EXPENSE = 109;       // car expense worksheet
inline constexpr int IDD_INCOME_SPLITTING = 110;  // income splitting worksheet
inline constexpr int IDC_HELP_TEXT = 1022;        // the help popup's text, word-wrapped

// Icons.
inline constexpr int IDI_SUMPAD = 2;              // the application, 32 x 32
inline constexpr int IDI_BUTTON_DONE = 4000;      // OK and Done buttons, 16 x 16
inline constexpr int IDI_BUTTON_PRINT = 4001;     // Print button, 16 x 16
inline constexpr int IDI_GROWTH = 115;            // growth worksheet, 32 x 32
inline constexpr int IDI_DISCOUNTING = 113;       // discounting worksheet, 32 x 32
inline constexpr int IDI_CAR_EXPENSE = 112;       // car expense worksheet, 32 x 32
inline constexpr int IDI_INCOME_SPLITTING = 114;  // income splitting worksheet, 32 x 32

// Break-even point worksheet.
inline constexpr int IDD_BREAKEVEN = 111;
inline constexpr int IDI_BREAKEVEN = 108;                    // 32 x 32
inline constexpr unsigned IDS_BREAKEVEN_HELP_PRICE = 80;     // one entry
inline constexpr unsigned IDS_BREAKEVEN_HELP_COST = 81;      // one entry
inline constexpr unsigned IDS_BREAKEVEN_HELP_VARIABLE = 82;  // 82 to 87
inline constexpr unsigned IDS_BREAKEVEN_HELP_FIXED = 88;     // 88 to 91
inline constexpr int IDC_BREAKEVEN_TITLE = 1073;
inline constexpr int IDC_BREAKEVEN_UNIT_PRICE = 1074;
inline constexpr int IDC_BREAKEVEN_UNIT_COST = 1075;
inline constexpr int IDC_BREAKEVEN_OTHER_VARIABLE = 1076;
inline constexpr int IDC_BREAKEVEN_FIXED_COSTS = 1077;
inline constexpr int IDC_BREAKEVEN_UNITS_LABEL = 1078;
inline constexpr int IDC_BREAKEVEN_UNITS = 1079;
inline constexpr int IDC_BREAKEVEN_HELP_PRICE = 1080;
inline constexpr int IDC_BREAKEVEN_HELP_COST = 1081;
inline constexpr int IDC_BREAKEVEN_HELP_VARIABLE = 1082;
inline constexpr int IDC_BREAKEVEN_HELP_FIXED = 1083;
inline constexpr int IDC_BREAKEVEN_HEADING = 1084;
inline constexpr int IDC_BREAKEVEN_SALES = 1085;
inline constexpr int IDC_BREAKEVEN_COST_OF_GOODS = 1086;
inline constexpr int IDC_BREAKEVEN_GROSS_MARGIN = 1087;
inline constexpr int IDC_BREAKEVEN_OTHER_VARIABLE_COST = 1088;
inline constexpr int IDC_BREAKEVEN_FIXED_COSTS_SHOWN = 1089;
inline constexpr int IDC_BREAKEVEN_NET_PROFIT = 1090;
inline constexpr int IDC_BREAKEVEN_WARNING = 1091;

const resources::ResourceTable& sumpadResources();
