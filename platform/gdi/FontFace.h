// One font file opened with FreeType: its design metrics, the glyphs and design
// advances of the 256 Windows-1252 characters, and the cairo face that draws it.
#pragma once

#include <cairo.h>
#include <ft2build.h>

#include <array>
#include <memory>
#include <string>
#include FT_FREETYPE_H

namespace gdi {

class FontFace {
public:
    // Opens face `index` of the file; nullptr when FreeType cannot read it. Bold or
    // italic is synthesised when asked for and the face itself is not.
    static std::unique_ptr<FontFace> open(FT_Library library, const std::string& path, int index,
                                          bool syntheticBold, bool syntheticItalic);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& family() const { return family_; }
    const std::string& path() const { return path_; }
    cairo_font_face_t* cairoFace() const { return cairoFace_; }
    bool bold() const { return bold_; }

    // Design units of the face.
    int unitsPerEm() const { return unitsPerEm_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int externalLeading() const { return externalLeading_; }
    int averageWidth() const { return averageWidth_; }
    int maxAdvance() const { return maxAdvance_; }
    int underlinePosition() const { return underlinePosition_; }  // below the baseline, > 0
    int underlineThickness() const { return underlineThickness_; }
    int strikeoutPosition() const { return strikeoutPosition_; }  // above the baseline
    int strikeoutThickness() const { return strikeoutThickness_; }

    // Glyph and design advance of a Windows-1252 byte. Control characters have
    // neither: glyph 0 and advance 0.
    unsigned glyph(unsigned char byte) const { return glyphs_[byte]; }
    int advance(unsigned char byte) const { return advances_[byte]; }

private:
    FontFace() = default;
    void readMetrics();

    FT_Face face_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
    std::string family_;
    std::string path_;
    bool bold_ = false;
    int unitsPerEm_ = 2048;
    int ascent_ = 0;
    int descent_ = 0;
    int externalLeading_ = 0;
    int averageWidth_ = 0;
    int maxAdvance_ = 0;
    int underlinePosition_ = 0;
    int underlineThickness_ = 0;
    int strikeoutPosition_ = 0;
    int strikeoutThickness_ = 0;
    std::array<unsigned, 256> glyphs_{};
    std::array<int, 256> advances_{};
};

}  // namespace gdi
