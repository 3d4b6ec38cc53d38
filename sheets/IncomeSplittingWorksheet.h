// The income splitting worksheet (template 110): the tax saved when the owner pays
// a child 10,000, taxed at the child's rate instead of the owner's, and the payroll
// taxes saved on top while the child is under 18.
#pragma once

#include "figures/Figure.h"
#include "worksheet/WorksheetDialog.h"

class IncomeSplittingWorksheet : public WorksheetDialog {
public:
    // The amount paid to the child, on which the income tax saving is figured.
    static constexpr double paymentToChild = 10000.0;
    // The payroll (FICA) taxes that are not due on the pay of a child under 18.
    static constexpr double payrollTaxSaving = 1430.0;

    explicit IncomeSplittingWorksheet(CWnd* parent = nullptr);
    ~IncomeSplittingWorksheet() override;

    BOOL OnInitDialog() override;
    // The difference of the rates, the savings and their total.
    BOOL recalculate(int controlId) override;

protected:
    Figure yourTaxRate;   // the owner's rate of the last fiscal year, a fraction
    Figure childTaxRate;  // the child's rate, a fraction
};
