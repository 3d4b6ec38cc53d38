/*
 * Holds the program's resources against values that the tests spell out. Both checks install the
 * resources first, because every lookup by number goes through them, and report differences
 * through GoogleTest. Most differences are only noted, so one run lists them together. A missing
 * template, a wrong number of controls or a missing icon ends the check at once, since the lines
 * after it follow the pointer or index the list.
 */
#include "tests/kit/WorksheetTemplate.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/user/User.h"
#include "res/SumpadResources.h"

namespace kit {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kEdit = ES_RIGHT | ES_MULTILINE | kChild;

// ScrollingInput is Input plus ES_AUTOHSCROLL, and ReadOnlyResult is Result plus ES_READONLY.
// There is no default case, so a compiler can warn about a kind left out; 0 is reached only by a
// value without a case.
DWORD stylesOf(Kind kind) {
    switch (kind) {
        case Kind::Icon:
            return SS_ICON | kChild;
        case Kind::Text:
            return SS_LEFT | kChild | WS_GROUP;
        case Kind::Input:
            return kEdit | WS_TABSTOP;
        case Kind::ScrollingInput:
            return kEdit | WS_TABSTOP | ES_AUTOHSCROLL;
        case Kind::Result:
            return kEdit | WS_DISABLED;
        case Kind::ReadOnlyResult:
            return kEdit | ES_READONLY | WS_DISABLED;
        case Kind::Bevel:
        case Kind::HiddenButton:
            return kChild;
        case Kind::Help:
            return BS_PUSHBUTTON | kChild;
        case Kind::Button:
            return kChild | WS_TABSTOP;
    }
    return 0;
}

}  // namespace

void expectWorksheetTemplate(const WorksheetEntry& entry, const WorksheetTemplate& expected) {
    resources::install(sumpadResources());
    SCOPED_TRACE(std::string(entry.word));
    EXPECT_EQ(entry.word, expected.word);
    EXPECT_EQ(entry.templateId, expected.templateId);
    EXPECT_EQ(entry.iconId, expected.iconId);
    const resources::DialogTemplate* t = resources::findDialog(expected.templateId);
    ASSERT_NE(t, nullptr) << expected.templateId;
    EXPECT_EQ(t->caption, expected.caption);
    EXPECT_EQ(t->style, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array{t->x, t->y, t->cx, t->cy}), (std::array{0, 0, 280, 192}));
    EXPECT_EQ(t->pointSize, 11);
    EXPECT_EQ(t->faceName, "Arial");
    // Fatal on purpose: the loop uses one index for both lists.
    ASSERT_EQ(t->items.size(), expected.items.size());
    for (size_t i = 0; i < expected.items.size(); ++i) {
        const TemplateItem& want = expected.items[i];
        const resources::DialogItem& item = t->items[i];
        SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(want.id));
        EXPECT_EQ(item.className, want.className);
        EXPECT_EQ(item.id, want.id);
        EXPECT_EQ(item.text, want.text);
        EXPECT_EQ((std::array{item.x, item.y, item.cx, item.cy}),
                  (std::array{want.x, want.y, want.cx, want.cy}));
        EXPECT_EQ(item.style, stylesOf(want.kind)) << std::hex << item.style;
        // The icon control shows the registry's icon.
        if (want.kind == Kind::Icon) {
            // An icon number of 101, for example, must appear as the text "#101".
            EXPECT_EQ(item.text, "#" + std::to_string(entry.iconId));
        }
    }
    const resources::IconResource* icon = resources::findIcon(expected.iconId);
    ASSERT_NE(icon, nullptr) << expected.iconId;
    EXPECT_EQ((std::array{icon->width, icon->height}), (std::array{32, 32}));
}

void expectStrings(std::initializer_list<StringEntry> entries) {
    resources::install(sumpadResources());
    for (const StringEntry& e : entries) EXPECT_EQ(resources::findString(e.id), e.text) << "string " << e.id;
}

}  // namespace kit
