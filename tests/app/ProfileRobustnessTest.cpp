// The program against hostile profile files, failed writes and kills while it saves,
// run end to end through sumpad-script: it starts, uses its defaults where a value
// is unusable, keeps every line it does not write, tells the user once when it could
// not save, and never leaves a part of a file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/profile/IniFile.h"
#include "res/GrowthWorksheetIds.h"
#include "res/WorksheetControls.h"
#include "tests/kit/IniText.h"
#include "tests/kit/ScriptConversation.h"
#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using namespace kit;

constexpr uid_t kNobody = 65534;

// Every line of `before` but those of the keys written is in `after`, in the same
// order, and `after` has at most `added` lines more.
::testing::AssertionResult keepsEveryLine(const std::string& before, const std::string& after,
                                          std::size_t added, const std::vector<std::string>& writtenKeys) {
    std::vector<std::string> old;
    for (std::string& line : linesOf(before)) {
        bool written = false;
        for (const std::string& key : writtenKeys) written = written || line.starts_with(key + "=");
        if (!written) old.push_back(std::move(line));
    }
    const std::vector<std::string> now = linesOf(after);
    std::size_t next = 0;
    for (const std::string& line : now) {
        if (next < old.size() && line == old[next]) ++next;
    }
    if (next != old.size())
        return ::testing::AssertionFailure() << "line " << next << " of the old file is gone";
    if (now.size() > old.size() + added)
        return ::testing::AssertionFailure() << now.size() - old.size() << " lines added";
    return ::testing::AssertionSuccess();
}

// The message of the topmost window of a dump (a message box's text), or "".
std::string messageOf(const Dump& dump) {
    const DumpedControl* text = dump.top().control(-1);
    return text ? text->text : "";
}

std::string junk(std::size_t size) {
    std::mt19937 random(14);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

struct HostileCase {
    const char* name;
    const char* file;  // "SUMPAD.INI" or "WIN.INI"
    std::string text;
};

const HostileCase kHostile[] = {
    {"JunkSumpad", "SUMPAD.INI", junk(4096)},
    {"JunkWin", "WIN.INI", junk(4096)},
    {"TenMegabyteLineSumpad", "SUMPAD.INI", std::string(10 << 20, 'x')},
    {"TenMegabyteLineWin", "WIN.INI", "[Intl]\nsCurrency=" + std::string(10 << 20, '#') + "\n"},
    {"CrLfSumpad", "SUMPAD.INI",
     "; mine\r\n[Defaults]\r\nLastCommand=old\r\nNetIncome=$5\r\n\r\n[Other]\r\nk=v\r\n"},
    {"CrLfWin", "WIN.INI", "[Intl]\r\nsCurrency=\xE2\x82\xAC\r\niCurrDigits=1\r\n"},
    {"NoFinalLineEndSumpad", "SUMPAD.INI", "[Other]\nk=v\n[Defaults]\nNetIncome=$5"},
    {"DuplicateSectionsSumpad", "SUMPAD.INI",
     "[Defaults]\nLastCommand=a\n[Defaults]\nLastCommand=b\n[defaults]\nk=1\n"},
    {"DuplicateSectionsWin", "WIN.INI", "[Intl]\nsCurrency=#\n[intl]\nsCurrency=*\n"},
    {"NulBytesSumpad", "SUMPAD.INI", "[Defaults]\0\nLastCommand=\0a\n\0\0[Other]\nk=\0\n"s},
    {"NulBytesWin", "WIN.INI",
     "[Intl]\nsCurrency=\0\nsDecimal=\0\0\niCurrDigits=\0"
     "5\n"s},
};

class HostileFileTest : public ::testing::TestWithParam<HostileCase> {};

// The growth worksheet opens on the file, shows its amounts and, on Done, writes its
// three keys; every other line of SUMPAD.INI stays, and WIN.INI is only read.
TEST_P(HostileFileTest, WorksheetOpensWithDefaultsAndDoneWritesItsKeysKeepingEveryOtherLine) {
    const HostileCase& c = GetParam();
    ScriptRun run;
    run.writeFile(c.file, c.text);
    const std::vector<Dump> dumps = run.dumps({"growth"}, "dump\n" + click(res::worksheetDoneId));
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].top().templateId, IDD_GROWTH);
    for (int id : {IDC_GROWTH_OWNERS_EQUITY, IDC_GROWTH_NET_INCOME, IDC_GROWTH_ANNUAL_SALES})
        EXPECT_NE(dumps[0].top().text(id).find('0'), std::string::npos) << id;
    const std::string sumpad = run.file("SUMPAD.INI");
    const bool isSumpad = std::string(c.file) == "SUMPAD.INI";
    const profile::IniFile ini(sumpad);
    for (const char* key : {"NetIncome", "OwnersEquity", "AnnualSales", "LastCommand"}) {
        EXPECT_TRUE(ini.find("Defaults", key)) << key;
    }
    if (isSumpad) {
        EXPECT_TRUE(
            keepsEveryLine(c.text, sumpad, 6, {"NetIncome", "OwnersEquity", "AnnualSales", "LastCommand"}));
    } else {
        EXPECT_EQ(run.file("WIN.INI"), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

// A value typed into the growth worksheet, Done, then the answer to one message box:
// a second box would leave a window open at the end of the script (status 3).
const std::string kTypeThenDoneThenAnswer =
    "type 5\nkey Tab\n" + click(res::worksheetDoneId) + "dump\nclick 1\n";

// Makes the Windows directory a folder that nobody may use as its own.
void openToNobody(const fs::path& windir) { fs::permissions(windir, fs::perms::all); }

TEST(ProfileFileTest, FolderInPlaceOfAFileGivesTheDefaultsAndOneMessage) {
    ScriptRun run;
    fs::create_directories(run.windir() / "WIN.INI");
    ASSERT_EQ(run.run({"about"}, "click 1\n").status, 0);
    EXPECT_EQ(iniValue(run.file("SUMPAD.INI"), "Defaults", "LastCommand"), "about");

    fs::remove(run.windir() / "SUMPAD.INI");
    fs::create_directories(run.windir() / "SUMPAD.INI");
    const std::vector<Dump> dumps = run.dumps({"growth"}, kTypeThenDoneThenAnswer);
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(dumps[0].windows.size(), 1u);  // the message alone, after the dialog closed
    EXPECT_EQ(messageOf(dumps[0]), "Your entries could not be saved in " +
                                       (run.windir() / "SUMPAD.INI").string() + ": Is a directory.");
    EXPECT_TRUE(fs::is_directory(run.windir() / "SUMPAD.INI"));
}

TEST(ProfileFileTest, UnreadableFileGivesTheDefaultsStaysAsItWasAndIsToldOfOnce) {
    ScriptRun run;
    const std::string text = "[Defaults]\nLastCommand=old\n";
    run.writeFile("SUMPAD.INI", text);
    run.writeFile("WIN.INI", "[Intl]\nsCurrency=#\n");
    openToNobody(run.windir());
    fs::permissions(run.windir() / "SUMPAD.INI", fs::perms::none);
    fs::permissions(run.windir() / "WIN.INI", fs::perms::none);
    // Permissions bind the superuser (CI) not at all: the run is another user's.
    const std::vector<Dump> dumps =
        run.dumps({"growth"}, kTypeThenDoneThenAnswer,
                  {.user = geteuid() == 0 ? std::optional(kNobody) : std::nullopt});
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(messageOf(dumps[0]), "Your entries could not be saved in " +
                                       (run.windir() / "SUMPAD.INI").string() + ": Permission denied.");
    fs::permissions(run.windir() / "SUMPAD.INI", fs::perms::owner_read);
    EXPECT_EQ(run.file("SUMPAD.INI"), text);
}

// ---------------------------------------------------------------------------
// Failed writes: the old file stays, the user is told once after the dialog closed,
// and the program ends as usual.

TEST(ProfileWriteFailureTest, FullDiskKeepsTheFileAndTellsOnce) {
    ScriptRun run;
    const std::string text = "; " + std::string(160, 'n') + "\n[Defaults]\nLastCommand=old\n";
    run.writeFile("SUMPAD.INI", text);
    // No file larger than the old one: the new one, two bytes longer, cannot be written whole.
    const std::vector<Dump> dumps =
        run.dumps({"growth"}, kTypeThenDoneThenAnswer, {.fileSizeLimit = static_cast<rlim_t>(text.size())});
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(dumps[0].windows.size(), 1u);
    EXPECT_EQ(messageOf(dumps[0]), "Your entries could not be saved in " +
                                       (run.windir() / "SUMPAD.INI").string() + ": File too large.");
    EXPECT_EQ(run.file("SUMPAD.INI"), text);
    for (const auto& entry : fs::directory_iterator(run.windir()))
        EXPECT_FALSE(entry.path().extension() == ".tmp") << entry.path();
}

TEST(ProfileWriteFailureTest, UnwritableFolderKeepsTheFileAndTellsOnce) {
    ScriptRun run;
    const std::string text = "[Defaults]\nLastCommand=old\n";
    run.writeFile("SUMPAD.INI", text);
    fs::permissions(run.windir(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(run.windir() / "SUMPAD.INI", fs::perms::owner_read | fs::perms::owner_write |
                                                     fs::perms::group_read | fs::perms::others_read);
    if (geteuid() != 0) fs::permissions(run.windir(), fs::perms::owner_read | fs::perms::owner_exec);
    const ScriptResult result = run.run({"growth"}, kTypeThenDoneThenAnswer,
                                        {.user = geteuid() == 0 ? std::optional(kNobody) : std::nullopt});
    fs::permissions(run.windir(), fs::perms::owner_all, fs::perm_options::add);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<Dump> dumps = parseDumps(result.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(messageOf(dumps[0]), "Your entries could not be saved in " +
                                       (run.windir() / "SUMPAD.INI").string() + ": Permission denied.");
    EXPECT_EQ(run.file("SUMPAD.INI"), text);
}

TEST(ProfileWriteFailureTest, SymbolicLinkStaysALinkAndItsTargetIsWritten) {
    ScriptRun run;
    fs::create_directories(run.windir() / "real");
    std::ofstream(run.windir() / "real" / "settings.ini") << "; mine\n";
    fs::create_symlink("real/settings.ini", run.windir() / "SUMPAD.INI");
    const ScriptResult result = run.run({"about"}, "click 1\n");  // no message to answer
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fs::is_symlink(run.windir() / "SUMPAD.INI"));
    EXPECT_EQ(readFile(run.windir() / "real" / "settings.ini"), "; mine\n\n[Defaults]\nLastCommand=about\n");
}

// ---------------------------------------------------------------------------
// Crash safety: killed at any moment, the program leaves the old file or the new
// one, whole.

TEST(ProfileCrashTest, KilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    ScriptRun run;
    // LastCommand holds its new value already: the worksheet's fields are the one write.
    const std::string before = "; the user's own line\n[Defaults]\nLastCommand=growth\n\n[Other]\nk=v\n";
    const std::string script = "type 12345\nkey Tab\n" + click(res::worksheetDoneId);
    // How long a whole run takes here: the kills fall anywhere in it.
    run.writeFile("SUMPAD.INI", before);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(run.run({"growth"}, script).status, 0);
    const auto whole = std::chrono::steady_clock::now() - start;
    const std::string after = run.file("SUMPAD.INI");
    ASSERT_EQ(iniValue(after, "Defaults", "OwnersEquity"), "$12,345.00") << after;

    std::mt19937 random(14);
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(whole).count());
    int sawOld = 0, sawNew = 0;
    for (int i = 0; i < 60; ++i) {
        run.writeFile("SUMPAD.INI", before);
        const ScriptRun::Started started = run.start({"growth"}, script);
        ASSERT_GT(started.pid, 0) << "sumpad-script did not start";  // kill(-1) would end everything
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(started.pid, SIGKILL);
        ScriptRun::finish(started);
        const std::string now = run.file("SUMPAD.INI");
        ASSERT_TRUE(now == before || now == after) << "after a kill " << i << ": " << now;
        (now == before ? sawOld : sawNew)++;
    }
    // What a killed writer left behind goes with the next save.
    ASSERT_EQ(run.run({"growth"}, script).status, 0);
    for (const auto& entry : fs::directory_iterator(run.windir()))
        EXPECT_FALSE(entry.path().extension() == ".tmp") << entry.path();
    RecordProperty("killsThatLeftTheOldFile", sawOld);
    RecordProperty("killsThatLeftTheNewFile", sawNew);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// Two copies at once, each on a worksheet of its own: neither loses the keys the
// other saved, and the file is whole.

// Types a digit into the field the worksheet opens with, leaves it and ends the
// worksheet with Done.
std::string typeAndDone(char digit) {
    return std::string("type ") + digit + "\nkey Tab\n" + click(res::worksheetDoneId);
}

struct Copy {
    const char* word;
    char digit;
    std::vector<std::string> keys;
};

TEST(ProfileTwoCopiesTest, NeitherLosesTheKeysTheOtherSaved) {
    const Copy copies[] = {
        {"discounting",
         '7',
         {"CurrentSalesPricePerUnit", "CurrentCostPerUnit", "DiscountedSalesPricePerUnit",
          "DiscountedCostPerUnit"}},
        {"growth", '3', {"NetIncome", "OwnersEquity", "AnnualSales"}},
    };
    // What each copy stores when it runs alone.
    std::vector<profile::IniFile> alone;
    for (const Copy& copy : copies) {
        ScriptRun run;
        ASSERT_EQ(run.run({copy.word}, typeAndDone(copy.digit)).status, 0);
        alone.emplace_back(run.file("SUMPAD.INI"));
    }
    for (int round = 0; round < 20; ++round) {
        ScriptRun run;
        run.writeFile("SUMPAD.INI", "; the user's own line\n[Other]\nk=v\n");
        std::vector<ScriptRun::Started> started;
        for (const Copy& copy : copies) started.push_back(run.start({copy.word}, typeAndDone(copy.digit)));
        for (const ScriptRun::Started& s : started) ASSERT_EQ(ScriptRun::finish(s).status, 0);
        const std::string text = run.file("SUMPAD.INI");
        ASSERT_TRUE(text.starts_with("; the user's own line\n[Other]\nk=v\n")) << text;
        const profile::IniFile both(text);
        for (std::size_t c = 0; c < std::size(copies); ++c) {
            for (const std::string& key : copies[c].keys) {
                const auto value = both.find("Defaults", key);
                ASSERT_TRUE(value) << "round " << round << ": " << key << " lost";
                EXPECT_EQ(value, alone[c].find("Defaults", key)) << key;
            }
        }
        const auto last = both.find("Defaults", "LastCommand");
        EXPECT_TRUE(last == "discounting" || last == "growth");
    }
}

// A user who runs "all" in one window and "growth" in another: the keys only "all"
// stores keep its values, and each key both store holds one copy's value whole.
TEST(ProfileTwoCopiesTest, AllAndGrowthAtOnceKeepEveryKey) {
    const std::vector<std::string> growthKeys{"NetIncome", "OwnersEquity", "AnnualSales"};
    const std::vector<std::string> otherKeys{"CurrentSalesPricePerUnit",
                                             "CurrentCostPerUnit",
                                             "VariableCosts",
                                             "FixedCosts",
                                             "YourTaxRate",
                                             "ChildsTaxRate",
                                             "AutoMileage",
                                             "MileageRate",
                                             "FuelExpense",
                                             "AutoRepairs",
                                             "AutoDepreciation",
                                             "MiscAutoExpense",
                                             "BusinessAutoPercent",
                                             "DiscountedSalesPricePerUnit",
                                             "DiscountedCostPerUnit"};
    std::string allScript;
    for (int sheet = 0; sheet < 5; ++sheet) allScript += typeAndDone('5');
    const std::string growthScript = typeAndDone('3');

    ScriptRun aloneAll, aloneGrowth;
    ASSERT_EQ(aloneAll.run({"all"}, allScript).status, 0);
    ASSERT_EQ(aloneGrowth.run({"growth"}, growthScript).status, 0);
    const profile::IniFile all(aloneAll.file("SUMPAD.INI")), growth(aloneGrowth.file("SUMPAD.INI"));

    for (int round = 0; round < 10; ++round) {
        ScriptRun run;
        run.writeFile("SUMPAD.INI", "; the user's own line\n[Other]\nk=v\n");
        const ScriptRun::Started first = run.start({"all"}, allScript);
        const ScriptRun::Started second = run.start({"growth"}, growthScript);
        ASSERT_EQ(ScriptRun::finish(first).status, 0);
        ASSERT_EQ(ScriptRun::finish(second).status, 0);
        const std::string text = run.file("SUMPAD.INI");
        ASSERT_TRUE(text.starts_with("; the user's own line\n[Other]\nk=v\n")) << text;
        const profile::IniFile both(text);
        for (const std::string& key : otherKeys) {
            ASSERT_TRUE(both.find("Defaults", key)) << "round " << round << ": " << key << " lost";
            EXPECT_EQ(both.find("Defaults", key), all.find("Defaults", key)) << key;
        }
        for (const std::string& key : growthKeys) {
            const auto value = both.find("Defaults", key);
            ASSERT_TRUE(value) << "round " << round << ": " << key << " lost";
            EXPECT_TRUE(value == all.find("Defaults", key) || value == growth.find("Defaults", key)) << key;
        }
        const auto last = both.find("Defaults", "LastCommand");
        EXPECT_TRUE(last == "all" || last == "growth");
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// What a worksheet saves to: a link to a device or a FIFO is refused with the one
// message and gets no lock file beside it; a save with nothing to change needs
// neither lock nor write; and what the file holds is judged when saving.

TEST(ProfileTargetTest, LinkToADeviceOrAFifoIsToldOnceAndGetsNoLockFile) {
    const fs::path deviceLock = "/dev/zero.lock";
    ASSERT_FALSE(fs::exists(deviceLock)) << "left by an earlier run";
    ScriptRun run;
    const FreshFolder elsewhere{"fifo"};
    const fs::path fifo = elsewhere / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& target : {fs::path("/dev/zero"), fifo}) {
        fs::remove(run.windir() / "SUMPAD.INI");
        fs::create_symlink(target, run.windir() / "SUMPAD.INI");
        const ScriptResult result = run.run({"growth"}, kTypeThenDoneThenAnswer);
        const bool deviceLocked = fs::exists(deviceLock);
        if (deviceLocked) fs::remove(deviceLock);
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<Dump> dumps = parseDumps(result.out);
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(messageOf(dumps[0]),
                  "Your entries could not be saved in " + target.string() + ": not a regular file.");
        EXPECT_FALSE(deviceLocked);
        fs::path lock = target;
        lock += ".lock";
        EXPECT_FALSE(fs::exists(lock)) << lock;
        EXPECT_FALSE(fs::exists(run.windir() / "SUMPAD.INI.lock"));
    }
}

// A user who opens and closes a worksheet in a folder they cannot write, whose file
// already holds what the worksheet stores: nothing to tell, nothing written.
TEST(ProfileTargetTest, NothingToChangeInAReadOnlyFolderClosesSilently) {
    ScriptRun run;
    ASSERT_EQ(run.run({"growth"}, "type 12345\nkey Tab\nkey Escape\n").status, 0);
    const std::string text = run.file("SUMPAD.INI");
    ASSERT_NE(text.find("OwnersEquity=$12,345.00"), std::string::npos) << text;
    fs::remove(run.windir() / "SUMPAD.INI.lock");  // of the save above
    fs::permissions(run.windir(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(run.windir() / "SUMPAD.INI", fs::perms::owner_read | fs::perms::group_read |
                                                     fs::perms::others_read);
    // Escape, then Done after a Tab that changes nothing: a message box would be left
    // open when the script ends (status 3).
    for (const std::string& script : {"key Escape\n"s, "key Tab\n" + click(res::worksheetDoneId)}) {
        const ScriptResult result =
            run.run({"growth"}, script, {.user = geteuid() == 0 ? std::optional(kNobody) : std::nullopt});
        EXPECT_EQ(result.status, 0) << script << result.err;
        EXPECT_EQ(run.file("SUMPAD.INI"), text);
    }
    fs::permissions(run.windir(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_FALSE(fs::exists(run.windir() / "SUMPAD.INI.lock"));
}

// The worksheet opened on $1; while it is open another copy saves $2; closing it
// stores its own figure, as every closing does, rather than keeping the other's
// because the file once held its value.
TEST(ProfileTargetTest, ClosingStoresItsFigureOverAnotherCopysNewerOne) {
    ScriptRun run;
    ASSERT_EQ(run.run({"growth"}, "type 1\nkey Tab\nkey Escape\n").status, 0);
    const std::string mine = run.file("SUMPAD.INI");
    ASSERT_NE(mine.find("OwnersEquity=$1.00\n"), std::string::npos) << mine;

    ScriptConversation first(run.windir(), {"growth"});
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(first.send("dump"));
    ASSERT_NE(first.readLine().value_or("").find("\"text\":\"$1.00\""), std::string::npos) << first.errors();
    ASSERT_EQ(run.run({"growth"}, "type 2\nkey Tab\nkey Escape\n").status, 0);
    ASSERT_NE(run.file("SUMPAD.INI").find("OwnersEquity=$2.00\n"), std::string::npos);
    ASSERT_TRUE(first.send("key Escape"));
    EXPECT_EQ(first.finish(), 0) << first.errors();
    EXPECT_EQ(run.file("SUMPAD.INI"), mine);
}

}  // namespace
