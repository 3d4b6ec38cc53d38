// Which words of the command line name a dialog, and the order of the class
// registrations at start-up.
#include <gtest/gtest.h>

#include "app/WorksheetDispatch.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/User.h"

namespace {

TEST(DispatchTest, WholeTextLettersWithoutRegardToCase) {
    struct Case {
        const char* text;
        const char* word;
        bool matches;
    };
    const Case cases[] = {
        {"about", "about", true},      {"ABOUT", "about", true},      {"AbOuT", "about", true},
        {"about ", "about", false},    {" about", "about", false},    {"abou", "about", false},
        {"aboutx", "about", false},    {"", "about", false},          {" ", "about", false},
        {"breakeven", "breakeven", true}, {"BreakEven", "breakeven", true},
        {"grow", "growth", false},     {"growth ", "growth", false},
        // Only A-Z count as letters: other bytes must be equal.
        {"\xC0" "bout", "\xE0" "bout", false}, {"@bout", "`bout", false}, {"[", "{", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchesWord(c.text, c.word), c.matches) << '"' << c.text << "\" against \"" << c.word << '"';
    }
}

TEST(DispatchTest, TheTableHoldsTheAboutBox) {
    bool about = false;
    for (const WorksheetWord& w : worksheetWords()) about = about || w.word == "about";
    EXPECT_TRUE(about);
}

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { setBackend(std::make_unique<HeadlessBackend>()); }
    static bool registered(const char* name) { return GetClassInfo(HINSTANCE{}, name, nullptr); }
    static LRESULT proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }
    static void occupy(const char* name) {
        WNDCLASS wc;
        wc.lpfnWndProc = proc;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClass(&wc), 0);
    }
};

TEST_F(RegistrationTest, RegistersAllThenReleasesAll) {
    EXPECT_TRUE(registerControlClasses());
    for (const char* c : {"Bevel", "LWwsText", "LWwsCheck", "LWCtl3dBtn"}) EXPECT_TRUE(registered(c)) << c;
    EXPECT_TRUE(unregisterControlClasses());
    for (const char* c : {"Bevel", "LWwsText", "LWwsCheck", "LWCtl3dBtn"}) EXPECT_FALSE(registered(c)) << c;
}

TEST_F(RegistrationTest, TheFirstFailureStopsTheLaterSteps) {
    occupy("LWwsText");
    EXPECT_FALSE(registerControlClasses());
    EXPECT_TRUE(registered("Bevel"));
    EXPECT_FALSE(registered("LWwsCheck"));
    EXPECT_FALSE(registered("LWCtl3dBtn"));

    // Releasing: "Bevel" goes, "LWwsText" is released too (it exists under that
    // name), "LWwsCheck" was never registered, so the release stops there and the
    // button library is not called.
    EXPECT_FALSE(unregisterControlClasses());
    EXPECT_FALSE(registered("Bevel"));
    EXPECT_FALSE(registered("LWwsText"));
}

TEST_F(RegistrationTest, AFailedReleaseLeavesTheButtonLibrary) {
    ASSERT_TRUE(registerControlClasses());
    ASSERT_TRUE(UnregisterClass("LWwsCheck", HINSTANCE{}));
    EXPECT_FALSE(unregisterControlClasses());
    EXPECT_TRUE(registered("LWCtl3dBtn"));
    UnregisterClass("LWCtl3dBtn", HINSTANCE{});
}

}  // namespace
