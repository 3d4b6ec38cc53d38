#include "PdfTools.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

std::uint32_t PdfPage::at(int x, int y) const {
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
    if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return out;
}

std::string quoted(const std::filesystem::path& path) {
    std::string q = "'";
    for (char c : path.string()) {
        if (c == '\'') {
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
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    }
    return -1;
}

PdfPage render(const std::filesystem::path& pdf, int pixelsPerInch) {
    const auto out = std::filesystem::temp_directory_path() / ("sumpad-page-" + std::to_string(getpid()));
    run("pdftoppm -r " + std::to_string(pixelsPerInch) + " -f 1 -l 1 -singlefile " + quoted(pdf) + " " +
        quoted(out) + " 2>/dev/null");
    const auto ppm = out.string() + ".ppm";
    std::ifstream in(ppm, std::ios::binary);
    PdfPage page;
    std::string magic;
    int maxValue = 0;
    in >> magic >> page.width >> page.height >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255 || page.width <= 0 || page.height <= 0) {
        std::filesystem::remove(ppm);
        return {};
    }
    page.rgb.resize(static_cast<size_t>(page.width) * page.height * 3);
    in.read(reinterpret_cast<char*>(page.rgb.data()), static_cast<std::streamsize>(page.rgb.size()));
    std::filesystem::remove(ppm);
    return page;
}

}  // namespace pdftools
