/*
 * Converts straight-alpha pixels once, at construction, into the premultiplied form that cairo
 * blends, in a surface the icon owns until its destructor releases it.
 */
#include "platform/gdi/Icon.h"

#include <cstddef>

namespace gdi {

Icon::Icon(int width, int height, const std::uint32_t* argb)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // Null when cairo could not make the surface; the icon then keeps its size but has no pixels.
    if (data) {
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                std::uint32_t p = argb[static_cast<std::size_t>(y) * width + x];
                std::uint32_t a = p >> 24;
                // Adding 127 rounds to nearest: 201 at alpha 128 becomes 101, where plain division
                // would give 100.
                auto premultiply = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                row[x] = (a << 24) | (premultiply((p >> 16) & 0xFF) << 16) |
                         (premultiply((p >> 8) & 0xFF) << 8) | premultiply(p & 0xFF);
            }
        }
    }
    cairo_surface_mark_dirty(surface_);
}

Icon::~Icon() { cairo_surface_destroy(surface_); }

}  // namespace gdi
