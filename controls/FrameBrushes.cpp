/*
 * Each guard creates its own four brushes and deletes exactly those at scope end.
 */
#include "controls/FrameBrushes.h"

FrameBrushes::FrameBrushes()
    : darkGrey_(CreateSolidBrush(frameDarkGrey)),
      white_(CreateSolidBrush(frameWhite)),
      black_(CreateSolidBrush(frameBlack)),
      lightGrey_(CreateSolidBrush(frameLightGrey)) {}

// Handles obtained from the accessors are invalid after this.
FrameBrushes::~FrameBrushes() {
    DeleteObject(darkGrey_);
    DeleteObject(white_);
    DeleteObject(black_);
    DeleteObject(lightGrey_);
}
