/*
 * Splits a text into lines and compares whole lines, so both lookups share the treatment of line
 * ends in linesOf.
 */
#include "tests/kit/IniText.h"

#include <algorithm>

namespace kit {

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Without a further newline the line runs to the end of the text: "a\nb" gives "a", then
        // "b", and a final newline adds no empty line.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(std::min(text.size(), end + 1));
    }
    return lines;
}

bool hasLine(std::string_view text, std::string_view line) {
    const std::vector<std::string> lines = linesOf(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key) {
    const std::string header = "[" + std::string(section) + "]";
    bool inSection = false;
    for (const std::string& line : linesOf(text)) {
        // Each header line decides anew, so a section written twice is searched in both places.
        if (line.starts_with('[')) {
            inSection = line == header;
        } else if (inSection && line.size() > key.size() && line.starts_with(key) &&
                   line[key.size()] == '=') {
            return line.substr(key.size() + 1);
        }
    }
    return std::nullopt;
}

}  // namespace kit
