#include "platform/profile/ProfileText.h"

#include <algorithm>
#include <optional>

#include "platform/text/Windows1252.h"

namespace profile {

namespace {

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The five bytes without a character stand for the control characters of the same
// number (as the web's encoding rules have it), so that every text has a UTF-8 form.
std::optional<unsigned char> byteOf(char32_t code) {
    if (code >= 0x80 && code < 0xA0 && text::isUndefinedInWindows1252(static_cast<unsigned char>(code))) {
        return static_cast<unsigned char>(code);
    }
    return text::windows1252FromUnicode(code);
}

char32_t codeOf(unsigned char byte) {
    return text::isUndefinedInWindows1252(byte) ? byte : text::unicodeFromWindows1252(byte);
}

enum class Utf8Kind { NotUtf8, Windows1252, Wider };

// What kind of text `value` is, with its Windows-1252 bytes when it has them.
Utf8Kind classify(std::string_view value, std::string* bytes) {
    std::size_t pos = 0;
    bool wider = false;
    while (pos < value.size()) {
        std::optional<char32_t> code = text::decodeUtf8(value, pos);
        if (!code) {
            return Utf8Kind::NotUtf8;
        }
        std::optional<unsigned char> byte = byteOf(*code);
        if (!byte) {
            wider = true;
        } else if (bytes) {
            *bytes += static_cast<char>(*byte);
        }
    }
    return wider ? Utf8Kind::Wider : Utf8Kind::Windows1252;
}

}  // namespace

std::string systemTextFromFile(std::string_view value) {
    if (isAscii(value)) {
        return std::string(value);
    }
    std::string bytes;
    return classify(value, &bytes) == Utf8Kind::Windows1252 ? bytes : std::string(value);
}

std::string fileTextFromSystem(std::string_view systemText) {
    if (isAscii(systemText) || classify(systemText, nullptr) == Utf8Kind::Wider) {
        return std::string(systemText);
    }
    std::string utf8;
    utf8.reserve(systemText.size() * 2);
    for (char c : systemText) {
        text::appendUtf8(utf8, codeOf(static_cast<unsigned char>(c)));
    }
    return utf8;
}

}  // namespace profile
