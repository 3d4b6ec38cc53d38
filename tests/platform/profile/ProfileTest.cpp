#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/profile/Profile.h"
#include "platform/profile/StdProfileSettings.h"
#include "tests/kit/FreshFolder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

// Faults of the calls that replace a file, planted by interposing the calls of the C
// library: the program's own calls come here first, and pass on to the real ones.
namespace {

enum class Fault { None, Write, Fsync, Rename };
Fault plantedFault = Fault::None;
// The permissions of the file that the first write into a file goes to (-1: none yet).
int modeAtFirstWrite = -1;
// How many files were replaced.
int renameCount = 0;
// How many bytes of regular files were read.
long long bytesRead = 0;

template <typename Call>
Call realCall(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static auto real = realCall<ssize_t (*)(int, const void*, size_t)>("write");
    if (fd > STDERR_FILENO) {
        struct stat st {};
        if (modeAtFirstWrite < 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            modeAtFirstWrite = static_cast<int>(st.st_mode & 07777);
        }
        if (plantedFault == Fault::Write) {
            errno = ENOSPC;
            return -1;
        }
    }
    return real(fd, data, size);
}

extern "C" int fsync(int fd) {
    static auto real = realCall<int (*)(int)>("fsync");
    if (plantedFault == Fault::Fsync) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

extern "C" ssize_t read(int fd, void* data, size_t size) {
    static auto real = realCall<ssize_t (*)(int, void*, size_t)>("read");
    const ssize_t got = real(fd, data, size);
    struct stat st {};
    if (got > 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytesRead += got;
    return got;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto real = realCall<int (*)(const char*, const char*)>("rename");
    ++renameCount;
    if (plantedFault == Fault::Rename) {
        errno = EIO;
        return -1;
    }
    return real(from, to);
}

namespace {

// Each test gets a fresh temporary folder; the Windows directory is a folder inside
// it that does not exist yet.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { profile::setWindowsDirectory(windir_); }
    void TearDown() override {
        plantedFault = Fault::None;
        profile::setWindowsDirectory({});
    }

    fs::path file(const std::string& name = "SUMPAD.INI") const { return windir_ / name; }

    void put(const std::string& bytes, const std::string& name = "SUMPAD.INI") const {
        fs::create_directories(windir_);
        std::ofstream(file(name), std::ios::binary) << bytes;
    }

    std::optional<std::string> contents(const std::string& name = "SUMPAD.INI") const {
        std::ifstream in(file(name), std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Everything in the Windows directory but the lock files of the writes, which
    // stay: a write leaves no temporary file behind.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(windir_)) {
            if (entry.path().extension() != ".lock") names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    const kit::FreshFolder root_{"profile"};
    const fs::path windir_ = root_ / "config" / "sumpad";
};

// ---------------------------------------------------------------------------
// Reading.

struct ReadCase {
    const char* name;
    std::string file;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

const ReadCase readCases[] = {
    {"SectionAndKeyIgnoreCase", "[Intl]\nsCurrency=$\n", "INTL", "SCURRENCY", "$"},
    {"FirstOfDuplicateKeys", "[A]\nk=1\nK=2\n", "a", "k", "1"},
    {"FirstOfDuplicateSections", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "1"},
    {"LaterDuplicateSectionIsNotSearched", "[A]\nj=1\n[a]\nk=2\n", "A", "k", std::nullopt},
    {"BlanksAroundNamesAndValue", "[ A\t]\n \tk \t= \t v  w \t\n", "A", "k", "v  w"},
    {"BlanksAroundRequestedNames", "[A]\nk=v\n", " A\t", "\tk ", "v"},
    {"EmptyValue", "[A]\nk=\n", "A", "k", ""},
    {"ValueKeepsLaterEquals", "[A]\nk=a=b\n", "A", "k", "a=b"},
    {"CrLfLines", "[A]\r\nk=v\r\nj=w\r\n", "A", "j", "w"},
    {"LastLineWithoutLineEnd", "[A]\nk=v", "A", "k", "v"},
    {"LoneCrEndingTheFile", "[A]\nk=v\r", "A", "k", "v"},
    {"HighBytes", "[\xC4]\n\xE9=\x80\xFF\xA0\n", "\xC4", "\xE9", "\x80\xFF\xA0"},
    {"NulBytes", "[A]\nn\0x=a\0b\nk=v\n"s, "A", "n\0x"s, "a\0b"s},
    {"KeyAfterNulLine", "[A]\n\0\0\0\nk=v\n"s, "A", "k", "v"},
    {"MissingKey", "[A]\nk=v\n", "A", "j", std::nullopt},
    {"MissingSection", "[A]\nk=v\n", "B", "k", std::nullopt},
    {"KeyOfTheNextSection", "[A]\n[B]\nk=v\n", "A", "k", std::nullopt},
    {"KeyBeforeAnySection", "k=v\n[A]\n", "A", "k", std::nullopt},
    {"CommentIsNoKey", "[A]\n;k=1\nk=2\n", "A", "k", "2"},
    {"LineWithoutEqualsIsNoKey", "[A]\nk\nk=2\n", "A", "k", "2"},
    {"TextAfterSectionHeader", "[A] ; note\nk=1\n", "A", "k", "1"},
    {"SectionHeaderWithoutBracket", "[A\nk=1\n", "A", "k", "1"},
    {"EmptyFile", "", "A", "k", std::nullopt},
    // The files are UTF-8: a value reads as the Windows-1252 text it spells.
    {"Utf8EuroSign", "[Intl]\nsCurrency=\u20AC\n", "Intl", "sCurrency", "\x80"},
    {"Utf8PoundSign", "[Intl]\nsCurrency=\u00A3\n", "Intl", "sCurrency", "\xA3"},
    {"Utf8Text", "[A]\nk=caf\u00E9 \u20AC\n", "A", "k", "caf\xE9 \x80"},
    // Characters outside Windows-1252 keep the value as it is, as the command line does.
    {"Utf8OutsideWindows1252", "[A]\nk=\u65E5\u672C\u8A9E\n", "A", "k", "\u65E5\u672C\u8A9E"},
    {"Utf8PartlyOutside", "[A]\nk=\u20AC\u65E5\n", "A", "k", "\u20AC\u65E5"},
    // Bytes that are not UTF-8 are an older file's Windows-1252, read byte for byte.
    {"Windows1252Bytes", "[A]\nk=caf\xE9 \x80\n", "A", "k", "caf\xE9 \x80"},
    {"ByteOrderMarkBeforeFirstSection", "\xEF\xBB\xBF[Defaults]\nk=v\n", "Defaults", "k", "v"},
    {"ByteOrderMarkIsNoPartOfAKey", "\xEF\xBB\xBFk=v\n[A]\n", "A", "k", std::nullopt},
    {"DoubleQuotes", "[Intl]\nsCurrency=\"\u00A3\"\n", "Intl", "sCurrency", "\xA3"},
    {"SingleQuotesKeepInnerBlanks", "[A]\nk = ' a b ' \n", "A", "k", " a b "},
    {"EmptyQuotes", "[A]\nk=\"\"\n", "A", "k", ""},
    {"QuotesThatDoNotMatch", "[A]\nk=\"a'\n", "A", "k", "\"a'"},
    {"LoneQuote", "[A]\nk=\"\n", "A", "k", "\""},
    {"QuotesInsideTheValue", "[A]\nk=a \"b\" c\n", "A", "k", "a \"b\" c"},
    {"OnlyTheOuterPairGoes", "[A]\nk=\"'a'\"\n", "A", "k", "'a'"},
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadTest : public ProfileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadTest, FindsTheValue) {
    const ReadCase& c = GetParam();
    put(c.file);
    EXPECT_EQ(profile::findString("SUMPAD.INI", c.section, c.key), c.expected);
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "default", "SUMPAD.INI"),
              c.expected.value_or("default"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadTest, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, MissingFileOrFolderGivesTheDefault) {
    EXPECT_EQ(GetProfileString("Intl", "sCurrency", "$"), "$");
    EXPECT_EQ(GetProfileInt("Intl", "iCurrDigits", 2), 2);
    EXPECT_EQ(profile::findString(root_ / "none" / "X.INI", "A", "k"), std::nullopt);
    EXPECT_FALSE(fs::exists(windir_));  // reading creates nothing
}

TEST_F(ProfileTest, OneMegabyteLine) {
    std::string big(1 << 20, 'x');
    big[1000] = '\0';
    big[2000] = '\xFF';
    put("[A]\nbig=" + big + "\nk=v\n[B]\nlong" + big + "=1\n");
    EXPECT_EQ(profile::findString("SUMPAD.INI", "A", "big"), big);
    EXPECT_EQ(profile::findString("SUMPAD.INI", "A", "k"), "v");
    EXPECT_EQ(profile::findString("SUMPAD.INI", "B", "long" + big), "1");

    ASSERT_TRUE(profile::writeString("SUMPAD.INI", "A", "k", "w"));
    EXPECT_EQ(contents(), "[A]\nbig=" + big + "\nk=w\n[B]\nlong" + big + "=1\n");
}

struct IntCase {
    const char* name;
    std::string value;
    int expected;
};

constexpr int fallback = -77;

const IntCase intCases[] = {
    {"Digits", "42", 42},
    {"LeadingDigitsOnly", "12abc", 12},
    {"NoDigits", "abc", fallback},
    {"Empty", "", fallback},
    {"BlanksTrimmed", "  7  ", 7},
    {"Negative", "-5", -5},
    {"Plus", "+5", 5},
    {"SignAlone", "-", fallback},
    {"BlankAfterSign", "- 5", fallback},
    {"HexIsNotRead", "0x10", 0},
    {"Largest", "2147483647", INT_MAX},
    {"Smallest", "-2147483648", INT_MIN},
    {"JustAboveLargest", "2147483648", INT_MAX},
    {"OverflowClamps", "99999999999999999999999999", INT_MAX},
    {"UnderflowClamps", "-99999999999999999999999999", INT_MIN},
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class IntTest : public ProfileTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntTest, ReadsLeadingNumber) {
    put("[Intl]\r\niCurrency=" + GetParam().value + "\r\n", "WIN.INI");
    EXPECT_EQ(GetProfileInt("intl", "iCurrency", fallback), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntTest, ::testing::ValuesIn(intCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Writing.

struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // nothing: no file
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

const WriteCase writeCases[] = {
    {"CreatesFile", std::nullopt, "Defaults", "LastCommand", "all", "[Defaults]\nLastCommand=all\n"},
    {"EmptyFile", "", "S", "k", "v", "[S]\nk=v\n"},
    // A CR that ends the file ends its line: what is added after it starts a line of its own.
    {"KeyAfterACrThatEndsTheFile", "[S]\nk=1\r", "S", "j", "2", "[S]\nk=1\r\nj=2\n"},
    {"SectionAfterABlankLineEndingInCr", "[S]\nk=1\n  \r", "T", "j", "2", "[S]\nk=1\n  \r\n[T]\nj=2\n"},
    {"ReplacesInPlaceKeepingOtherBytes", "; note\n\n[S]\r\nK = old\r\nj=1\r\n\r\n[T]\r\nk=2", "s", "k", "new",
     "; note\n\n[S]\r\nK =new\r\nj=1\r\n\r\n[T]\r\nk=2"},
    // The whole old value goes, with its blanks and quotes.
    {"ReplacesTheWholeOldValue", "[S]\nLastCommand=   about  \n", "S", "LastCommand", "about about",
     "[S]\nLastCommand=about about\n"},
    {"ReplacesAQuotedValue", "[S]\nk= \"old\" \r\n", "S", "k", "new", "[S]\nk=new\r\n"},
    {"SameQuotedValueLeavesFileAlone", "[S]\nk=\"v\"\n", "S", "k", "v", "[S]\nk=\"v\"\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[Defaults]\nLastCommand=a\n", "Defaults", "LastCommand", "b",
     "\xEF\xBB\xBF[Defaults]\nLastCommand=b\n"},
    {"ByteOrderMarkFirstSectionGetsTheKey", "\xEF\xBB\xBF[Defaults]\nk=1\n", "Defaults", "j", "2",
     "\xEF\xBB\xBF[Defaults]\nk=1\nj=2\n"},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", "S", "k", "v", "\xEF\xBB\xBF[S]\nk=v\n"},
    // The program's Windows-1252 values are written as UTF-8.
    {"WritesUtf8", "[S]\nk=1\n", "S", "k", "caf\xE9 \x80", "[S]\nk=caf\u00E9 \u20AC\n"},
    {"WritesTextOutsideWindows1252AsItIs", "", "S", "k", "\u65E5\u672C\u8A9E", "[S]\nk=\u65E5\u672C\u8A9E\n"},
    {"UndefinedBytesAsTheirControlCharacters", "", "S", "k", "\x81\x9D", "[S]\nk=\xC2\x81\xC2\x9D\n"},
    {"SameUtf8ValueLeavesFileAlone", "[S]\nk = \u20AC \n", "S", "k", "\x80", "[S]\nk = \u20AC \n"},
    {"ReplacesOnlyTheFirstDuplicate", "[S]\nk=1\nk=2\n[s]\nk=3\n", "S", "K", "9",
     "[S]\nk=9\nk=2\n[s]\nk=3\n"},
    {"BlanksAroundNamesFindTheKey", "[S]\nk=1\n", " S ", " k\t", "2", "[S]\nk=2\n"},
    {"BlanksAroundNewNamesLeftOut", "", " S ", " k\t", "v", "[S]\nk=v\n"},
    {"EmptiesAValue", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
    {"SameValueLeavesFileAlone", "[S]\nk = v \n", "S", "k", "v", "[S]\nk = v \n"},
    {"NewKeyAfterLastKeyOfSection", "[S]\na=1\n\n; about T\n[T]\nb=2\n", "S", "k", "v",
     "[S]\na=1\nk=v\n\n; about T\n[T]\nb=2\n"},
    {"NewKeyInEmptySection", "[S]\n[T]\n", "S", "k", "v", "[S]\nk=v\n[T]\n"},
    {"NewKeyWithoutFinalLineEnd", "[S]\na=1", "S", "k", "v", "[S]\na=1\nk=v"},
    {"NewKeyInCrLfFile", "[S]\r\na=1\r\n", "S", "k", "v", "[S]\r\na=1\r\nk=v\r\n"},
    {"NewSectionAtEnd", "[S]\na=1\n", "T", "k", "v", "[S]\na=1\n\n[T]\nk=v\n"},
    {"NewSectionAfterBlankLine", "[S]\na=1\n\n", "T", "k", "v", "[S]\na=1\n\n[T]\nk=v\n"},
    {"NewSectionWithoutFinalLineEnd", "[S]\na=1", "T", "k", "v", "[S]\na=1\n\n[T]\nk=v"},
    {"NewSectionInCrLfFile", "[S]\r\na=1\r\n", "T", "k", "v", "[S]\r\na=1\r\n\r\n[T]\r\nk=v\r\n"},
    {"KeepsHighAndNulBytesOfOtherLines", "[S]\nk=1\nx=\x80\0\xFF\n"s, "S", "k", "2",
     "[S]\nk=2\nx=\x80\0\xFF\n"s},
    {"WritesHighAndNulBytes", "[S]\nk=1\n", "S", "k", "\xE9\0\xFF"s, "[S]\nk=\u00E9\0\u00FF\n"s},
    // A line break in a value, key or section name ends it: nothing can start a new
    // line, so no other key or section can be written through it.
    {"ValueStopsAtLineFeed", "[S]\nk=1\n", "S", "k", "evil\n[Boot]\nshell=x", "[S]\nk=evil\n"},
    {"ValueStopsAtCarriageReturn", "[S]\nk=1\n", "S", "k", "a\rb=c", "[S]\nk=a\n"},
    {"ValueStartingWithLineBreakIsEmpty", "[S]\nk=1\n", "S", "k", "\r\nj=2", "[S]\nk=\n"},
    {"KeyStopsAtLineBreak", "[S]\nk=1\n", "S", "j\n[X]\nk", "v", "[S]\nk=1\nj=v\n"},
    {"SectionStopsAtLineBreak", "", "S\r\nk=evil\r\n[T", "k", "v", "[S]\nk=v\n"},
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteTest : public ProfileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteTest, ChangesOnlyThatKey) {
    const WriteCase& c = GetParam();
    if (c.before) {
        put(*c.before);
    }
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, "SUMPAD.INI"));
    EXPECT_EQ(contents(), c.after);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"SUMPAD.INI"});
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteTest, ::testing::ValuesIn(writeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, WrittenValueReadsBack) {
    ASSERT_TRUE(profile::writeString("SUMPAD.INI", "Defaults", "NetIncome", "$1,234.50"));
    ASSERT_TRUE(profile::writeString("SUMPAD.INI", "Defaults", "Rate", "12%"));
    ASSERT_TRUE(profile::writeString("SUMPAD.INI", "Other", "NetIncome", "x"));
    EXPECT_EQ(GetPrivateProfileString("defaults", "netincome", "", "SUMPAD.INI"), "$1,234.50");
    EXPECT_EQ(GetPrivateProfileInt("DEFAULTS", "rate", 0, "SUMPAD.INI"), 12);
    EXPECT_EQ(contents(), "[Defaults]\nNetIncome=$1,234.50\nRate=12%\n\n[Other]\nNetIncome=x\n");
}

// Whatever the program writes, it reads back: every byte but the line breaks, and
// Windows-1252 texts whose bytes happen to spell UTF-8.
TEST_F(ProfileTest, EveryTextReadsBackAsWritten) {
    std::vector<std::string> texts = {"\xC3\xA9", "\xE2\x82\xAC", "\xE6\x97\xA5", "\xEF\xBB\xBF", "a\xC2"};
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '\r' || byte == '\n') {
            continue;
        }
        all += static_cast<char>(byte);
        if (byte != ' ' && byte != '\t') {
            texts.emplace_back(1, static_cast<char>(byte));
        }
    }
    texts.push_back(all);
    for (const std::string& text : texts) {
        ASSERT_TRUE(profile::writeString("SUMPAD.INI", "S", "k", text));
        EXPECT_EQ(profile::findString("SUMPAD.INI", "S", "k"), text) << testing::PrintToString(text);
    }
}

TEST_F(ProfileTest, WinIniAndPrivateFileAreApart) {
    ASSERT_TRUE(WriteProfileString("Intl", "sCurrency", "\x80"));
    ASSERT_TRUE(WritePrivateProfileString("Intl", "sCurrency", "$", "SUMPAD.INI"));
    EXPECT_EQ(contents("WIN.INI"), "[Intl]\nsCurrency=\u20AC\n");
    EXPECT_EQ(GetProfileString("Intl", "sCurrency", ""), "\x80");
    EXPECT_EQ(GetPrivateProfileString("Intl", "sCurrency", "", "SUMPAD.INI"), "$");
}

TEST_F(ProfileTest, PathWithFolderIsUsedAsGiven) {
    fs::path elsewhere = root_ / "a" / "b" / "C.INI";
    ASSERT_TRUE(profile::writeString(elsewhere, "S", "k", "v"));
    EXPECT_TRUE(fs::exists(elsewhere));
    EXPECT_FALSE(fs::exists(windir_));
    EXPECT_EQ(profile::getString(elsewhere, "S", "k", ""), "v");
}

// Sets an environment variable for the scope, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST_F(ProfileTest, DefaultWindowsDirectoryFollowsXdgConfigHome) {
    profile::setWindowsDirectory({});
    ScopedEnv home("HOME", (root_ / "home").c_str());
    {
        ScopedEnv config("XDG_CONFIG_HOME", root_.path().c_str());
        EXPECT_EQ(profile::windowsDirectory(), root_ / "sumpad");
    }
    for (const char* ignored : {"", "relative/dir"}) {  // as XDG asks
        ScopedEnv config("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(profile::windowsDirectory(), root_ / "home" / ".config" / "sumpad");
    }
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(profile::windowsDirectory(), root_ / "home" / ".config" / "sumpad");
    profile::setWindowsDirectory(windir_);
    EXPECT_EQ(profile::windowsDirectory(), windir_);
}

TEST_F(ProfileTest, ReplaceKeepsPermissionsAndSymbolicLinks) {
    put("[S]\nk=1\n", "real.ini");
    fs::permissions(file("real.ini"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.ini", file("link.ini"));

    ASSERT_TRUE(profile::writeString("link.ini", "S", "k", "2"));
    EXPECT_TRUE(fs::is_symlink(file("link.ini")));
    EXPECT_EQ(contents("real.ini"), "[S]\nk=2\n");
    EXPECT_EQ(fs::status(file("real.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"link.ini", "real.ini"}));
}

TEST_F(ProfileTest, LinkToAFileNotYetThereCreatesItAndStays) {
    fs::create_directories(windir_);
    // A chain of links, relative and absolute, to a file that does not exist yet.
    fs::create_symlink("middle.ini", file());
    fs::create_symlink(file("real.ini"), file("middle.ini"));
    ASSERT_TRUE(profile::writeString("SUMPAD.INI", "Defaults", "LastCommand", "about"));
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_TRUE(fs::is_symlink(file("middle.ini")));
    EXPECT_EQ(contents("real.ini"), "[Defaults]\nLastCommand=about\n");
    EXPECT_EQ(fs::status(file("real.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"SUMPAD.INI", "middle.ini", "real.ini"}));
}

TEST_F(ProfileTest, LoopOfLinksFails) {
    fs::create_directories(windir_);
    fs::create_symlink("B.INI", file("A.INI"));
    fs::create_symlink("A.INI", file("B.INI"));
    EXPECT_FALSE(profile::writeString("A.INI", "S", "k", "v"));
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"A.INI", "B.INI"}));
}

// The user's figures are never readable by others, not even while they are written.
TEST_F(ProfileTest, NewFileIsTheUsersAloneFromTheFirstByte) {
    mode_t oldMask = umask(0);
    modeAtFirstWrite = -1;
    bool written = profile::writeString("SUMPAD.INI", "S", "k", "v");
    umask(oldMask);
    ASSERT_TRUE(written);
    EXPECT_EQ(modeAtFirstWrite, 0600);
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProfileTest, ReplacementHasTheOldPermissionsFromTheFirstByte) {
    put("[S]\nk=1\n");
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    modeAtFirstWrite = -1;
    ASSERT_TRUE(profile::writeString("SUMPAD.INI", "S", "k", "2"));
    EXPECT_EQ(modeAtFirstWrite, 0640);
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProfileTest, FailedReplaceKeepsTheFileAndRemovesTheTemporary) {
    for (Fault fault : {Fault::Write, Fault::Fsync, Fault::Rename}) {
        put("[S]\nk=1\n");
        plantedFault = fault;
        EXPECT_FALSE(profile::writeString("SUMPAD.INI", "S", "k", "2")) << static_cast<int>(fault);
        plantedFault = Fault::None;
        EXPECT_EQ(contents(), "[S]\nk=1\n") << static_cast<int>(fault);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"SUMPAD.INI"}) << static_cast<int>(fault);
    }
}

TEST_F(ProfileTest, FileTooLargeForTheLimitKeepsTheFile) {
    // A real short write: the process may not make files larger than 64 bytes.
    put("[S]\nk=1\n");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 64;
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = profile::writeString("SUMPAD.INI", "S", "k", std::string(200, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(contents(), "[S]\nk=1\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"SUMPAD.INI"});
}

// Runs `body` as a user whom the folder's permissions bind: this user, or, for the
// superuser, whom permissions do not bind, a child process as nobody. Returns its result.
bool asOrdinaryUser(const std::function<bool()>& body) {
    if (geteuid() != 0) {
        return body();
    }
    pid_t child = fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        _exit(setgid(nobody) == 0 && setuid(nobody) == 0 ? (body() ? 0 : 1) : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not become nobody";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(ProfileTest, UnwritableFolderFailsAndKeepsTheFile) {
    put("[S]\nk=1\n");
    // Everyone may read the file and pass through the folders, nobody may write there.
    fs::permissions(root_.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    fs::permissions(root_ / "config", fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(windir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                 fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_FALSE(asOrdinaryUser([] { return profile::writeString("SUMPAD.INI", "S", "k", "2"); }));
    fs::permissions(windir_, fs::perms::owner_all);
    EXPECT_EQ(contents(), "[S]\nk=1\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"SUMPAD.INI"});
}

TEST_F(ProfileTest, FailedTemporaryFileKeepsTheFile) {
    // The temporary file's name is longer than the file's; at the longest name the
    // folder allows, it cannot be made.
    std::string name(NAME_MAX, 'n');
    put("[S]\nk=1\n", name);
    EXPECT_FALSE(profile::writeString(name, "S", "k", "2"));
    EXPECT_EQ(contents(name), "[S]\nk=1\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{name});
}

TEST_F(ProfileTest, FolderThatCannotBeMadeFails) {
    fs::create_directories(root_ / "config");
    std::ofstream(windir_) << "a file where the folder should be";
    EXPECT_FALSE(profile::writeString("SUMPAD.INI", "S", "k", "v"));
    EXPECT_FALSE(profile::writeString(windir_ / "sub" / "X.INI", "S", "k", "v"));
}

TEST_F(ProfileTest, UnreadableTargetIsNotReplaced) {
    fs::create_directories(file());  // a folder by the file's name
    EXPECT_FALSE(profile::writeString("SUMPAD.INI", "S", "k", "v"));
    EXPECT_TRUE(fs::is_directory(file()));
}

// ---------------------------------------------------------------------------
// The standard settings.

TEST_F(ProfileTest, StdSettingsMissingStayMissing) {
    profile::StdProfileSettings settings;
    settings.load("SUMPAD.INI");
    EXPECT_TRUE(settings.save());
    EXPECT_FALSE(fs::exists(windir_));  // no file, not even the folder

    const std::string text = "[Defaults]\nLastCommand=all\n";
    put(text);
    settings.load("SUMPAD.INI");
    for (int i = 1; i <= profile::StdProfileSettings::recentFileCount; ++i) {
        EXPECT_EQ(settings.recentFile(i), std::nullopt);
    }
    EXPECT_EQ(settings.previewPages(), std::nullopt);
    EXPECT_TRUE(settings.save());
    EXPECT_EQ(contents(), text);
}

TEST_F(ProfileTest, StdSettingsPresentAreWrittenBackAsRead) {
    const std::string text =
        "[recent file list]\r\nFile1 = C:\\A.TXT \r\nfile3=\xE9t\xE9\r\n\r\n"
        "[Settings]\r\nPreviewPages=2\r\n[Defaults]\r\nLastCommand=all";
    put(text);
    profile::StdProfileSettings settings;
    settings.load("SUMPAD.INI");
    EXPECT_EQ(settings.recentFile(1), "C:\\A.TXT");
    EXPECT_EQ(settings.recentFile(2), std::nullopt);
    EXPECT_EQ(settings.recentFile(3), "\xE9t\xE9");
    EXPECT_EQ(settings.recentFile(4), std::nullopt);
    EXPECT_EQ(settings.recentFile(5), std::nullopt);
    EXPECT_EQ(settings.previewPages(), "2");

    // Whatever happened to them meanwhile, the exit writes back what was read.
    ASSERT_TRUE(profile::writeString("SUMPAD.INI", "Recent File List", "File1", "B.TXT"));
    ASSERT_TRUE(profile::writeString("SUMPAD.INI", "Settings", "PreviewPages", "1"));
    EXPECT_TRUE(settings.save());
    // The value written back replaces the whole changed one, blanks and all.
    EXPECT_EQ(contents(),
              "[recent file list]\r\nFile1 =C:\\A.TXT\r\nfile3=\xE9t\xE9\r\n\r\n"
              "[Settings]\r\nPreviewPages=2\r\n[Defaults]\r\nLastCommand=all");
}

// ---------------------------------------------------------------------------
// How often a file is read: once for all its keys while it stays the same file,
// once more for each save (under its lock), and again once another program has
// replaced or edited it.

TEST_F(ProfileTest, FileIsReadOnceForItsKeysAndOnceMoreForEachSave) {
    std::string text = "[Defaults]\nA=1\nB=2\nC=3\n\n[Pasted]\n";
    for (int i = 0; text.size() < 2 << 20; ++i) text += "line" + std::to_string(i) + "=some text of a line\n";
    put(text);
    fs::last_write_time(file(), fs::last_write_time(file()) - std::chrono::hours(1));
    const auto size = static_cast<long long>(text.size());

    bytesRead = 0;
    for (const char* key : {"A", "B", "C", "D", "A"}) profile::getString("SUMPAD.INI", "Defaults", key, "");
    EXPECT_EQ(profile::getInt("SUMPAD.INI", "Pasted", "line7", 0), 0);
    EXPECT_EQ(bytesRead, size);

    const profile::KeyValue values[] = {{"A", "5"}, {"D", "6"}};
    EXPECT_EQ(profile::writeStrings("SUMPAD.INI", "Defaults", values), std::nullopt);
    EXPECT_EQ(bytesRead, 2 * size);
    // What the save wrote is known without reading it.
    EXPECT_EQ(profile::getString("SUMPAD.INI", "Defaults", "D", ""), "6");
    renameCount = 0;
    EXPECT_EQ(profile::writeStrings("SUMPAD.INI", "Defaults", values), std::nullopt);
    EXPECT_EQ(renameCount, 0);
    EXPECT_EQ(bytesRead, 2 * size);
    EXPECT_TRUE(contents()->starts_with("[Defaults]\nA=5\nB=2\nC=3\nD=6\n\n[Pasted]\nline0="));
}

TEST_F(ProfileTest, FileChangedByAnotherProgramIsReadAgain) {
    put("[A]\nk=1\n");
    EXPECT_EQ(profile::getString("SUMPAD.INI", "A", "k", "-"), "1");
    // Edited in place at once, the size the same: within the tick of the file clock.
    put("[A]\nk=2\n");
    EXPECT_EQ(profile::getString("SUMPAD.INI", "A", "k", "-"), "2");
    // Edited again an hour after it was written (as the file's time says).
    fs::last_write_time(file(), fs::last_write_time(file()) - std::chrono::hours(1));
    EXPECT_EQ(profile::getString("SUMPAD.INI", "A", "k", "-"), "2");
    put("[A]\nk=3\n");
    EXPECT_EQ(profile::getString("SUMPAD.INI", "A", "k", "-"), "3");
    // Replaced by another file.
    put("[A]\nk=4\n", "other");
    fs::rename(file("other"), file());
    EXPECT_EQ(profile::getString("SUMPAD.INI", "A", "k", "-"), "4");
    fs::remove(file());
    EXPECT_EQ(profile::getString("SUMPAD.INI", "A", "k", "-"), "-");
    fs::create_directory(file());
    EXPECT_EQ(profile::getString("SUMPAD.INI", "A", "k", "-"), "-");
}

// ---------------------------------------------------------------------------
// Several keys at once, the reasons of failures, and the lock of the file.

TEST_F(ProfileTest, SeveralKeysAreOneReplacement) {
    put("; mine\n[Defaults]\nNetIncome=$1\n");
    const profile::KeyValue values[] = {{"NetIncome", "$2"}, {"OwnersEquity", "$3"}, {"AnnualSales", ""}};
    renameCount = 0;
    EXPECT_EQ(profile::writeStrings("SUMPAD.INI", "Defaults", values), std::nullopt);
    EXPECT_EQ(renameCount, 1);
    EXPECT_EQ(contents(), "; mine\n[Defaults]\nNetIncome=$2\nOwnersEquity=$3\nAnnualSales=\n");
    // Values the file holds already replace nothing.
    renameCount = 0;
    EXPECT_EQ(profile::writeStrings("SUMPAD.INI", "Defaults", values), std::nullopt);
    EXPECT_EQ(renameCount, 0);
}

TEST_F(ProfileTest, FailureNamesTheFileAndTheSystemsReason) {
    fs::create_directories(file());  // a folder by the file's name
    auto failure = profile::writeStrings("SUMPAD.INI", "S", std::vector<profile::KeyValue>{{"k", "v"}});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->file, file());
    EXPECT_EQ(failure->reason, "Is a directory");
    fs::remove(file());

    put("[S]\nk=1\n");
    plantedFault = Fault::Write;
    failure = profile::writeStrings("SUMPAD.INI", "S", std::vector<profile::KeyValue>{{"k", "2"}});
    plantedFault = Fault::None;
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, "No space left on device");

    fs::create_symlink("loop", file("loop"));
    failure = profile::writeStrings("loop", "S", std::vector<profile::KeyValue>{{"k", "2"}});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->file, file("loop"));
    EXPECT_EQ(failure->reason, "Too many levels of symbolic links");
}

// Each of two processes writes keys of its own, one write at a time, while the other
// does the same: every key of both is in the file at the end.
TEST_F(ProfileTest, TwoProcessesWritingAtOnceKeepEachOthersKeys) {
    put("; the user's note\n[Defaults]\nLastCommand=all\n");
    constexpr int kWrites = 60;
    std::vector<pid_t> children;
    for (const char* owner : {"A", "B"}) {
        pid_t child = fork();
        if (child == 0) {
            bool ok = true;
            for (int i = 0; i < kWrites; ++i) {
                const std::string key = owner + std::to_string(i);
                ok = profile::writeString("SUMPAD.INI", "Defaults", key, std::to_string(i)) && ok;
            }
            _exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const char* owner : {"A", "B"}) {
        for (int i = 0; i < kWrites; ++i) {
            EXPECT_EQ(profile::findString("SUMPAD.INI", "Defaults", owner + std::to_string(i)),
                      std::to_string(i));
        }
    }
    EXPECT_TRUE(contents()->starts_with("; the user's note\n[Defaults]\nLastCommand=all\n"));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"SUMPAD.INI"});
}

// Holds the lock of SUMPAD.INI in a child process until it is killed; its pid.
pid_t holdLock(const fs::path& lockFile) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    pid_t child = fork();
    // A holder that was never made must not be "killed": kill(-1) would end every
    // process this user may signal.
    if (child < 0) throw std::runtime_error("cannot fork a lock holder");
    if (child == 0) {
        int fd = open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
        char byte = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        for (;;) pause();
    }
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    close(ready[0]);
    close(ready[1]);
    return child;
}

TEST_F(ProfileTest, LockOfADeadProcessDoesNotBlock) {
    put("[S]\nk=1\n");
    pid_t holder = holdLock(file("SUMPAD.INI.lock"));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(profile::writeString("SUMPAD.INI", "S", "k", "2"));
    EXPECT_EQ(contents(), "[S]\nk=2\n");
}

// A save waits up to five seconds for the lock: a holder that writes for a moment,
// even for two seconds, is waited for; one that never lets go (a stopped program)
// is given up on after those five seconds, and the file stays.
TEST_F(ProfileTest, WriteWaitsForTheHolderAndFailsWhenItNeverLetsGo) {
    using Clock = std::chrono::steady_clock;
    put("[S]\nk=1\n");
    pid_t holder = holdLock(file("SUMPAD.INI.lock"));
    auto start = Clock::now();
    pid_t killer = fork();
    if (killer == 0) {
        usleep(2000 * 1000);
        kill(holder, SIGKILL);
        _exit(0);
    }
    EXPECT_TRUE(profile::writeString("SUMPAD.INI", "S", "k", "2"));
    EXPECT_GE(Clock::now() - start, std::chrono::seconds(2)) << "written while the holder held the lock";
    waitpid(killer, nullptr, 0);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(contents(), "[S]\nk=2\n");

    holder = holdLock(file("SUMPAD.INI.lock"));
    start = Clock::now();
    auto failure = profile::writeStrings("SUMPAD.INI", "S", std::vector<profile::KeyValue>{{"k", "3"}});
    const auto waited = Clock::now() - start;
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, "another program keeps the file locked");
    EXPECT_GE(waited, std::chrono::seconds(5));
    // Given up, not waited on for good (a loaded machine stretches the five seconds a little).
    EXPECT_LT(waited, std::chrono::seconds(30));
    EXPECT_EQ(contents(), "[S]\nk=2\n");
}

// A writer killed while it wrote leaves its temporary file; the next write removes
// it, and only it: every other ".tmp" file of the folder stays, also those whose
// names begin like it (the user's, or another file's temporary).
TEST_F(ProfileTest, TemporaryFileOfAKilledWriterGoesWithTheNextWrite) {
    put("[S]\nk=1\n");
    put("[S]\nk=half", ".SUMPAD.INI.99999.1.tmp");
    const std::vector<std::string> others = {".SUMPAD.INI.BAK.99999.1.tmp", ".SUMPAD.INI.notes.tmp",
                                             ".SUMPAD.INI.99999.tmp",       ".WIN.INI.99999.1.tmp",
                                             "SUMPAD.INI.99999.1.tmp",      "notes.tmp"};
    for (const std::string& other : others) put("mine", other);
    EXPECT_TRUE(profile::writeString("SUMPAD.INI", "S", "k", "2"));
    std::vector<std::string> expected = others;
    expected.push_back("SUMPAD.INI");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(), expected);
    for (const std::string& other : others) EXPECT_EQ(contents(other), "mine") << other;
}

// ---------------------------------------------------------------------------
// What a save writes to: never a device, a FIFO or a folder, and no lock file beside
// one; the lock of a file is beside the file itself, whatever name it is saved by;
// and a save with nothing to change takes no lock and writes nothing.

TEST_F(ProfileTest, LinkToSomethingOtherThanAFileIsRefusedWithoutALockFile) {
    const fs::path fifo = root_ / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(root_ / "folder");
    const fs::path device = "/dev/zero";
    const fs::path deviceLock = "/dev/zero.lock";
    ASSERT_FALSE(fs::exists(deviceLock)) << "left by an earlier run";
    struct Case {
        fs::path target;
        std::string reason;
    };
    const Case cases[] = {
        {device, "not a regular file"},
        {fifo, "not a regular file"},
        {root_ / "folder", "Is a directory"},
    };
    for (const Case& c : cases) {
        fs::create_directories(windir_);
        fs::remove(file());
        fs::create_symlink(c.target, file());
        const auto failure = profile::writeStrings("SUMPAD.INI", "Defaults",
                                                   std::vector<profile::KeyValue>{{"LastCommand", "growth"}});
        const bool deviceLocked = fs::exists(deviceLock);
        if (deviceLocked) fs::remove(deviceLock);
        ASSERT_TRUE(failure) << c.target;
        EXPECT_EQ(failure->file, c.target);
        EXPECT_EQ(failure->reason, c.reason) << c.target;
        EXPECT_FALSE(deviceLocked);
        fs::path lock = c.target;
        lock += ".lock";
        EXPECT_FALSE(fs::exists(lock)) << lock;
        std::vector<std::string> entries;
        for (const auto& entry : fs::directory_iterator(windir_)) entries.push_back(entry.path().filename());
        EXPECT_EQ(entries, std::vector<std::string>{"SUMPAD.INI"}) << c.target;
        EXPECT_TRUE(fs::is_symlink(file()));
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_empty(root_ / "folder"));
}

TEST_F(ProfileTest, TwoNamesOfOneFileLockTheLockBesideIt) {
    const fs::path real = root_ / "real.ini";
    std::ofstream(real) << "[Defaults]\n";
    fs::create_directories(windir_);
    fs::create_symlink(real, file());
    fs::create_symlink(real, file("OTHER.INI"));
    EXPECT_TRUE(profile::writeString("SUMPAD.INI", "Defaults", "a", "1"));
    EXPECT_TRUE(profile::writeString("OTHER.INI", "Defaults", "b", "2"));
    EXPECT_EQ(contents("OTHER.INI"), "[Defaults]\na=1\nb=2\n");
    fs::path lock = real;
    lock += ".lock";
    EXPECT_TRUE(fs::is_regular_file(lock));
    EXPECT_FALSE(fs::exists(file("SUMPAD.INI.lock")));
    EXPECT_FALSE(fs::exists(file("OTHER.INI.lock")));
}

TEST_F(ProfileTest, SaveWithNothingToChangeTakesNoLockAndWritesNothing) {
    put("[Defaults]\nNetIncome=$1\nLastCommand=growth\n");
    fs::last_write_time(file(), fs::last_write_time(file()) - std::chrono::hours(1));
    EXPECT_EQ(profile::getString("SUMPAD.INI", "Defaults", "NetIncome", ""), "$1");
    const profile::KeyValue values[] = {{"NetIncome", "$1"}, {"LastCommand", "growth"}};
    renameCount = 0;
    EXPECT_EQ(profile::writeStrings("SUMPAD.INI", "Defaults", values), std::nullopt);
    EXPECT_EQ(renameCount, 0);
    EXPECT_FALSE(fs::exists(file("SUMPAD.INI.lock")));
    // In a folder where no lock file can be made, such a save is no failure.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(windir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                 fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
    for (const fs::path& folder : {root_.path(), root_ / "config"}) {
        fs::permissions(folder, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    }
    EXPECT_TRUE(asOrdinaryUser([&] { return !profile::writeStrings("SUMPAD.INI", "Defaults", values); }));
    fs::permissions(windir_, fs::perms::owner_all);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(file("SUMPAD.INI.lock")));
}

// What the file held when it was read earlier does not count: a value that another
// program saved since is replaced by the one this save gives, as by any save.
TEST_F(ProfileTest, NothingToChangeIsJudgedByTheFileAsItIsWhenSaving) {
    const profile::KeyValue values[] = {{"NetIncome", "$1"}};
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        // Another copy of the program saves: a new file in the old one's place.
        {"Replaced",
         [&] {
             put("[Defaults]\nNetIncome=$2\n", "other");
             fs::rename(file("other"), file());
         }},
        // An editor writes the file in place, at once, keeping its size.
        {"EditedInPlace", [&] { put("[Defaults]\nNetIncome=$2\n"); }},
    };
    for (const Change& change : changes) {
        put("[Defaults]\nNetIncome=$1\n");
        EXPECT_EQ(profile::getString("SUMPAD.INI", "Defaults", "NetIncome", ""), "$1") << change.name;
        change.apply();
        EXPECT_EQ(profile::writeStrings("SUMPAD.INI", "Defaults", values), std::nullopt) << change.name;
        EXPECT_EQ(contents(), "[Defaults]\nNetIncome=$1\n") << change.name;
    }
}

}  // namespace
