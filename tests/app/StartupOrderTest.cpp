// The start-up run in this process on the headless screen: what the profile file
// holds while the dialog is open and after it has closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

    enum class Closing { Escape, Enter, ClickOnOk };

    static void queueKey(HeadlessBackend& backend, int virtualKey) {
        BackendEvent key;
        key.type = BackendEvent::Type::KeyDown;
        key.virtualKey = virtualKey;
        backend.queueEvent(key);
        key.type = BackendEvent::Type::KeyUp;
        backend.queueEvent(key);
    }

    static void queueClick(HeadlessBackend& backend, HWND control) {
        RECT r;
        GetWindowRect(control, &r);
        BackendEvent e;
        e.point = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        e.surface = backend.surfaceAt(e.point);
        e.button = 1;
        for (BackendEvent::Type type : {BackendEvent::Type::MouseDown, BackendEvent::Type::MouseUp}) {
            e.type = type;
            backend.queueEvent(e);
        }
    }

    // Runs the program with `words`, closing each dialog as `closing` says as soon as
    // it waits for input; returns what was seen.
    std::vector<Sighting> run(std::vector<std::string> words, Closing closing) {
        auto owned = std::make_unique<HeadlessBackend>();
        HeadlessBackend& screen = *owned;
        setBackend(std::move(owned));
        std::vector<Sighting> seen;
        screen.setIdleHandler([&seen, closing](HeadlessBackend& backend) {
            const std::vector<HWND> windows = user::visibleTopLevelWindows();
            ASSERT_FALSE(windows.empty());
            seen.push_back({GetWindowText(windows.back()), lastCommand()});
            switch (closing) {
                case Closing::Escape:
                    queueKey(backend, VK_ESCAPE);
                    break;
                case Closing::Enter:
                    queueKey(backend, VK_RETURN);
                    break;
                case Closing::ClickOnOk:
                    queueClick(backend, GetDlgItem(windows.back(), IDOK));
                    break;
            }
        });
        std::string program = "sumpad";
        std::vector<char*> argv{program.data()};
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        AfxWinMain(static_cast<int>(argv.size()) - 1, argv.data());
        return seen;
    }

    std::string fileText() const {
        std::ifstream in(windir_ / profileFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path windir_;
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
        std::filesystem::remove(windir_ / profileFile);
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
    EXPECT_EQ(run({"all"}, Closing::Escape), expected);
    EXPECT_EQ(lastCommand(), "all");
}

}  // namespace
