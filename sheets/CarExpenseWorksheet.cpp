#include "sheets/CarExpenseWorksheet.h"

#include "res/CarExpenseWorksheetIds.h"
#include "res/SumpadResources.h"

namespace {

// The rate of a first run: an empty rate field stands for 30 cents a mile.
constexpr double kDefaultMileageRate = 0.30;
// In percent as typed, both ends accepted.
constexpr FigureLimits kPercentOfMiles{100, IDS_BUSINESS_PERCENT_RANGE, 0, IDS_BUSINESS_PERCENT_RANGE};

}  // namespace

CarExpenseWorksheet::CarExpenseWorksheet(CWnd* parent) : WorksheetDialog(IDD_CAR_EXPENSE, parent) {
    bindFields({
        // field, control, key, kind, default, limits, "?" button, help topic
        {businessMiles, IDC_CAR_EXPENSE_BUSINESS_MILES, "AutoMileage", FigureKind::Plain, 0, freshLimits,
         IDC_CAR_EXPENSE_BUSINESS_MILES_HELP, IDS_HELP_BUSINESS_MILES},
        {mileageRate, IDC_CAR_EXPENSE_MILEAGE_RATE, "MileageRate", FigureKind::Currency, kDefaultMileageRate,
         freshLimits, IDC_CAR_EXPENSE_MILEAGE_RATE_HELP, IDS_HELP_MILEAGE_RATE},
        {fuelInsurance, IDC_CAR_EXPENSE_FUEL_INSURANCE, "FuelExpense", FigureKind::Currency, 0, freshLimits,
         IDC_CAR_EXPENSE_FUEL_INSURANCE_HELP, IDS_HELP_FUEL_INSURANCE},
        {maintenanceRepairs, IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS, "AutoRepairs", FigureKind::Currency, 0,
         freshLimits, IDC_CAR_EXPENSE_MAINTENANCE_REPAIRS_HELP, IDS_HELP_MAINTENANCE_REPAIRS},
        {depreciation, IDC_CAR_EXPENSE_DEPRECIATION, "AutoDepreciation", FigureKind::Currency, 0, freshLimits,
         IDC_CAR_EXPENSE_DEPRECIATION_HELP, IDS_HELP_DEPRECIATION},
        {miscExpenses, IDC_CAR_EXPENSE_MISC_EXPENSES, "MiscAutoExpense", FigureKind::Currency, 0, freshLimits,
         IDC_CAR_EXPENSE_MISC_EXPENSES_HELP, IDS_HELP_MISC_EXPENSES},
        {businessPercent, IDC_CAR_EXPENSE_BUSINESS_PERCENT, "BusinessAutoPercent", FigureKind::Percent, 0,
         kPercentOfMiles, IDC_CAR_EXPENSE_BUSINESS_PERCENT_HELP, IDS_HELP_BUSINESS_PERCENT},
    });
    iconId = IDI_CAR_EXPENSE;
    addRedLabel(IDC_CAR_EXPENSE_USE_STANDARD);
    addRedLabel(IDC_CAR_EXPENSE_USE_ACTUAL);
}

CarExpenseWorksheet::~CarExpenseWorksheet() = default;

BOOL CarExpenseWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    setControlFont(IDC_CAR_EXPENSE_TITLE, fontTitle);
    for (int heading :
         {IDC_CAR_EXPENSE_STANDARD_HEADING, IDC_CAR_EXPENSE_ACTUAL_HEADING, IDC_CAR_EXPENSE_RESULTS_HEADING})
        setControlFont(heading, fontHeading);
    recalculate(0);
    return TRUE;
}

BOOL CarExpenseWorksheet::recalculate(int controlId) {
    const BOOL accepted = WorksheetDialog::recalculate(controlId);

    // Miles and rate both carry the power of money, so their product has power 2;
    // dividing by one unit of money brings it back to an amount.
    const Figure one(1.0);
    const Figure standard = businessMiles.multiply(mileageRate).divide(one);
    showFigure(IDC_CAR_EXPENSE_STANDARD_AMOUNT, standard);

    const Figure total = fuelInsurance.add(maintenanceRepairs).add(depreciation).add(miscExpenses);
    const Figure actual = total.multiply(businessPercent);
    showFigure(IDC_CAR_EXPENSE_ACTUAL_AMOUNT, actual);

    // Beside the larger amount; neither when they are equal or one is missing.
    if (standard.isBelow(actual)) {
        hideControl(IDC_CAR_EXPENSE_USE_STANDARD);
        showControl(IDC_CAR_EXPENSE_USE_ACTUAL);
    } else if (actual.isBelow(standard)) {
        showControl(IDC_CAR_EXPENSE_USE_STANDARD);
        hideControl(IDC_CAR_EXPENSE_USE_ACTUAL);
    } else {
        hideControl(IDC_CAR_EXPENSE_USE_STANDARD);
        hideControl(IDC_CAR_EXPENSE_USE_ACTUAL);
    }
    return accepted;
}
