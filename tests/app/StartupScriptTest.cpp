// The start-up as a user's automation drives it: which box a command line shows,
// what it records, and the runner's exit statuses.
#include <gtest/gtest.h>

#include <cstdio>

#include "ScriptRun.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(StartupScriptTest, NoWordsShowsTheAboutBoxAndRecordsNothing) {
    ScriptRun run;
    ScriptResult r = run.run({}, "dump\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "\"caption\":\"About LWSUMPAD\"")) << r.out;
    EXPECT_TRUE(has(r.out, "\"template\":100")) << r.out;
    for (const char* text : {"Ledgerwell Worksheet Application", "Version 0.0"}) {
        EXPECT_TRUE(has(r.out, std::string("\"text\":\"") + text + "\"")) << text;
    }
    EXPECT_TRUE(has(r.out, "{\"id\":1,\"class\":\"button\",\"text\":\"OK\",\"visible\":true,\"enabled\":true,"
                           "\"focus\":true"))
        << r.out;
    EXPECT_FALSE(has(run.file("SUMPAD.INI"), "LastCommand"));
}

TEST(StartupScriptTest, AnEmptyCommandLineKeepsAnEarlierLastCommand) {
    ScriptRun run;
    const std::string before = "; kept as it is\r\n[Defaults]\r\nLastCommand=growth\r\nNetIncome=$5\r\n";
    run.writeFile("SUMPAD.INI", before);
    EXPECT_EQ(run.run({}, "key Escape\n").status, 0);
    EXPECT_EQ(run.file("SUMPAD.INI"), before);
}

TEST(StartupScriptTest, TheCommandLineIsRecordedExactlyAfterTheDialogCloses) {
    struct Case {
        std::vector<std::string> words;
        std::string close;
        std::string caption;
        std::string recorded;
    };
    const Case cases[] = {
        {{"about"}, "key Enter", "About LWSUMPAD", "about"},
        {{"ABOUT"}, "click 1", "About LWSUMPAD", "ABOUT"},
        {{"growth "}, "key Escape", "Unknown Worksheet", "growth "},
        {{"grow"}, "click 1", "Unknown Worksheet", "grow"},
        {{" "}, "key Enter", "Unknown Worksheet", " "},
        {{"nosuch", "word"}, "key Escape", "Unknown Worksheet", "nosuch word"},
        // The command line becomes Windows-1252, the system's own text, where it can;
        // the file stores it as UTF-8 either way.
        {{"caf\xC3\xA9 \xE2\x82\xAC"}, "key Escape", "Unknown Worksheet", "caf\xC3\xA9 \xE2\x82\xAC"},
        {{"\xE6\x97\xA5"}, "key Escape", "Unknown Worksheet", "\xE6\x97\xA5"},
    };
    for (const Case& c : cases) {
        ScriptRun run;
        // The key is not there while the box is shown.
        ScriptResult r = run.run(c.words, "dump\n" + c.close + "\n");
        EXPECT_EQ(r.status, 0) << c.recorded << ": " << r.err;
        EXPECT_TRUE(has(r.out, "\"caption\":\"" + c.caption + "\"")) << c.recorded << ": " << r.out;
        EXPECT_EQ(run.file("SUMPAD.INI"), "[Defaults]\nLastCommand=" + c.recorded + "\n") << c.recorded;
    }
}

TEST(StartupScriptTest, TheUnknownWorksheetBoxShowsItsText) {
    ScriptRun run;
    ScriptResult r = run.run({"nosuch"}, "dump\nkey Enter\n");
    EXPECT_TRUE(has(r.out, "\"text\":\"There seems to be a configuration problem.  Please try re-installing.\""))
        << r.out;
    EXPECT_TRUE(has(r.out, "\"template\":103"));
}

TEST(StartupScriptTest, TheStandardSettingsAreWrittenBackAsTheyWereRead) {
    ScriptRun run;
    const std::string before = "[Recent File List]\nFile1=C:\\BOOKS\\A.LW\n[Settings]\nPreviewPages=2\n";
    run.writeFile("SUMPAD.INI", before);
    EXPECT_EQ(run.run({}, "key Enter\n").status, 0);
    EXPECT_EQ(run.file("SUMPAD.INI"), before);
}

TEST(StartupScriptTest, ExitStatuses) {
    struct Case {
        std::vector<std::string> words;
        std::string script;
        int status;
        std::string errorPart;
    };
    const Case cases[] = {
        {{}, "# a comment\n\nkey Enter\n\n# done\n", 0, ""},
        {{}, "frobnicate\n", 2, "unknown command"},
        {{}, "click 77\n", 2, "no control 77"},
        {{}, "key Hyper\n", 2, "unknown key"},
        {{}, "key Enter\ndump\n", 2, "after the application ended"},
        {{"about"}, "dump\n", 3, "still open"},
    };
    for (const Case& c : cases) {
        ScriptRun run;
        ScriptResult r = run.run(c.words, c.script);
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_TRUE(has(r.err, c.errorPart)) << c.script << ": " << r.err;
    }
}

TEST(StartupScriptTest, AScriptThatEndsEarlyStoresNothing) {
    ScriptRun run;
    EXPECT_EQ(run.run({"about"}, "").status, 3);
    EXPECT_EQ(run.file("SUMPAD.INI"), "");
}

// The width of the first window's rectangle in a dump.
int firstWindowWidth(const std::string& dump) {
    size_t at = dump.find("\"rect\":[");
    if (at == std::string::npos) return -1;
    int l, t, r, b;
    if (std::sscanf(dump.c_str() + at + 8, "%d,%d,%d,%d", &l, &t, &r, &b) != 4) return -1;
    return r - l;
}

TEST(StartupScriptTest, AScreenOfTwiceThePixelsPerInchShowsTheDialogTwiceAsLarge) {
    ScriptRun run;
    int normal = firstWindowWidth(run.run({}, "dump\nkey Enter\n").out);
    int doubled = firstWindowWidth(run.run({"--dpi", "192"}, "dump\nkey Enter\n").out);
    ASSERT_GT(normal, 0);
    // Fonts are rounded to whole pixels at each size, so the match is within a tenth.
    EXPECT_NEAR(doubled, 2 * normal, 2 * normal / 10);
}

TEST(StartupScriptTest, ShotWritesThePicture) {
    ScriptRun run;
    std::string png = (run.windir() / "about.png").string();
    ASSERT_EQ(run.run({}, "shot " + png + "\nkey Enter\n").status, 0);
    std::string bytes = run.file("about.png");
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

}  // namespace
