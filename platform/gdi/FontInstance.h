// A face realized at one size in device pixels: the text metrics and the whole-pixel
// advance of every Windows-1252 character, so that measuring text is a table lookup.
#pragma once

#include <array>
#include <string_view>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/Gdi.h"

namespace gdi {

class FontInstance {
public:
    // emX and emY: the em square in device pixels across and down.
    FontInstance(const FontFace& face, double emX, double emY, int weight);

    const FontFace& face() const { return face_; }
    double emX() const { return emX_; }
    double emY() const { return emY_; }
    const TEXTMETRIC& metrics() const { return metrics_; }

    int advance(unsigned char byte) const { return advances_[byte]; }
    const std::array<int, 256>& advances() const { return advances_; }
    int width(std::string_view text) const {
        int sum = 0;
        for (char c : text) sum += advances_[static_cast<unsigned char>(c)];
        return sum;
    }

    // Lines under and through the text, relative to the baseline, in device pixels.
    int underlineOffset() const { return underlineOffset_; }
    int underlineThickness() const { return underlineThickness_; }
    int strikeoutOffset() const { return strikeoutOffset_; }
    int strikeoutThickness() const { return strikeoutThickness_; }

private:
    const FontFace& face_;
    double emX_;
    double emY_;
    TEXTMETRIC metrics_;
    std::array<int, 256> advances_{};
    int underlineOffset_ = 1;
    int underlineThickness_ = 1;
    int strikeoutOffset_ = 1;
    int strikeoutThickness_ = 1;
};

}  // namespace gdi
