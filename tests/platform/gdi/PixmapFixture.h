// A white pixmap with a context on it, and questions about its pixels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gdi/Gdi.h"

class PixmapFixture : public ::testing::Test {
protected:
    static constexpr COLORREF kWhite = RGB(255, 255, 255);

    void SetUp() override {
        dc = CreatePixmapDC(pixmap, POINT{0, 0}, RECT{0, 0, pixmap.width, pixmap.height}, 96);
    }
    void TearDown() override { DeleteDC(dc); }

    // The smallest rectangle holding every pixel that is not `background`.
    RECT inkBounds(COLORREF background = kWhite) const {
        RECT box{pixmap.width, pixmap.height, 0, 0};
        for (int y = 0; y < pixmap.height; ++y) {
            for (int x = 0; x < pixmap.width; ++x) {
                if (pixmap.colourAt(x, y) == background) continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
        return IsRectEmpty(box) ? RECT{} : box;
    }

    // True when exactly the pixels of `inside` have `colour` and all others are white.
    ::testing::AssertionResult coversExactly(const RECT& inside, COLORREF colour) const {
        for (int y = 0; y < pixmap.height; ++y) {
            for (int x = 0; x < pixmap.width; ++x) {
                COLORREF expected = PtInRect(inside, POINT{x, y}) ? colour : kWhite;
                if (pixmap.colourAt(x, y) != expected) {
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " is " << std::hex << pixmap.colourAt(x, y)
                           << ", expected " << expected;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    Pixmap pixmap{64, 48};
    HDC dc;
};
