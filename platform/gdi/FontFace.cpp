#include "platform/gdi/FontFace.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include "platform/text/Windows1252.h"

namespace gdi {
namespace {

// The average character width of a face, as the platform has always defined it for its
// outline fonts: the lowercase letters and the space, weighted by how often they occur
// in English text (per thousand). Faces that are metric-compatible with the platform's
// fonts thus get the platform's average widths.
struct LetterWeight {
    char letter;
    int weight;
};
constexpr LetterWeight kAverageWidthWeights[] = {
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
    {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
    {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
};

// cairo holds the FreeType face for as long as it keeps the cairo face; the last
// reference closes it.
const cairo_user_data_key_t kFaceKey{};
void closeFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

}  // namespace

std::unique_ptr<FontFace> FontFace::open(FT_Library library, const std::string& path, int index,
                                         bool syntheticBold, bool syntheticItalic) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0) return nullptr;
    std::unique_ptr<FontFace> result(new FontFace);
    result->face_ = face;
    result->path_ = path;
    result->family_ = face->family_name ? face->family_name : "";
    result->bold_ = syntheticBold || (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    result->cairoFace_ = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_BITMAP);
    if (cairo_font_face_set_user_data(result->cairoFace_, &kFaceKey, face, closeFace) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(result->cairoFace_);
        FT_Done_Face(face);
        result->cairoFace_ = nullptr;
        result->face_ = nullptr;
        return nullptr;
    }
    unsigned synthesize =
        (syntheticBold ? CAIRO_FT_SYNTHESIZE_BOLD : 0) | (syntheticItalic ? CAIRO_FT_SYNTHESIZE_OBLIQUE : 0);
    if (synthesize != 0) cairo_ft_font_face_set_synthesize(result->cairoFace_, synthesize);
    result->readMetrics();
    return result;
}

FontFace::~FontFace() {
    // The FreeType face goes with the last reference to the cairo face.
    if (cairoFace_) cairo_font_face_destroy(cairoFace_);
}

void FontFace::readMetrics() {
    unitsPerEm_ = face_->units_per_EM > 0 ? face_->units_per_EM : 2048;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent_ = os2->usWinAscent;
        descent_ = os2->usWinDescent;
        strikeoutPosition_ = os2->yStrikeoutPosition;
        strikeoutThickness_ = os2->yStrikeoutSize;
    } else {
        ascent_ = face_->ascender;
        descent_ = -face_->descender;
        strikeoutPosition_ = unitsPerEm_ / 4;
        strikeoutThickness_ = unitsPerEm_ / 20;
    }
    if (hhea) {
        int hheaHeight = hhea->Ascender - hhea->Descender;
        externalLeading_ = std::max(0, hhea->Line_Gap - ((ascent_ + descent_) - hheaHeight));
    }
    maxAdvance_ = face_->max_advance_width;
    underlinePosition_ = -face_->underline_position;
    underlineThickness_ = std::max<int>(1, face_->underline_thickness);
    if (strikeoutThickness_ <= 0) strikeoutThickness_ = underlineThickness_;

    for (int byte = 0x20; byte < 256; ++byte) {
        char32_t code = text::unicodeFromWindows1252(static_cast<unsigned char>(byte));
        unsigned glyph = FT_Get_Char_Index(face_, code);
        if (glyph == 0 && byte == 0xA0) glyph = FT_Get_Char_Index(face_, ' ');
        FT_Fixed advance = 0;
        FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
        glyphs_[byte] = glyph;
        advances_[byte] = static_cast<int>(advance);
    }

    long weighted = 0;
    bool complete = true;
    for (const LetterWeight& w : kAverageWidthWeights) {
        auto byte = static_cast<unsigned char>(w.letter);
        complete = complete && (glyphs_[byte] != 0 || w.letter == ' ');
        weighted += static_cast<long>(advances_[byte]) * w.weight;
    }
    averageWidth_ = complete ? static_cast<int>(weighted / 1000) : advances_[static_cast<unsigned char>('x')];
    if (averageWidth_ <= 0) averageWidth_ = unitsPerEm_ / 2;
}

}  // namespace gdi
