// The four solid brushes of the three-dimensional frames. The controls create them
// for one paint and delete them before the paint ends, so they live in this guard.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/user/Look.h"

// The system colours of the look, as the frames use them.
inline constexpr COLORREF frameDarkGrey = Look::systemColour(COLOR_BTNSHADOW);
inline constexpr COLORREF frameWhite = Look::systemColour(COLOR_BTNHIGHLIGHT);
inline constexpr COLORREF frameBlack = Look::systemColour(COLOR_WINDOWFRAME);
inline constexpr COLORREF frameLightGrey = Look::systemColour(COLOR_BTNFACE);
static_assert(frameDarkGrey == RGB(128, 128, 128) && frameWhite == RGB(255, 255, 255) && frameBlack == RGB(0, 0, 0) &&
              frameLightGrey == RGB(192, 192, 192));

class FrameBrushes {
public:
    FrameBrushes();
    ~FrameBrushes();
    FrameBrushes(const FrameBrushes&) = delete;
    FrameBrushes& operator=(const FrameBrushes&) = delete;

    HBRUSH darkGrey() const { return darkGrey_; }
    HBRUSH white() const { return white_; }
    HBRUSH black() const { return black_; }
    HBRUSH lightGrey() const { return lightGrey_; }

private:
    HBRUSH darkGrey_;
    HBRUSH white_;
    HBRUSH black_;
    HBRUSH lightGrey_;
};
