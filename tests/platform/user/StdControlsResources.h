// The dialog template and icon of the standard control tests.
#pragma once

#include "platform/resources/Resources.h"

namespace stdtest {

inline constexpr int dialogId = 600;
inline constexpr int iconId = 4000;

// Control ids of the template.
inline constexpr int nameEdit = 100;      // "hello world", left, border
inline constexpr int amountEdit = 101;    // "42", right aligned, borderless
inline constexpr int emptyEdit = 102;     // empty; follows the label "Na&me"
inline constexpr int narrowEdit = 104;    // a long text in a narrow field
inline constexpr int goButton = 200;      // "&Go"
inline constexpr int okButton = 201;      // "OK", the default button
inline constexpr int iconStatic = 300;    // "#4000"
inline constexpr int rightStatic = 301;   // "Right", SS_RIGHT
inline constexpr int centreStatic = 302;  // "Centre", SS_CENTER
inline constexpr int greyStatic = 303;    // "Grey", disabled

inline constexpr char longText[] = "0123456789012345678901234567890123456789";

const resources::ResourceTable& table();

}  // namespace stdtest
