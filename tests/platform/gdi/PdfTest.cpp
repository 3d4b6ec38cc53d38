// A printed page: a PDF file written by a context at printer resolution.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "tests/kit/FreshFolder.h"

namespace {

// Sizes and margins are in inches, and the margins run left, top, right, bottom. Those left out
// are 0, which makes the whole sheet printable.
PrinterPage paper(double width, double height, double left = 0, double top = 0, double right = 0,
                  double bottom = 0) {
    PrinterPage page;
    page.widthInches = width;
    page.heightInches = height;
    page.leftMarginInches = left;
    page.topMarginInches = top;
    page.rightMarginInches = right;
    page.bottomMarginInches = bottom;
    return page;
}

class PdfTest : public ::testing::Test {
protected:
    // Reads in binary so that no byte of the PDF is translated. A file that can't be opened gives
    // an empty string, which then fails the header check.
    std::string contents() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Has to stay above path: members are initialised in the order of declaration, and path is
    // built from this folder.
    const kit::FreshFolder folder{"gdi"};
    const std::string path = (folder / "page.pdf").string();
};

TEST_F(PdfTest, OnePageIsWritten) {
    PrinterPage letter;
    letter.title = "Printed text";
    letter.creator = "The test";
    HDC dc = CreatePdfDC(path, letter);
    ASSERT_TRUE(dc);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
    // The default page is 8.5 by 11 inches: at 600 dots per inch that is 5100 by 6600, with no
    // margins taken off.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 5100);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 6600);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 0);
    EXPECT_GT(StartPage(dc), 0);
    SetMapMode(dc, MM_ANISOTROPIC);
    // 92 logical units make one inch of 600 device pixels, so the coordinates below are in 92nds
    // of an inch.
    SetWindowExtEx(dc, 92, 92);
    SetViewportExtEx(dc, 600, 600);
    HFONT font = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{10, 10, 200, 40};
    DrawText(dc, "Printed &text", &r, DT_RIGHT | DT_NOCLIP);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveTo(dc, 10, 50);
    LineTo(dc, 100, 80);
    // An icon with transparent pixels.
    std::vector<std::uint32_t> pixels(32 * 32, 0x00000000);
    // Every third pixel is opaque and the rest have alpha 0. With no value in between, the icon
    // can be drawn without the soft mask that the check further down forbids.
    for (size_t i = 0; i < pixels.size(); i += 3) pixels[i] = 0xFFCC0000;
    const HICON icon = CreateIconFromPixels(32, 32, pixels.data());
    ASSERT_TRUE(icon);
    EXPECT_TRUE(DrawIcon(dc, 10, 90, icon));
    DestroyIcon(icon);
    SelectObject(dc, old);
    DeleteObject(font);
    EXPECT_GT(EndPage(dc), 0);
    // The file is read only after this call, once the context is finished with it.
    EXPECT_TRUE(DeleteDC(dc));

    const std::string pdf = contents();
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        // The search text is also the start of "/Type /Pages", the page tree node. Comparing 12
        // characters leaves that node out, so only real pages are counted.
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    }
    EXPECT_EQ(pages, 1);
    EXPECT_NE(pdf.find("/Title (Printed text)"), std::string::npos);
    // Nothing on the page needs transparency: neither the icon (no soft mask) nor
    // the page (no transparency group), so a print server that turns it into
    // PostScript keeps its text.
    EXPECT_EQ(pdf.find("/SMask"), std::string::npos);
    EXPECT_EQ(pdf.find("/Transparency"), std::string::npos);
    EXPECT_NE(pdf.find("/Creator (The test)"), std::string::npos);
}

// Device point (0,0) is the printable area's corner; the paper lies around it.
TEST_F(PdfTest, TheDeviceIsThePrintableArea) {
    const PrinterPage a4 = paper(210 / 25.4, 297 / 25.4, 0.25, 0.5, 0.75, 1);
    HDC dc = CreatePdfDC(path, a4);
    ASSERT_TRUE(dc);
    // 210 mm is 8.2677 inches, times 600 gives 4960.6, rounded to 4961. The height, 297 mm, gives
    // 7015.7 and becomes 7016.
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 4961);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 7016);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 150);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETY), 300);
    // The margins come off the rounded paper size: 0.25 and 0.75 inches are 150 and 450 pixels
    // across, 0.5 and 1 inch are 300 and 600 down.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 4961 - 150 - 450);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 7016 - 300 - 600);
    RECT clip;
    EXPECT_EQ(GetClipBox(dc, &clip), SIMPLEREGION);
    EXPECT_EQ(clip, (RECT{0, 0, 4961 - 600, 7016 - 900}));
    EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(PdfTest, UnwritablePathOrAPageWithoutPrintableAreaGivesNoContext) {
    EXPECT_FALSE(CreatePdfDC("/nonexistent-folder/page.pdf", PrinterPage{}));
    EXPECT_FALSE(CreatePdfDC(path, paper(0, 11)));
    // Margins of 4.25 inches on both sides use up all 8.5 inches, so the printable width is
    // exactly 0. The next case has room to print but is refused for its negative margin.
    EXPECT_FALSE(CreatePdfDC(path, paper(8.5, 11, 4.25, 0, 4.25, 0)));
    EXPECT_FALSE(CreatePdfDC(path, paper(8.5, 11, -0.25)));
}

}  // namespace
