// The start-up run in this process on the headless screen: what the profile file
// holds while the dialog is open and after it has closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/framework/AfxWinMain.h"
#include "platform/profile/Profile.h"
#include "platform/user/Introspection.h"
#include "platform/user/User.h"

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
    void SetUp() override {
        char pattern[] = "/tmp/sumpad-startup-XXXXXX";
        windir_ = mkdtemp(pattern);
        profile::setWindowsDirectory(windir_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(windir_, ignored);
    }

    static std::optional<std::string> lastCommand() {
        return profile::findString(profileFile, "Defaults", "LastCommand");
    }

    // Runs the program with `words`, closing each dialog with Escape as soon as it
    // waits for input; returns what was seen.
    std::vector<Sighting> run(std::vector<std::string> words) {
        auto owned = std::make_unique<HeadlessBackend>();
        HeadlessBackend& screen = *owned;
        setBackend(std::move(owned));
        std::vector<Sighting> seen;
        screen.setIdleHandler([&seen](HeadlessBackend& backend) {
            const std::vector<HWND> windows = user::visibleTopLevelWindows();
            ASSERT_FALSE(windows.empty());
            seen.push_back({GetWindowText(windows.back()), lastCommand()});
            BackendEvent key;
            key.type = BackendEvent::Type::KeyDown;
            key.virtualKey = VK_ESCAPE;
            backend.queueEvent(key);
            key.type = BackendEvent::Type::KeyUp;
            backend.queueEvent(key);
        });
        std::string program = "sumpad";
        std::vector<char*> argv{program.data()};
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        AfxWinMain(static_cast<int>(argv.size()) - 1, argv.data());
        return seen;
    }

    std::filesystem::path windir_;
};

TEST_F(StartupOrderTest, TheCommandLineIsRecordedOnlyAfterTheDialogHasClosed) {
    struct Case {
        std::vector<std::string> words;
        std::optional<std::string> before;
        std::string caption;
        std::optional<std::string> after;
    };
    const Case cases[] = {
        {{"about"}, std::nullopt, "About LWSUMPAD", "about"},
        {{"About"}, "growth", "About LWSUMPAD", "About"},
        {{"nosuch"}, "growth", "Unknown Worksheet", "nosuch"},
        {{}, "growth", "About LWSUMPAD", "growth"},
        {{}, std::nullopt, "About LWSUMPAD", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.empty() ? "(empty)" : c.words.front());
        std::filesystem::remove(windir_ / profileFile);
        if (c.before) profile::writeString(profileFile, "Defaults", "LastCommand", *c.before);
        EXPECT_EQ(run(c.words), (std::vector<Sighting>{{c.caption, c.before}}));
        EXPECT_EQ(lastCommand(), c.after);
    }
}

// "all": each worksheet is the only window while it runs, and the command line is
// recorded only after the last has closed.
TEST_F(StartupOrderTest, AllRecordsTheCommandLineAfterTheLastWorksheet) {
    profile::writeString(profileFile, "Defaults", "LastCommand", "about");
    const std::vector<Sighting> expected = {
        {"What is Your Break-even Point?", "about"},
        {"Income Splitting", "about"},
        {"How to Maximize Your Car Expense Deduction", "about"},
        {"Discounting Prices", "about"},
        {"How Fast Can Your Business Grow?", "about"},
    };
    EXPECT_EQ(run({"all"}), expected);
    EXPECT_EQ(lastCommand(), "all");
}

}  // namespace
