// The platform's standard profile settings: the recent file list and the number of
// pages of the print preview, kept in the application's private profile file. The
// program never uses them; the application object loads them at start and writes
// them back at exit exactly as they were read.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace profile {

class StdProfileSettings {
public:
    static constexpr int recentFileCount = 4;

    // Reads the settings from `file` (a bare name lives in the Windows directory),
    // remembering which of them the file holds.
    void load(const std::filesystem::path& file);
    // Writes back each setting that load found, with the value it had; a setting
    // that was missing stays missing, and a file without any stays untouched.
    // Returns false when a setting could not be written.
    bool save() const;

    // "File1" to "File4" of "Recent File List" (index 1 to 4); nothing when missing.
    const std::optional<std::string>& recentFile(int index) const;
    // "PreviewPages" of "Settings"; nothing when missing.
    const std::optional<std::string>& previewPages() const;

private:
    struct Key {
        std::string_view section;
        std::string_view name;
    };
    static constexpr std::array<Key, recentFileCount + 1> keys{{
        {"Recent File List", "File1"},
        {"Recent File List", "File2"},
        {"Recent File List", "File3"},
        {"Recent File List", "File4"},
        {"Settings", "PreviewPages"},
    }};
    static constexpr std::size_t previewPagesIndex = recentFileCount;

    std::filesystem::path file_;
    std::array<std::optional<std::string>, keys.size()> values_;
};

}  // namespace profile
