// MM_ANISOTROPIC: logical to device as (x - window origin) * viewport extent / window
// extent + viewport origin, for points, shapes, clipping and fonts.
#include "tests/platform/gdi/PixmapFixture.h"

namespace {

class MappingTest : public PixmapFixture {
protected:
    // The printing mapping in small: 92 logical units make 46 device pixels, and the
    // logical point (100, 50) lands on (2, 4).
    void SetUp() override {
        PixmapFixture::SetUp();
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 92, 92);
        SetViewportExtEx(dc, 46, 46);
        SetWindowOrgEx(dc, 100, 50);
        SetViewportOrgEx(dc, 2, 4);
    }
};

TEST_F(MappingTest, PointsMapBothWays) {
    struct Case {
        POINT logical, device;
    };
    const Case cases[] = {
        {{100, 50}, {2, 4}}, {{192, 142}, {48, 50}}, {{110, 60}, {7, 9}}, {{90, 40}, {-3, -1}}};
    for (const Case& c : cases) {
        POINT p = c.logical;
        LPtoDP(dc, &p, 1);
        EXPECT_EQ(p, c.device);
        DPtoLP(dc, &p, 1);
        EXPECT_EQ(p, c.logical);
    }
}

TEST_F(MappingTest, LogicalRectangleFillsTheMappedDeviceRectangle) {
    FillRect(dc, RECT{110, 60, 150, 80}, HBRUSH(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(coversExactly(RECT{7, 9, 27, 19}, RGB(0, 0, 0)));
}

TEST_F(MappingTest, ClipIsInLogicalUnits) {
    IntersectClipRect(dc, 110, 60, 130, 70);
    RECT box;
    GetClipBox(dc, &box);
    EXPECT_EQ(box, (RECT{110, 60, 130, 70}));
    FillRect(dc, RECT{0, 0, 1000, 1000}, HBRUSH(GetStockObject(BLACK_BRUSH)));
    EXPECT_TRUE(coversExactly(RECT{7, 9, 17, 14}, RGB(0, 0, 0)));
}

TEST_F(MappingTest, FontsScaleWithTheMapping) {
    HFONT font = CreateFont(-28, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC mapped;
    GetTextMetrics(dc, &mapped);
    SIZE mappedSize;
    GetTextExtentPoint(dc, "Mapped text", &mappedSize);
    SetMapMode(dc, MM_TEXT);
    TEXTMETRIC plain;
    GetTextMetrics(dc, &plain);
    SIZE plainSize;
    GetTextExtentPoint(dc, "Mapped text", &plainSize);
    SelectObject(dc, old);
    DeleteObject(font);
    // In logical units the text measures the same, give or take the rounding of the
    // half-size device font.
    EXPECT_NEAR(mapped.tmHeight, plain.tmHeight, 2);
    EXPECT_NEAR(mappedSize.cx, plainSize.cx, 4);
}

TEST_F(MappingTest, MmTextIgnoresExtents) {
    SetMapMode(dc, MM_TEXT);
    EXPECT_TRUE(SetWindowExtEx(dc, 10, 10));
    POINT p{10, 10};
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p, (POINT{10 - 100 + 2, 10 - 50 + 4}));
    SetMapMode(dc, MM_ANISOTROPIC);
    EXPECT_FALSE(SetWindowExtEx(dc, 0, 5));
}

}  // namespace
