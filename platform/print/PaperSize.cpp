/*
 * Holds the table of papers and finds entries in it by name, ignoring case. systemDefault() tries
 * the environment, a paper file and the locale in turn, moves on when one gives no known paper,
 * and ends at A4. Results point into the table and stay valid for the whole run.
 */
#include "platform/print/PaperSize.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

#include "platform/text/CaseFolding.h"

namespace {

// a4() and letter() pick entries by index, so the order matters; PrintDestination compares entries
// by address.
constexpr std::array<PaperSize, 3> kPapers{{
    {"A4", "iso_a4_210x297mm", 210 / 25.4, 297 / 25.4},
    {"Letter", "na_letter_8.5x11in", 8.5, 11},
    {"Legal", "na_legal_8.5x14in", 8.5, 14},
}};

// The width of the locale's paper in millimetres, 0 when the locale says nothing.
int localePaperWidth() {
    locale_t locale = newlocale(LC_PAPER_MASK, "", nullptr);
    if (!locale) return 0;
    // glibc answers the paper's measures as integers in the pointer's bits.
    const auto width =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
    freelocale(locale);
    return width;
}

}  // namespace

std::span<const PaperSize> PaperSize::all() { return kPapers; }
const PaperSize& PaperSize::a4() { return kPapers[0]; }
const PaperSize& PaperSize::letter() { return kPapers[1]; }

const PaperSize* PaperSize::fromMediaName(std::string_view media) {
    for (const PaperSize& p : kPapers) {
        if (text::equalsIgnoringCase(media, p.pwgName) || text::equalsIgnoringCase(media, p.name)) return &p;
    }
    return nullptr;
}

const PaperSize* PaperSize::fromSystemName(std::string_view name) {
    for (const PaperSize& p : kPapers) {
        if (text::equalsIgnoringCase(name, p.name)) return &p;
    }
    return nullptr;
}

namespace {

// The paper named by the first line of a paper file that is no comment.
const PaperSize* fromPaperFile(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (in && std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        // A line "  a4 # office" has start 2 and end 4, giving "a4". With nothing after the name,
        // end is npos and substr stops at the line's end.
        const size_t end = line.find_first_of(" \t\r", start);
        // The first such line decides: an unknown name there gives null without reading on.
        return PaperSize::fromSystemName(line.substr(start, end - start));
    }
    return nullptr;
}

}  // namespace

const PaperSize& PaperSize::systemDefault(const std::string& papersizeFile) {
    if (const char* name = std::getenv("PAPERSIZE"); name && *name) {
        if (const PaperSize* p = fromSystemName(name)) return *p;
    }
    const char* conf = std::getenv("PAPERCONF");
    if (const PaperSize* p = fromPaperFile(conf && *conf ? std::string(conf) : papersizeFile)) return *p;
    const int width = localePaperWidth();
    // 216 is 8.5 inches, 215.9 mm, rounded; any other width, also 0, gives A4.
    return width == 216 ? letter() : a4();
}
