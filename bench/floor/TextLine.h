// The one thing every floor program draws: the dialog face colour and one line
// of text in the dialog font, by cairo, into a surface it is given; the font is
// found through the system's fontconfig configuration, the ordinary way.
#pragma once

#include <cairo.h>

namespace floor_bench {

// Fills `target` and draws `text` on it; true when cairo drew without an error.
inline bool drawTextLine(cairo_surface_t* target, const char* text) {
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0xC0 / 255.0, 0xC0 / 255.0, 0xC0 / 255.0);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, 10, 20);
    cairo_show_text(cr, text);
    cairo_surface_flush(target);
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    return drawn;
}

}  // namespace floor_bench
