// A fixture worksheet for the help popup: two input fields, three "?" buttons
// (a one-line topic, a topic of six entries, a topic without entry) and a push
// button that counts its clicks, with the application's resources (its fonts and
// template 104) and the fixture's own. Shared by the headless tests and the
// desktop test's program.
#pragma once

#include "figures/Figure.h"
#include "platform/resources/Resources.h"
#include "worksheet/WorksheetDialog.h"

namespace help_fixture {

inline constexpr int kTemplate = 900;
inline constexpr const char* kCaption = "Help fixture";
inline constexpr int kFirstField = 1000;
inline constexpr int kSecondField = 1001;
inline constexpr int kShortHelp = 1021;  // a one-line topic
inline constexpr int kLongHelp = 1023;   // a topic of six entries
inline constexpr int kEmptyHelp = 1025;  // a topic without entry
inline constexpr int kCounter = 1030;    // a push button that counts its clicks

inline constexpr unsigned kShortTopic = 200;
inline constexpr const char* kShortText = "A short help.";
inline constexpr unsigned kLongTopic = 210;
inline constexpr unsigned kMissingTopic = 230;

// The application's resources with the fixture's template and topics.
const resources::ResourceTable& resources();

class HelpFixture : public WorksheetDialog {
public:
    HelpFixture();

    int counted = 0;

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMap messageMap;

private:
    static const MessageMapEntry messageEntries[];

    void helpMissing() { showHelp(kMissingTopic); }
    void count() { ++counted; }

    Figure first_;
    Figure second_;
};

}  // namespace help_fixture
