// An icon image: a cairo surface of premultiplied ARGB pixels, drawn alpha-blended.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace gdi {

class Icon {
public:
    // From straight-alpha 0xAARRGGBB pixels, rows top to bottom.
    Icon(int width, int height, const std::uint32_t* argb);
    ~Icon();
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_; }

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
};

}  // namespace gdi
