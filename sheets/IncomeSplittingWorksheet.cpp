#include "sheets/IncomeSplittingWorksheet.h"

#include "res/IncomeSplittingWorksheetIds.h"
#include "res/SumpadResources.h"

namespace {

// A tax rate in percent as typed, from 0 to 99, both ends accepted.
constexpr FigureLimits kTaxRate{99, IDS_TAX_RATE_RANGE, 0, IDS_TAX_RATE_RANGE};

}  // namespace

IncomeSplittingWorksheet::IncomeSplittingWorksheet(CWnd* parent)
    : WorksheetDialog(IDD_INCOME_SPLITTING, parent) {
    bindFields({
        // field, control, key, kind, default, limits, "?" button, help topic
        {yourTaxRate, IDC_INCOME_SPLITTING_YOUR_TAX_RATE, "YourTaxRate", FigureKind::Percent, 0, kTaxRate,
         IDC_INCOME_SPLITTING_YOUR_TAX_RATE_HELP, IDS_HELP_YOUR_TAX_RATE},
        {childTaxRate, IDC_INCOME_SPLITTING_CHILD_TAX_RATE, "ChildsTaxRate", FigureKind::Percent, 0, kTaxRate,
         IDC_INCOME_SPLITTING_CHILD_TAX_RATE_HELP, IDS_HELP_CHILDS_TAX_RATE},
    });
    addRedLabel(IDC_INCOME_SPLITTING_INCOME_TAX_SAVING_LABEL);
    addRedLabel(IDC_INCOME_SPLITTING_TOTAL_SAVING_LABEL);
    iconId = IDI_INCOME_SPLITTING;
}

IncomeSplittingWorksheet::~IncomeSplittingWorksheet() = default;

BOOL IncomeSplittingWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    setControlFont(IDC_INCOME_SPLITTING_TITLE, fontTitle);
    setControlFont(IDC_INCOME_SPLITTING_BONUS_HEADING, fontHeading);
    setControlFont(IDC_INCOME_SPLITTING_PAYROLL_TAX_NOTE, fontSmall);
    recalculate(0);
    return TRUE;
}

BOOL IncomeSplittingWorksheet::recalculate(int controlId) {
    const BOOL accepted = WorksheetDialog::recalculate(controlId);

    const Figure payment(paymentToChild);
    // A ratio (power 0), shown as a percentage.
    Figure difference = yourTaxRate.subtract(childTaxRate);
    showFigure(IDC_INCOME_SPLITTING_RATE_DIFFERENCE, difference);
    // Times an amount of money: the income tax saved on the payment.
    difference.multiplyBy(payment);
    showFigure(IDC_INCOME_SPLITTING_INCOME_TAX_SAVING, difference);

    Figure total(payrollTaxSaving);
    showFigure(IDC_INCOME_SPLITTING_PAYROLL_TAX_SAVING, total);
    total.accumulate(difference);
    showFigure(IDC_INCOME_SPLITTING_TOTAL_SAVING, total);
    return accepted;
}
