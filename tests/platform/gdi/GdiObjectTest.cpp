// The handle table: stock objects, selections that keep an object alive, leaks.
#include "tests/platform/gdi/PixmapFixture.h"

namespace {

using GdiObjectTest = PixmapFixture;

TEST_F(GdiObjectTest, StockObjectsAreNeverDeleted) {
    for (int which : {WHITE_BRUSH, BLACK_PEN, NULL_BRUSH, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
        HGDIOBJ stock = GetStockObject(which);
        ASSERT_TRUE(IsGdiObject(stock)) << which;
        EXPECT_FALSE(DeleteObject(stock));
        EXPECT_TRUE(IsGdiObject(stock));
        EXPECT_EQ(GetStockObject(which), stock);
    }
    // No stock object has this number, so the result is a null handle.
    EXPECT_FALSE(GetStockObject(9));
}

TEST_F(GdiObjectTest, SelectedObjectsAreNotDeleted) {
    // The count covers objects that exist already, so the test compares against this start value
    // and not against fixed numbers.
    const size_t before = GdiObjectCount();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    EXPECT_EQ(GdiObjectCount(), before + 2);
    SelectObject(dc, brush);
    SelectObject(dc, font);
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(font));

    // A saved state holds the font too, until it is restored.
    int saved = SaveDC(dc);
    // From here only the saved state refers to the font, so the refusal below can't come from the
    // current selection.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    EXPECT_FALSE(DeleteObject(font));
    RestoreDC(dc, saved);
    // Two things at once: the returned handle shows that RestoreDC selected the font again, and
    // selecting the stock font releases it for deletion.
    EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), font);
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_FALSE(IsGdiObject(font));
    EXPECT_FALSE(DeleteObject(font));

    // Deleting the context lets go of what it holds.
    DeleteDC(dc);
    // TearDown deletes dc once more. Clearing it hands DeleteDC a null handle, which it refuses,
    // instead of one that is already gone.
    dc = {};
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(GdiObjectCount(), before);
}

TEST_F(GdiObjectTest, LogFontComesBackAsCreated) {
    HFONT font = CreateFont(-21, 0, 0, 0, FW_BOLD, 1, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    LOGFONT lf;
    ASSERT_TRUE(GetFontLogFont(font, &lf));
    EXPECT_EQ(lf.lfHeight, -21);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfFaceName, "Times New Roman");
    // The pen is a live object of the wrong kind, so the cast alone doesn't get it accepted as a
    // font.
    EXPECT_FALSE(GetFontLogFont(HFONT(GetStockObject(BLACK_PEN)), &lf));
    DeleteObject(font);
}

TEST_F(GdiObjectTest, HandlesOfDeletedObjectsAreRefused) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    DeleteObject(pen);
    EXPECT_FALSE(SelectObject(dc, pen));
    // Returns 0 where a successful fill returns 1, even though the rectangle itself is valid.
    EXPECT_EQ(FillRect(dc, RECT{0, 0, 5, 5}, HBRUSH(pen)), 0);
    EXPECT_FALSE(TextOut(HDC{}, 0, 0, "x"));
    EXPECT_FALSE(DeleteDC(HDC{}));
}

}  // namespace
