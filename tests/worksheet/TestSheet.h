// A small worksheet of the tests' own on the worksheet base: three inputs (an
// amount, a rate from 0 to 99 % and a count), a result (amount × rate), a red
// label, a Bevel, a "?" button beside the amount and the common buttons. It records every
// recalculation and every focus gain, so that the tests can follow the focus dance.
#pragma once

#include <string>
#include <vector>

#include "figures/Figure.h"
#include "tests/kit/AppRun.h"
#include "worksheet/WorksheetDialog.h"

namespace testsheet {

inline constexpr int kTemplate = 900;
inline constexpr int kResultsOnlyTemplate = 901;  // no enabled edit control at all: a check box instead

inline constexpr int kAmount = 1001;
inline constexpr int kRate = 1002;
inline constexpr int kCount = 1003;
inline constexpr int kResult = 1010;
inline constexpr int kTitle = 1007;
inline constexpr int kRedLabel = 1031;
inline constexpr int kPlainLabel = 1032;
inline constexpr int kBevel = 1017;
inline constexpr int kHelpButton = 1021;
inline constexpr int kCheck = 1040;
inline constexpr UINT kHelpTopic = 27;

inline constexpr char kAmountKey[] = "TestAmount";
inline constexpr char kRateKey[] = "TestRate";
inline constexpr char kCountKey[] = "TestCount";
inline constexpr double kCountDefault = 5;

// The application's strings and icons with the test templates.
const resources::ResourceTable& resourcesWithTestSheets();

// The application in process with those resources, on the kit's steps.
class TestSheetRun : public kit::AppRun {
public:
    explicit TestSheetRun(int pixelsPerInch = 96)
        : AppRun(resourcesWithTestSheets(), {.pixelsPerInch = pixelsPerInch}) {}
};

class TestSheet : public WorksheetDialog {
public:
    explicit TestSheet(int templateId = kTemplate);

    BOOL OnInitDialog() override;
    BOOL recalculate(int controlId) override;
    void onFieldFocus() override;
    void showHelp(UINT topicId) override;

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMap messageMap;

    using WorksheetDialog::backgroundColour;
    using WorksheetDialog::buttonVisited;
    using WorksheetDialog::fields;
    using WorksheetDialog::fontBold;
    using WorksheetDialog::fontHeading;
    using WorksheetDialog::fontNormal;
    using WorksheetDialog::fontSmall;
    using WorksheetDialog::fontTitle;
    using WorksheetDialog::lastFieldId;
    using WorksheetDialog::redLabels;

    Figure amount;
    Figure rate;
    Figure count;

    // The control ids of the recalculations, in order (0 for the first one).
    std::vector<int> recalculations;
    // Every focus gain of an input field or a button, in order.
    std::vector<int> focusGains;
    std::vector<UINT> helpTopics;

private:
    static const MessageMapEntry messageEntries[];

    void onButtonFocus();
};

}  // namespace testsheet
