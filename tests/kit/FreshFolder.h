// A folder of a test's own: made new and empty with mkdtemp below the system's
// temporary folder, and removed with everything in it when the test is done, so
// that no two tests, nor two runs of one, ever share a folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

class FreshFolder {
public:
    // "/tmp/sumpad-WHAT-XXXXXX"; throws when no folder can be made.
    explicit FreshFolder(std::string_view what = "test");
    // Removes the folder, also where the test took permissions away inside it.
    ~FreshFolder();
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // The bytes of a file in the folder; nothing when there is no such file.
    std::optional<std::string> read(std::string_view name) const;
    // The same, "" when there is no such file.
    std::string text(std::string_view name) const;
    // Writes the file anew with exactly these bytes (folders on the way are made).
    void write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

// The bytes of any file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);
// The same, "" when it cannot be read.
std::string readText(const std::filesystem::path& file);

}  // namespace kit
