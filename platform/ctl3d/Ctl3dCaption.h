// The window text of a three-dimensional button, "caption;iconId;bevel;placement":
//   caption    shown on the button, "&" before the mnemonic letter, "&&" for "&";
//   iconId     icon resource of the application drawn beside the caption (0: none);
//   bevel      width of the raised edges in pixels, 0 to 4 (2 when missing);
//   placement  0: the icon left of the caption, 1: the icon above it.
// A missing or unreadable field takes its default; text after a fourth ";" is ignored.
#pragma once

#include <string>
#include <string_view>

struct Ctl3dCaption {
    enum class IconPlacement { Left = 0, Above = 1 };

    static constexpr int defaultBevel = 2;
    static constexpr int maximumBevel = 4;

    std::string caption;
    int iconId = 0;
    int bevel = defaultBevel;
    IconPlacement placement = IconPlacement::Left;

    static Ctl3dCaption parse(std::string_view windowText);

    bool operator==(const Ctl3dCaption&) const = default;
};
