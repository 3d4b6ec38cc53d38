// The discounting worksheet's identity: its template, its icon and the ids of the
// controls of its template, named once for the template (res/Dialogs.cpp), the
// worksheet (sheets/DiscountingWorksheet) and the tests.
#pragma once

inline constexpr int IDD_DISCOUNTING = 108;
inline constexpr int IDI_DISCOUNTING = 113;  // 32 x 32

// Inputs, each with its frame and its "?" button.
inline constexpr int IDC_DISCOUNTING_CURRENT_PRICE = 1034;
inline constexpr int IDC_DISCOUNTING_CURRENT_PRICE_BEVEL = 1017;
inline constexpr int IDC_DISCOUNTING_CURRENT_PRICE_HELP = 1038;
inline constexpr int IDC_DISCOUNTING_CURRENT_COST = 1035;
inline constexpr int IDC_DISCOUNTING_CURRENT_COST_BEVEL = 1018;
inline constexpr int IDC_DISCOUNTING_CURRENT_COST_HELP = 1039;
inline constexpr int IDC_DISCOUNTING_DISCOUNTED_PRICE = 1036;
inline constexpr int IDC_DISCOUNTING_DISCOUNTED_PRICE_BEVEL = 1019;
inline constexpr int IDC_DISCOUNTING_DISCOUNTED_PRICE_HELP = 1040;
inline constexpr int IDC_DISCOUNTING_DISCOUNTED_COST = 1003;
inline constexpr int IDC_DISCOUNTING_DISCOUNTED_COST_BEVEL = 1020;
inline constexpr int IDC_DISCOUNTING_DISCOUNTED_COST_HELP = 1028;

// The result with its frame and its red label, and the warning beside it (a text
// that is empty while the prices lie above the costs).
inline constexpr int IDC_DISCOUNTING_INCREASE = 1037;
inline constexpr int IDC_DISCOUNTING_INCREASE_BEVEL = 1025;
inline constexpr int IDC_DISCOUNTING_INCREASE_LABEL = 1056;
inline constexpr int IDC_DISCOUNTING_WARNING = 1088;

// Texts.
inline constexpr int IDC_DISCOUNTING_TITLE = 1032;
inline constexpr int IDC_DISCOUNTING_HEADING = 1033;
inline constexpr int IDC_DISCOUNTING_NOTE = 1010;
