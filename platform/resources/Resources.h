// Resources of an application: its string table, dialog templates and icons, as
// data tables that the application declares once and installs at start-up.
// Needs nothing but the standard library.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

// One string-table entry: Windows-1252 text.
struct StringResource {
    unsigned id;
    std::string_view text;
};

// One control of a dialog template. Coordinates are dialog units. `className` is
// "static", "edit", "button" or a registered custom class; for an icon static the
// text is "#" and the icon's resource id ("#2").
struct DialogItem {
    std::string_view className;
    int id;
    std::string_view text;
    int x, y, cx, cy;
    std::uint32_t style;
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    std::uint32_t style;
    int x, y, cx, cy;
    int pointSize;  // of the dialog font (with DS_SETFONT)
    std::string_view faceName;
    std::span<const DialogItem> items;
};

// An icon as a picture: `rows` lines of `width` characters, each character a key
// of `palette` ("k=000000" style entries: key character, '=', RRGGBB; '.' is
// transparent).
struct IconResource {
    int id;
    int width;
    int height;
    std::span<const std::string_view> palette;
    std::span<const std::string_view> rows;
};

struct ResourceTable {
    std::span<const StringResource> strings;
    std::span<const DialogTemplate> dialogs;
    std::span<const IconResource> icons;
};

// Installs the tables that the lookups below search (the application's, or a test's).
void install(const ResourceTable& table);

// The text of string `id`, or nothing when the table has no such entry.
std::optional<std::string_view> findString(unsigned id);
const DialogTemplate* findDialog(int id);
const IconResource* findIcon(int id);

// An icon's pixels as 0xAARRGGBB, straight alpha, row by row.
std::optional<std::vector<std::uint32_t>> iconPixels(const IconResource& icon);

// The sizes at which a desktop shows a program's icon most: menus and panels use 16;
// 32 is the picture itself; 64 and 128 enlarge it by whole pixels.
inline constexpr int desktopIconSizes[] = {16, 32, 64, 128};

// A square icon's pixels at `size` by `size`: enlarged by whole pixels, so that its
// edges stay sharp, or reduced by a whole factor, each square of pixels averaged
// (weighted by alpha, so that transparent pixels lend no colour). Nothing for an icon
// that is not square or a size that is neither.
std::optional<std::vector<std::uint32_t>> iconPixelsAt(const IconResource& icon, int size);

}  // namespace resources
