// The window system's own icons for message boxes: exclamation mark, stop hand,
// question mark and information sign, 32 x 32 pixels, painted from shapes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"

class SystemIcons {
public:
    static constexpr int size = 32;

    // The picture of IDI_EXCLAMATION, IDI_HAND, IDI_QUESTION or IDI_ASTERISK as
    // 0xAARRGGBB with straight alpha, row by row; empty for any other id.
    static std::vector<std::uint32_t> image(int id);
    // The icon of such an id, made on first use and kept for the whole process
    // ({} for any other id).
    static HICON load(int id);
};
