#include "sheets/CarExpenseWorksheet.h"

#include "res/SumpadResources.h"

namespace {

// Inputs.
constexpr int kBusinessMilesId = 1046;
constexpr int kMileageRateId = 1047;
constexpr int kFuelInsuranceId = 1048;
constexpr int kMaintenanceRepairsId = 1049;
constexpr int kDepreciationId = 1004;
constexpr int kMiscExpensesId = 1006;
constexpr int kBusinessPercentId = 1005;
// Results and labels.
constexpr int kStandardAmountId = 1050;
constexpr int kActualAmountId = 1044;
constexpr int kUseStandardId = 1090;
constexpr int kUseActualId = 1091;
constexpr int kTitleId = 1041;
constexpr int kStandardHeadingId = 1042;
constexpr int kActualHeadingId = 1043;
constexpr int kExpenseHeadingId = 1057;

// The rate of a first run: an empty rate field stands for 30 cents a mile.
constexpr double kDefaultMileageRate = 0.30;

}  // namespace

const MessageMap CarExpenseWorksheet::messageMap{
    &WorksheetDialog::messageMap, [] {
        static constexpr MessageMapEntry entries[] = {
            onCommand<&CarExpenseWorksheet::helpOn<IDS_HELP_BUSINESS_MILES>>(1052),
            onCommand<&CarExpenseWorksheet::helpOn<IDS_HELP_MILEAGE_RATE>>(1053),
            onCommand<&CarExpenseWorksheet::helpOn<IDS_HELP_FUEL_INSURANCE>>(1054),
            onCommand<&CarExpenseWorksheet::helpOn<IDS_HELP_MAINTENANCE_REPAIRS>>(1055),
            onCommand<&CarExpenseWorksheet::helpOn<IDS_HELP_DEPRECIATION>>(1029),
            onCommand<&CarExpenseWorksheet::helpOn<IDS_HELP_MISC_EXPENSES>>(1030),
            onCommand<&CarExpenseWorksheet::helpOn<IDS_HELP_BUSINESS_PERCENT>>(24),
            onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kBusinessMilesId),
            onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kBusinessMilesId),
            onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kMileageRateId),
            onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kMileageRateId),
            onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kFuelInsuranceId),
            onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kFuelInsuranceId),
            onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kMaintenanceRepairsId),
            onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kMaintenanceRepairsId),
            onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kDepreciationId),
            onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kDepreciationId),
            onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kMiscExpensesId),
            onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kMiscExpensesId),
            onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kBusinessPercentId),
            onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kBusinessPercentId),
        };
        return std::span<const MessageMapEntry>(entries);
    }()};

const MessageMap* CarExpenseWorksheet::GetMessageMap() const { return &messageMap; }

CarExpenseWorksheet::CarExpenseWorksheet(CWnd* parent) : WorksheetDialog(IDD_CAR_EXPENSE, parent) {
    bindField(businessMiles, FigureKind::Plain, kBusinessMilesId, "AutoMileage", 0);
    bindField(mileageRate, FigureKind::Currency, kMileageRateId, "MileageRate", kDefaultMileageRate);
    bindField(fuelInsurance, FigureKind::Currency, kFuelInsuranceId, "FuelExpense", 0);
    bindField(maintenanceRepairs, FigureKind::Currency, kMaintenanceRepairsId, "AutoRepairs", 0);
    bindField(depreciation, FigureKind::Currency, kDepreciationId, "AutoDepreciation", 0);
    bindField(miscExpenses, FigureKind::Currency, kMiscExpensesId, "MiscAutoExpense", 0);
    bindField(businessPercent, FigureKind::Percent, kBusinessPercentId, "BusinessAutoPercent", 0);
    // In percent as typed, both ends accepted.
    businessPercent.setUpperLimit(100, IDS_BUSINESS_PERCENT_RANGE);
    businessPercent.setLowerLimit(0, IDS_BUSINESS_PERCENT_RANGE);
    iconId = IDI_CAR_EXPENSE;
    addRedLabel(kUseStandardId);
    addRedLabel(kUseActualId);
}

CarExpenseWorksheet::~CarExpenseWorksheet() = default;

BOOL CarExpenseWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    setControlFont(kTitleId, fontTitle);
    setControlFont(kStandardHeadingId, fontHeading);
    setControlFont(kActualHeadingId, fontHeading);
    setControlFont(kExpenseHeadingId, fontHeading);
    recalculate(0);
    return TRUE;
}

BOOL CarExpenseWorksheet::recalculate(int controlId) {
    const BOOL accepted = WorksheetDialog::recalculate(controlId);

    // Miles and rate both carry the power of money, so their product has power 2;
    // dividing by one unit of money brings it back to an amount.
    const Figure one(1.0);
    const Figure standard = businessMiles.multiply(mileageRate).divide(one);
    showFigure(kStandardAmountId, standard);

    const Figure total = fuelInsurance.add(maintenanceRepairs).add(depreciation).add(miscExpenses);
    const Figure actual = total.multiply(businessPercent);
    showFigure(kActualAmountId, actual);

    // Beside the larger amount; neither when they are equal or one is missing.
    if (standard.isBelow(actual)) {
        hideControl(kUseStandardId);
        showControl(kUseActualId);
    } else if (actual.isBelow(standard)) {
        showControl(kUseStandardId);
        hideControl(kUseActualId);
    } else {
        hideControl(kUseStandardId);
        hideControl(kUseActualId);
    }
    return accepted;
}
