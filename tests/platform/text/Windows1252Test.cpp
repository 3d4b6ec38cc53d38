// Conversion between the system's single-byte texts and UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Windows1252.h"

namespace {

TEST(Windows1252Test, DefinedBytesRoundTrip) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) continue;
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(windows1252FromUtf8(utf8FromWindows1252(all)), all);
}

TEST(Windows1252Test, CharactersMapToTheirCodePoints) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"A", "A"},
        {"\x80", "\u20AC"},
        {"\x85", "\u2026"},
        {"\x92", "\u2019"},
        {"\x9F", "\u0178"},
        {"\xA0", "\u00A0"},
        {"\xE9t\xE9", "\u00E9t\u00E9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8FromWindows1252(c.bytes), c.utf8);
        EXPECT_EQ(windows1252FromUtf8(c.utf8), c.bytes);
    }
}

TEST(Windows1252Test, UndefinedAndUnknownCharactersAreHandled) {
    // The five undefined bytes show as the replacement character.
    EXPECT_EQ(utf8FromWindows1252("\x81\x8D\x8F\x90\x9D"), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    // Characters outside Windows-1252 and malformed UTF-8 are left out.
    EXPECT_EQ(windows1252FromUtf8("a\u4E2D\uFFFDb\U0001F600c"), "abc");
    EXPECT_EQ(windows1252FromUtf8("x\xC3y\xE2\x82z\xC0\xAF\xFF"), "xyz");
    EXPECT_EQ(windows1252FromUtf8("\xED\xA0\x80"), "");  // a surrogate
}

// Texts that come in as UTF-8 (profile values, the command line, file names): the
// system's bytes where every character has one, else the text as it was given; and
// back, such that the way in gives the system's text again.
TEST(Windows1252Test, SystemTextIsWindows1252WhereItCanElseAsGiven) {
    struct Case {
        std::string utf8;
        std::string system;
    };
    const Case cases[] = {
        {"growth", "growth"},
        {"caf\u00E9 \u20AC", "caf\xE9 \x80"},
        // The undefined bytes stand for the control characters of the same number.
        {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
        // Characters outside Windows-1252, also the replacement character and the other
        // control characters of 0x80-0x9F, whose bytes are taken by printable characters.
        {"\u65E5\u672C", "\u65E5\u672C"},
        {"\u20AC\u65E5", "\u20AC\u65E5"},
        {"a\uFFFDb", "a\uFFFDb"},
        {"\u0080", "\u0080"},
        // Bytes that are no UTF-8: an older file's Windows-1252, or a broken sequence.
        {"caf\xE9", "caf\xE9"},
        {"x\xC3y", "x\xC3y"},
        {"\xED\xA0\x80", "\xED\xA0\x80"},  // a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(systemTextFromUtf8(c.utf8), c.system);
        EXPECT_EQ(systemTextFromUtf8(utf8FromSystemText(c.system)), c.system);
    }
    EXPECT_EQ(utf8FromSystemText("caf\xE9 \x80\x81"), "caf\u00E9 \u20AC\u0081");
    EXPECT_EQ(utf8FromSystemText("\u65E5"), "\u65E5");
}

}  // namespace
