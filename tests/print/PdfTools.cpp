/*
 * Runs poppler's command-line tools through the shell and turns their output into values a test
 * can compare. Every path goes through quoted() into a command for run(), which collects standard
 * output; text() and pageCount() read that output directly, while render() has the tool write an
 * image into a scratch folder and loads it from there. The resulting PdfPage remembers where its
 * pixels lie on the rendered page, so iconMatch() can ask for page coordinates whether the whole
 * page or an area was rendered.
 */
#include "PdfTools.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/kit/FreshFolder.h"

std::uint32_t PdfPage::at(int x, int y) const {
    x -= left;
    y -= top;
    // With left 100 and width 50, x 150 becomes 50 and reads as white, like blank paper.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFF;
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return (static_cast<std::uint32_t>(rgb[i]) << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
}

namespace pdftools {

std::string run(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        if (status) *status = -1;
        return out;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int result = pclose(pipe);
    // pclose gives a wait status, not an exit code: a command that exits with 3 yields 3, one
    // ended by a signal yields -1.
    if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return out;
}

std::string quoted(const std::filesystem::path& path) {
    std::string q = "'";
    for (char c : path.string()) {
        if (c == '\'') {
            // Nothing can be escaped inside single quotes, so the string is closed, an escaped
            // quote added and the string reopened: it's becomes 'it'\''s'.
            q += "'\\''";
        } else {
            q += c;
        }
    }
    return q + "'";
}

std::string text(const std::filesystem::path& pdf) {
    return run("pdftotext -layout " + quoted(pdf) + " - 2>/dev/null");
}

int pageCount(const std::filesystem::path& pdf) {
    std::istringstream info(run("pdfinfo " + quoted(pdf) + " 2>/dev/null"));
    std::string line;
    while (std::getline(info, line)) {
        // The blanks left after the label are skipped by stoi.
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    }
    return -1;
}

PdfPage render(const std::filesystem::path& pdf, int pixelsPerInch, int left, int top, int width,
               int height) {
    const kit::FreshFolder scratch("page");
    const auto out = scratch / "page";
    std::string area;
    if (width > 0 && height > 0) {
        area = " -x " + std::to_string(left) + " -y " + std::to_string(top) + " -W " + std::to_string(width) +
               " -H " + std::to_string(height);
    }
    // With -singlefile the tool adds only ".ppm" to the name, without a page number.
    run("pdftoppm -r " + std::to_string(pixelsPerInch) + area + " -f 1 -l 1 -singlefile " + quoted(pdf) +
        " " + quoted(out) + " 2>/dev/null");
    const auto ppm = out.string() + ".ppm";
    std::ifstream in(ppm, std::ios::binary);
    PdfPage page;
    std::string magic;
    int maxValue = 0;
    in >> magic >> page.width >> page.height >> maxValue;
    // Exactly one whitespace byte separates the header from the pixels; left unread, it would
    // shift every colour by one byte.
    in.get();
    if (magic != "P6" || maxValue != 255 || page.width <= 0 || page.height <= 0) return {};
    if (width > 0 && height > 0) {
        page.left = left;
        page.top = top;
    }
    page.rgb.resize(static_cast<size_t>(page.width) * page.height * 3);
    in.read(reinterpret_cast<char*>(page.rgb.data()), static_cast<std::streamsize>(page.rgb.size()));
    return page;
}

double iconMatch(const PdfPage& page, const std::vector<std::uint32_t>& argb, int width, int height, int left,
                 int top, int scale) {
    int opaque = 0, matching = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t want = argb[static_cast<size_t>(y) * width + x];
            if ((want >> 24) != 0xFF) continue;
            ++opaque;
            // With left 10 and scale 4, icon column 2 is read at 10 + 8 + 2 = 20.
            const std::uint32_t got = page.at(left + scale * x + scale / 2, top + scale * y + scale / 2);
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                worst = std::max(worst, std::abs(static_cast<int>((want >> shift) & 0xFF) -
                                                 static_cast<int>((got >> shift) & 0xFF)));
            }
            matching += worst <= 48;
        }
    }
    return opaque ? static_cast<double>(matching) / opaque : 0;
}

}  // namespace pdftools
