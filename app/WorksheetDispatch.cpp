#include "app/WorksheetDispatch.h"

#include <memory>
#include <ranges>

#include "app/AboutDialog.h"
#include "app/UnknownWorksheetDialog.h"
#include "platform/text/CaseFolding.h"
#include "sheets/WorksheetRegistry.h"

namespace {

// Each dialog is constructed, run and destroyed before the next.
template <class Dialog>
void runDialog() {
    Dialog dialog;
    dialog.DoModal();
}

// "all": the worksheets one after the other, each by its own word, so that a
// worksheet opens with what the ones before it stored (break-even and discounting
// share the current price and cost).
void runAll() {
    for (const WorksheetEntry& worksheet : worksheetRegistry() | std::views::reverse)
        runWorksheet(worksheet.word);
}

}  // namespace

bool matchesWord(std::string_view text, std::string_view word) {
    return text::equalsIgnoringCase(text, word);
}

void runWorksheet(std::string_view name) {
    if (matchesWord(name, allWord)) {
        runAll();
        return;
    }
    for (const WorksheetEntry& worksheet : worksheetRegistry()) {
        if (matchesWord(name, worksheet.word)) {
            const std::unique_ptr<WorksheetDialog> dialog = worksheet.create();
            dialog->DoModal();
            return;
        }
    }
    if (matchesWord(name, aboutWord)) {
        runDialog<AboutDialog>();
        return;
    }
    runDialog<UnknownWorksheetDialog>();
}
