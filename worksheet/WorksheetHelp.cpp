#include "worksheet/WorksheetDialog.h"

// The help popup of a topic. For now only the end of it: the focus goes back to
// the input field that had it before the "?" button was pressed.
void WorksheetDialog::showHelp(UINT) { returnFocusToLastField(); }
