// The order of the class registrations at start-up, and what a failure stops.
#include <gtest/gtest.h>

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

TEST_F(RegistrationTest, TheFirstFailedRegistrationStopsTheLaterSteps) {
    for (size_t failing = 0; failing < std::size(controlClasses); ++failing) {
        SCOPED_TRACE(controlClasses[failing]);
        occupy(controlClasses[failing]);
        EXPECT_FALSE(registerControlClasses());
        for (size_t i = 0; i < std::size(controlClasses); ++i) {
            EXPECT_EQ(registered(controlClasses[i]), i <= failing) << controlClasses[i];
        }
        EXPECT_FALSE(registered(buttonClass));

        // The release stops at the first class that was never registered; when all
        // three go, the library's release fails unseen.
        EXPECT_EQ(unregisterControlClasses(), failing + 1 == std::size(controlClasses));
        for (const char* c : controlClasses) EXPECT_FALSE(registered(c)) << c;
    }
}

TEST_F(RegistrationTest, TheFirstFailedReleaseStopsTheLaterSteps) {
    for (size_t failing = 0; failing < std::size(controlClasses); ++failing) {
        SCOPED_TRACE(controlClasses[failing]);
        ASSERT_TRUE(registerControlClasses());
        ASSERT_TRUE(UnregisterClass(controlClasses[failing], HINSTANCE{}));
        EXPECT_FALSE(unregisterControlClasses());
        for (size_t i = 0; i < std::size(controlClasses); ++i) {
            EXPECT_EQ(registered(controlClasses[i]), i > failing) << controlClasses[i];
        }
        EXPECT_TRUE(registered(buttonClass));
        for (const char* c : controlClasses) UnregisterClass(c, HINSTANCE{});
        UnregisterClass(buttonClass, HINSTANCE{});
    }
}

}  // namespace
