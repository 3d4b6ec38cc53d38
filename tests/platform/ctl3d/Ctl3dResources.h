// A worksheet-like dialog of the button tests: an input field and the three
// three-dimensional buttons of every worksheet.
#pragma once

#include "platform/resources/Resources.h"

namespace ctl3dtest {

inline constexpr int dialogId = 700;
inline constexpr int printIcon = 4001;
inline constexpr int doneIcon = 4000;

inline constexpr int inputEdit = 1000;
inline constexpr int hiddenOk = 1;
inline constexpr int printButton = 1024;
inline constexpr int doneButton = 1012;
inline constexpr int aboveButton = 1030;  // icon above the caption, bevel 3

const resources::ResourceTable& table();

}  // namespace ctl3dtest
