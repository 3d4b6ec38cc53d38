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

// Text conversion at the edges of the system, for drawing, the clipboard and the
// runner's output: the undefined bytes show as the replacement character.
std::string utf8FromWindows1252(std::string_view text);
// Characters outside Windows-1252 are left out.
std::string windows1252FromUtf8(std::string_view text);

// A text that comes into the system as UTF-8 (a value of the profile files, the command
// line, a file name) as the system's text, Windows-1252 where it can, else as given:
// valid UTF-8 whose characters all have a byte becomes those bytes, the five undefined
// bytes standing for the control characters of the same number (U+0081 is 0x81); UTF-8
// with characters outside Windows-1252, and bytes that are no UTF-8 (an older file's
// Windows-1252), stay as they are.
std::string systemTextFromUtf8(std::string_view text);

// The system's text as UTF-8 such that systemTextFromUtf8 gives it back: each byte as its
// character (the undefined ones as their control characters), except a text that already
// is UTF-8 with characters outside Windows-1252 (a command line that had no Windows-1252
// form), which stays as it is.
std::string utf8FromSystemText(std::string_view text);
