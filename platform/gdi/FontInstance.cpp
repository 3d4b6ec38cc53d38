/*
 * Turns the design units of a face into whole device pixels once, at construction, scaling heights
 * by emY and widths by emX over the units per em, so that later measuring only reads stored
 * integers.
 */
#include "platform/gdi/FontInstance.h"

#include <algorithm>
#include <cmath>

namespace gdi {

FontInstance::FontInstance(const FontFace& face, double emX, double emY, int weight)
    : face_(face), emX_(emX), emY_(emY) {
    const double perUnitY = emY / face.unitsPerEm();
    const double perUnitX = emX / face.unitsPerEm();
    auto scaledY = [&](int units) { return static_cast<int>(std::lround(units * perUnitY)); };
    auto scaledX = [&](int units) { return static_cast<int>(std::lround(units * perUnitX)); };

    metrics_.tmAscent = scaledY(face.ascent());
    metrics_.tmDescent = scaledY(face.descent());
    // The sum of the two rounded parts, so that ascent and descent fill the height exactly.
    metrics_.tmHeight = metrics_.tmAscent + metrics_.tmDescent;
    // What the cell has beyond the em: 15 + 4 pixels at an em of 16 give 3.
    metrics_.tmInternalLeading = std::max(0, metrics_.tmHeight - static_cast<int>(std::lround(emY)));
    metrics_.tmExternalLeading = scaledY(face.externalLeading());
    metrics_.tmAveCharWidth = std::max(1, scaledX(face.averageWidth()));
    metrics_.tmMaxCharWidth = std::max(1, scaledX(face.maxAdvance()));
    metrics_.tmWeight = weight;

    for (int byte = 0; byte < 256; ++byte)
        advances_[byte] = scaledX(face.advance(static_cast<unsigned char>(byte)));

    underlineOffset_ = std::max(1, scaledY(face.underlinePosition()));
    underlineThickness_ = std::max(1, scaledY(face.underlineThickness()));
    strikeoutOffset_ = std::max(1, scaledY(face.strikeoutPosition()));
    strikeoutThickness_ = std::max(1, scaledY(face.strikeoutThickness()));
}

}  // namespace gdi
