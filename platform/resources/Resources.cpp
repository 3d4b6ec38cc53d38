/*
 * Searches the installed tables for strings, dialogs and icons, and turns an icon's character rows
 * into pixels. Until install has run, the lookups search empty tables. install copies only the
 * spans, so the arrays behind them have to outlive the lookups and the pointers and texts these
 * return. iconPixels checks and decodes a picture at its own size, and iconPixelsAt scales that
 * result.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <array>

namespace resources {

namespace {

ResourceTable& installed() {
    static ResourceTable table;
    return table;
}

std::optional<std::uint32_t> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint32_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint32_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint32_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

// "k=RRGGBB": the key character and its opaque colour.
std::optional<std::uint32_t> paletteColour(std::string_view entry) {
    if (entry.size() != 8 || entry[1] != '=') {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    for (char c : entry.substr(2)) {
        std::optional<std::uint32_t> digit = hexDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        // Each digit moves the earlier ones up four bits, so "k=FF8000" ends as 0xFF8000 and
        // leaves as 0xFFFF8000.
        rgb = rgb << 4 | *digit;
    }
    return 0xFF000000u | rgb;
}

}  // namespace

void install(const ResourceTable& table) { installed() = table; }

std::optional<std::string_view> findString(unsigned id) {
    auto strings = installed().strings;
    // The search runs in table order, so the first of two entries with the same id wins.
    auto it = std::ranges::find(strings, id, &StringResource::id);
    if (it == strings.end()) {
        return std::nullopt;
    }
    return it->text;
}

const DialogTemplate* findDialog(int id) {
    auto dialogs = installed().dialogs;
    auto it = std::ranges::find(dialogs, id, &DialogTemplate::id);
    return it == dialogs.end() ? nullptr : &*it;
}

const IconResource* findIcon(int id) {
    auto icons = installed().icons;
    auto it = std::ranges::find(icons, id, &IconResource::id);
    return it == icons.end() ? nullptr : &*it;
}

std::optional<std::vector<std::uint32_t>> iconPixels(const IconResource& icon) {
    if (icon.width <= 0 || icon.height <= 0 || icon.rows.size() != static_cast<std::size_t>(icon.height)) {
        return std::nullopt;
    }
    // The colour of each key character; '.' is always transparent, and a key may be
    // given once only.
    std::array<std::optional<std::uint32_t>, 256> colours{};
    // char may be signed; without the cast a key from 0x80 up could become a negative index.
    auto slot = [&colours](char key) -> std::optional<std::uint32_t>& {
        return colours[static_cast<unsigned char>(key)];
    };
    slot('.') = 0x00000000u;
    for (std::string_view entry : icon.palette) {
        std::optional<std::uint32_t> colour = paletteColour(entry);
        // The slot of '.' is filled before this loop, so an entry for '.' is refused just as a
        // repeated key is.
        if (!colour || slot(entry[0])) {
            return std::nullopt;
        }
        slot(entry[0]) = colour;
    }
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height));
    for (std::string_view row : icon.rows) {
        if (row.size() != static_cast<std::size_t>(icon.width)) {
            return std::nullopt;
        }
        for (char key : row) {
            const std::optional<std::uint32_t>& colour = slot(key);
            if (!colour) {
                return std::nullopt;
            }
            pixels.push_back(*colour);
        }
    }
    return pixels;
}

std::optional<std::vector<std::uint32_t>> iconPixelsAt(const IconResource& icon, int size) {
    std::optional<std::vector<std::uint32_t>> from = iconPixels(icon);
    const int side = icon.width;
    // The order matters: a failed decode and a size of zero or less are ruled out before the
    // remainder is taken. Reducing needs an exact divisor: from 32, size 16 passes and 20 gives
    // nothing.
    if (!from || icon.height != side || size <= 0 || (size < side && side % size != 0)) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> to(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const auto at = [](int x, int y, int width) { return static_cast<std::size_t>(y) * width + x; };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (size >= side) {
                // Takes the nearest source pixel up and to the left. From 32 to 64, columns 0 and
                // 1 both read column 0, and columns 2 and 3 read column 1.
                to[at(x, y, size)] = (*from)[at(x * side / size, y * side / size, side)];
                continue;
            }
            const int step = side / size;
            std::uint64_t a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < step; ++dy) {
                for (int dx = 0; dx < step; ++dx) {
                    const std::uint32_t p = (*from)[at(x * step + dx, y * step + dy, side)];
                    const std::uint32_t alpha = p >> 24;
                    a += alpha;
                    r += ((p >> 16) & 0xFF) * alpha;
                    g += ((p >> 8) & 0xFF) * alpha;
                    b += (p & 0xFF) * alpha;
                }
            }
            const std::uint64_t n = static_cast<std::uint64_t>(step) * step;
            // Alpha is averaged over all n pixels, but colour is divided by the summed alpha. One
            // opaque red pixel and three transparent ones give a = 255 and n = 4, so alpha 63 and
            // red still 255: 0x3FFF0000. A wholly transparent square has a = 0 and must not reach
            // the division.
            to[at(x, y, size)] =
                a == 0 ? 0u
                       : static_cast<std::uint32_t>((a / n) << 24 | (r / a) << 16 | (g / a) << 8 | (b / a));
        }
    }
    return to;
}

}  // namespace resources
