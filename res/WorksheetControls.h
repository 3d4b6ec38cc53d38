// What every worksheet template (102, 108, 109, 110, 111) has in common: its frame
// and the three buttons of class "LWCtl3dBtn". A worksheet's template copies them
// into its item list, in the place of the template order it wants them, as the
// break-even worksheet's does in res/Dialogs.cpp:
//
//   constexpr DialogItem breakEvenItems[] = {
//       {"static", -1, iconText<IDI_BREAKEVEN>, 7, 2, 18, 20, iconStatic},
//       {"static", IDC_BREAKEVEN_TITLE, "What is Your Break-even Point?", 25, 3, 199, 14, leftText},
//       ...
//       worksheetOkButton,
//       worksheetPrintButton,
//       worksheetDoneButton,
//       {"static", IDC_BREAKEVEN_WARNING, "Your costs exceed your sales price.", 190, 124, 82, 18, leftText},
//   };
//   {IDD_BREAKEVEN, "What is Your Break-even Point?", worksheetStyle, 0, 0, worksheetWidth,
//    worksheetHeight, worksheetPointSize, worksheetFaceName, breakEvenItems},
//
// The hidden OK button lies below the 192 units of the face: it is never seen, it
// is no tab stop, and the Enter key reaches the dialog as its command. Print and
// Done are tab stops with the mnemonics P and D.
#pragma once

#include <string_view>

#include "platform/resources/Resources.h"
#include "platform/user/User.h"

namespace res {

inline constexpr char worksheetButtonClass[] = "LWCtl3dBtn";
inline constexpr int worksheetPrintId = 1024;
inline constexpr int worksheetDoneId = 1012;

inline constexpr resources::DialogItem worksheetOkButton{
    worksheetButtonClass, IDOK, "OK;4000;2;0", 227, 261, 48, 15, WS_CHILD | WS_VISIBLE};
inline constexpr resources::DialogItem worksheetPrintButton{worksheetButtonClass,
                                                            worksheetPrintId,
                                                            "&Print;4001;2;0",
                                                            227,
                                                            25,
                                                            48,
                                                            15,
                                                            WS_CHILD | WS_VISIBLE | WS_TABSTOP};
inline constexpr resources::DialogItem worksheetDoneButton{worksheetButtonClass,
                                                           worksheetDoneId,
                                                           "&Done;4000;2;0",
                                                           227,
                                                           5,
                                                           48,
                                                           15,
                                                           WS_CHILD | WS_VISIBLE | WS_TABSTOP};

// 280 x 192 units at 0,0 in 11-point Arial: a visible pop-up with caption, system
// menu and modal frame.
inline constexpr std::uint32_t worksheetStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
inline constexpr int worksheetWidth = 280;
inline constexpr int worksheetHeight = 192;
inline constexpr int worksheetPointSize = 11;
inline constexpr std::string_view worksheetFaceName = "Arial";

}  // namespace res
