// A printed page: a PDF file written by a context at printer resolution.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/gdi/Gdi.h"
#include "tests/kit/FreshFolder.h"

namespace {

class PdfTest : public ::testing::Test {
protected:
    std::string contents() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const kit::FreshFolder folder{"gdi"};
    const std::string path = (folder / "page.pdf").string();
};

TEST_F(PdfTest, OnePageIsWritten) {
    HDC dc = CreatePdfDC(path, 8.5, 11, 600);
    ASSERT_TRUE(dc);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 5100);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 6600);
    EXPECT_GT(StartPage(dc), 0);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 92, 92);
    SetViewportExtEx(dc, 600, 600);
    HFONT font = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{10, 10, 200, 40};
    DrawText(dc, "Printed &text", &r, DT_RIGHT | DT_NOCLIP);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveTo(dc, 10, 50);
    LineTo(dc, 100, 80);
    SelectObject(dc, old);
    DeleteObject(font);
    EXPECT_GT(EndPage(dc), 0);
    EXPECT_TRUE(DeleteDC(dc));

    const std::string pdf = contents();
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    }
    EXPECT_EQ(pages, 1);
}

TEST_F(PdfTest, UnwritablePathGivesNoContext) {
    EXPECT_FALSE(CreatePdfDC("/nonexistent-folder/page.pdf", 8.5, 11, 600));
    EXPECT_FALSE(CreatePdfDC(path, 0, 11, 600));
}

}  // namespace
