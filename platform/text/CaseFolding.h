// The platform's rule for names that compare without regard to case (window
// classes, profile sections and keys, font faces, paper names, the words of the
// command line, mnemonics): the letters A to Z equal a to z; every other byte,
// also those from 0x80 up, is only itself.
#pragma once

#include <string>
#include <string_view>

namespace text {

constexpr char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with A to Z as a to z.
std::string foldCase(std::string_view name);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace text
