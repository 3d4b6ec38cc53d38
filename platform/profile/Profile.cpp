#include "platform/profile/Profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <map>
#include <system_error>
#include <thread>

#include "platform/profile/IniFile.h"
#include "platform/text/Windows1252.h"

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

// The system's text for an error number.
std::string reasonOf(int error) { return std::error_code(error, std::generic_category()).message(); }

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

// Which file a path named when it was read: a file replaced, edited or removed
// since is another one.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileIdentity of(const struct stat& st) {
        return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The bytes of a file and which file it was.
struct FileText {
    std::string text;
    std::optional<FileIdentity> identity;  // none: there is no file
};

// The file as it is: no text and no identity when it does not exist; when it exists
// but cannot be read, nothing and the reason in `reason` (so that a write never
// replaces a file it could not read).
std::optional<FileText> readFile(const fs::path& path, std::string* reason = nullptr) {
    auto failed = [&](std::string why) -> std::optional<FileText> {
        if (reason) *reason = std::move(why);
        return std::nullopt;
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return FileText{};
        }
        return failed(reasonOf(errno));
    }
    if (S_ISDIR(st.st_mode)) {
        return failed(reasonOf(EISDIR));
    }
    if (!S_ISREG(st.st_mode)) {
        return failed("not a regular file");
    }
    ScopedDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0) {
        return failed(reasonOf(errno != 0 ? errno : EACCES));
    }
    if (!S_ISREG(st.st_mode)) {
        return failed("not a regular file");
    }
    FileText read{std::string(), FileIdentity::of(st)};
    // The size it had when opened, then whatever it grew by meanwhile; room to spare
    // for the values a save changes, so that a large file is not moved for them.
    read.text.resize(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 65536);
    std::size_t filled = 0;
    for (;;) {
        if (filled == read.text.size()) {
            read.text.resize(read.text.size() * 2);
        }
        const ssize_t got = ::read(file.get(), read.text.data() + filled, read.text.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return failed(reasonOf(errno));
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    read.text.resize(filled);
    return read;
}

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

// The temporary files of `path` start so, in the same folder.
std::string temporaryPrefix(const fs::path& path) { return "." + path.filename().string() + "."; }

// Replaces the file as one step: the new text goes to a temporary file in the same
// folder, reaches the disk, and is renamed over the old one. A reader sees the old
// file or the new one, never a part; on failure the old file stays as it was, and
// the reason is the result.
std::optional<std::string> replaceFile(const fs::path& path, std::string_view text) {
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    struct stat old {};
    // The file keeps its permissions; a new one is the user's alone, as it holds the
    // user's figures.
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0600;

    static unsigned counter = 0;
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir / (temporaryPrefix(path) + std::to_string(::getpid()) + "." + std::to_string(++counter) +
                      ".tmp");
        // Never wider than the final permissions, not even while the text is written.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            return reasonOf(errno);
        }
    }
    if (fd < 0) {
        return reasonOf(EEXIST);
    }
    ScopedDescriptor file(fd);
    // The umask may have narrowed the file further; it gets exactly the final
    // permissions before any byte is written.
    bool ok = ::fchmod(file.get(), mode) == 0 && writeAll(file.get(), text) && ::fsync(file.get()) == 0;
    int error = ok ? 0 : errno;
    if (!file.close() && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return reasonOf(error != 0 ? error : EIO);
    }
    // Make the rename itself durable; a failure here loses nothing that was written.
    ScopedDescriptor folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        ::fsync(folder.get());
    }
    return std::nullopt;
}

// The lock that makes a read, change and replacement of a file one step for every
// process that writes it: an exclusive flock on `NAME.lock` beside the file. The
// kernel lets go of it when its holder ends in any way, so a lock is never stale;
// the lock file itself stays, as removing it would let two processes lock two files.
class FileLock {
public:
    explicit FileLock(const fs::path& path) {
        fs::path lockPath = path;
        lockPath += ".lock";
        fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            const int error = errno;
            if (error == EACCES) {
                fd_ = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);  // another user's lock file
            }
            if (fd_ < 0) {
                reason_ = reasonOf(error);  // why it could not be made, the reason that matters
                return;
            }
        }
        // A holder only keeps it while it writes the file; one that keeps it for
        // seconds hangs (a stopped process), and a save must not hang with it.
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                locked_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                reason_ = reasonOf(errno);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        reason_ = "another program keeps the file locked";
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);  // also lets go of the lock
    }
    // Nothing when the lock is held, else why not.
    const std::optional<std::string>& failure() const { return reason_; }

private:
    int fd_ = -1;
    bool locked_ = false;
    std::optional<std::string> reason_;
};

// Whether `name` is a temporary file that replaceFile makes for the file whose
// temporaries begin with `prefix`: the prefix, a process id, ".", a count, ".tmp".
bool isTemporaryName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) return false;
    name.remove_prefix(prefix.size());
    name.remove_suffix(4);
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return false;
    auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(name.substr(0, dot)) && digits(name.substr(dot + 1));
}

// Under the lock no other process writes a temporary file of `path`: what is there
// was left by a writer that was killed while it wrote, and goes. Every other file
// stays, whatever its name begins or ends with.
void removeLeftTemporaries(const fs::path& path) {
    const std::string prefix = temporaryPrefix(path);
    std::error_code error;
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (isTemporaryName(name, prefix) && it->is_regular_file(error)) {
            fs::remove(it->path(), error);
        }
    }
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

// Why `path` (after its links) cannot be saved in although something is there: it
// is a folder, a device or a FIFO. Nothing for a regular file, for no file at all
// (a save makes it), and where the system cannot tell (the save then finds out).
std::optional<std::string> notAFileToSaveIn(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return S_ISDIR(st.st_mode) ? reasonOf(EISDIR) : "not a regular file";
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

// Whether `ini` gives each key its value already.
bool holdsValues(const IniFile& ini, std::string_view section, std::span<const KeyValue> values) {
    section = firstLine(section);
    return std::ranges::all_of(values, [&](const KeyValue& entry) {
        std::optional<std::string> old = ini.find(section, firstLine(entry.key));
        return old && systemTextFromUtf8(*old) == firstLine(entry.value);
    });
}

// Gives each key its value in `ini`; true when that changed the text.
bool setValues(IniFile& ini, std::string_view section, std::span<const KeyValue> values) {
    section = firstLine(section);
    bool changed = false;
    for (const KeyValue& entry : values) {
        std::string_view key = firstLine(entry.key);
        std::string_view value = firstLine(entry.value);
        if (std::optional<std::string> old = ini.find(section, key);
            old && systemTextFromUtf8(*old) == value) {
            continue;  // the file holds that value already
        }
        ini.set(section, key, utf8FromSystemText(value));
        changed = true;
    }
    return changed;
}

// What the process last read or wrote of each file, by the path it was asked for:
// a file is read once for as long as it stays the same file, and once for every
// save, which reads it under its lock.
class KnownFiles {
public:
    // The file's text, read again only when it is no longer the file last seen;
    // null when there is no file or it cannot be read.
    const IniFile* read(const fs::path& path) {
        struct stat st {};
        auto known = files_.find(path);
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            if (known != files_.end()) files_.erase(known);
            return nullptr;
        }
        if (known != files_.end() && known->second.identity == FileIdentity::of(st) && !known->second.racy) {
            return &known->second.ini;
        }
        // The old text goes first: a file may be hundreds of megabytes.
        if (known != files_.end()) files_.erase(known);
        std::optional<FileText> text = readFile(path);
        if (!text || !text->identity) {
            return nullptr;
        }
        return &remember(path, *text->identity, IniFile(std::move(text->text)), racy(*text->identity));
    }

    // A save reads the file again under its lock: what was read of it goes first.
    void forget(const fs::path& path) { files_.erase(path); }

    // What the process itself wrote as the file (after its links): no read needed
    // until someone else replaces or edits it.
    void wrote(const fs::path& path, const fs::path& target, IniFile ini) {
        struct stat st {};
        if (::stat(target.c_str(), &st) != 0) {
            files_.erase(path);
            return;
        }
        remember(path, FileIdentity::of(st), std::move(ini), false);
    }

private:
    struct Known {
        FileIdentity identity;
        IniFile ini;
        bool racy = false;
    };

    const IniFile& remember(const fs::path& path, const FileIdentity& identity, IniFile ini, bool racy) {
        Known& known = files_[path];
        known = Known{identity, std::move(ini), racy};
        return known.ini;
    }

    // The clock of file times moves in ticks (of up to 10 ms): a file written in the
    // tick in which it was read may be written again without its time changing, so
    // it is read again when next asked for.
    static bool racy(const FileIdentity& identity) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const auto nanoseconds = [](const timespec& t) {
            return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
        };
        const long long settled = nanoseconds(now) - 20'000'000LL;
        return nanoseconds(identity.modified) >= settled;
    }

    std::map<fs::path, Known> files_;
};

KnownFiles& knownFiles() {
    static KnownFiles files;
    return files;
}

}  // namespace

fs::path windowsDirectory() {
    const fs::path& dir = windowsDirectoryOverride();
    return dir.empty() ? defaultWindowsDirectory() : dir;
}

void setWindowsDirectory(const fs::path& dir) { windowsDirectoryOverride() = dir; }

std::optional<std::string> findString(const fs::path& file, std::string_view section, std::string_view key) {
    const IniFile* ini = knownFiles().read(locate(file));
    if (!ini) {
        return std::nullopt;
    }
    std::optional<std::string> value = ini->find(section, key);
    if (!value) {
        return std::nullopt;
    }
    return systemTextFromUtf8(*value);
}

std::string getString(const fs::path& file, std::string_view section, std::string_view key,
                      std::string_view defaultValue) {
    return findString(file, section, key).value_or(std::string(defaultValue));
}

int getInt(const fs::path& file, std::string_view section, std::string_view key, int defaultValue) {
    std::optional<std::string> text = findString(file, section, key);
    return text ? leadingInt(*text).value_or(defaultValue) : defaultValue;
}

std::optional<WriteFailure> writeStrings(const fs::path& file, std::string_view section,
                                         std::span<const KeyValue> values) {
    fs::path path = locate(file);
    std::error_code error;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
        if (error) {
            return WriteFailure{path, error.message()};
        }
    }
    // Write through symbolic links rather than replacing a link with a file.
    std::optional<fs::path> target = followLinks(path);
    if (!target) {
        return WriteFailure{path, reasonOf(ELOOP)};
    }
    // A device, a FIFO or a folder is no file to save in: refused before a lock file
    // is made beside it (/dev/zero.lock). A regular file keeps its lock beside it,
    // after the links, so that every name of it locks the same lock file.
    if (std::optional<std::string> why = notAFileToSaveIn(*target)) {
        return WriteFailure{*target, *why};
    }
    // A file that holds the values already needs no lock, nor a lock file in a folder
    // that may not be writable. The file is judged as it is now: what was read of it
    // counts only while it is still the same file (read() asks), so a value another
    // program saved meanwhile is overwritten as any other save would.
    if (const IniFile* known = knownFiles().read(path); known && holdsValues(*known, section, values)) {
        return std::nullopt;
    }
    FileLock lock(*target);
    if (lock.failure()) {
        return WriteFailure{*target, *lock.failure()};
    }
    removeLeftTemporaries(*target);
    // Read again under the lock: what another process wrote meanwhile stays.
    knownFiles().forget(path);
    std::string reason;
    std::optional<FileText> text = readFile(*target, &reason);
    if (!text) {
        return WriteFailure{*target, reason};
    }
    IniFile ini(std::move(text->text));
    if (!setValues(ini, section, values)) {
        return std::nullopt;
    }
    if (std::optional<std::string> failure = replaceFile(*target, ini.text())) {
        return WriteFailure{*target, *failure};
    }
    knownFiles().wrote(path, *target, std::move(ini));
    return std::nullopt;
}

bool writeString(const fs::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
    const KeyValue entry{key, value};
    return !writeStrings(file, section, std::span(&entry, 1));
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
