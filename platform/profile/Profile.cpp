#include "platform/profile/Profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/profile/IniFile.h"
#include "platform/profile/ProfileText.h"

namespace fs = std::filesystem;

namespace profile {

namespace {

fs::path& windowsDirectoryOverride() {
    static fs::path dir;
    return dir;
}

fs::path defaultWindowsDirectory() {
    // XDG asks to ignore a relative XDG_CONFIG_HOME.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
        return fs::path(config) / "sumpad";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user && user->pw_dir ? user->pw_dir : ".";
    }
    return fs::path(home) / ".config" / "sumpad";
}

// A bare file name lives in the Windows directory; a path is used as it is.
fs::path locate(const fs::path& file) { return file.has_parent_path() ? file : windowsDirectory() / file; }

// The bytes of the file: empty when it does not exist, nothing when it exists but
// cannot be read (so that a write never replaces a file it could not read).
std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return std::string();
    }
    if (error || status.type() != fs::file_type::regular) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

// A name or value up to its first line break, so that it cannot start a new line.
std::string_view firstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

// An open file descriptor, closed when it goes out of scope.
class ScopedDescriptor {
public:
    explicit ScopedDescriptor(int fd) : fd_(fd) {}
    ScopedDescriptor(const ScopedDescriptor&) = delete;
    ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;
    ~ScopedDescriptor() { close(); }
    int get() const { return fd_; }
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Replaces the file as one step: the new text goes to a temporary file in the same
// folder, reaches the disk, and is renamed over the old one. A reader sees the old
// file or the new one, never a part; on failure the old file stays as it was.
bool replaceFile(const fs::path& path, std::string_view text) {
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    struct stat old {};
    // The file keeps its permissions; a new one is the user's alone, as it holds the
    // user's figures.
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0600;

    static unsigned counter = 0;
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir / ("." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                      std::to_string(++counter) + ".tmp");
        // Never wider than the final permissions, not even while the text is written.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }
    ScopedDescriptor file(fd);
    // The umask may have narrowed the file further; it gets exactly the final
    // permissions before any byte is written.
    bool ok = ::fchmod(file.get(), mode) == 0 && writeAll(file.get(), text) && ::fsync(file.get()) == 0;
    ok = file.close() && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here loses nothing that was written.
    ScopedDescriptor folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        ::fsync(folder.get());
    }
    return true;
}

// The file that `path` names after its symbolic links, however many, also when the
// last one points to a file that does not exist yet; nothing for a loop of links.
std::optional<fs::path> followLinks(fs::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        fs::file_status status = fs::symlink_status(path, error);
        if (status.type() != fs::file_type::symlink) {
            return path;
        }
        fs::path target = fs::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// An optional sign, then the leading digits; the result is clamped to int.
std::optional<int> leadingInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long magnitude = 0;
    constexpr long long limit = static_cast<long long>(INT_MAX) + 1;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        magnitude = std::min(limit, magnitude * 10 + (text[i] - '0'));
    }
    if (digits == 0) {
        return std::nullopt;
    }
    long long result = negative ? -magnitude : std::min(magnitude, static_cast<long long>(INT_MAX));
    return static_cast<int>(result);
}

}  // namespace

fs::path windowsDirectory() {
    const fs::path& dir = windowsDirectoryOverride();
    return dir.empty() ? defaultWindowsDirectory() : dir;
}

void setWindowsDirectory(const fs::path& dir) { windowsDirectoryOverride() = dir; }

std::optional<std::string> findString(const fs::path& file, std::string_view section, std::string_view key) {
    std::optional<std::string> text = readFile(locate(file));
    if (!text) {
        return std::nullopt;
    }
    std::optional<std::string> value = IniFile(std::move(*text)).find(section, key);
    if (!value) {
        return std::nullopt;
    }
    return systemTextFromFile(*value);
}

std::string getString(const fs::path& file, std::string_view section, std::string_view key,
                      std::string_view defaultValue) {
    return findString(file, section, key).value_or(std::string(defaultValue));
}

int getInt(const fs::path& file, std::string_view section, std::string_view key, int defaultValue) {
    std::optional<std::string> text = findString(file, section, key);
    return text ? leadingInt(*text).value_or(defaultValue) : defaultValue;
}

bool writeString(const fs::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
    fs::path path = locate(file);
    std::error_code error;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
        if (error) {
            return false;
        }
    }
    // Write through symbolic links rather than replacing a link with a file.
    std::optional<fs::path> target = followLinks(path);
    if (!target) {
        return false;
    }
    std::optional<std::string> text = readFile(*target);
    if (!text) {
        return false;
    }
    IniFile ini(std::move(*text));
    value = firstLine(value);
    if (std::optional<std::string> old = ini.find(section, key); old && systemTextFromFile(*old) == value) {
        return true;  // the file holds that value already
    }
    ini.set(firstLine(section), firstLine(key), fileTextFromSystem(value));
    return replaceFile(*target, ini.text());
}

}  // namespace profile

namespace {
constexpr std::string_view winIni = "WIN.INI";
}

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue) {
    return profile::getString(winIni, section, key, defaultValue);
}

int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) {
    return profile::getInt(winIni, section, key, defaultValue);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    return profile::writeString(winIni, section, key, value);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName) {
    return profile::getString(fileName, section, key, defaultValue);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName) {
    return profile::getInt(fileName, section, key, defaultValue);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view fileName) {
    return profile::writeString(fileName, section, key, value);
}
