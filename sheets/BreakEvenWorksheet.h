// How many units of a new product, service or venture must be sold to cover its
// fixed costs, and the profit and loss statement at that volume (template 111).
#pragma once

#include "figures/Figure.h"
#include "worksheet/WorksheetDialog.h"

class BreakEvenWorksheet : public WorksheetDialog {
public:
    explicit BreakEvenWorksheet(CWnd* parent = nullptr);
    ~BreakEvenWorksheet() override;

    BOOL OnInitDialog() override;
    // The break-even units and the statement from the four inputs; with costs above
    // the price the warning shows instead of the results.
    BOOL recalculate(int controlId) override;

protected:
    Figure unitPrice;
    Figure unitCost;
    Figure otherVariableCosts;
    Figure fixedCosts;
};
