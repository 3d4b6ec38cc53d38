// The car expense deduction worksheet (template 109): the year's deduction for a
// car used in the business by the standard mileage rate and by the actual
// expenses, with "Use this method." beside the larger of the two.
#pragma once

#include "figures/Figure.h"
#include "worksheet/WorksheetDialog.h"

class CarExpenseWorksheet : public WorksheetDialog {
public:
    explicit CarExpenseWorksheet(CWnd* parent = nullptr);
    ~CarExpenseWorksheet() override;

    BOOL OnInitDialog() override;
    // Both amounts from the inputs as they stand, and the recommendation.
    BOOL recalculate(int controlId) override;

protected:
    Figure businessMiles;       // business miles driven in the year
    Figure mileageRate;         // deduction allowed per business mile
    Figure fuelInsurance;       // fuel and insurance of the year
    Figure maintenanceRepairs;  // maintenance and repairs of the year
    Figure depreciation;        // depreciation of the car for the year
    Figure miscExpenses;        // other deductible car expenses of the year
    Figure businessPercent;     // business miles as a share of all miles, a fraction
};
