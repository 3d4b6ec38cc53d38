// The single-byte character set of the system's texts, its mapping to Unicode and
// the UTF-8 of the system's edges. Needs nothing but the standard library.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The replacement character stands for the five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D).
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

char32_t unicodeFromWindows1252(unsigned char byte);
// The byte for a code point, or nothing when Windows-1252 has no such character.
std::optional<unsigned char> windows1252FromUnicode(char32_t code);
// True for the five bytes without a character.
bool isUndefinedInWindows1252(unsigned char byte);

void appendUtf8(std::string& out, char32_t code);
// Decodes one UTF-8 sequence at text[pos], advancing pos. Malformed, overlong and
// surrogate sequences give nothing and skip one byte.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace text

// Text conversion at the edges of the system.
std::string utf8FromWindows1252(std::string_view text);
// Characters outside Windows-1252 are left out.
std::string windows1252FromUtf8(std::string_view text);
