// Breaks a text into the lines that DrawText shows: mnemonic prefixes, line breaks,
// word wrapping and tab expansion. Works on the whole-pixel advances of a font, so it
// needs no drawing surface.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gdi {

struct TextLine {
    std::string text;
    std::vector<int> x;            // each character's left edge from the line's start
    std::vector<bool> underlined;  // each character's mnemonic underline
    int width = 0;                 // to the end of the last character that shows
};

struct TextLayoutOptions {
    bool prefix = true;       // "&x" underlines x, "&&" shows "&"
    bool wordBreak = false;   // wrap between words at `width`
    bool singleLine = false;  // line breaks are not breaks
    bool expandTabs = false;  // tabs go to the next multiple of `tabWidth`
    int width = 0;
    int tabWidth = 8;
};

class TextLayout {
public:
    using Advances = std::array<int, 256>;
    static std::vector<TextLine> layout(std::string_view text, const Advances& advances,
                                        const TextLayoutOptions& options);
};

}  // namespace gdi
