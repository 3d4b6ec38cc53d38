// What `cmake --install` puts on a desktop: the two programs, the menu entry
// with one action per worksheet, the icon in the theme's folders, the manual,
// the copyright and changelog, the software centre's entry.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/kit/FreshFolder.h"

namespace fs = std::filesystem;

namespace {

// The keys of one group ("[Desktop Entry]") of a desktop entry file.
std::map<std::string, std::string> desktopGroup(const std::string& file, const std::string& group) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(file);
    std::string line;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] == '[') {
            // Each header line decides anew, so a group ends where the next one starts, and keys
            // of other groups are passed over.
            inside = line == "[" + group + "]";
        } else if (inside && line.find('=') != std::string::npos) {
            // The split is at the first '=', so a value may contain more of them: "A=b=c" gives
            // key "A" and value "b=c". A repeated key keeps its last value.
            keys[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        }
    }
    return keys;
}

// One installation serves the whole suite: it is made once into a fresh folder, and the tests read
// from it and put their own scratch files beside it. Each test first checks the stored status, so
// a failed installation fails every test with the log as its message.
class InstallTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new kit::FreshFolder("install");
        prefix_ = new fs::path(folder_->path());
        // The paths are quoted for the shell, and both output streams go to a log inside the
        // prefix, which SetUp prints on failure.
        const std::string command = std::string("\"") + CMAKE_COMMAND + "\" --install \"" + BUILD_DIR +
                                    "\" --prefix \"" + prefix_->string() + "\" > \"" +
                                    (*prefix_ / "install.log").string() + "\" 2>&1";
        installStatus_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        // The folder object goes last, since the prefix is a path inside its lifetime.
        delete prefix_;
        delete folder_;
    }
    void SetUp() override { ASSERT_EQ(installStatus_, 0) << kit::readText(*prefix_ / "install.log"); }

    static kit::FreshFolder* folder_;
    static fs::path* prefix_;
    static int installStatus_;
};
kit::FreshFolder* InstallTest::folder_ = nullptr;
fs::path* InstallTest::prefix_ = nullptr;
// Starts as a failure, so only an installation that really ran and returned 0 lets the tests
// proceed.
int InstallTest::installStatus_ = -1;

TEST_F(InstallTest, ProgramsAreInBin) {
    for (const char* program : {"sumpad", "sumpad-script"}) {
        // A build without the desktop program installs only the runner, which is still checked.
        if (std::string(program) == "sumpad" && !HAVE_DESKTOP) continue;
        const fs::path path = *prefix_ / "bin" / program;
        ASSERT_TRUE(fs::exists(path)) << path;
        EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_exec, fs::perms::none) << path;
    }
    // The installed runner runs: the About box, closed with Enter.
    const fs::path windir = *prefix_ / "windir";
    // The doubled backslash leaves \n for the shell's printf to turn into the line end. A
    // pipeline's status is that of its last command, so the check below sees the runner's status,
    // not printf's.
    const std::string command = "printf 'key Enter\\n' | \"" + (*prefix_ / "bin" / "sumpad-script").string() +
                                "\" --windir \"" + windir.string() + "\" >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(InstallTest, MenuEntryRunsAllWorksheetsAndOffersEachOne) {
    const std::string file = kit::readText(*prefix_ / "share" / "applications" / "sumpad.desktop");
    ASSERT_FALSE(file.empty());
    // The map is not const because operator[] inserts missing keys: an absent key reads as an
    // empty string and fails its comparison instead of throwing.
    auto entry = desktopGroup(file, "Desktop Entry");
    EXPECT_EQ(entry["Type"], "Application");
    EXPECT_EQ(entry["Exec"], "sumpad all");
    EXPECT_EQ(entry["Icon"], "sumpad");
    EXPECT_EQ(entry["Terminal"], "false");
    // Compared as one string, so the order of the actions and the closing semicolon count too.
    EXPECT_EQ(entry["Actions"], "growth;discounting;auto;splitting;breakeven;");
    for (const char* word : {"growth", "discounting", "auto", "splitting", "breakeven"}) {
        auto action = desktopGroup(file, std::string("Desktop Action ") + word);
        EXPECT_EQ(action["Exec"], std::string("sumpad ") + word);

        EXPECT_FALSE(action["Name"].empty()) << word;
    }
    // The worksheets' actions show the worksheets' own icons.
    for (const char* word : {"growth", "discounting", "auto", "splitting", "breakeven"}) {
        EXPECT_EQ(desktopGroup(file, std::string("Desktop Action ") + word)["Icon"],
                  std::string("sumpad-") + word);
    }
}

TEST_F(InstallTest, IconsAreInTheThemeAtEachSizeWithTransparency) {
    for (int size : {16, 32, 64, 128}) {
        for (const char* icon : {"sumpad", "sumpad-growth", "sumpad-discounting", "sumpad-auto",
                                 "sumpad-splitting", "sumpad-breakeven"}) {
            const std::string name = std::to_string(size) + "x" + std::to_string(size);
            const std::string png = kit::readText(*prefix_ / "share" / "icons" / "hicolor" / name / "apps" /
                                                  (std::string(icon) + ".png"));
            // The PNG signature (8 bytes) and the whole IHDR chunk (25 bytes) make 33, so the
            // fixed offsets read below, up to 25, are within the data.
            ASSERT_GT(png.size(), 33u) << name << " " << icon;
            EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
            auto big = [&png](size_t at) {
                std::uint32_t v = 0;
                // PNG numbers are big-endian: the bytes 0, 0, 0, 128 give 128. The cast keeps a
                // byte of 128 or more from being sign-extended and spoiling the higher bits.
                for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png[at + i]);
                return v;
            };
            EXPECT_EQ(png.substr(12, 4), "IHDR");
            // The width follows the signature, the chunk length and the chunk type (8 + 4 + 4 =
            // 16), and the height comes four bytes later.
            EXPECT_EQ(big(16), static_cast<std::uint32_t>(size));
            EXPECT_EQ(big(20), static_cast<std::uint32_t>(size));
            // Byte 24 is the bit depth and byte 25 the colour type, where 6 means colour with an
            // alpha channel.
            EXPECT_EQ(png[25], 6) << "RGBA, so the icon's background stays transparent";
        }
    }
}

TEST_F(InstallTest, ManualListsTheWordsTheFilesAndTheRunner) {
    // Compressed, as man reads it; the runner's name opens the same page.
    const fs::path man1 = *prefix_ / "share" / "man" / "man1";
    ASSERT_TRUE(fs::is_symlink(man1 / "sumpad-script.1.gz"));
    // The link's target is a bare file name, so it resolves within its own folder wherever the
    // prefix lies.
    EXPECT_EQ(fs::read_symlink(man1 / "sumpad-script.1.gz"), "sumpad.1.gz");
    const fs::path source = *prefix_ / "sumpad.1";
    // Unpacked into the prefix so that both the text search and groff can read the plain source.
    ASSERT_EQ(
        std::system(
            ("gzip -dc \"" + (man1 / "sumpad.1.gz").string() + "\" > \"" + source.string() + "\"").c_str()),
        0);
    const std::string page = kit::readText(source);
    ASSERT_FALSE(page.empty());
    // These are looked for in the unrendered source, so hyphens written as roff escapes keep their
    // backslash here.
    for (const char* text : {".TH SUMPAD 1", "sumpad, sumpad\\-script \\- ", ".B growth", ".B discounting",
                             ".B auto", ".B splitting", ".B breakeven", ".B all", ".BR about", "WIN.INI",
                             "SUMPAD.INI", "sumpad\\-script", "LastCommand"}) {
        EXPECT_NE(page.find(text), std::string::npos) << text;
    }
    // The page renders without a warning of the formatter (groff, which
    // scripts/setup.sh installs).
    const fs::path warnings = *prefix_ / "groff.log";
    // The -z option drops the rendered page and -ww turns on all warnings. Warnings need not
    // change the exit status, so the captured error output must be empty as well.
    const std::string command =
        "groff -man -ww -z \"" + source.string() + "\" 2>\"" + warnings.string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(kit::readText(warnings), "");
}

TEST_F(InstallTest, DocumentsHoldTheCopyrightAndTheChangelogOfThisVersion) {
    const fs::path doc = *prefix_ / "share" / "doc" / "sumpad";
    const std::string copyright = kit::readText(doc / "copyright");
    // Searching backwards from position 0 can match only there, so a result of 0 means the text
    // starts the file.
    EXPECT_EQ(
        copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
        0u);
    EXPECT_NE(copyright.find("\nCopyright: 2026 Sumpad developers\n"), std::string::npos);
    const fs::path changelog = *prefix_ / "changelog";
    ASSERT_EQ(
        std::system(("gzip -dc \"" + (doc / "changelog.gz").string() + "\" > \"" + changelog.string() + "\"")
                        .c_str()),
        0);
    // The closing bracket and space end the version, so 1.2 would not pass for 1.20.
    EXPECT_EQ(kit::readText(changelog).rfind(std::string("sumpad (") + SUMPAD_VERSION + ") ", 0), 0u);
}

// The software centre's entry names the menu entry it launches and shows the
// pictures of docs/, at their sizes, under one web address.
TEST_F(InstallTest, SoftwareCentreEntryLaunchesTheMenuEntryAndShowsThePicturesOfDocs) {
    const fs::path metainfoDir = *prefix_ / "share" / "metainfo";
    std::vector<fs::path> entries;
    for (const auto& file : fs::directory_iterator(metainfoDir)) entries.push_back(file.path());
    // Exactly one entry is required before entries[0] is used here and in the validator's command.
    ASSERT_EQ(entries.size(), 1u);
    const std::string entry = kit::readText(entries[0]);
    // The match holds iterators into the searched text rather than copies, so the lambda captures
    // entry by reference and entry must outlive id.
    const std::smatch id = [&entry] {
        std::smatch match;
        std::regex_search(entry, match, std::regex("<id>([^<]+)</id>"));
        return match;
    }();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(entries[0].filename(), id[1].str() + ".metainfo.xml");

    EXPECT_NE(entry.find("<launchable type=\"desktop-id\">sumpad.desktop</launchable>"), std::string::npos);
    EXPECT_TRUE(fs::exists(*prefix_ / "share" / "applications" / "sumpad.desktop"));
    EXPECT_NE(entry.find("<content_rating type=\"oars-1.1\"/>"), std::string::npos);
    EXPECT_NE(entry.find("<metadata_license>FSFAP</metadata_license>"), std::string::npos);
    // The date is checked for its shape only, four, two and two digits, while the version comes
    // from the build.
    EXPECT_TRUE(std::regex_search(entry, std::regex(std::string("<release version=\"") + SUMPAD_VERSION +
                                                    "\" date=\"\\d{4}-\\d{2}-\\d{2}\"/>")))
        << "the changelog's newest release";
    // Neither tag can be crossed by [^<]+, so each match is one list item ending in a question
    // mark.
    const std::regex question("<li>[^<]+\\?</li>");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(entry.begin(), entry.end(), question), std::sregex_iterator()), 5);

    // Groups 1 and 2 are the stated width and height. The address is split at its last slash:
    // group 3 keeps everything up to and including it, and group 4 is the file name.
    const std::regex image(
        "<image type=\"source\" width=\"(\\d+)\" height=\"(\\d+)\">(https?://[^<]+/)([^/<]+)</image>");
    std::set<std::string> bases;
    int pictures = 0;
    for (auto it = std::sregex_iterator(entry.begin(), entry.end(), image); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        bases.insert(m[3].str());
        // The picture is read from the source tree, not from the installation.
        const std::string png = kit::readText(fs::path(SOURCE_DIR) / "docs" / m[4].str());
        // The height ends at byte 23, so this covers every byte read below.
        ASSERT_GT(png.size(), 24u) << m[4];
        auto big = [&png](size_t at) {
            std::uint32_t v = 0;
            for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png[at + i]);
            return v;
        };
        // The sizes are compared as decimal text, exactly as the entry writes them.
        EXPECT_EQ(std::to_string(big(16)), m[1].str()) << m[4];
        EXPECT_EQ(std::to_string(big(20)), m[2].str()) << m[4];
        ++pictures;
    }
    // Without a match the loop would check nothing and still pass.
    EXPECT_GT(pictures, 0);
    // The character after the name excludes the enclosing <screenshots> element from the count. An
    // image the stricter pattern above missed would leave the two counts unequal.
    const std::regex screenshot("<screenshot[ >]");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(entry.begin(), entry.end(), screenshot), std::sregex_iterator()),
        pictures)
        << "each screenshot is one picture of docs/";
    // The set folds equal addresses together, so one element means that all pictures share the
    // same base.
    EXPECT_EQ(bases.size(), 1u);

    // The validators of the desktop agree (appstream and desktop-file-utils, which
    // scripts/setup.sh installs).
    const fs::path log = *prefix_ / "validate.log";
    // With --no-net the validator does not fetch the addresses. Each validator overwrites the log,
    // which is read only when its own check fails, so the message shows the right output.
    EXPECT_EQ(std::system(("appstreamcli validate --no-net \"" + entries[0].string() + "\" > \"" +
                           log.string() + "\" 2>&1")
                              .c_str()),
              0)
        << kit::readText(log);
    EXPECT_EQ(std::system(("desktop-file-validate \"" +
                           (*prefix_ / "share" / "applications" / "sumpad.desktop").string() + "\" > \"" +
                           log.string() + "\" 2>&1")
                              .c_str()),
              0)
        << kit::readText(log);
}

}  // namespace
