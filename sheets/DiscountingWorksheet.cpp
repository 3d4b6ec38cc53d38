#include "sheets/DiscountingWorksheet.h"

#include <string>

#include "platform/framework/CWinApp.h"
#include "res/SumpadResources.h"

namespace {

// Inputs.
constexpr int kCurrentPrice = 1034;
constexpr int kCurrentCost = 1035;
constexpr int kDiscountedPrice = 1036;
constexpr int kDiscountedCost = 1003;
// Results.
constexpr int kIncrease = 1037;
constexpr int kMessage = 1088;
// Labels.
constexpr int kTitle = 1032;
constexpr int kHeading = 1033;
constexpr int kIncreaseLabel = 1056;
// "?" buttons.
constexpr int kCurrentPriceHelp = 1038;
constexpr int kCurrentCostHelp = 1039;
constexpr int kDiscountedPriceHelp = 1040;
constexpr int kDiscountedCostHelp = 1028;

constexpr double kLargestInput = 99999999.99;
constexpr int kMessageRoom = 256;

}  // namespace

DiscountingWorksheet::DiscountingWorksheet(CWnd* parent) : WorksheetDialog(IDD_DISCOUNTING, parent) {
    bindField(currentPrice, FigureKind::Currency, kCurrentPrice, "CurrentSalesPricePerUnit", 0.0);
    bindField(currentCost, FigureKind::Currency, kCurrentCost, "CurrentCostPerUnit", 0.0);
    bindField(discountedPrice, FigureKind::Currency, kDiscountedPrice, "DiscountedSalesPricePerUnit", 0.0);
    bindField(discountedCost, FigureKind::Currency, kDiscountedCost, "DiscountedCostPerUnit", 0.0);

    for (Figure* input : {&currentPrice, &currentCost, &discountedPrice, &discountedCost}) {
        input->setUpperLimit(kLargestInput, IDS_VALUE_TOO_BIG);
        input->setLowerLimit(0.0, IDS_VALUE_TOO_SMALL);
    }

    iconId = IDI_DISCOUNTING;
    addRedLabel(kIncreaseLabel);
}

DiscountingWorksheet::~DiscountingWorksheet() = default;

const MessageMap* DiscountingWorksheet::GetMessageMap() const {
    static constexpr MessageMapEntry entries[] = {
        onNotify<&DiscountingWorksheet::helpCurrentPrice>(BN_CLICKED, kCurrentPriceHelp),
        onNotify<&DiscountingWorksheet::helpCurrentCost>(BN_CLICKED, kCurrentCostHelp),
        onNotify<&DiscountingWorksheet::helpDiscountedPrice>(BN_CLICKED, kDiscountedPriceHelp),
        onNotify<&DiscountingWorksheet::helpDiscountedCost>(BN_CLICKED, kDiscountedCostHelp),
        onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kCurrentPrice),
        onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kCurrentPrice),
        onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kCurrentCost),
        onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kCurrentCost),
        onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kDiscountedPrice),
        onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kDiscountedPrice),
        onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kDiscountedCost),
        onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kDiscountedCost),
    };
    static constexpr MessageMap map{&WorksheetDialog::messageMap, entries};
    return &map;
}

BOOL DiscountingWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    setControlFont(kTitle, fontTitle);
    setControlFont(kHeading, fontHeading);
    recalculate(0);
    return TRUE;
}

BOOL DiscountingWorksheet::recalculate(int controlId) {
    std::string message;
    const BOOL accepted = WorksheetDialog::recalculate(controlId);

    // Leaving the current cost with no discounted cost yet (exactly 0) carries the
    // cost over: usually the cost stays what it was.
    if (controlId == kCurrentCost && discountedCost.equalsValue(0.0)) {
        discountedCost = currentCost;
        showFigure(kDiscountedCost, discountedCost);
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

    SetDlgItemText(kMessage, message);
    showFigure(kIncrease, increase);
    return accepted;
}

void DiscountingWorksheet::helpCurrentPrice() { showHelp(IDS_HELP_CURRENT_PRICE); }
void DiscountingWorksheet::helpCurrentCost() { showHelp(IDS_HELP_CURRENT_COST); }
void DiscountingWorksheet::helpDiscountedPrice() { showHelp(IDS_HELP_DISCOUNTED_PRICE); }
void DiscountingWorksheet::helpDiscountedCost() { showHelp(IDS_HELP_DISCOUNTED_COST); }
