// Dialog units in pixels, as the platform converts them: the base units of the
// dialog's font (the average width of "A".."Z" and "a".."z", and its height), then
// x pixels = units * base x / 4 and y pixels = units * base y / 8, rounded half away
// from zero. Templates, MapDialogRect and the system font's base units all use it.
#pragma once

#include "platform/user/User.h"

namespace user {

class DialogUnits {
public:
    // The base units of `font`; of the system font for {}.
    static DialogUnits ofFont(HFONT font);
    // The system font's base units on this screen: 8 by 16 at 96 pixels per inch.
    static SIZE systemBase();

    explicit DialogUnits(SIZE base) : base_(base) {}

    SIZE base() const { return base_; }
    int x(int units) const;
    int y(int units) const;
    // Every edge converted on its own, as MapDialogRect does.
    RECT edges(const RECT& units) const;
    // The left-top corner converted, then the size on its own, as the platform
    // places the controls of a template.
    RECT placed(int x, int y, int cx, int cy) const;

private:
    SIZE base_;
};

}  // namespace user
