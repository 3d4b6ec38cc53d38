// The dump reader that the end-to-end tests use, on a real dump and on the
// escapes a dump can hold.
#include <gtest/gtest.h>

#include "tests/kit/ScriptDump.h"
#include "tests/kit/ScriptRun.h"

using namespace kit;

// The dump is printed before Enter is pressed, so it shows the box while it is still open.
TEST(ScriptDump, ReadsTheUnknownWorksheetBox) {
    ScriptRun run;
    std::vector<Dump> dumps = run.dumps({"nosuch"}, "dump\nkey Enter\n");
    ASSERT_EQ(dumps.size(), 1u);
    const DumpedWindow& box = dumps[0].top();
    EXPECT_EQ(box.caption, "Unknown Worksheet");
    EXPECT_EQ(box.templateId, 103);
    EXPECT_TRUE(box.enabled);
    EXPECT_EQ(box.text(1), "OK");
    EXPECT_EQ(box.focusId(), 1);
    EXPECT_EQ(box.text(-1), "There seems to be a configuration problem.  Please try re-installing.");
    const DumpedControl* ok = box.control(1);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->visible);
    // Only the order of the edges is checked, so the test does not depend on where the box stands
    // or how large it is.
    EXPECT_LT(ok->rect[0], ok->rect[2]);
    EXPECT_LT(ok->rect[1], ok->rect[3]);
}

TEST(ScriptDump, ReadsEscapesAndNull) {
    // The raw strings join into one line and keep their backslashes, so the reader, not the
    // compiler, has to decode the escapes.
    Dump d = parseDump(
        R"({"windows":[{"caption":"a\"b\\c\u00e9\n","class":"#32770","template":null,"rect":[-4,0,10,20],)"
        R"("enabled":false,"controls":[{"id":-1,"class":"static","text":"\u20ac 5","visible":false,)"
        R"("enabled":true,"focus":false,"rect":[1,2,3,4]}]}]})");
    ASSERT_EQ(d.windows.size(), 1u);
    const DumpedWindow& w = d.windows[0];
    EXPECT_EQ(w.caption, "a\"b\\c\xC3\xA9\n");
    EXPECT_FALSE(w.templateId.has_value());
    EXPECT_EQ(w.rect, (std::array<int, 4>{-4, 0, 10, 20}));
    EXPECT_FALSE(w.enabled);
    // U+20AC becomes three bytes of UTF-8. The space after \xAC also ends the hex escape, which
    // would otherwise take in the 5.
    EXPECT_EQ(w.text(-1), "\xE2\x82\xAC 5");
    EXPECT_EQ(w.focusId(), 0);
}
