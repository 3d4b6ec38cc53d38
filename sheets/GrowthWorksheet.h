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

    const MessageMap* GetMessageMap() const override;

private:
    void helpOwnersEquity();
    void helpAnnualSales();
    void helpNetIncome();

    Figure ownersEquity;  // control 1000
    Figure netIncome;     // control 1001
    Figure annualSales;   // control 1002
    // The template's text of control 1011, with one "%s" for the rate.
    std::string growthSentence;
};
