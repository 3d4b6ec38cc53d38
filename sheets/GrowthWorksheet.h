// How fast the business can grow on the money it earns itself: the sustainable
// growth rate (net income over owner's equity), a sentence that puts it into words,
// and the sales of the next three years at that rate (template 102).
#pragma once

#include <string>

#include "figures/Figure.h"
#include "worksheet/WorksheetDialog.h"

class GrowthWorksheet : public WorksheetDialog {
public:
    explicit GrowthWorksheet(CWnd* parent = nullptr);
    ~GrowthWorksheet() override;

    BOOL OnInitDialog() override;
    BOOL recalculate(int controlId) override;

protected:
    Figure ownersEquity;
    Figure netIncome;
    Figure annualSales;
    // The template's text of the sentence, with one "%s" for the rate.
    std::string growthSentence;
};
