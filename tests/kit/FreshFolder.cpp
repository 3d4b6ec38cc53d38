/*
 * Makes a uniquely named folder, reads and writes files below it, and deletes the tree when the
 * object goes. The constructor sets path_, from which the other members build their file names.
 * Reading ends in readFile, which tells a file that cannot be opened from an empty one; readText
 * gives up that difference.
 */
#include "tests/kit/FreshFolder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace kit {

namespace fs = std::filesystem;

FreshFolder::FreshFolder(std::string_view what) {
    std::string pattern = (fs::temp_directory_path() / ("sumpad-" + std::string(what) + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so the string must be writable and afterwards holds
    // the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    path_ = pattern;
}

FreshFolder::~FreshFolder() {
    std::error_code error;
    if (fs::remove_all(path_, error) != static_cast<std::uintmax_t>(-1) && !error) return;
    // A folder the test made unreadable or unwritable: the owner's rights back first.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    // The iterator enters a folder only at the next increment, so the rights added to the current
    // folder come in time for the descent.
    for (auto it = fs::recursive_directory_iterator(path_, error); !error && it != fs::end(it);
         it.increment(error)) {
        if (it->is_directory(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(path_, error);
}

std::optional<std::string> FreshFolder::read(std::string_view name) const { return readFile(path_ / name); }

std::string FreshFolder::text(std::string_view name) const { return readText(path_ / name); }

void FreshFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string readText(const fs::path& file) { return readFile(file).value_or(""); }

}  // namespace kit
