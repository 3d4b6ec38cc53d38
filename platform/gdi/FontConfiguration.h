// The fontconfig configuration through which the program finds its faces, and the
// look-up of one face in it.
//
// The program maps the platform's face names to its faces itself (FontCache), so it
// needs none of the system's aliases and rules, and reading those is most of the
// time fontconfig takes to start. Its own configuration names only the folders that
// hold its faces and their caches. The system's configuration is read instead when
// one of the program's families is not in those folders, so that its aliases find the
// nearest faces installed, and when the user points fontconfig at a configuration of
// their own (FONTCONFIG_FILE, FONTCONFIG_PATH, FONTCONFIG_SYSROOT).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gdi {

class FontConfiguration {
public:
    enum class Source { Own, System };

    // One face of a font file, as fontconfig found it.
    struct Match {
        std::string file;
        int index = 0;
        bool bold = false;  // the face itself is bold (demibold or heavier), or slanted
        bool italic = false;
    };

    // Makes current the configuration for faces of these families: the program's own,
    // with the folders it was built with, or the system's.
    static Source install(const std::vector<std::string_view>& families);

    // The same with the folders given: the program's own configuration names these font
    // folders and cache folders, and the system's is read when it lacks a family.
    static Source install(const std::vector<std::string_view>& families,
                          const std::vector<std::string>& fontFolders,
                          const std::vector<std::string>& cacheFolders);

    // The folders the program was built with, and the user's own cache folder.
    static std::vector<std::string> builtInFontFolders();
    static std::vector<std::string> cacheFolders();

    // The best face of the current configuration for a family; nothing only when the
    // configuration knows no font at all.
    static std::optional<Match> match(std::string_view family, bool bold, bool italic);
};

}  // namespace gdi
