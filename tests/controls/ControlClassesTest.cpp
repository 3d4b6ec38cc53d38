// The class records of the application's controls and their release.
#include <gtest/gtest.h>

#include "TestParent.h"
#include "controls/BevelFrame.h"
#include "controls/CheckBox.h"
#include "controls/ControlClasses.h"
#include "controls/MarkupText.h"

namespace {

// Takes a table of control classes through lookup, double registration, release and renewed
// registration, then checks how two of the controls keep their font. The table pairs each class
// name with its window procedure and its register and unregister functions, so a new control needs
// only a new row for the first two tests. Class registration is shared by the whole process, so
// the test that releases the classes also has to put them back.
struct ClassCase {
    const char* name;
    // The check box needs 12 bytes: three 4-byte values for font, check and state. The markup text
    // keeps only its font in 4.
    int windowExtraBytes;
    WNDPROC proc;
    ATOM (*registerClass)(HINSTANCE);
    BOOL (*unregisterClass)(HINSTANCE);
};

const ClassCase classCases[] = {
    {"Bevel", 0, &BevelFrame::windowProc, &registerBevelClass, &unregisterBevelClass},
    {"LWwsText", 4, &MarkupText::windowProc, &registerMarkupTextClass, &unregisterMarkupTextClass},
    {"LWwsCheck", 12, &CheckBox::windowProc, &registerCheckBoxClass, &unregisterCheckBoxClass},
};

TEST(ControlClasses, RecordsHoldOnlyTheWindowProcedureAndExtraBytes) {
    registerControlClassesOnce();
    for (const ClassCase& c : classCases) {
        SCOPED_TRACE(c.name);
        WNDCLASS record;
        ASSERT_TRUE(GetClassInfo(GetAppInstance(), c.name, &record));
        EXPECT_EQ(record.style, 0u);
        EXPECT_EQ(record.lpfnWndProc, c.proc);
        EXPECT_EQ(record.cbClsExtra, 0);
        EXPECT_EQ(record.cbWndExtra, c.windowExtraBytes);
        EXPECT_FALSE(record.hIcon);
        EXPECT_FALSE(record.hCursor);
        EXPECT_FALSE(record.hbrBackground);
        EXPECT_EQ(record.lpszMenuName, nullptr);
    }
}

TEST(ControlClasses, RegisterOnceReleaseOnce) {
    registerControlClassesOnce();
    const HINSTANCE instance = GetAppInstance();
    for (const ClassCase& c : classCases) {
        SCOPED_TRACE(c.name);
        // The name is already taken, so the second registration must fail with 0.
        EXPECT_EQ(c.registerClass(instance), 0) << "registered twice";
        EXPECT_TRUE(c.unregisterClass(instance));
        EXPECT_FALSE(c.unregisterClass(instance));
        // Restores the class for tests that run later in the same process.
        EXPECT_NE(c.registerClass(instance), 0);
    }
}

TEST(ControlClasses, ExtraBytesHoldTheFontOfTheLastSetFont) {
    TestParent parent(50, 50);
    for (const char* name : {MarkupText::className, CheckBox::className}) {
        SCOPED_TRACE(name);
        const HWND control = parent.addChild(name, "", 0, RECT{0, 0, 10, 10}, 1);
        SendMessage(control, WM_SETFONT, 0x1234, MAKELPARAM(TRUE, 0));
        SendMessage(control, WM_SETFONT, 0xBEEF, MAKELPARAM(FALSE, 0));
        // 0xBEEF has its top bit set, so a sign-extended handle would read back as -16657 instead
        // of 48879.
        EXPECT_EQ(GetWindowLong(control, 0), 0xBEEF);  // zero-extended
        // The font is only kept for painting: WM_GETFONT and WM_GETDLGCODE get the
        // default answers.
        EXPECT_EQ(SendMessage(control, WM_GETFONT, 0, 0), 0);
        EXPECT_EQ(SendMessage(control, WM_GETDLGCODE, 0, 0), 0);
        DestroyWindow(control);
    }
}

}  // namespace
