#include "sheets/BreakEvenWorksheet.h"

#include "res/BreakEvenWorksheetIds.h"
#include "res/SumpadResources.h"

BreakEvenWorksheet::BreakEvenWorksheet(CWnd* parent) : WorksheetDialog(IDD_BREAKEVEN, parent) {
    // Every input keeps the limits a Figure is made with: negative amounts are taken.
    // The first two keys are the discounting worksheet's for its current price and
    // cost too, so either worksheet starts from the other's.
    bindFields({
        // field, control, key, kind, default, limits, "?" button, help topic
        {unitPrice, IDC_BREAKEVEN_UNIT_PRICE, "CurrentSalesPricePerUnit", FigureKind::Currency, 0,
         freshLimits, IDC_BREAKEVEN_UNIT_PRICE_HELP, IDS_BREAKEVEN_HELP_PRICE},
        {unitCost, IDC_BREAKEVEN_UNIT_COST, "CurrentCostPerUnit", FigureKind::Currency, 0, freshLimits,
         IDC_BREAKEVEN_UNIT_COST_HELP, IDS_BREAKEVEN_HELP_COST},
        {otherVariableCosts, IDC_BREAKEVEN_OTHER_VARIABLE, "VariableCosts", FigureKind::Currency, 0,
         freshLimits, IDC_BREAKEVEN_OTHER_VARIABLE_HELP, IDS_BREAKEVEN_HELP_VARIABLE},
        {fixedCosts, IDC_BREAKEVEN_FIXED_COSTS, "FixedCosts", FigureKind::Currency, 0, freshLimits,
         IDC_BREAKEVEN_FIXED_COSTS_HELP, IDS_BREAKEVEN_HELP_FIXED},
    });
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
