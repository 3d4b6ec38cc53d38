/*
 * Builds a small worksheet that multiplies an amount by a rate, and the run that drives it through
 * printing. PrintSheetRun hands AppRun the resource table with the template and registers
 * printing() as its busy test, which separates the whilePrinting steps from the others. PrintSheet
 * names that template by its id, so the table has to be in place before the worksheet opens.
 */
#include "PrintSheet.h"

#include <gtest/gtest.h>

#include "platform/print/PrintDialog.h"
#include "platform/print/PrintStatusBox.h"
#include "res/ResourceTables.h"
#include "res/WorksheetControls.h"

namespace printsheet {

namespace {

using resources::DialogItem;

constexpr DWORD kInput = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_MULTILINE;
// Disabled and without a tab stop, so the focus passes over the result.
constexpr DWORD kOutput = WS_CHILD | WS_VISIBLE | WS_DISABLED | ES_RIGHT | ES_MULTILINE;
constexpr DWORD kText = WS_CHILD | WS_VISIBLE | SS_LEFT;

// The order is also the tab order. Positions are x, y, width and height: the bevel at 102, 27
// sized 66 by 14 leaves 3 units around the edit at 105, 30 sized 60 by 8. The warning lacks
// WS_VISIBLE and so starts hidden.
constexpr DialogItem kItems[] = {
    {"static", kIcon, "#4001", 7, 2, 18, 20, WS_CHILD | WS_VISIBLE | SS_ICON},
    {"static", kTitle, kTitleText, 25, 3, 179, 14, kText},
    {"static", -1, "Business miles", 7, 30, 90, 8, kText},
    {"edit", kAmount, "", 105, 30, 60, 8, kInput},
    {"Bevel", -1, "User1", 102, 27, 66, 14, WS_CHILD | WS_VISIBLE},
    {"button", kHelpButton, "?", 171, 29, 9, 9, WS_CHILD | WS_VISIBLE},
    {"static", -1, "Rate per mile", 7, 45, 90, 8, kText},
    {"edit", kRate, "", 105, 45, 60, 8, kInput},
    {"Bevel", -1, "User1", 102, 42, 66, 14, WS_CHILD | WS_VISIBLE},
    {"static", kRedLabel, "Deduction", 7, 65, 90, 8, kText},
    {"edit", kResult, "", 105, 65, 60, 8, kOutput},
    {"Bevel", -1, "User1", 101, 61, 68, 16, WS_CHILD | WS_VISIBLE},
    {"LWwsText", kMarkup, "Keep a <@mileage log@> for the year", 7, 85, 200, 10, WS_CHILD | WS_VISIBLE},
    {"LWwsCheck", kCheck, "Self-employed", 7, 100, 90, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP},
    {"static", kWarning, kWarningText, 7, 120, 200, 8, WS_CHILD | SS_LEFT},
    res::worksheetOkButton,
    res::worksheetPrintButton,
    res::worksheetDoneButton,
};

constexpr resources::DialogTemplate kTemplates[] = {
    {kTemplate, kCaption, res::worksheetStyle, 0, 0, res::worksheetWidth, res::worksheetHeight,
     res::worksheetPointSize, res::worksheetFaceName, kItems},
};

}  // namespace

const resources::ResourceTable& resourcesWithPrintSheet() {
    static const resources::ResourceTable table{res::stringTable(), kTemplates, res::iconTable()};
    return table;
}

PrintSheetRun::PrintSheetRun(const std::string& cupsServer, int pixelsPerInch)
    : AppRun(resourcesWithPrintSheet(), {.pixelsPerInch = pixelsPerInch, .cupsServer = cupsServer}) {
    busyWhile([this] { return printing(); });
}

PrintSheetRun& PrintSheetRun::whilePrinting(Step step) {
    thenWhileBusy(std::move(step));
    return *this;
}

bool PrintSheetRun::printing() const {
    const HWND box = top();
    return box && GetDlgItem(box, PrintStatusBox::pageId) &&
           GetWindowText(GetDlgItem(box, 1201)) == "Printing";
}

void PrintSheetRun::printTo(const std::filesystem::path& file) {
    fill(PrintDialog::fileNameId, file.string());
    click(IDOK);
}

// Only queues the two steps, so it is called after the step that enters the refused number. The
// final Cancel leaves the worksheet on top for the caller's next step.
void PrintSheetRun::thenCopiesRefused() {
    then([this] {
        EXPECT_EQ(boxText(), "The number of copies must be a whole number from 1 to 99.");
        click(IDOK);
    });
    then([this] {
        EXPECT_EQ(caption(), "Print");
        EXPECT_EQ(focusId(), PrintDialog::copiesId);
        click(IDCANCEL);
    });
}

PrintSheet::PrintSheet() : WorksheetDialog(kTemplate, nullptr) {
    // The "?" button is bound to nothing: printing only draws it.
    bindFields({
        {amount, kAmount, "PrintTestMiles", FigureKind::Plain, 250, freshLimits, 0, 0},
        {rate, kRate, "PrintTestRate", FigureKind::Currency, 0.56, freshLimits, 0, 0},
    });
    iconId = 2;
    addRedLabel(kRedLabel);
}

BOOL PrintSheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    setControlFont(kTitle, fontTitle);
    // Shows the result of the starting values, 250 times 0.56 or 140, before any input.
    recalculate(0);
    return TRUE;
}

// The result is cleared when either figure is not ok, so no old product stays on screen. The
// warning looks at the amount alone: 1000 keeps it hidden, while 1500 shows it.
BOOL PrintSheet::recalculate(int controlId) {
    const BOOL accepted = WorksheetDialog::recalculate(controlId);
    char text[64] = {};
    if (amount.isOk() && rate.isOk()) Figure(amount.value * rate.value).format(text, sizeof text, 0);
    SetDlgItemText(kResult, text);
    if (amount.status == FigureStatus::Ok && amount.value > kWarningAbove) {
        showControl(kWarning);
    } else {
        hideControl(kWarning);
    }
    return accepted;
}

void PrintSheet::printContents(HDC dc, CPrintInfo* printInfo) {
    // Counts direct calls as well as print jobs; a job cancelled before its page is drawn leaves
    // the count at 0.
    ++printCount;
    WorksheetDialog::printContents(dc, printInfo);
}

}  // namespace printsheet
