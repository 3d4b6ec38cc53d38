// What a test expects of a profile file's text, line by line: a value is found on
// the whole line "key=value" below the line "[section]", so that "VariableCosts"
// never matches the line of "OtherVariableCosts". Written apart from the program's
// reader, so that the expectation does not come from the code it checks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The lines of a text, without their ends (LF, or CR LF); a last line without an
// end counts.
std::vector<std::string> linesOf(std::string_view text);

// Whether one whole line of the text is `line`.
bool hasLine(std::string_view text, std::string_view line);

// The value of `key` in `section`, as the program writes them: the names exactly as
// given, the value everything after the first "="; the first such line of the
// section. Nothing when the section or the key is not there.
std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view key);

}  // namespace kit
