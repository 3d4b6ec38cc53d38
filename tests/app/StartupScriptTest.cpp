// The start-up as a user's automation drives it: which box a command line shows,
// what it records, and the runner's exit statuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace {

using namespace kit;

// A plain, case-sensitive substring search. The JSON fragments passed to it must therefore match
// the dump's key order and its lack of spaces between keys.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The dump comes before Enter because it describes the window that is open at that moment. Enter
// then closes the box, which lets the run end with status 0.
TEST(StartupScriptTest, NoWordsShowsTheAboutBoxAndRecordsNothing) {
    ScriptRun run;
    ScriptResult r = run.run({}, "dump\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "\"caption\":\"About LWSUMPAD\"")) << r.out;
    EXPECT_TRUE(has(r.out, "\"template\":100")) << r.out;
    // Each text is matched together with its key and both quotes, so a longer text that merely
    // contains it does not count.
    for (const char* text : {"Ledgerwell Worksheet Application", "Version 0.0"}) {
        EXPECT_TRUE(has(r.out, std::string("\"text\":\"") + text + "\"")) << text;
    }
    // One unbroken fragment ties the focus to control 1. Separate searches could each be satisfied
    // by a different control.
    EXPECT_TRUE(has(r.out,
                    "{\"id\":1,\"class\":\"button\",\"text\":\"OK\",\"visible\":true,\"enabled\":true,"
                    "\"focus\":true"))
        << r.out;
    EXPECT_EQ(run.file("SUMPAD.INI"), "");
}

TEST(StartupScriptTest, AnEmptyCommandLineKeepsAnEarlierLastCommand) {
    ScriptRun run;
    // The comment line, the CR LF line ends and the second value are there to be lost: a rewrite
    // that normalised any of them would fail the comparison of the whole file.
    const std::string before = "; kept as it is\r\n[Defaults]\r\nLastCommand=growth\r\nNetIncome=$5\r\n";
    run.writeFile("SUMPAD.INI", before);
    EXPECT_EQ(run.run({}, "key Escape\n").status, 0);
    EXPECT_EQ(run.file("SUMPAD.INI"), before);
}

TEST(StartupScriptTest, TheUnknownWorksheetBoxShowsItsText) {
    ScriptRun run;
    ScriptResult r = run.run({"nosuch"}, "dump\nkey Enter\n");
    EXPECT_TRUE(
        has(r.out, "\"text\":\"There seems to be a configuration problem.  Please try re-installing.\""))
        << r.out;
    EXPECT_TRUE(has(r.out, "\"template\":103"));
}

// With no words there is no LastCommand to add, so the file must come back byte for byte, with the
// same sections, order and bare LF line ends.
TEST(StartupScriptTest, TheStandardSettingsAreWrittenBackAsTheyWereRead) {
    ScriptRun run;
    const std::string before = "[Recent File List]\nFile1=C:\\BOOKS\\A.LW\n[Settings]\nPreviewPages=2\n";
    run.writeFile("SUMPAD.INI", before);
    EXPECT_EQ(run.run({}, "key Enter\n").status, 0);
    EXPECT_EQ(run.file("SUMPAD.INI"), before);
}

// Status 0 means the script ran to its end and the window closed, 2 that a line failed, and 3 that
// the script ran out with a window still open.
TEST(StartupScriptTest, ExitStatuses) {
    struct Case {
        std::vector<std::string> words;
        std::string script;
        int status;
        std::string error;  // the whole of standard error
    };
    // 111 characters: 11 for the command and its space, then 100 of 'x'. The echo keeps the first
    // 80, so 69 of the 'x' remain before the dots.
    const std::string longLine = "frobnicate " + std::string(100, 'x');
    const Case cases[] = {
        {{}, "# a comment\n\nkey Enter\n\n# done\n", 0, ""},
        {{}, "frobnicate\n", 2, "sumpad-script: line 1: unknown command 'frobnicate'\n"},
        {{}, "click 77\n", 2, "sumpad-script: line 1: the active window has no control '77'\n"},
        {{}, "key Hyper\n", 2, "sumpad-script: line 1: unknown key 'Hyper'\n"},
        // Key names are read strictly.
        {{}, "key F01\n", 2, "sumpad-script: line 1: unknown key 'F01'\n"},
        {{}, "key F+1\n", 2, "sumpad-script: line 1: unknown key 'F+1'\n"},
        {{}, "key F13\n", 2, "sumpad-script: line 1: unknown key 'F13'\n"},
        {{}, "key Ctrl+Ctrl+Enter\n", 2, "sumpad-script: line 1: unknown key 'Ctrl+Ctrl+Enter'\n"},
        {{}, "key Shift+\n", 2, "sumpad-script: line 1: unknown key 'Shift+'\n"},
        {{}, "key a\n", 2, "sumpad-script: line 1: unknown key 'a'\n"},
        {{}, "\nkey Enter\ndump\n", 2, "sumpad-script: line 3: 'dump' comes after the application ended\n"},
        {{"about"}, "dump\n", 3, "sumpad-script: the script ended while a window is still open\n"},
        // An echoed line is cut, and its control characters are escaped.
        {{},
         longLine + "\n",
         2,
         "sumpad-script: line 1: unknown command '" + longLine.substr(0, 80) + "...'\n"},
        {{}, "bad\x1B[2J\tline\n", 2, "sumpad-script: line 1: unknown command 'bad\\x1B[2J\\x09line'\n"},
        {{},
         "\u20AC" + std::string(85, 'x') + "\n",
         2,
         "sumpad-script: line 1: unknown command '\u20AC" + std::string(79, 'x') + "...'\n"},
        // Bytes that continue no character are characters of their own: the cut holds.
        {{},
         std::string(300, '\xB9') + "\n",
         2,
         "sumpad-script: line 1: unknown command '" + std::string(80, '\xB9') + "...'\n"},
    };
    for (const Case& c : cases) {
        // A fresh directory for each case, so that nothing one case records reaches the next.
        ScriptRun run;
        ScriptResult r = run.run(c.words, c.script);
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_EQ(r.err, c.error) << c.script;
    }
}

TEST(StartupScriptTest, ADumpThatCannotBeWrittenFails) {
    for (ScriptOutput output : {ScriptOutput::Full, ScriptOutput::Closed}) {
        ScriptRun run;
        ScriptResult r = run.run({}, "dump\nkey Enter\n", {.output = output});
        EXPECT_EQ(r.status, 2) << static_cast<int>(output);
        EXPECT_EQ(r.err, "sumpad-script: line 1: cannot write the dump to standard output\n");
        EXPECT_EQ(run.file("SUMPAD.INI"), "");
    }
}

TEST(StartupScriptTest, EachBadOptionEndsWithStatusTwoAndRunsNothing) {
    // 47 and 961 lie just outside the accepted range of 48 to 960. Forms such as "96x", " 96" and
    // "+96" are ones that a lenient parser like strtol would take as 96.
    const std::vector<std::string> cases[] = {
        {"--windir"},     {"--windir", ""}, {"--dpi"},        {"--dpi", ""},
        {"--dpi", "47"},  {"--dpi", "961"}, {"--dpi", "abc"}, {"--dpi", "96x"},
        {"--dpi", " 96"}, {"--dpi", "+96"}, {"--dpi", "-96"},
    };
    for (const std::vector<std::string>& words : cases) {
        ScriptRun run;
        ScriptResult r = run.run(words, "key Enter\n");
        // Quoting the value tells an empty one, shown as --dpi '', from a missing one, shown as
        // --dpi.
        const std::string shown = words[0] + (words.size() > 1 ? " '" + words[1] + "'" : "");
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_TRUE(has(r.err, "usage: sumpad-script")) << shown << ": " << r.err;
        EXPECT_EQ(r.out, "") << shown;
    }
}

TEST(StartupScriptTest, HelpAndVersionRunNothing) {
    struct Case {
        std::string option;
        std::string outputStart;
    };
    const Case cases[] = {
        {"--help", "usage: sumpad-script [--windir DIR] [--dpi N] [--] [WORD ...]\n"},
        {"-h", "usage: sumpad-script [--windir DIR] [--dpi N] [--] [WORD ...]\n"},
        {"--version", "sumpad-script 0.0\n"},
    };
    for (const Case& c : cases) {
        ScriptRun run;
        ScriptResult r = run.run({c.option}, "key Enter\n");
        EXPECT_EQ(r.status, 0) << c.option;
        // Only the start is compared, so the help may go on after its usage line. Here the usage
        // goes to standard output, whereas a bad option sends it to standard error.
        EXPECT_TRUE(r.out.starts_with(c.outputStart)) << r.out;
        EXPECT_EQ(r.err, "");
        // Existence is tested directly because file() returns "" for an empty file as well as for
        // a missing one.
        EXPECT_FALSE(std::filesystem::exists(run.windir() / "SUMPAD.INI"));
    }
}

TEST(StartupScriptTest, DoubleDashEndsTheOptions) {
    ScriptRun run;
    ScriptResult r = run.run({"--", "--help"}, "dump\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "\"caption\":\"Unknown Worksheet\"")) << r.out;
    // The "--" itself is not part of the recorded command line.
    EXPECT_EQ(run.file("SUMPAD.INI"), "[Defaults]\nLastCommand=--help\n");
}

TEST(StartupScriptTest, ButtonPressedAndReleasedByTheMouseCommands) {
    ScriptRun run;
    // This run only measures. Its script leaves the box open, so it does not end with status 0,
    // but the dump is already written by then. The same About box appears for "about", so the
    // coordinates hold in the runs below.
    const Dump dump = parseDump(run.run({}, "dump\n").out);
    const DumpedControl* ok = dump.top().control(1);
    ASSERT_TRUE(ok);
    // For a button at left 100, top 50, right 150, bottom 70 this gives "125,60", and the point
    // outside becomes "80,90".
    const std::string centre = std::to_string((ok->rect[0] + ok->rect[2]) / 2) + "," +
                               std::to_string((ok->rect[1] + ok->rect[3]) / 2);
    const std::string outside = std::to_string(ok->rect[0] - 20) + "," + std::to_string(ok->rect[3] + 20);
    // Released where it was pressed, the button acts; moved off first, it does not.
    EXPECT_EQ(run.run({"about"}, "down " + centre + "\nmove " + centre + "\nup " + centre + "\n").status, 0);
    EXPECT_EQ(run.file("SUMPAD.INI"), "[Defaults]\nLastCommand=about\n");
    // A second directory is needed because the first now holds the recorded "about".
    ScriptRun other;
    // Status 3 shows that the button did not act: the box was still open when the script ended.
    EXPECT_EQ(other.run({"about"}, "down " + centre + "\nmove " + outside + "\nup " + outside + "\n").status,
              3);
    EXPECT_EQ(other.file("SUMPAD.INI"), "");
}

// "about" would be recorded once its box closed, so an empty file shows that ending the script
// does not count as closing.
TEST(StartupScriptTest, AScriptThatEndsEarlyStoresNothing) {
    ScriptRun run;
    EXPECT_EQ(run.run({"about"}, "").status, 3);
    EXPECT_EQ(run.file("SUMPAD.INI"), "");
}

// The width of the first window's rectangle in a dump.
int firstWindowWidth(const std::string& dump) {
    size_t at = dump.find("\"rect\":[");
    // Both failures give -1, which no real window width can be, so callers check for a positive
    // width before comparing.
    if (at == std::string::npos) return -1;
    int l, t, r, b;
    // 8 is the length of the search text, so reading begins at the first number. All four must be
    // read, or some of the variables would be used unset.
    if (std::sscanf(dump.c_str() + at + 8, "%d,%d,%d,%d", &l, &t, &r, &b) != 4) return -1;
    return r - l;
}

TEST(StartupScriptTest, AScreenOfTwiceThePixelsPerInchShowsTheDialogTwiceAsLarge) {
    ScriptRun run;
    int normal = firstWindowWidth(run.run({}, "dump\nkey Enter\n").out);
    int doubled = firstWindowWidth(run.run({"--dpi", "192"}, "dump\nkey Enter\n").out);
    // Without this check two failed readings would pass below, since -1 lies within 1 of twice -1.
    ASSERT_GT(normal, 0);
    // The dialog units grow with the screen, so only their rounding may differ.
    EXPECT_NEAR(doubled, 2 * normal, 1);
}

// The ends of the range run too: a screen of 48 pixels per inch shows the dialog at
// about half its size, one of 960 at about ten times (the fonts come in whole
// pixels, and at 48 a pixel is a large part of a letter).
TEST(StartupScriptTest, FortyEightAndNineHundredSixtyPixelsPerInchRun) {
    ScriptRun run;
    const int normal = firstWindowWidth(run.run({}, "dump\nkey Enter\n").out);
    ASSERT_GT(normal, 0);
    for (const auto& [dpi, scale] : {std::pair{"48", 0.5}, std::pair{"960", 10.0}}) {
        SCOPED_TRACE(dpi);
        const ScriptResult r = run.run({"--dpi", dpi}, "dump\nkey Enter\n");
        EXPECT_EQ(r.status, 0) << r.err;
        const std::vector<Dump> dumps = parseDumps(r.out);
        // Must stop the test on failure, as the next line reads the first element.
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0].top().caption, "About LWSUMPAD");
        // The tolerance is a fifth of the expected width: if the normal width is 300, 48 allows
        // 150 give or take 30, and 960 allows 3000 give or take 600.
        EXPECT_NEAR(firstWindowWidth(r.out), scale * normal, scale * normal / 5);
    }
}

TEST(StartupScriptTest, ShotWritesThePicture) {
    ScriptRun run;
    // The picture goes into the Windows directory under its full path, so that file() can read it
    // back by name.
    std::string png = (run.windir() / "about.png").string();
    ASSERT_EQ(run.run({}, "shot " + png + "\nkey Enter\n").status, 0);
    std::string bytes = run.file("about.png");
    // A PNG file opens with an eight-byte signature whose letters "PNG" follow one non-ASCII byte,
    // hence the offset of 1 below. More than eight bytes means that something follows the
    // signature.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

}  // namespace
