// The car expense worksheet's identity: its template, its icon and the ids of the
// controls of its template, named once for the template (res/Dialogs.cpp), the
// worksheet (sheets/CarExpenseWorksheet) and the tests.
#pragma once

inline constexpr int IDD_CAR_EXPENSE = 109;
inline constexpr int IDI_CAR_EXPENSE = 112;  // 32 x 32

// Inputs, each with its frame and its "?" button.
inline constexpr int IDC_CAR_EXPENSE_BUSINESS_MILES = 1046;
inline constexpr int IDC_CAR_EXPENSE_BUSINESS_MILES_BEVEL = 1017;
inline constexpr int IDC_CAR_EXPENSE_BUSINESS_MILES_HELP = 1052;
inline constexpr int IDC_CAR_EXPENSE_MILEAGE_RATE = 1047;
inline constexpr int IDC_CAR_EXPENSE_MILEAGE_RATE_BEVEL = 1018;
inline constexpr int IDC_CAR_EXPENSE_MILEAGE_RATE_HELP = 1053;
inline constexpr int IDC_CAR_EXPENSE_FUEL_INSURANCE = 1048;
inline constexpr int IDC_CAR_EXPENSE_FUEL_INSURANCE_BEVEL = 1019;
inline constexpr int IDC_CAR_EXPENSE_FUEL_INSURANCE_HELP = 1054;
inline constexpr int IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS = 1049;
inline constexpr int IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS_BEVEL = 1020;
inline constexpr int IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS_HELP = 1055;
inline constexpr int IDC_CAR_EXPENSE_DEPRECIATION = 1004;
inline constexpr int IDC_CAR_EXPENSE_DEPRECIATION_BEVEL = 1021;
inline constexpr int IDC_CAR_EXPENSE_DEPRECIATION_HELP = 1029;
inline constexpr int IDC_CAR_EXPENSE_MISC_EXPENSES = 1006;
inline constexpr int IDC_CAR_EXPENSE_MISC_EXPENSES_BEVEL = 1023;
inline constexpr int IDC_CAR_EXPENSE_MISC_EXPENSES_HELP = 1030;
inline constexpr int IDC_CAR_EXPENSE_BUSINESS_PERCENT = 1005;
inline constexpr int IDC_CAR_EXPENSE_BUSINESS_PERCENT_BEVEL = 1022;
inline constexpr int IDC_CAR_EXPENSE_BUSINESS_PERCENT_HELP = 24;

// Results, each with its frame and its red recommendation beside it.
inline constexpr int IDC_CAR_EXPENSE_STANDARD_AMOUNT = 1050;
inline constexpr int IDC_CAR_EXPENSE_STANDARD_AMOUNT_BEVEL = 1025;
inline constexpr int IDC_CAR_EXPENSE_USE_STANDARD = 1090;
inline constexpr int IDC_CAR_EXPENSE_ACTUAL_AMOUNT = 1044;
inline constexpr int IDC_CAR_EXPENSE_ACTUAL_AMOUNT_BEVEL = 1026;
inline constexpr int IDC_CAR_EXPENSE_USE_ACTUAL = 1091;

// Texts.
inline constexpr int IDC_CAR_EXPENSE_TITLE = 1041;
inline constexpr int IDC_CAR_EXPENSE_STANDARD_HEADING = 1042;
inline constexpr int IDC_CAR_EXPENSE_ACTUAL_HEADING = 1043;
inline constexpr int IDC_CAR_EXPENSE_RESULTS_HEADING = 1057;  // "Annual Car Expense Using:"
