/*
 * Reads a PNG file into the same form of picture that the probe makes of a window, and searches
 * one picture for another. The search tries each possible corner from top to bottom and from left
 * to right, so the first match is the topmost and then the leftmost.
 */
#include "tests/kit/desktop/Shot.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace kit {

XDisplayProbe::Image readPng(const std::filesystem::path& path) {
    XDisplayProbe::Image image;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        image.width = cairo_image_surface_get_width(surface);
        image.height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < image.height; ++y) {
            // The stride counts bytes and may exceed the width's own, so each row is addressed
            // from the start of the data.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < image.width; ++x) image.pixels.push_back(row[x] & 0xFFFFFF);
        }
    }
    // Cairo returns a surface object even on failure, so both paths release it.
    cairo_surface_destroy(surface);
    return image;
}

std::optional<std::pair<int, int>> findIn(const XDisplayProbe::Image& whole, const XDisplayProbe::Image& part,
                                          const Box& area) {
    if (part.pixels.empty()) return std::nullopt;
    for (int top = std::max(area.top, 0); top + part.height <= std::min(area.bottom, whole.height); ++top) {
        // With left 20, right 200, a whole 100 wide and a part 10 wide, the corners tried run from
        // 20 to 90.
        for (int left = std::max(area.left, 0); left + part.width <= std::min(area.right, whole.width);
             ++left) {
            bool same = true;
            for (int y = 0; y < part.height && same; ++y) {
                for (int x = 0; x < part.width && same; ++x)
                    same = whole.at(left + x, top + y) == part.at(x, y);
            }
            if (same) return std::pair{left, top};
        }
    }
    return std::nullopt;
}

bool contains(const XDisplayProbe::Image& whole, const XDisplayProbe::Image& part) {
    return findIn(whole, part, Box{0, 0, whole.width, whole.height}).has_value();
}

}  // namespace kit
