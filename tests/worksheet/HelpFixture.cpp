/*
 * Builds a small worksheet dialog together with the resource table it needs, so that help popups
 * can be tried on known topics. The table extends the application's strings and dialog templates
 * with the fixture's own, and has to be in use before the dialog runs, because its template comes
 * from there. The two input fields are bound with their help buttons and topics, while the
 * remaining buttons go through the message map.
 */
#include "HelpFixture.h"

#include <iterator>
#include <vector>

#include "platform/user/User.h"
#include "res/ResourceTables.h"

namespace help_fixture {

namespace {

// A trailing backslash continues the topic at the next id, so 210 to 215 must stay consecutive;
// the last entry has none and ends the topic.
const resources::StringResource kTopics[] = {
    {kShortTopic, kShortText},
    {kLongTopic, "Enter the amount that your business sells in a year, before any costs. \\"},
    {kLongTopic + 1, "You can get that figure by creating a Profit && Loss report. \\"},
    {kLongTopic + 2, "Choose the period of your last fiscal year. \\"},
    {kLongTopic + 3, "If the business is new, use your best estimate of the coming year. \\"},
    {kLongTopic + 4, "Leave out sales taxes that you collect for the state. \\"},
    {kLongTopic + 5, "(The worksheet rounds the amount to whole cents.)"},
};

constexpr DWORD kInput = ES_RIGHT | WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// Without WS_TABSTOP, Tab passes over the "?" buttons.
constexpr DWORD kQuestion = BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE;
constexpr resources::DialogItem kItems[] = {
    {"edit", kFirstField, "", 105, 47, 47, 8, kInput},
    {"button", kShortHelp, "?", 158, 46, 9, 9, kQuestion},
    {"edit", kSecondField, "", 105, 63, 47, 8, kInput},
    {"button", kLongHelp, "?", 158, 62, 9, 9, kQuestion},
    {"button", kEmptyHelp, "?", 158, 78, 9, 9, kQuestion},
    {"button", kCounter, "Count", 20, 95, 50, 14, BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE | WS_TABSTOP},
};

}  // namespace

// The table is built on the first call, and later calls return the same one. The strings and
// dialogs are static too and come first, since the table is made from them.
const resources::ResourceTable& resources() {
    static const std::vector<resources::StringResource> strings = [] {
        std::vector<resources::StringResource> s(res::stringTable().begin(), res::stringTable().end());
        s.insert(s.end(), std::begin(kTopics), std::end(kTopics));
        return s;
    }();
    static const std::vector<resources::DialogTemplate> dialogs = [] {
        std::vector<resources::DialogTemplate> d(res::dialogTemplates().begin(),
                                                 res::dialogTemplates().end());
        d.push_back({kTemplate, kCaption,
                     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 200,
                     120, 11, "Arial", kItems});
        return d;
    }();
    static const resources::ResourceTable table{strings, dialogs, res::iconTable()};
    return table;
}

HelpFixture::HelpFixture() : WorksheetDialog(kTemplate, nullptr) {
    bindFields({
        {first_, kFirstField, nullptr, FigureKind::Currency, 0, freshLimits, kShortHelp, kShortTopic},
        {second_, kSecondField, nullptr, FigureKind::Currency, 0, freshLimits, kLongHelp, kLongTopic},
    });
}

// The "?" button of the topic without entry stands beside no field.
constinit const MessageMapEntry HelpFixture::messageEntries[] = {
    onCommand<&HelpFixture::helpMissing>(kEmptyHelp),
    onCommand<&HelpFixture::count>(kCounter),
};
// Commands without an entry here fall through to the base worksheet's map.
constinit const MessageMap HelpFixture::messageMap{&WorksheetDialog::messageMap, messageEntries};

}  // namespace help_fixture
