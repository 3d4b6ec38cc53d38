// Conversion between Windows-1252 and Unicode. Bytes below 0x80 and from 0xA0 up are the
// code points of the same value; 0x80-0x9F follow the table below.
#include "platform/text/Windows1252.h"

#include <algorithm>
#include <array>

namespace text {
namespace {

// 0x80-0x9F. Undefined bytes are the replacement character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,  // 88-8F
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

// The size of the code point picks the branch and so the length. U+20AC takes the three-byte
// branch and becomes 0xE2, 0x82, 0xAC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// pos must be below text.size() on entry. It moves past the lead byte at once and past the rest
// only on success, so a caller's loop ends even on malformed text and tries again at the very next
// byte.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos) {
    auto lead = static_cast<unsigned char>(text[pos]);
    ++pos;
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Checked before the loop below reads the continuation bytes, so a sequence cut off by the end
    // of the text is never read past it.
    if (pos + length > text.size()) return std::nullopt;
    for (int i = 0; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by the number of continuation bytes. 0xC0 0x80 decodes to 0, which is
    // below 0x80, and so is refused as overlong.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += length;
    return code;
}

bool isUndefinedInWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 && kHighControls[byte - 0x80] == kReplacementCharacter;
}

char32_t unicodeFromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> windows1252FromUnicode(char32_t code) {
    // Code points 0x80 to 0x9F are not taken as bytes here; they go on to the table, which holds
    // none of them, and give nothing.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
    // The table holds this character in its undefined places, so without this line the search
    // would stop at index 1 and give 0x81.
    if (code == kReplacementCharacter) return std::nullopt;
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace text

namespace {

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The five bytes without a character stand for the control characters of the same
// number (as the web's encoding rules have it), so that every text has a UTF-8 form.
std::optional<unsigned char> systemByteOf(char32_t code) {
    // U+0081 becomes 0x81 here, but U+0080 gives nothing, because byte 0x80 already stands for
    // U+20AC.
    if (code >= 0x80 && code < 0xA0 && text::isUndefinedInWindows1252(static_cast<unsigned char>(code))) {
        return static_cast<unsigned char>(code);
    }
    return text::windows1252FromUnicode(code);
}

char32_t codeOfSystemByte(unsigned char byte) {
    // The inverse of systemByteOf, so that a byte turned into a code point comes back as the same
    // byte.
    return text::isUndefinedInWindows1252(byte) ? byte : text::unicodeFromWindows1252(byte);
}

enum class Utf8Kind { NotUtf8, Windows1252, Wider };

// What kind of text `text` is, with its Windows-1252 bytes when it has them.
Utf8Kind classify(std::string_view text, std::string* bytes) {
    // bytes holds the whole text only when the result is Windows1252. For the other kinds it may
    // be left partly filled, and the caller has to discard it.
    std::size_t pos = 0;
    bool wider = false;
    while (pos < text.size()) {
        std::optional<char32_t> code = text::decodeUtf8(text, pos);
        if (!code) {
            return Utf8Kind::NotUtf8;
        }
        std::optional<unsigned char> byte = systemByteOf(*code);
        if (!byte) {
            // The loop goes on after a wider character, since a malformed sequence further on
            // still makes the whole text NotUtf8.
            wider = true;
        } else if (bytes) {
            *bytes += static_cast<char>(*byte);
        }
    }
    return wider ? Utf8Kind::Wider : Utf8Kind::Windows1252;
}

}  // namespace

std::string utf8FromWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // An undefined byte becomes U+FFFD, for which windows1252FromUtf8 has no byte, so it does not
    // survive a trip there and back.
    for (char c : text) text::appendUtf8(out, text::unicodeFromWindows1252(static_cast<unsigned char>(c)));
    return out;
}

std::string windows1252FromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        // A malformed sequence adds nothing, and decodeUtf8 has already moved pos on by one byte,
        // so the loop cannot stall.
        if (auto code = text::decodeUtf8(text, pos)) {
            if (auto byte = text::windows1252FromUnicode(*code)) out += static_cast<char>(*byte);
        }
    }
    return out;
}

std::string systemTextFromUtf8(std::string_view text) {
    if (isAscii(text)) {
        return std::string(text);
    }
    std::string bytes;
    // The UTF-8 bytes 0xE2 0x82 0xAC come back as the single byte 0x80.
    return classify(text, &bytes) == Utf8Kind::Windows1252 ? bytes : std::string(text);
}

std::string utf8FromSystemText(std::string_view text) {
    // Only wider UTF-8 passes unchanged. System text 0xC3 0xA9 also happens to be valid UTF-8, but
    // is encoded again as 0xC3 0x83 0xC2 0xA9; passed through, it would read back as the single
    // byte 0xE9.
    if (isAscii(text) || classify(text, nullptr) == Utf8Kind::Wider) {
        return std::string(text);
    }
    std::string utf8;
    utf8.reserve(text.size() * 2);
    for (char c : text) {
        text::appendUtf8(utf8, codeOfSystemByte(static_cast<unsigned char>(c)));
    }
    return utf8;
}
