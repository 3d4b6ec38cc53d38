#include "worksheet/WorksheetDialog.h"

// Printing the worksheet. For now only the end of it: the focus goes back to the
// input field that had it before the Print button was pressed.
void WorksheetDialog::printWorksheet() { returnFocusToLastField(); }

void WorksheetDialog::printContents(HDC, CPrintInfo*) {}
