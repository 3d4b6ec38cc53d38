// Reading printed pages back with poppler's tools: the text of a PDF (pdftotext),
// its page count (pdfinfo) and its first page as pixels (pdftoppm).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct PdfPage {
    int left = 0;  // where the pixels start on the rendered page
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom

    bool empty() const { return width == 0; }
    std::uint32_t at(int x, int y) const;  // 0xRRGGBB of the rendered page; white outside
};

namespace pdftools {

// A PDF file's printable area starts a quarter of an inch from the paper's edges:
// that many pixels of a page rendered at `pixelsPerInch`.
inline int fileMargin(int pixelsPerInch) { return pixelsPerInch / 4; }

// The standard output of a shell command, and its exit status in `status`.
std::string run(const std::string& command, int* status = nullptr);
std::string quoted(const std::filesystem::path& path);

// The text of every page, laid out as on the page.
std::string text(const std::filesystem::path& pdf);
int pageCount(const std::filesystem::path& pdf);
// The first page at `pixelsPerInch`; with a width, only the area of that size at
// (left, top) of the rendered page, which then starts there.
PdfPage render(const std::filesystem::path& pdf, int pixelsPerInch, int left = 0, int top = 0, int width = 0,
               int height = 0);

// How many of an icon's opaque pixels (0xAARRGGBB, `width` x `height`) the page shows
// in their colour, each within 48 a channel, as a share of them: the icon's top-left
// corner at (left, top) of the page and each icon pixel `scale` page pixels wide,
// read at its centre.
double iconMatch(const PdfPage& page, const std::vector<std::uint32_t>& argb, int width, int height, int left,
                 int top, int scale);

}  // namespace pdftools
