/*
 * Provides a small worksheet for the tests, in which an amount times a rate gives a result. Its
 * two dialog templates are joined with the application's own strings and icons into one resource
 * table, which must be installed before a sheet is opened. The sheet binds three inputs at
 * construction, figures the result after the base class has taken the fields in, and notes
 * recalculations, focus gains and help topics in lists before the base class acts on them.
 */
#include "TestSheet.h"

#include "res/ResourceTables.h"
#include "res/WorksheetControls.h"

namespace testsheet {

namespace {

using resources::DialogItem;

constexpr DWORD kInput = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_MULTILINE;
// Disabled and without a tab stop, so the result cannot take the focus and Tab passes over it.
constexpr DWORD kOutput = WS_CHILD | WS_VISIBLE | WS_DISABLED | ES_RIGHT | ES_MULTILINE;
constexpr DWORD kText = WS_CHILD | WS_VISIBLE | SS_LEFT;

// The order of the items is also the tab order: amount, rate, count, then the buttons. The amount
// is the first tab stop and so has the focus at the start.
constexpr DialogItem kItems[] = {
    {"static", -1, "#2", 7, 2, 18, 20, WS_CHILD | WS_VISIBLE | SS_ICON},
    {"static", kTitle, "Test Worksheet", 25, 3, 179, 14, kText},
    {"static", -1, "Amount", 7, 30, 75, 8, kText},
    {"edit", kAmount, "", 105, 30, 47, 8, kInput},
    {"Bevel", kBevel, "User1", 102, 27, 52, 14, WS_CHILD | WS_VISIBLE},
    {"button", kHelpButton, "?", 158, 29, 9, 9, WS_CHILD | WS_VISIBLE},
    {"static", -1, "Rate", 7, 45, 75, 8, kText},
    {"edit", kRate, "", 105, 45, 47, 8, kInput},
    {"static", -1, "Count", 7, 60, 75, 8, kText},
    {"edit", kCount, "", 105, 60, 47, 8, kInput},
    {"static", kRedLabel, "Result:", 7, 80, 93, 8, kText},
    {"edit", kResult, "", 105, 80, 47, 8, kOutput},
    {"static", kPlainLabel, "Plain label", 7, 100, 93, 8, kText},
    res::worksheetOkButton,
    res::worksheetPrintButton,
    res::worksheetDoneButton,
};

constexpr DialogItem kResultsOnlyItems[] = {
    {"LWwsCheck", kCheck, "Deduct", 7, 60, 80, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP},
    {"static", kRedLabel, "Result:", 7, 80, 93, 8, kText},
    {"edit", kResult, "", 105, 80, 47, 8, kOutput},
    res::worksheetOkButton,
    res::worksheetPrintButton,
    res::worksheetDoneButton,
};

constexpr resources::DialogTemplate kTemplates[] = {
    {kTemplate, "Test Worksheet", res::worksheetStyle, 0, 0, res::worksheetWidth, res::worksheetHeight,
     res::worksheetPointSize, res::worksheetFaceName, kItems},
    {kResultsOnlyTemplate, "Results Only", res::worksheetStyle, 0, 0, res::worksheetWidth,
     res::worksheetHeight, res::worksheetPointSize, res::worksheetFaceName, kResultsOnlyItems},
};

}  // namespace

// The table is built on the first call and lives until the process ends, so the reference stays
// valid for all later runs.
const resources::ResourceTable& resourcesWithTestSheets() {
    static const resources::ResourceTable table{res::stringTable(), kTemplates, res::iconTable()};
    return table;
}

TestSheet::TestSheet(int templateId) : WorksheetDialog(static_cast<UINT>(templateId), nullptr) {
    // The other template has no input fields, so nothing is bound for it. The order of binding
    // matters: when several fields are refused together, the one bound last is reported.
    if (templateId == kTemplate) {
        bindFields({
            {amount, kAmount, kAmountKey, FigureKind::Currency, 0, freshLimits, kHelpButton, kHelpTopic},
            {rate, kRate, kRateKey, FigureKind::Percent, 0, FigureLimits{99, 12, 0, 13}, 0, 0},
            {count, kCount, kCountKey, FigureKind::Plain, kCountDefault, freshLimits, 0, 0},
        });
    }
    iconId = 2;
    addRedLabel(kRedLabel);
}

constinit const MessageMapEntry TestSheet::messageEntries[] = {
    onNotify<&TestSheet::onButtonFocus>(0x100, IDOK),
    onNotify<&TestSheet::onButtonFocus>(0x100, doneId),
    onNotify<&TestSheet::onButtonFocus>(0x100, printId),
};
// Messages without an entry here go on to the base class's map.
constinit const MessageMap TestSheet::messageMap{&WorksheetDialog::messageMap, messageEntries};

BOOL TestSheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    // Set after the base class has given the children their fonts, so that the title keeps this
    // one. The recalculation follows and fills the result before the first input.
    setControlFont(kTitle, fontTitle);
    recalculate(0);
    return TRUE;
}

// The base class goes first, since it brings amount and rate up to date from the fields: 40 and
// 0.25 then give 10. The result is shown even when a field was refused; a refused factor leaves it
// empty. The base class's answer is passed on unchanged.
BOOL TestSheet::recalculate(int controlId) {
    recalculations.push_back(controlId);
    const BOOL accepted = WorksheetDialog::recalculate(controlId);
    showFigure(kResult, amount.multiply(rate));
    return accepted;
}

void TestSheet::onFieldFocus() {
    // Noted before the base class runs, because its handling could move the focus elsewhere.
    focusGains.push_back(GetDlgCtrlID(GetFocus()));
    WorksheetDialog::onFieldFocus();
}

void TestSheet::onButtonFocus() { focusGains.push_back(GetDlgCtrlID(GetFocus())); }

void TestSheet::showHelp(UINT topicId) {
    helpTopics.push_back(topicId);
    WorksheetDialog::showHelp(topicId);
}

}  // namespace testsheet
