#include "sheets/DiscountingWorksheet.h"

#include <string>

#include "platform/framework/CWinApp.h"
#include "res/DiscountingWorksheetIds.h"
#include "res/SumpadResources.h"

namespace {

// Prices and costs from nothing to the largest amount a field shows.
constexpr FigureLimits kPriceOrCost{99999999.99, IDS_VALUE_TOO_BIG, 0.0, IDS_VALUE_TOO_SMALL};
constexpr int kMessageRoom = 256;

}  // namespace

DiscountingWorksheet::DiscountingWorksheet(CWnd* parent) : WorksheetDialog(IDD_DISCOUNTING, parent) {
    // The first two keys are the break-even worksheet's for its unit price and cost
    // too, so either worksheet starts from the other's.
    bindFields({
        // field, control, key, kind, default, limits, "?" button, help topic
        {currentPrice, IDC_DISCOUNTING_CURRENT_PRICE, "CurrentSalesPricePerUnit", FigureKind::Currency, 0.0,
         kPriceOrCost, IDC_DISCOUNTING_CURRENT_PRICE_HELP, IDS_HELP_CURRENT_PRICE},
        {currentCost, IDC_DISCOUNTING_CURRENT_COST, "CurrentCostPerUnit", FigureKind::Currency, 0.0,
         kPriceOrCost, IDC_DISCOUNTING_CURRENT_COST_HELP, IDS_HELP_CURRENT_COST},
        {discountedPrice, IDC_DISCOUNTING_DISCOUNTED_PRICE, "DiscountedSalesPricePerUnit",
         FigureKind::Currency, 0.0, kPriceOrCost, IDC_DISCOUNTING_DISCOUNTED_PRICE_HELP,
         IDS_HELP_DISCOUNTED_PRICE},
        {discountedCost, IDC_DISCOUNTING_DISCOUNTED_COST, "DiscountedCostPerUnit", FigureKind::Currency, 0.0,
         kPriceOrCost, IDC_DISCOUNTING_DISCOUNTED_COST_HELP, IDS_HELP_DISCOUNTED_COST},
    });
    iconId = IDI_DISCOUNTING;
    addRedLabel(IDC_DISCOUNTING_INCREASE_LABEL);
}

DiscountingWorksheet::~DiscountingWorksheet() = default;

BOOL DiscountingWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    setControlFont(IDC_DISCOUNTING_TITLE, fontTitle);
    setControlFont(IDC_DISCOUNTING_HEADING, fontHeading);
    recalculate(0);
    return TRUE;
}

BOOL DiscountingWorksheet::recalculate(int controlId) {
    std::string message;
    const BOOL accepted = WorksheetDialog::recalculate(controlId);

    // Leaving the current cost with no discounted cost yet (exactly 0) carries the
    // cost over: usually the cost stays what it was.
    if (controlId == IDC_DISCOUNTING_CURRENT_COST && discountedCost.equalsValue(0.0)) {
        discountedCost = currentCost;
        showFigure(IDC_DISCOUNTING_DISCOUNTED_COST, discountedCost);
    }

    const Figure discountedMargin = discountedPrice.subtract(discountedCost);
    const Figure currentMargin = currentPrice.subtract(currentCost);
    // Margin over margin is a ratio, which shows as a percentage.
    Figure increase = currentMargin.divide(discountedMargin);
    increase.reduceBy(1.0);

    const bool currentLoss = currentPrice.isBelow(currentCost);
    const bool discountedLoss = discountedPrice.isBelow(discountedCost);
    if (currentLoss || discountedLoss) {
        char text[kMessageRoom];
        const int length = LoadString(AfxGetInstanceHandle(), IDS_COSTS_EXCEED_PRICE, text, sizeof text);
        message.assign(text, static_cast<std::size_t>(length > 0 ? length : 0));
        increase.setStatus(FigureStatus::OutOfRange);
    }

    SetDlgItemText(IDC_DISCOUNTING_WARNING, message);
    showFigure(IDC_DISCOUNTING_INCREASE, increase);
    return accepted;
}
