// What the in-process worksheet tests share: the framework tests' headless run
// with the application's own resources, and checks of bindings, fonts and colours.
#pragma once

#include <string>
#include <vector>

#include "SheetRun.h"
#include "figures/Figure.h"
#include "worksheet/FigureField.h"

namespace sheetlook {

inline constexpr double kFreshUpper = 99999999.49;
inline constexpr double kFreshLower = -99999999.49;

// SheetRun with the program's strings, templates and icons installed.
class SheetLookRun : public SheetRun {
public:
    SheetLookRun();
};

// One input as the constructor leaves it.
struct Binding {
    int controlId;
    std::string key;
    FigureKind kind;
    double defaultValue;
    double upperLimit;
    unsigned upperMessage;
    double lowerLimit;
    unsigned lowerMessage;
};
// The fields from the newest binding to the oldest, the order of every walk,
// against the expected bindings.
void expectBindings(const std::vector<FigureField>& fields, const std::vector<Binding>& expected);

HFONT fontOf(HWND control);
// The red pixels of the control's place on the screen.
int redPixels(const Pixmap& screen, HWND control);

}  // namespace sheetlook
