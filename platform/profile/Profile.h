// INI profile files as the platform keeps them: WIN.INI and the application's private
// profile file, both in the Windows directory. Needs nothing but the standard library.
//
// The files are UTF-8, as a user of this system edits them; the system's texts are
// Windows-1252. A value reads as the Windows-1252 text it spells, and the program writes
// its values as UTF-8, so that a file never mixes the two (systemTextFromUtf8 and
// utf8FromSystemText). Older files of Windows-1252 bytes, which are not UTF-8, still read
// byte for byte.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace profile {

// The Windows directory: ${XDG_CONFIG_HOME:-$HOME/.config}/sumpad/ unless set.
// Setting an empty path goes back to that default.
std::filesystem::path windowsDirectory();
void setWindowsDirectory(const std::filesystem::path& dir);

// Reads `file` (a path; a bare name lives in the Windows directory). Section and key
// names compare without regard to case; the first of duplicates wins; a missing
// file, section or key gives `defaultValue`.
std::string getString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                      std::string_view defaultValue);
// The same, but nothing when the file, section or key is missing.
std::optional<std::string> findString(const std::filesystem::path& file, std::string_view section,
                                      std::string_view key);
// An optional sign and the leading digits of the value, clamped to the range of int;
// no digits give `defaultValue`.
int getInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
           int defaultValue);
// Why a write did not happen: the file it was for (after its symbolic links) and the
// system's reason ("Permission denied", "File too large", ...).
struct WriteFailure {
    std::filesystem::path file;
    std::string reason;
};

// One key of a section and the value it is to have.
struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// Gives each key its value in `section`, all in one replacement of the file, as
// writeString does for one key. The file is read again and changed under its lock
// (`NAME.lock` beside it), so that another process writing the same file at the same
// time neither loses its own keys nor breaks the file; the lock of a process that
// died is no lock. Nothing when the file holds the values, else why not.
std::optional<WriteFailure> writeStrings(const std::filesystem::path& file, std::string_view section,
                                         std::span<const KeyValue> values);

// Creates the folder, file, section and key as needed; replaces an existing key's
// value in place; every other line stays byte for byte. The file is replaced
// atomically. A value never starts a new line in the file: it is stored up to its
// first line break (CR or LF); so are the section and key names.
// Returns false when the file could not be written.
bool writeString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value);

}  // namespace profile

// The platform's names, over WIN.INI and a named private profile file.
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue);
int GetProfileInt(std::string_view section, std::string_view key, int defaultValue);
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view fileName);
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName);
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view fileName);
