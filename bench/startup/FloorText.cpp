// The floor of the headless run: a program that only starts fontconfig (through
// cairo's font selection, the ordinary way) and draws one line of text with cairo
// into an image the size of the About box, then ends.
#include "bench/floor/TextLine.h"

int main() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 380, 83);
    const bool drawn = floor_bench::drawTextLine(surface, "Sumpad Version 1.0");
    cairo_surface_destroy(surface);
    return drawn ? 0 : 1;
}
