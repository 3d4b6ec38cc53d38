// The income splitting worksheet's identity: its template, its icon and the ids of
// the controls of its template, named once for the template (res/Dialogs.cpp), the
// worksheet (sheets/IncomeSplittingWorksheet) and the tests.
#pragma once

inline constexpr int IDD_INCOME_SPLITTING = 110;
inline constexpr int IDI_INCOME_SPLITTING = 114;  // 32 x 32

// Inputs, each with its frame and its "?" button.
inline constexpr int IDC_INCOME_SPLITTING_YOUR_TAX_RATE = 1065;
inline constexpr int IDC_INCOME_SPLITTING_YOUR_TAX_RATE_BEVEL = 1017;
inline constexpr int IDC_INCOME_SPLITTING_YOUR_TAX_RATE_HELP = 1070;
inline constexpr int IDC_INCOME_SPLITTING_CHILD_TAX_RATE = 1066;
inline constexpr int IDC_INCOME_SPLITTING_CHILD_TAX_RATE_BEVEL = 1018;
inline constexpr int IDC_INCOME_SPLITTING_CHILD_TAX_RATE_HELP = 1071;

// Results, each with its frame; two of them with a red label.
inline constexpr int IDC_INCOME_SPLITTING_RATE_DIFFERENCE = 1067;
inline constexpr int IDC_INCOME_SPLITTING_RATE_DIFFERENCE_BEVEL = 1028;
inline constexpr int IDC_INCOME_SPLITTING_INCOME_TAX_SAVING = 1063;
inline constexpr int IDC_INCOME_SPLITTING_INCOME_TAX_SAVING_BEVEL = 1027;
inline constexpr int IDC_INCOME_SPLITTING_INCOME_TAX_SAVING_LABEL = 1064;
inline constexpr int IDC_INCOME_SPLITTING_PAYROLL_TAX_SAVING = 1061;
inline constexpr int IDC_INCOME_SPLITTING_PAYROLL_TAX_SAVING_BEVEL = 1025;
inline constexpr int IDC_INCOME_SPLITTING_TOTAL_SAVING = 1062;
inline constexpr int IDC_INCOME_SPLITTING_TOTAL_SAVING_BEVEL = 1026;
inline constexpr int IDC_INCOME_SPLITTING_TOTAL_SAVING_LABEL = 1089;

// Texts.
inline constexpr int IDC_INCOME_SPLITTING_TITLE = 1058;
inline constexpr int IDC_INCOME_SPLITTING_BONUS_HEADING = 1060;
inline constexpr int IDC_INCOME_SPLITTING_PAYROLL_TAX_NOTE = 1088;  // "(from avoidance of FICA taxes.)"
