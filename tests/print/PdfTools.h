// Reading printed pages back with poppler's tools: the text of a PDF (pdftotext),
// its page count (pdfinfo) and its first page as pixels (pdftoppm).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct PdfPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom

    bool empty() const { return width == 0; }
    std::uint32_t at(int x, int y) const;  // 0xRRGGBB; white outside the page
};

namespace pdftools {

// The standard output of a shell command, and its exit status in `status`.
std::string run(const std::string& command, int* status = nullptr);
std::string quoted(const std::filesystem::path& path);

// The text of every page, laid out as on the page.
std::string text(const std::filesystem::path& pdf);
int pageCount(const std::filesystem::path& pdf);
// The first page at `pixelsPerInch`.
PdfPage render(const std::filesystem::path& pdf, int pixelsPerInch);

}  // namespace pdftools
