#include "sheets/BreakEvenWorksheet.h"

namespace {

// Remembered under "Defaults"; the first two are the discounting worksheet's keys
// for its current price and cost too, so either worksheet starts from the other's.
constexpr char kUnitPriceKey[] = "CurrentSalesPricePerUnit";
constexpr char kUnitCostKey[] = "CurrentCostPerUnit";
constexpr char kOtherVariableCostsKey[] = "VariableCosts";
constexpr char kFixedCostsKey[] = "FixedCosts";

}  // namespace

const MessageMap* BreakEvenWorksheet::GetMessageMap() const {
    static constexpr MessageMapEntry entries[] = {
        onCommand<&BreakEvenWorksheet::onHelpUnitPrice>(IDC_BREAKEVEN_HELP_PRICE),
        onCommand<&BreakEvenWorksheet::onHelpUnitCost>(IDC_BREAKEVEN_HELP_COST),
        onCommand<&BreakEvenWorksheet::onHelpOtherVariableCosts>(IDC_BREAKEVEN_HELP_VARIABLE),
        onCommand<&BreakEvenWorksheet::onHelpFixedCosts>(IDC_BREAKEVEN_HELP_FIXED),
        onNotify<&BreakEvenWorksheet::onFieldFocus>(EN_SETFOCUS, IDC_BREAKEVEN_UNIT_PRICE,
                                                    IDC_BREAKEVEN_FIXED_COSTS),
        onNotify<&BreakEvenWorksheet::onFieldBlur>(EN_KILLFOCUS, IDC_BREAKEVEN_UNIT_PRICE,
                                                   IDC_BREAKEVEN_FIXED_COSTS),
    };
    static constexpr MessageMap map{&WorksheetDialog::messageMap, entries};
    return &map;
}

BreakEvenWorksheet::BreakEvenWorksheet(CWnd* parent) : WorksheetDialog(IDD_BREAKEVEN, parent) {
    // Every input keeps the limits a Figure is made with: negative amounts are taken.
    bindField(unitPrice, FigureKind::Currency, IDC_BREAKEVEN_UNIT_PRICE, kUnitPriceKey, 0);
    bindField(unitCost, FigureKind::Currency, IDC_BREAKEVEN_UNIT_COST, kUnitCostKey, 0);
    bindField(otherVariableCosts, FigureKind::Currency, IDC_BREAKEVEN_OTHER_VARIABLE, kOtherVariableCostsKey,
              0);
    bindField(fixedCosts, FigureKind::Currency, IDC_BREAKEVEN_FIXED_COSTS, kFixedCostsKey, 0);
    iconId = IDI_BREAKEVEN;
    addRedLabel(IDC_BREAKEVEN_UNITS_LABEL);
}

BreakEvenWorksheet::~BreakEvenWorksheet() = default;

BOOL BreakEvenWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    setControlFont(IDC_BREAKEVEN_TITLE, fontTitle);
    setControlFont(IDC_BREAKEVEN_HEADING, fontHeading);
    recalculate(0);
    return TRUE;
}

BOOL BreakEvenWorksheet::recalculate(int controlId) {
    const BOOL accepted = WorksheetDialog::recalculate(controlId);

    // What each unit sold leaves towards the fixed costs.
    Figure margin = unitPrice.subtract(unitCost.add(otherVariableCosts));
    if (margin.isBelowValue(0)) {
        showControl(IDC_BREAKEVEN_WARNING);
        margin.setStatus(FigureStatus::OutOfRange);
    } else {
        hideControl(IDC_BREAKEVEN_WARNING);
    }

    // Money over money: a count (power 0), shown plain and raised to a whole unit.
    // A quotient that exceeds a whole number only by the error of the double
    // arithmetic (1.01 - 0.81 is a hair below 0.20) stays that whole number.
    Figure units = fixedCosts.divide(margin);
    units.setKind(FigureKind::Plain);
    units.roundUpToWhole();
    showFigure(IDC_BREAKEVEN_UNITS, units);

    // The statement at that volume; a count times money is money (power 1).
    const Figure sales = units.multiply(unitPrice);
    showFigure(IDC_BREAKEVEN_SALES, sales);
    const Figure costOfGoods = units.multiply(unitCost);
    showFigure(IDC_BREAKEVEN_COST_OF_GOODS, costOfGoods);
    const Figure grossMargin = sales.subtract(costOfGoods);
    showFigure(IDC_BREAKEVEN_GROSS_MARGIN, grossMargin);
    const Figure otherVariable = units.multiply(otherVariableCosts);
    showFigure(IDC_BREAKEVEN_OTHER_VARIABLE_COST, otherVariable);
    showFigure(IDC_BREAKEVEN_FIXED_COSTS_SHOWN, fixedCosts);
    const Figure netProfit = grossMargin.subtract(otherVariable).subtract(fixedCosts);
    showFigure(IDC_BREAKEVEN_NET_PROFIT, netProfit);
    return accepted;
}
