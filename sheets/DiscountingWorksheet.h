// How much more must be sold to keep the same profit after a price cut: the sales
// increase that keeps the total margin, and a warning when a price lies below its
// cost (template 108).
#pragma once

#include "figures/Figure.h"
#include "worksheet/WorksheetDialog.h"

class DiscountingWorksheet : public WorksheetDialog {
public:
    explicit DiscountingWorksheet(CWnd* parent = nullptr);
    ~DiscountingWorksheet() override;

    BOOL OnInitDialog() override;
    BOOL recalculate(int controlId) override;

protected:
    Figure currentPrice;
    Figure currentCost;
    Figure discountedPrice;
    Figure discountedCost;
};
