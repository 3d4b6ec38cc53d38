// The start-up run in this process on the headless screen: what the profile file
// holds while the dialog is open and after it has closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/profile/Profile.h"
#include "platform/user/User.h"
#include "tests/kit/ProgramRun.h"

namespace {

constexpr char profileFile[] = "SUMPAD.INI";

// One dialog as the idle handler saw it: its caption and the "LastCommand" value
// at that moment.
struct Sighting {
    std::string caption;
    std::optional<std::string> lastCommand;
    bool operator==(const Sighting&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Sighting& s) {
    return out << '"' << s.caption << "\" with LastCommand " << (s.lastCommand ? *s.lastCommand : "(none)");
}

class StartupOrderTest : public ::testing::Test {
protected:
    static std::optional<std::string> lastCommand() {
        return profile::findString(profileFile, "Defaults", "LastCommand");
    }

    enum class Closing { Escape, Enter, ClickOnOk };

    // Runs the program with `words`, closing each of its `dialogs` as `closing` says as
    // soon as it waits for input; returns what was seen.
    std::vector<Sighting> run(std::vector<std::string> words, Closing closing, std::size_t dialogs = 1) {
        std::vector<Sighting> seen;
        for (std::size_t i = 0; i < dialogs; ++i) {
            program.then([&, closing] {
                seen.push_back({program.caption(), lastCommand()});
                switch (closing) {
                    case Closing::Escape:
                        program.key(VK_ESCAPE);
                        break;
                    case Closing::Enter:
                        program.key(VK_RETURN);
                        break;
                    case Closing::ClickOnOk:
                        program.click(IDOK);
                        break;
                }
            });
        }
        program.run(std::move(words));
        return seen;
    }

    std::string fileText() const { return program.windowsDirectory().text(profileFile); }

    kit::ProgramRun program;
};

// While the dialog is shown the profile holds what it held before; once it closes,
// by any of its ways, a non-empty command line is recorded exactly, as UTF-8.
TEST_F(StartupOrderTest, TheCommandLineIsRecordedExactlyOnlyAfterTheDialogHasClosed) {
    using C = Closing;
    struct Case {
        std::vector<std::string> words;
        std::optional<std::string> before;
        Closing closing;
        std::string caption;
        std::optional<std::string> after;  // in the file, UTF-8
    };
    const Case cases[] = {
        {{"about"}, std::nullopt, C::Escape, "About LWSUMPAD", "about"},
        {{"about"}, std::nullopt, C::Enter, "About LWSUMPAD", "about"},
        {{"About"}, "growth", C::Escape, "About LWSUMPAD", "About"},
        {{"ABOUT"}, std::nullopt, C::ClickOnOk, "About LWSUMPAD", "ABOUT"},
        {{"nosuch"}, "growth", C::Escape, "Unknown Worksheet", "nosuch"},
        {{"growth "}, std::nullopt, C::Escape, "Unknown Worksheet", "growth "},
        {{"grow"}, std::nullopt, C::ClickOnOk, "Unknown Worksheet", "grow"},
        {{" "}, std::nullopt, C::Enter, "Unknown Worksheet", " "},
        {{"nosuch", "word"}, std::nullopt, C::Escape, "Unknown Worksheet", "nosuch word"},
        // The command line becomes Windows-1252, the system's own text, where it can;
        // the file stores it as UTF-8 either way.
        {{"caf\xC3\xA9 \xE2\x82\xAC"},
         std::nullopt,
         C::Escape,
         "Unknown Worksheet",
         "caf\xC3\xA9 \xE2\x82\xAC"},
        {{"\xE6\x97\xA5"}, std::nullopt, C::Escape, "Unknown Worksheet", "\xE6\x97\xA5"},
        // U+0081 and U+0090 are the bytes 0x81 and 0x90 that Windows-1252 leaves
        // undefined, as in the profile files, so the file records them as typed.
        {{"\xC2\x81\xC2\x90"}, std::nullopt, C::Escape, "Unknown Worksheet", "\xC2\x81\xC2\x90"},
        // An empty command line records nothing and keeps what was there.
        {{}, "growth", C::Escape, "About LWSUMPAD", "growth"},
        {{}, std::nullopt, C::Enter, "About LWSUMPAD", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.empty() ? "(empty)" : c.words.front());
        std::filesystem::remove(program.windowsDirectory() / profileFile);
        if (c.before) profile::writeString(profileFile, "Defaults", "LastCommand", *c.before);
        EXPECT_EQ(run(c.words, c.closing), (std::vector<Sighting>{{c.caption, c.before}}));
        EXPECT_EQ(fileText(), c.after ? "[Defaults]\nLastCommand=" + *c.after + "\n" : "");
    }
}

// "all": the worksheets in turn, each seen while the profile still holds the old
// command line, which is replaced only after the last has closed.
TEST_F(StartupOrderTest, AllRecordsTheCommandLineAfterTheLastWorksheet) {
    profile::writeString(profileFile, "Defaults", "LastCommand", "about");
    const std::vector<Sighting> expected = {
        {"What is Your Break-even Point?", "about"},
        {"Income Splitting", "about"},
        {"How to Maximize Your Car Expense Deduction", "about"},
        {"Discounting Prices", "about"},
        {"How Fast Can Your Business Grow?", "about"},
    };
    EXPECT_EQ(run({"all"}, Closing::Escape, expected.size()), expected);
    EXPECT_EQ(lastCommand(), "all");
}

}  // namespace
