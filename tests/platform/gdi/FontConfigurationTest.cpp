// The program's own fontconfig configuration finds every face it uses, and a machine
// without those faces still gets readable text from the faces it has.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/gdi/FontCache.h"
#include "platform/gdi/FontConfiguration.h"
#include "platform/gdi/FontFace.h"
#include "tests/kit/FreshFolder.h"
#include "tests/platform/gdi/PixmapFixture.h"

namespace {

namespace fs = std::filesystem;
using gdi::FontCache;
using gdi::FontConfiguration;

// The FreeType library is set up on the first call and shared by all later ones. It is never
// released, because an open face depends on its library and must not outlive it.
std::unique_ptr<gdi::FontFace> openMatch(const FontConfiguration::Match& match) {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return gdi::FontFace::open(library, match.file, match.index, false, false);
}

TEST(FontConfigurationTest, EveryFaceOfTheProgramIsFoundInItsOwnConfiguration) {
    // Fatal on purpose: if install had settled for another source, the matches below would say
    // nothing about the program's own configuration.
    ASSERT_EQ(FontConfiguration::install(FontCache::families(), FontConfiguration::builtInFontFolders(),
                                         FontConfiguration::cacheFolders()),
              FontConfiguration::Source::Own)
        << "the folders the program was built with lack one of its faces";
    for (std::string_view name : FontCache::faceNames()) {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                SCOPED_TRACE(std::string(name) + (bold ? " bold" : "") + (italic ? " italic" : ""));
                const auto match = FontConfiguration::match(FontCache::familyFor(name), bold, italic);
                ASSERT_TRUE(match);
                // The face itself, in the style asked for: nothing is synthesised.
                EXPECT_EQ(match->bold, bold);
                EXPECT_EQ(match->italic, italic);
                const auto face = openMatch(*match);
                ASSERT_TRUE(face) << match->file;
                // Asks the opened file for its family, since a match alone could point to a
                // substitute from another family.
                EXPECT_EQ(face->family(), FontCache::familyFor(name));
            }
        }
    }
}

// A machine whose fonts are only DejaVu Sans: the program's own folders are empty
// and the system's configuration (FONTCONFIG_FILE here) names that one folder.
class WithoutLiberationTest : public PixmapFixture {
protected:
    // The order matters: the fonts and the configuration file have to be in place, and
    // FONTCONFIG_FILE has to name that file, before the base class creates the context the tests
    // draw with.
    void SetUp() override {
        const fs::path dejavu = "/usr/share/fonts/truetype/dejavu";
        // A failed assertion returns from SetUp at once, with root still empty. gtest then skips
        // the test body but calls TearDown all the same.
        ASSERT_TRUE(fs::exists(dejavu / "DejaVuSans.ttf") && fs::exists(dejavu / "DejaVuSans-Bold.ttf"))
            << "fonts-dejavu-core is not installed (scripts/setup.sh installs it)";
        folder = std::make_unique<kit::FreshFolder>("fonts");
        root = folder->path();
        fs::create_directories(root / "fonts");
        fs::create_directories(root / "cache");
        fs::create_directories(root / "empty");
        fs::copy_file(dejavu / "DejaVuSans.ttf", root / "fonts" / "DejaVuSans.ttf");
        fs::copy_file(dejavu / "DejaVuSans-Bold.ttf", root / "fonts" / "DejaVuSans-Bold.ttf");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before anything reads it.
        std::ofstream(root / "fonts.conf")
            << "<fontconfig><dir>" << (root / "fonts").string() << "</dir><cachedir>"
            << (root / "cache").string() << "</cachedir></fontconfig>\n";
        // The final 1 replaces a value that the environment may already hold.
        setenv("FONTCONFIG_FILE", (root / "fonts.conf").c_str(), 1);
        PixmapFixture::SetUp();
    }
    void TearDown() override {
        // An empty root means that SetUp stopped at its font check: there is no context to delete
        // and no variable to clear.
        if (root.empty()) return;
        PixmapFixture::TearDown();
        unsetenv("FONTCONFIG_FILE");
        folder.reset();
    }

    std::unique_ptr<kit::FreshFolder> folder;
    fs::path root;
};

TEST_F(WithoutLiberationTest, EveryFaceNameGetsAFaceThatWritesWindows1252) {
    // The folder passed as the program's own exists but holds no fonts, which forces the fall back
    // to the system's configuration.
    ASSERT_EQ(FontConfiguration::install(FontCache::families(), {(root / "empty").string()},
                                         {(root / "cache").string()}),
              FontConfiguration::Source::System);
    for (std::string_view name : FontCache::faceNames()) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(std::string(name) + (bold ? " bold" : ""));
            const auto match = FontConfiguration::match(FontCache::familyFor(name), bold, false);
            ASSERT_TRUE(match);
            // The file has to come from the test's folder. A path elsewhere would mean that fonts
            // installed on this machine had got into the match.
            EXPECT_EQ(fs::path(match->file).parent_path(), root / "fonts");
            EXPECT_EQ(match->bold, bold);
            const auto face = openMatch(*match);
            ASSERT_TRUE(face);
            // These are the printable ASCII characters without the space, 0x21 to 0x7E. Glyph
            // index 0 is the font's missing-glyph entry, so every other index counts as found.
            for (int byte = 0x21; byte < 0x7F; ++byte) {
                EXPECT_NE(face->glyph(static_cast<unsigned char>(byte)), 0u) << "no glyph for " << char(byte);
            }
            // 0x80 is the telling byte: it is the euro in Windows-1252 but a control code in
            // Latin-1, so a face reading bytes as Latin-1 could pass the others and fail here.
            for (const unsigned char byte : {0x80, 0xA3, 0xA5, 0xE9}) {  // euro, pound, yen, e acute
                EXPECT_NE(face->glyph(byte), 0u) << "no glyph for byte " << int(byte);
            }
        }
    }
}

TEST_F(WithoutLiberationTest, TheUsersConfigurationIsReadAndTheDialogFontDrawsLetters) {
    // FONTCONFIG_FILE is the user's choice of configuration.
    ASSERT_EQ(FontConfiguration::install(FontCache::families()), FontConfiguration::Source::System);
    // No face of this name exists in the configuration. GetTextFace below reports the face that
    // was really chosen, not the name asked for here.
    HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    SelectObject(dc, font);
    std::string face;
    GetTextFace(dc, &face);
    EXPECT_EQ(face, "DejaVu Sans");
    // Real letters, not missing-glyph boxes: a narrow letter has narrower ink than a wide one.
    auto inkWidth = [&](std::string_view text) {
        // Wipes the previous text first, since inkBounds measures everything on the pixmap that
        // isn't white.
        FillRect(dc, RECT{0, 0, pixmap.width, pixmap.height},
                 static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        TextOut(dc, 4, 4, text);
        const RECT ink = inkBounds();
        return ink.right - ink.left;
    };
    const int narrow = inkWidth("l");
    const int wide = inkWidth("W");
    // Without this check a blank "l" of width 0 would let any ink at all pass the comparison
    // below. Missing-glyph boxes would be equally wide and fail the factor of two.
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, 2 * narrow);
    // Takes the font out of the context, as a selected font can't be deleted.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

}  // namespace
