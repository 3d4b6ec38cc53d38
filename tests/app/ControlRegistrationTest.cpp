// The order of the class registrations at start-up, and what a failure stops.
#include <gtest/gtest.h>

#include <array>
#include <iterator>

#include "app/ControlRegistration.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/User.h"

namespace {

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

// The classes in the order the start-up registers and releases them, then the
// button library's class.
constexpr const char* controlClasses[] = {"Bevel", "LWwsText", "LWwsCheck"};
constexpr const char* buttonClass = "LWCtl3dBtn";

// Each row: the class taken before the start-up registers, which classes are
// registered afterwards, and what the release then returns. The release stops at the
// first class that was never registered; when all three go, the library's release
// fails unseen.
TEST_F(RegistrationTest, TheFirstFailedRegistrationStopsTheLaterSteps) {
    const struct {
        const char* taken;
        std::array<bool, 3> registeredAfter;  // Bevel, LWwsText, LWwsCheck
        bool released;
    } cases[] = {
        {"Bevel", {true, false, false}, false},
        {"LWwsText", {true, true, false}, false},
        {"LWwsCheck", {true, true, true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken);
        occupy(c.taken);
        EXPECT_FALSE(registerControlClasses());
        for (size_t i = 0; i < std::size(controlClasses); ++i) {
            EXPECT_EQ(registered(controlClasses[i]), c.registeredAfter[i]) << controlClasses[i];
        }
        EXPECT_FALSE(registered(buttonClass));
        EXPECT_EQ(unregisterControlClasses(), c.released);
        for (const char* name : controlClasses) EXPECT_FALSE(registered(name)) << name;
    }
}

// Each row: the class released behind the start-up's back, and which classes are
// still registered after its release stopped there (the library's class stays).
TEST_F(RegistrationTest, TheFirstFailedReleaseStopsTheLaterSteps) {
    const struct {
        const char* gone;
        std::array<bool, 3> registeredAfter;  // Bevel, LWwsText, LWwsCheck
    } cases[] = {
        {"Bevel", {false, true, true}},
        {"LWwsText", {false, false, true}},
        {"LWwsCheck", {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gone);
        ASSERT_TRUE(registerControlClasses());
        ASSERT_TRUE(UnregisterClass(c.gone, HINSTANCE{}));
        EXPECT_FALSE(unregisterControlClasses());
        for (size_t i = 0; i < std::size(controlClasses); ++i) {
            EXPECT_EQ(registered(controlClasses[i]), c.registeredAfter[i]) << controlClasses[i];
        }
        EXPECT_TRUE(registered(buttonClass));
        for (const char* name : controlClasses) UnregisterClass(name, HINSTANCE{});
        UnregisterClass(buttonClass, HINSTANCE{});
    }
}

}  // namespace
