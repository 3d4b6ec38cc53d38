/*
 * Turns a face name or a LOGFONT into a font measured at a pixel size: the name leads to a family,
 * the family to an opened FontFace, and face, size and weight to a FontInstance. Faces and
 * instances are owned by the maps of one shared cache, so the pointers handed out hold until it is
 * destroyed. The constructor installs the font configuration, which must be current before the
 * first match.
 */
#include "platform/gdi/FontCache.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/FontConfiguration.h"
#include "platform/text/CaseFolding.h"

namespace gdi {
namespace {

struct FaceAlias {
    std::string_view faceName;
    std::string_view family;
};
// The platform's faces and the faces that have their metrics.
constexpr FaceAlias kFaceAliases[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Helv", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Tms Rmn", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};
constexpr std::string_view kDefaultFamily = "Liberation Sans";

// Sizes are cached in 1/64 pixel.
long sizeKey(double pixels) { return std::lround(pixels * 64.0); }

// The letters whose average width gives the dialog base units.
int letterWidth(const FontInstance& font) {
    // Left as a sum over all 52 letters, to be compared with an average multiplied by 52; c + 32
    // is the lower-case letter.
    int sum = 0;
    for (unsigned char c = 'A'; c <= 'Z'; ++c)
        sum += font.advance(c) + font.advance(static_cast<unsigned char>(c + 32));
    return sum;
}

}  // namespace

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() {
    FontConfiguration::install(families());
    FT_Init_FreeType(&library_);
}

FontCache::~FontCache() {
    // Instances are built from faces, so they go first.
    instances_.clear();
    faces_.clear();
    // cairo may still hold faces in its own cache, and they need the library, so it
    // stays open until the process ends.
}

std::vector<std::string_view> FontCache::families() {
    std::vector<std::string_view> families{kDefaultFamily};
    for (const FaceAlias& alias : kFaceAliases) {
        if (std::find(families.begin(), families.end(), alias.family) == families.end()) {
            families.push_back(alias.family);
        }
    }
    return families;
}

std::vector<std::string_view> FontCache::faceNames() {
    std::vector<std::string_view> names;
    for (const FaceAlias& alias : kFaceAliases) names.push_back(alias.faceName);
    return names;
}

std::string_view FontCache::familyFor(std::string_view faceName) {
    for (const FaceAlias& alias : kFaceAliases) {
        if (text::equalsIgnoringCase(alias.faceName, faceName)) return alias.family;
    }
    return faceName.empty() ? kDefaultFamily : faceName;
}

const FontFace* FontCache::face(std::string_view faceName, bool bold, bool italic) {
    std::string family(familyFor(faceName));
    // Keyed by family instead of face name, so "Arial" and "Helv" share one opened face.
    auto key = std::make_tuple(text::foldCase(family), bold, italic);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
    if (!library_) return nullptr;

    std::unique_ptr<FontFace> found;
    if (auto match = FontConfiguration::match(family, bold, italic)) {
        // The last two arguments are true only for a style that was asked for and that the matched
        // file lacks: bold italic answered by an upright bold file gives false, true.
        found = FontFace::open(library_, match->file, match->index, bold && !match->bold,
                               italic && !match->italic);
    }
    // Taken before the move empties found. A failed search is stored as a null face, so it is not
    // repeated.
    const FontFace* face = found.get();
    faces_.emplace(std::move(key), std::move(found));
    return face;
}

const FontInstance* FontCache::realize(const FontFace& face, double emX, double emY, int weight) {
    // Sizes that round to the same 1/64 pixel share the instance made for the first of them: 12.0
    // and 12.005 both give 768.
    auto key = std::make_tuple(&face, sizeKey(emX), sizeKey(emY), weight);
    auto it = instances_.find(key);
    if (it == instances_.end()) {
        it = instances_.emplace(key, std::make_unique<FontInstance>(face, emX, emY, weight)).first;
    }
    return it->second.get();
}

const FontInstance* FontCache::realize(const LOGFONT& font, double scaleX, double scaleY) {
    const bool bold = font.lfWeight >= 600;
    const FontFace* found = face(font.lfFaceName, bold, font.lfItalic != 0);
    if (!found) return nullptr;
    // A negative height is the em size, a positive one the cell height (ascent and
    // descent), 0 a 16-pixel cell.
    const double cell = found->ascent() + found->descent();
    double em = 0;
    if (font.lfHeight < 0) {
        em = -font.lfHeight;
    } else {
        // With 2048 units per em and a cell of 2560 units, a height of 20 gives an em of 16.
        em = (font.lfHeight > 0 ? font.lfHeight : 16) * found->unitsPerEm() / cell;
    }
    const double emY = std::max(1.0, em * std::abs(scaleY));
    double emX = std::max(1.0, em * std::abs(scaleX));
    if (font.lfWidth > 0) {
        // lfWidth asks for an average character width.
        emX = std::max(1.0, font.lfWidth * std::abs(scaleX) * found->unitsPerEm() / found->averageWidth());
    }
    // FW_DONTCARE (0) is a normal weight.
    const int weight = font.lfWeight > 0 ? font.lfWeight : FW_NORMAL;
    return realize(*found, emX, emY, weight);
}

const FontInstance* FontCache::realizeSystemFont(double cellHeight, double averageWidth) {
    auto key = std::make_pair(sizeKey(cellHeight), sizeKey(averageWidth));
    if (auto it = systemFonts_.find(key); it != systemFonts_.end()) return it->second;
    const FontFace* found = face("System", true, false);
    if (!found) return nullptr;
    const double emY = std::max(1.0, cellHeight * found->unitsPerEm() / (found->ascent() + found->descent()));
    // The widest em (in 1/64 pixel) whose letters still average at most the width asked for.
    const int target = static_cast<int>(std::lround(averageWidth * 52));
    // Binary search in 1/64 pixel, from 1 pixel up to four times the height's em. The middle is
    // rounded up because low = middle must make progress: between 64 and 65, rounding down would
    // try 64 for ever. If no tried width fits, low stays at 64, an em of 1 pixel.
    long low = 64;
    long high = std::max(128L, sizeKey(emY) * 4);
    while (low < high) {
        long middle = (low + high + 1) / 2;
        FontInstance probe(*found, middle / 64.0, emY, FW_BOLD);
        if (letterWidth(probe) <= target) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // The probes were temporary; only the chosen size enters instances_, which owns what
    // systemFonts_ points to.
    const FontInstance* result = realize(*found, low / 64.0, emY, FW_BOLD);
    systemFonts_.emplace(key, result);
    return result;
}

}  // namespace gdi
