// The growth worksheet's identity: its template, its icon and the ids of the
// controls of its template, named once for the template (res/Dialogs.cpp), the
// worksheet (sheets/GrowthWorksheet) and the tests.
#pragma once

inline constexpr int IDD_GROWTH = 102;
inline constexpr int IDI_GROWTH = 115;  // 32 x 32

// Inputs, each with its frame and its "?" button, and the note below its label.
inline constexpr int IDC_GROWTH_OWNERS_EQUITY = 1000;
inline constexpr int IDC_GROWTH_OWNERS_EQUITY_BEVEL = 1017;
inline constexpr int IDC_GROWTH_OWNERS_EQUITY_HELP = 1021;
inline constexpr int IDC_GROWTH_OWNERS_EQUITY_NOTE = 1028;
inline constexpr int IDC_GROWTH_ANNUAL_SALES = 1002;
inline constexpr int IDC_GROWTH_ANNUAL_SALES_BEVEL = 1018;
inline constexpr int IDC_GROWTH_ANNUAL_SALES_HELP = 1022;
inline constexpr int IDC_GROWTH_ANNUAL_SALES_NOTE = 1029;
inline constexpr int IDC_GROWTH_NET_INCOME = 1001;
inline constexpr int IDC_GROWTH_NET_INCOME_BEVEL = 1019;
inline constexpr int IDC_GROWTH_NET_INCOME_HELP = 1023;
inline constexpr int IDC_GROWTH_NET_INCOME_NOTE = 1030;

// Results, each with its frame.
inline constexpr int IDC_GROWTH_RATE = 1003;
inline constexpr int IDC_GROWTH_RATE_BEVEL = 1020;
inline constexpr int IDC_GROWTH_SALES_NEXT_YEAR = 1004;
inline constexpr int IDC_GROWTH_SALES_NEXT_YEAR_BEVEL = 1025;
inline constexpr int IDC_GROWTH_SALES_YEAR_2 = 1005;
inline constexpr int IDC_GROWTH_SALES_YEAR_2_BEVEL = 1026;
inline constexpr int IDC_GROWTH_SALES_YEAR_3 = 1006;
inline constexpr int IDC_GROWTH_SALES_YEAR_3_BEVEL = 1027;
// The rate in words: the template's text holds one "%s" for it.
inline constexpr int IDC_GROWTH_SENTENCE = 1011;

// Texts.
inline constexpr int IDC_GROWTH_TITLE = 1007;
inline constexpr int IDC_GROWTH_INTRODUCTION = 1008;
inline constexpr int IDC_GROWTH_HEADING = 1009;  // "What level of sales ...?"
inline constexpr int IDC_GROWTH_SALES_LABEL = 1010;
inline constexpr int IDC_GROWTH_RATE_LABEL = 1031;  // red
