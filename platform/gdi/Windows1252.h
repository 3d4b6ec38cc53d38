// The single-byte character set of the system's texts and its mapping to Unicode.
#pragma once

#include <optional>

namespace gdi {

// The replacement character stands for the five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D).
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

char32_t unicodeFromWindows1252(unsigned char byte);
// The byte for a code point, or nothing when Windows-1252 has no such character.
std::optional<unsigned char> windows1252FromUnicode(char32_t code);

}  // namespace gdi
