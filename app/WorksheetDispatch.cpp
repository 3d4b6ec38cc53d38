#include "app/WorksheetDispatch.h"

#include "app/AboutDialog.h"
#include "app/UnknownWorksheetDialog.h"
#include "platform/text/CaseFolding.h"
#include "sheets/BreakEvenWorksheet.h"
#include "sheets/CarExpenseWorksheet.h"
#include "sheets/DiscountingWorksheet.h"
#include "sheets/GrowthWorksheet.h"
#include "sheets/IncomeSplittingWorksheet.h"

namespace {

// Each dialog is a local object: constructed, run and destroyed before the next.
template <class Dialog>
void runDialog() {
    Dialog dialog;
    dialog.DoModal();
}

// "all": the five worksheets one after the other, each by its own word, so that a
// worksheet opens with what the ones before it stored (break-even and discounting
// share the current price and cost).
constexpr std::string_view kAllWords[] = {"breakeven", "splitting", "auto", "discounting", "growth"};

void runAll() {
    for (std::string_view word : kAllWords) runWorksheet(word);
}

const WorksheetWord kWords[] = {
    {"all", runAll},
    {"growth", runDialog<GrowthWorksheet>},
    {"discounting", runDialog<DiscountingWorksheet>},
    {"auto", runDialog<CarExpenseWorksheet>},
    {"splitting", runDialog<IncomeSplittingWorksheet>},
    {"breakeven", runDialog<BreakEvenWorksheet>},
    {"about", runDialog<AboutDialog>},
};

}  // namespace

bool matchesWord(std::string_view text, std::string_view word) {
    return text::equalsIgnoringCase(text, word);
}

std::span<const WorksheetWord> worksheetWords() { return kWords; }

void runWorksheet(std::string_view name) {
    for (const WorksheetWord& w : worksheetWords()) {
        if (matchesWord(name, w.word)) {
            w.run();
            return;
        }
    }
    runDialog<UnknownWorksheetDialog>();
}
