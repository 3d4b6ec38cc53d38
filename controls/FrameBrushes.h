// The four solid brushes of the three-dimensional frames. The controls create them
// for one paint and delete them before the paint ends, so they live in this guard.
#pragma once

#include "platform/gdi/Gdi.h"

inline constexpr COLORREF frameDarkGrey = RGB(128, 128, 128);
inline constexpr COLORREF frameWhite = RGB(255, 255, 255);
inline constexpr COLORREF frameBlack = RGB(0, 0, 0);
inline constexpr COLORREF frameLightGrey = RGB(192, 192, 192);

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
