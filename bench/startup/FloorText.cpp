// The floor of the headless run: a program that only starts fontconfig (through
// cairo's font selection, the ordinary way) and draws one line of text with cairo
// into an image the size of the About box, then ends.
#include <cairo.h>

int main() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 380, 83);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, 10, 20);
    cairo_show_text(cr, "Sumpad Version 1.0");
    cairo_surface_flush(surface);
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return drawn ? 0 : 1;
}
