#include "worksheet/HelpPopup.h"
#include "worksheet/WorksheetDialog.h"

// A "?" button: the topic's popup runs to its end, then the focus goes back to the
// input field that had it before the button was pressed.
void WorksheetDialog::showHelp(UINT topicId) {
    HelpPopup popup(this, topicId);
    popup.DoModal();
    returnFocusToLastField();
}
