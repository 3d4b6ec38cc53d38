/*
 * Decides which fonts fontconfig can see and asks it for the file nearest to a family and style.
 * The installation first tries a small configuration written in memory from lists of folders, and
 * keeps it only if every required family is found there; otherwise fontconfig's standard
 * configuration is loaded. Either one becomes the process's current configuration, which the match
 * then uses by passing a null configuration, so installation comes first.
 */
#include "platform/gdi/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

#ifndef SUMPAD_FONT_FOLDERS
// A list separated by colons, which the build can replace; the cache folder below is a single path
// and is not split.
#define SUMPAD_FONT_FOLDERS "/usr/share/fonts"
#endif
#ifndef SUMPAD_FONT_CACHE_FOLDER
#define SUMPAD_FONT_CACHE_FOLDER "/var/cache/fontconfig"
#endif

namespace gdi {
namespace {

// The variables with which a user chooses fontconfig's configuration.
constexpr const char* kConfigurationVariables[] = {"FONTCONFIG_FILE", "FONTCONFIG_PATH",
                                                   "FONTCONFIG_SYSROOT"};

// Empty parts are dropped, so ":/a::/b" gives "/a" and "/b". The last part has no separator after
// it and ends the loop.
std::vector<std::string> split(std::string_view list, char separator) {
    std::vector<std::string> parts;
    while (!list.empty()) {
        const auto end = list.find(separator);
        if (end != 0) parts.emplace_back(list.substr(0, end));
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return parts;
}

// Each character of the input is looked at once, so the "&" of an inserted entity is not escaped
// again. Quotes can stay, since the text goes between tags and not into attributes.
std::string xmlText(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Without an include element, none of the system's configuration files or their substitution rules
// are read.
std::string ownConfiguration(const std::vector<std::string>& fontFolders,
                             const std::vector<std::string>& cacheFolders) {
    std::string xml = "<fontconfig>";
    for (const std::string& folder : fontFolders) xml += "<dir>" + xmlText(folder) + "</dir>";
    for (const std::string& folder : cacheFolders) xml += "<cachedir>" + xmlText(folder) + "</cachedir>";
    return xml + "</fontconfig>";
}

// Lists instead of matching, because a match answers with the nearest font even when the family is
// absent, while the list stays empty. The copy in name supplies the terminating zero that a
// string_view need not have.
bool hasFamily(FcConfig* config, std::string_view family) {
    const std::string name(family);
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.c_str(), nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = FcFontList(config, pattern, objects);
    const bool has = found && found->nfont > 0;
    if (found) FcFontSetDestroy(found);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return has;
}

// Makes the configuration current and lets go of the caller's reference.
void makeCurrent(FcConfig* config) {
    // The current configuration takes a reference of its own, so the destroy below only gives up
    // ours; the order matters.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

FcConfig* loadOwn(const std::vector<std::string_view>& families, const std::vector<std::string>& fontFolders,
                  const std::vector<std::string>& cacheFolders) {
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    const std::string xml = ownConfiguration(fontFolders, cacheFolders);
    bool complete =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse) &&
        FcConfigBuildFonts(config);
    // Once complete is false, the remaining families are not looked up. One missing family is
    // enough to reject the whole configuration.
    for (std::string_view family : families) complete = complete && hasFamily(config, family);
    if (!complete) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

}  // namespace

std::vector<std::string> FontConfiguration::builtInFontFolders() { return split(SUMPAD_FONT_FOLDERS, ':'); }

std::vector<std::string> FontConfiguration::cacheFolders() {
    std::vector<std::string> folders{SUMPAD_FONT_CACHE_FOLDER};
    // The user's own cache, where fontconfig writes what it had to read itself.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        // An empty variable counts as unset, and HOME is consulted only then: "/home/user" gives
        // "/home/user/.cache/fontconfig".
        folders.push_back(std::string(cache) + "/fontconfig");
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(std::string(home) + "/.cache/fontconfig");
    }
    return folders;
}

FontConfiguration::Source FontConfiguration::install(const std::vector<std::string_view>& families) {
    for (const char* variable : kConfigurationVariables) {
        if (const char* value = std::getenv(variable); value && *value) {
            // Empty folder lists make the other overload skip its own configuration, so the user's
            // choice takes effect.
            return install(families, {}, {});
        }
    }
    return install(families, builtInFontFolders(), cacheFolders());
}

FontConfiguration::Source FontConfiguration::install(const std::vector<std::string_view>& families,
                                                     const std::vector<std::string>& fontFolders,
                                                     const std::vector<std::string>& cacheFolders) {
    if (!fontFolders.empty()) {
        if (FcConfig* own = loadOwn(families, fontFolders, cacheFolders)) {
            makeCurrent(own);
            return Source::Own;
        }
    }
    if (FcConfig* system = FcInitLoadConfigAndFonts()) makeCurrent(system);
    return Source::System;
}

std::optional<FontConfiguration::Match> FontConfiguration::match(std::string_view family, bool bold,
                                                                 bool italic) {
    const std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // The text is Windows-1252: where the family is missing, a face that writes
    // English beats a symbol face of a nearer style.
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("en"));
    // Both substitutions have to run before FcFontMatch: the first applies the configuration's
    // rules, the second fills in values the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    std::optional<Match> found;
    FcResult result = FcResultNoMatch;
    if (FcPattern* best = FcFontMatch(nullptr, pattern, &result)) {
        // The string belongs to best and is gone after FcPatternDestroy.
        FcChar8* file = nullptr;
        if (FcPatternGetString(best, FC_FILE, 0, &file) == FcResultMatch) {
            Match m;
            m.file = reinterpret_cast<const char*>(file);
            // These defaults stand when the font states no weight or slant, so it counts as
            // regular and upright.
            int weight = FC_WEIGHT_REGULAR;
            int slant = FC_SLANT_ROMAN;
            FcPatternGetInteger(best, FC_INDEX, 0, &m.index);
            FcPatternGetInteger(best, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(best, FC_SLANT, 0, &slant);
            // Reports what the found face has, not what was asked for, so the caller can tell
            // which style is lacking. Demibold passes as bold, medium does not, and oblique counts
            // as italic.
            m.bold = weight >= FC_WEIGHT_DEMIBOLD;
            m.italic = slant != FC_SLANT_ROMAN;
            found = std::move(m);
        }
        FcPatternDestroy(best);
    }
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace gdi
