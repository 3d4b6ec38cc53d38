/*
 * Lets a worksheet be printed through the framework: print starts the print command, and OnPrint
 * passes the device context on to the worksheet.
 */
#include "worksheet/CWSView.h"

#include "platform/framework/CDocument.h"
#include "worksheet/WorksheetDialog.h"

CWSView::CWSView(WorksheetDialog* worksheet) : worksheet_(worksheet) {
    auto* document = new CDocument;  // deletes itself when this view detaches
    document->AddView(this);
    document->SetTitle(worksheet_ ? worksheet_->GetWindowText() : std::string());
}

CWSView::~CWSView() = default;

void CWSView::OnDraw(HDC) {}

BOOL CWSView::OnPreparePrinting(CPrintInfo* printInfo) { return DoPreparePrinting(printInfo); }

// Without a worksheet nothing is drawn, matching the empty title the constructor sets.
void CWSView::OnPrint(HDC dc, CPrintInfo* printInfo) {
    if (worksheet_) worksheet_->printContents(dc, printInfo);
}

void CWSView::print() { OnFilePrint(); }
