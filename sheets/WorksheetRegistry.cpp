/*
 * Keeps one constant table that ties each worksheet's word and resources to a function making its
 * dialog, and lends it out as a span.
 */
#include "sheets/WorksheetRegistry.h"

#include "res/BreakEvenWorksheetIds.h"
#include "res/CarExpenseWorksheetIds.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/GrowthWorksheetIds.h"
#include "res/IncomeSplittingWorksheetIds.h"
#include "sheets/BreakEvenWorksheet.h"
#include "sheets/CarExpenseWorksheet.h"
#include "sheets/DiscountingWorksheet.h"
#include "sheets/GrowthWorksheet.h"
#include "sheets/IncomeSplittingWorksheet.h"

namespace {

// Each instantiation has the same signature, so its address fits the entry's plain function
// pointer.
template <class Worksheet>
std::unique_ptr<WorksheetDialog> create() {
    // The constructor's default argument leaves the parent null.
    return std::make_unique<Worksheet>();
}

// Row order matters: "all" opens breakeven, the last row, first and growth last. A word must
// differ from the other rows' and from "all" and "about".
constexpr WorksheetEntry kWorksheets[] = {
    {"growth", "Sustainable Growth", IDD_GROWTH, IDI_GROWTH, create<GrowthWorksheet>},
    {"discounting", "Discounting Prices", IDD_DISCOUNTING, IDI_DISCOUNTING, create<DiscountingWorksheet>},
    {"auto", "Car Expense Deduction", IDD_CAR_EXPENSE, IDI_CAR_EXPENSE, create<CarExpenseWorksheet>},
    {"splitting", "Income Splitting", IDD_INCOME_SPLITTING, IDI_INCOME_SPLITTING,
     create<IncomeSplittingWorksheet>},
    {"breakeven", "Break-even Point", IDD_BREAKEVEN, IDI_BREAKEVEN, create<BreakEvenWorksheet>},
};

}  // namespace

// The span views static storage, so it stays valid after the return.
std::span<const WorksheetEntry> worksheetRegistry() { return kWorksheets; }
