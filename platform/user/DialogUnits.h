// Dialog units in pixels, as the platform converts them: the base units of the
// dialog's font (the average width of "A".."Z" and "a".."z", and its height), then
// x pixels = units * base x / 4 and y pixels = units * base y / 8, rounded half away
// from zero. Templates, MapDialogRect and the system font's base units all use it.
//
// The base units are those of the font on the standard screen of 96 pixels per
// inch, which the templates were laid out on, and grow with the screen in
// proportion: on a denser screen a dialog is the same dialog, only larger, as its
// fonts are. (Taken from the font at the screen's own size they would follow its
// whole-pixel rounding instead: an 11-point template font is 15 pixels at 96 but 18
// at 120, not 18.75, and its height 17 at 96 but 20 at 120, not 21.25, while the
// texts in it keep their sizes; the texts then no longer fit their controls.)
#pragma once

#include <string_view>

#include "platform/user/User.h"

namespace user {

class DialogUnits {
public:
    // The system font's base units on the standard screen.
    static constexpr SIZE systemFontBase{8, 16};

    // The base units of a template's font (`pointSize` points of `faceName`, bold, as
    // the dialog manager creates it); of the system font when `faceName` is empty.
    static DialogUnits ofTemplateFont(int pointSize, std::string_view faceName);
    // The system font's base units on this screen: 8 by 16 at 96 pixels per inch.
    static SIZE systemBase();

    // Base units measured on the standard screen, for a screen of `pixelsPerInch`.
    DialogUnits(SIZE standardBase, int pixelsPerInch);

    SIZE standardBase() const { return base_; }
    int x(int units) const;
    int y(int units) const;
    // Every edge converted on its own, as MapDialogRect does.
    RECT edges(const RECT& units) const;
    // The left-top corner converted, then the size on its own, as the platform
    // places the controls of a template.
    RECT placed(int x, int y, int cx, int cy) const;

private:
    SIZE base_;  // on the standard screen
    int pixelsPerInch_;
};

}  // namespace user
