#include "sheets/IncomeSplittingWorksheet.h"

#include "res/SumpadResources.h"

namespace {

// Inputs.
constexpr int kYourTaxRateId = 1065;
constexpr int kChildTaxRateId = 1066;
// Results and labels.
constexpr int kRateDifferenceId = 1067;
constexpr int kIncomeTaxSavingId = 1063;
constexpr int kPayrollTaxSavingId = 1061;
constexpr int kTotalSavingId = 1062;
constexpr int kIncomeTaxSavingLabelId = 1064;
constexpr int kTotalSavingLabelId = 1089;
constexpr int kTitleId = 1058;
constexpr int kBonusHeadingId = 1060;
constexpr int kFicaNoteId = 1088;

// The highest tax rate a field accepts, in percent as typed.
constexpr double kHighestTaxRate = 99;

}  // namespace

const MessageMap IncomeSplittingWorksheet::messageMap{
    &WorksheetDialog::messageMap, [] {
        static constexpr MessageMapEntry entries[] = {
            onCommand<&IncomeSplittingWorksheet::helpOn<IDS_HELP_YOUR_TAX_RATE>>(1070),
            onCommand<&IncomeSplittingWorksheet::helpOn<IDS_HELP_CHILDS_TAX_RATE>>(1071),
            onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kYourTaxRateId),
            onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kYourTaxRateId),
            onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kChildTaxRateId),
            onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kChildTaxRateId),
        };
        return std::span<const MessageMapEntry>(entries);
    }()};

const MessageMap* IncomeSplittingWorksheet::GetMessageMap() const { return &messageMap; }

IncomeSplittingWorksheet::IncomeSplittingWorksheet(CWnd* parent)
    : WorksheetDialog(IDD_INCOME_SPLITTING, parent) {
    bindField(yourTaxRate, FigureKind::Percent, kYourTaxRateId, "YourTaxRate", 0);
    bindField(childTaxRate, FigureKind::Percent, kChildTaxRateId, "ChildsTaxRate", 0);
    addRedLabel(kIncomeTaxSavingLabelId);
    addRedLabel(kTotalSavingLabelId);
    for (Figure* rate : {&yourTaxRate, &childTaxRate}) {
        rate->setUpperLimit(kHighestTaxRate, IDS_TAX_RATE_RANGE);
        rate->setLowerLimit(0, IDS_TAX_RATE_RANGE);
    }
    iconId = IDI_INCOME_SPLITTING;
}

IncomeSplittingWorksheet::~IncomeSplittingWorksheet() = default;

BOOL IncomeSplittingWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    setControlFont(kTitleId, fontTitle);
    setControlFont(kBonusHeadingId, fontHeading);
    setControlFont(kFicaNoteId, fontSmall);
    recalculate(0);
    return TRUE;
}

BOOL IncomeSplittingWorksheet::recalculate(int controlId) {
    const BOOL accepted = WorksheetDialog::recalculate(controlId);

    const Figure payment(paymentToChild);
    // A ratio (power 0), shown as a percentage.
    Figure difference = yourTaxRate.subtract(childTaxRate);
    showFigure(kRateDifferenceId, difference);
    // Times an amount of money: the income tax saved on the payment.
    difference.multiplyBy(payment);
    showFigure(kIncomeTaxSavingId, difference);

    Figure total(payrollTaxSaving);
    showFigure(kPayrollTaxSavingId, total);
    total.accumulate(difference);
    showFigure(kTotalSavingId, total);
    return accepted;
}
