// The INI reader and writer over any file and any write: no crash; the written key
// reads back as the value reads in a clean file; every line that was not written
// keeps its bytes and its place; every other key reads as before; the file changed
// in place reads as its text read afresh, also after a second write; and the
// profile text conversion gives back what it was given.
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/profile/IniFile.h"
#include "platform/text/Windows1252.h"

namespace {

// The names the program writes and a few others, in spellings that differ in case
// and blanks: the file is the user's, the names the program's.
constexpr std::array<const char*, 6> kSections = {"Defaults",         "defaults", " Intl ",
                                                  "Recent File List", "S",        "x"};
constexpr std::array<const char*, 8> kKeys = {"LastCommand", "lastcommand", "NetIncome", "sCurrency",
                                              " k ",         "File1",       "k",         "MileageRate"};

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    for (std::size_t pos = 0; pos <= text.size();) {
        std::size_t newline = text.find('\n', pos);
        if (newline == std::string_view::npos) {
            result.push_back(text.substr(pos));
            break;
        }
        result.push_back(text.substr(pos, newline - pos));
        pos = newline + 1;
    }
    return result;
}

// The old lines are the new ones but for one line replaced (the key's, up to its
// equals sign the same) or for lines added in one place.
bool keepsOtherLines(std::string_view before, std::string_view after) {
    const std::vector<std::string_view> old = lines(before);
    const std::vector<std::string_view> now = lines(after);
    // The last line of a file without a final line end may get one, CR LF among them.
    const bool openEnd = !before.ends_with('\n');
    auto same = [&](std::size_t i, std::string_view line) {
        return old[i] == line || (openEnd && i + 1 == old.size() && line.size() == old[i].size() + 1 &&
                                  line.starts_with(old[i]) && line.back() == '\r');
    };
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && same(prefix, now[prefix])) ++prefix;
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const std::size_t oldChanged = old.size() - prefix - suffix;
    const std::size_t newChanged = now.size() - prefix - suffix;
    if (oldChanged == 0) return true;
    // A file of nothing but a byte-order mark: the new section follows the mark.
    if (before == "\xEF\xBB\xBF") return true;
    if (oldChanged != 1 || newChanged != 1) return false;
    const std::string_view was = old[prefix];
    const std::size_t equals = was.find('=');
    return equals != std::string_view::npos && now[prefix].substr(0, equals + 1) == was.substr(0, equals + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::string section = kSections[input.byte() % kSections.size()];
    const std::string key = kKeys[input.byte() % kKeys.size()];
    const std::string secondSection = kSections[input.byte() % kSections.size()];
    const std::string secondKey = kKeys[input.byte() % kKeys.size()];
    std::string value = input.text(40);
    // What the program writes never holds a line break (the profile code cuts there).
    value = value.substr(0, value.find_first_of("\r\n"));
    const std::string text(input.rest());

    if (systemTextFromUtf8(utf8FromSystemText(value)) != value)
        invariantBroken("the profile text conversion does not give back the text");

    profile::IniFile ini(text);
    std::vector<std::optional<std::string>> before;
    for (const char* s : kSections)
        for (const char* k : kKeys) before.push_back(ini.find(s, k));

    ini.set(section, key, value);
    const profile::IniFile reread(ini.text());
    const profile::IniFile clean("[s]\nk=" + value + "\n");
    if (reread.find(section, key) != clean.find("s", "k"))
        invariantBroken("the written key does not read back as its value");
    if (!keepsOtherLines(text, ini.text())) invariantBroken("a line that was not written changed");

    std::size_t i = 0;
    for (const char* s : kSections) {
        for (const char* k : kKeys) {
            const bool written = profile::IniFile("[" + section + "]\n" + key + "=\n").find(s, k).has_value();
            if (!written && reread.find(s, k) != before[i])
                invariantBroken("another key reads differently after the write");
            ++i;
        }
    }

    // What a file changed in place knows of itself is what its text says.
    const auto readsAsItsText = [](const profile::IniFile& file) {
        const profile::IniFile afresh(file.text());
        for (const char* s : kSections)
            for (const char* k : kKeys)
                if (file.find(s, k) != afresh.find(s, k)) return false;
        return true;
    };
    if (!readsAsItsText(ini)) invariantBroken("the written file reads differently from its text");
    ini.set(secondSection, secondKey, value + "2");
    if (!readsAsItsText(ini)) invariantBroken("the file written twice reads differently from its text");
    return 0;
}
