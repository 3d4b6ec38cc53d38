// Conversions between the units of the screen: one rounding rule for all of them,
// half away from zero, as the platform's MulDiv rounds.
#pragma once

namespace gdi {

// a * b / c, rounded half away from zero; 0 when c is 0.
constexpr int mulDiv(int a, int b, int c) {
    if (c == 0) return 0;
    long long p = static_cast<long long>(a) * b;
    long long d = c;
    if (d < 0) {
        p = -p;
        d = -d;
    }
    return static_cast<int>(p >= 0 ? (p + d / 2) / d : -((-p + d / 2) / d));
}

// The screen that layouts are drawn for has 96 logical pixels per inch.
inline constexpr int standardPixelsPerInch = 96;

// A length laid out in pixels of the standard screen, on a screen of `pixelsPerInch`.
constexpr int scaleToScreen(int standardPixels, int pixelsPerInch) {
    return mulDiv(standardPixels, pixelsPerInch, standardPixelsPerInch);
}

// A font's point size as a character height in pixels.
constexpr int pointsToPixels(int points, int pixelsPerInch) { return mulDiv(points, pixelsPerInch, 72); }

static_assert(mulDiv(3, 1, 2) == 2 && mulDiv(-3, 1, 2) == -2 && mulDiv(3, -1, 2) == -2 &&
              mulDiv(5, 2, 4) == 3);
static_assert(scaleToScreen(19, 144) == 29 && pointsToPixels(8, 96) == 11);

}  // namespace gdi
