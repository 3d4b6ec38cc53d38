// Finds faces (FontConfiguration) by the platform's face names and keeps every face and
// every realized size for the life of the process, so each is opened and measured once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/FontInstance.h"
#include "platform/gdi/Gdi.h"

namespace gdi {

class FontCache {
public:
    static FontCache& instance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The family looked up for a face name: the platform's faces go to their
    // metric-compatible equivalents, any other name is asked for as it is.
    static std::string_view familyFor(std::string_view faceName);
    // The platform's face names that have a family of their own, and those families.
    static std::vector<std::string_view> faceNames();
    static std::vector<std::string_view> families();

    // The best face for a name; nullptr only when fontconfig knows no font at all.
    const FontFace* face(std::string_view faceName, bool bold, bool italic);

    // The size of a face in device pixels.
    const FontInstance* realize(const FontFace& face, double emX, double emY, int weight);

    // A logical font whose heights are scaled by scaleY (and widths by scaleX) from
    // logical to device units.
    const FontInstance* realize(const LOGFONT& font, double scaleX, double scaleY);

    // The system font: bold sans, `cellHeight` device pixels high, and narrowed or
    // widened so that the letters "A".."Z" and "a".."z" average `averageWidth` pixels.
    const FontInstance* realizeSystemFont(double cellHeight, double averageWidth);

private:
    FontCache();

    FT_Library library_ = nullptr;
    std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<FontFace>> faces_;
    std::map<std::tuple<const FontFace*, long, long, int>, std::unique_ptr<FontInstance>> instances_;
    std::map<std::pair<long, long>, const FontInstance*> systemFonts_;
};

}  // namespace gdi
