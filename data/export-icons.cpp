// Writes the application's icon (resource 2) and the worksheets' icons as PNG files
// for the desktop's icon theme: OUTDIR/SIZExSIZE/apps/NAME.png for each size the
// desktop asks for most, NAME "sumpad" and "sumpad-WORD" for each worksheet of the
// registry. Runs at build time; the pictures are the resources themselves.
//
// The words and menu names of data/CMakeLists.txt follow OUTDIR, and they must be
// the registry's, in its order: the desktop's menu entry and the software centre's
// entry are made from that list, so a list that has gone its own way fails the
// build here.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/Resources.h"
#include "res/SumpadResources.h"
#include "sheets/WorksheetRegistry.h"

namespace {

// The icons of the theme: the application's, and one for each worksheet's action
// of the menu entry.
struct ThemeIcon {
    int id;
    std::string name;
};

std::vector<ThemeIcon> themeIcons() {
    std::vector<ThemeIcon> icons = {{IDI_SUMPAD, "sumpad"}};
    for (const WorksheetEntry& worksheet : worksheetRegistry())
        icons.push_back({worksheet.iconId, "sumpad-" + std::string(worksheet.word)});
    return icons;
}

// The words and names given (WORD NAME ...) against the registry's; false, with a
// line on standard error, when they differ.
bool sameWorksheets(int count, char** wordsAndNames) {
    std::vector<std::string_view> given(wordsAndNames, wordsAndNames + count);
    std::vector<std::string_view> registered;
    for (const WorksheetEntry& worksheet : worksheetRegistry()) {
        registered.push_back(worksheet.word);
        registered.push_back(worksheet.caption);
    }
    if (given == registered) return true;
    std::string expected;
    for (std::string_view text : registered) expected += " '" + std::string(text) + "'";
    std::fprintf(stderr,
                 "sumpad-export-icons: the worksheets of data/CMakeLists.txt are not those of "
                 "sheets/WorksheetRegistry.cpp, which are, word and menu name each:%s\n",
                 expected.c_str());
    return false;
}

struct Picture {
    int size = 0;
    std::vector<std::uint32_t> argb;  // straight alpha, row by row
};

void putBig(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    putBig(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    putBig(out, static_cast<std::uint32_t>(
                    crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// A PNG file of 8-bit RGBA: the colour type that keeps the icon's transparency.
bool writePng(const std::filesystem::path& path, const Picture& picture) {
    std::string raw;
    for (int y = 0; y < picture.size; ++y) {
        raw.push_back('\0');  // no filter
        for (int x = 0; x < picture.size; ++x) {
            const std::uint32_t p = picture.argb[y * picture.size + x];
            raw.push_back(static_cast<char>((p >> 16) & 0xFF));
            raw.push_back(static_cast<char>((p >> 8) & 0xFF));
            raw.push_back(static_cast<char>(p & 0xFF));
            raw.push_back(static_cast<char>(p >> 24));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        return false;
    }
    packed.resize(packedSize);

    std::string header;
    putBig(header, static_cast<std::uint32_t>(picture.size));
    putBig(header, static_cast<std::uint32_t>(picture.size));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    std::string file = "\x89PNG\r\n\x1a\n";
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", "");
    std::ofstream out(path, std::ios::binary);
    out << file;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: sumpad-export-icons OUTDIR [WORD NAME ...]\n", stderr);
        return 2;
    }
    if (!sameWorksheets(argc - 2, argv + 2)) return 1;
    resources::install(sumpadResources());
    for (const ThemeIcon& themeIcon : themeIcons()) {
        const resources::IconResource* icon = resources::findIcon(themeIcon.id);
        for (int size : resources::desktopIconSizes) {
            auto pixels = icon ? resources::iconPixelsAt(*icon, size) : std::nullopt;
            if (!pixels) {
                std::fprintf(stderr, "sumpad-export-icons: icon %d is missing or not square\n", themeIcon.id);
                return 1;
            }
            const std::string name = std::to_string(size) + "x" + std::to_string(size);
            const std::filesystem::path folder = std::filesystem::path(argv[1]) / name / "apps";
            std::filesystem::create_directories(folder);
            const std::filesystem::path file = folder / (themeIcon.name + ".png");
            if (!writePng(file, Picture{size, std::move(*pixels)})) {
                std::fprintf(stderr, "sumpad-export-icons: cannot write %s\n", file.c_str());
                return 1;
            }
        }
    }
    return 0;
}
