// The pixels that contexts draw into, and their PNG form.
#include <cairo.h>

#include "platform/gdi/Gdi.h"

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
}

Pixmap::Pixmap(int w, int h) { resize(w, h); }

// Discards the old picture: every pixel becomes opaque white, even at an unchanged size. Negative
// sizes count as 0.
void Pixmap::resize(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    stride = width * 4;
    pixels.assign(static_cast<size_t>(width) * height, kWhite);
}

// Red moves from the high end to the low byte: 0xFF112233 becomes 0x00332211.
COLORREF Pixmap::colourAt(int x, int y) const {
    std::uint32_t p = at(x, y);
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

bool Pixmap::writePng(const std::string& path) const {
    if (width <= 0 || height <= 0) return false;
    // The surface borrows the pixels without copying, and writing only reads them, so the
    // const_cast changes nothing. RGB24 ignores the top byte.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data())), CAIRO_FORMAT_RGB24,
        width, height, stride);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}
