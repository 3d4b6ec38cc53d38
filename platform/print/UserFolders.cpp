/*
 * Finds the folder to offer for documents by trying the environment, then the desktop's
 * user-dirs.dirs file, then the home folder. A documents folder is returned only if it exists; the
 * home folder is the last resort and is not checked.
 */
#include "platform/print/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

bool isFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::string UserFolders::home() {
    // A HOME that is set but empty counts as unset.
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

// With the home folder "/home/u", the line XDG_DOCUMENTS_DIR="$HOME/Docs" loses its quotes, then
// the five characters of "$HOME", and gives "/home/u/Docs". The first line with the key decides,
// even when its value is unusable; a line starting with "#" does not match.
std::string UserFolders::documentsFromUserDirs(const std::string& text, const std::string& homeFolder) {
    std::istringstream in(text);
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = homeFolder + value.substr(5);
        // Only absolute paths count, as the desktop reads the file.
        return !value.empty() && value[0] == '/' ? value : std::string();
    }
    return {};
}

std::string UserFolders::documents() {
    const std::string h = home();
    if (const char* env = std::getenv("XDG_DOCUMENTS_DIR"); env && isFolder(env)) return env;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string dirsFile =
        (config && *config ? std::string(config) : h + "/.config") + "/user-dirs.dirs";
    std::ifstream in(dirsFile);
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, which leads to the home folder below.
    text << in.rdbuf();
    const std::string documents = documentsFromUserDirs(text.str(), h);
    return isFolder(documents) ? documents : h;
}
