// The break-even point worksheet's identity: its template, its icon and the ids of
// the controls of its template, named once for the template (res/Dialogs.cpp), the
// worksheet (sheets/BreakEvenWorksheet) and the tests.
#pragma once

inline constexpr int IDD_BREAKEVEN = 111;
inline constexpr int IDI_BREAKEVEN = 108;  // 32 x 32

// Inputs, each with its frame and its "?" button.
inline constexpr int IDC_BREAKEVEN_UNIT_PRICE = 1074;
inline constexpr int IDC_BREAKEVEN_UNIT_PRICE_BEVEL = 1017;
inline constexpr int IDC_BREAKEVEN_UNIT_PRICE_HELP = 1080;
inline constexpr int IDC_BREAKEVEN_UNIT_COST = 1075;
inline constexpr int IDC_BREAKEVEN_UNIT_COST_BEVEL = 1018;
inline constexpr int IDC_BREAKEVEN_UNIT_COST_HELP = 1081;
inline constexpr int IDC_BREAKEVEN_OTHER_VARIABLE = 1076;
inline constexpr int IDC_BREAKEVEN_OTHER_VARIABLE_BEVEL = 1019;
inline constexpr int IDC_BREAKEVEN_OTHER_VARIABLE_HELP = 1082;
inline constexpr int IDC_BREAKEVEN_FIXED_COSTS = 1077;
inline constexpr int IDC_BREAKEVEN_FIXED_COSTS_BEVEL = 1020;
inline constexpr int IDC_BREAKEVEN_FIXED_COSTS_HELP = 1083;

// The break-even units with their frame and red label, and the warning in their
// place when the costs of a unit exceed its price.
inline constexpr int IDC_BREAKEVEN_UNITS = 1079;
inline constexpr int IDC_BREAKEVEN_UNITS_BEVEL = 1021;
inline constexpr int IDC_BREAKEVEN_UNITS_LABEL = 1078;
inline constexpr int IDC_BREAKEVEN_WARNING = 1091;

// The statement at that volume, each line with its frame.
inline constexpr int IDC_BREAKEVEN_SALES = 1085;
inline constexpr int IDC_BREAKEVEN_SALES_BEVEL = 1025;
inline constexpr int IDC_BREAKEVEN_COST_OF_GOODS = 1086;
inline constexpr int IDC_BREAKEVEN_COST_OF_GOODS_BEVEL = 1026;
inline constexpr int IDC_BREAKEVEN_GROSS_MARGIN = 1087;
inline constexpr int IDC_BREAKEVEN_GROSS_MARGIN_BEVEL = 1027;
inline constexpr int IDC_BREAKEVEN_OTHER_VARIABLE_COST = 1088;
inline constexpr int IDC_BREAKEVEN_OTHER_VARIABLE_COST_BEVEL = 1028;
inline constexpr int IDC_BREAKEVEN_FIXED_COSTS_SHOWN = 1089;
inline constexpr int IDC_BREAKEVEN_FIXED_COSTS_SHOWN_BEVEL = 1029;
inline constexpr int IDC_BREAKEVEN_NET_PROFIT = 1090;
inline constexpr int IDC_BREAKEVEN_NET_PROFIT_BEVEL = 1030;

// Texts.
inline constexpr int IDC_BREAKEVEN_TITLE = 1073;
inline constexpr int IDC_BREAKEVEN_HEADING = 1084;  // "Break-even Profit && Loss:"
