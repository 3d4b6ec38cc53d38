// A worksheet of the printing tests' own, with one control of every kind that
// printing treats by its own rule: the icon, a title in a large font, labels, an
// input and a disabled result in bevels, a "?" button, a highlight label with a red
// passage, a check box, and a warning that shows only for amounts above 1,000.
// Its caption is long enough to be cut as a job name.
#pragma once

#include <filesystem>
#include <string>

#include "figures/Figure.h"
#include "platform/resources/Resources.h"
#include "tests/kit/AppRun.h"
#include "worksheet/WorksheetDialog.h"

namespace printsheet {

inline constexpr int kTemplate = 950;
inline constexpr int kIcon = 1000;
inline constexpr int kTitle = 1007;
inline constexpr int kAmount = 1001;
inline constexpr int kRate = 1002;
inline constexpr int kResult = 1010;
inline constexpr int kMarkup = 1030;
inline constexpr int kCheck = 1040;
inline constexpr int kWarning = 1050;
inline constexpr int kRedLabel = 1031;
inline constexpr int kHelpButton = 1021;

inline constexpr char kCaption[] = "How to Maximize Your Car Expense Deduction";
inline constexpr char kJobName[] = "How to Maximize Your Car Expens";
inline constexpr char kTitleText[] = "Mileage Worksheet";
inline constexpr char kWarningText[] = "Warning: the amount is very large.";
inline constexpr double kWarningAbove = 1000;

// The application's strings and icons with this template.
const resources::ResourceTable& resourcesWithPrintSheet();

// The application with this worksheet in process, on the kit's steps; a job goes to
// the print server `cupsServer`, by default an address where none listens. While
// the "Printing" box is on top (a job that waits for its server), only the steps made
// with whilePrinting run.
class PrintSheetRun : public kit::AppRun {
public:
    explicit PrintSheetRun(const std::string& cupsServer = "127.0.0.1:9", int pixelsPerInch = 96);

    // A step for while a job waits for its server with the "Printing" box on top;
    // it fails when the job ended before.
    PrintSheetRun& whilePrinting(Step step);
    // Whether the "Printing" box is the window on top.
    bool printing() const;

    // The default file of the print dialog for the test worksheet.
    std::filesystem::path defaultPdf() const { return home() / (std::string(kCaption) + ".pdf"); }
    // Prints with the print dialog's choices as they stand, into `file` (PDF file).
    void printTo(const std::filesystem::path& file);
    // The steps after a number of copies was refused: its message, answered, and the
    // print dialog again with the focus in the copies field, cancelled.
    void thenCopiesRefused();
};

class PrintSheet : public WorksheetDialog {
public:
    PrintSheet();

    BOOL OnInitDialog() override;
    BOOL recalculate(int controlId) override;

    using WorksheetDialog::lastFieldId;
    using WorksheetDialog::printDC;

    Figure amount;
    Figure rate;
    int printCount = 0;  // calls of printContents

    void printContents(HDC dc, CPrintInfo* printInfo) override;
};

}  // namespace printsheet
