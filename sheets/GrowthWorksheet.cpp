#include "sheets/GrowthWorksheet.h"

#include "platform/text/FillIn.h"
#include "res/GrowthWorksheetIds.h"
#include "res/SumpadResources.h"

namespace {

// From nothing to the largest amount a field shows; each input has its own message
// for a negative amount.
constexpr double kLargestInput = 99999999.99;
constexpr FigureLimits kIncome{kLargestInput, IDS_VALUE_TOO_BIG, 0.0, IDS_GROWTH_NEGATIVE_INCOME};
constexpr FigureLimits kEquity{kLargestInput, IDS_VALUE_TOO_BIG, 0.0, IDS_GROWTH_NEGATIVE_EQUITY};
constexpr FigureLimits kSales{kLargestInput, IDS_VALUE_TOO_BIG, 0.0, IDS_NEGATIVE_ANNUAL_SALES};
// Room for a result's text (the longest form and its terminating zero).
constexpr std::size_t kTextRoom = 64;

}  // namespace

GrowthWorksheet::GrowthWorksheet(CWnd* parent) : WorksheetDialog(IDD_GROWTH, parent) {
    bindFields({
        // field, control, key, kind, default, limits, "?" button, help topic
        {netIncome, IDC_GROWTH_NET_INCOME, "NetIncome", FigureKind::Currency, 0.0, kIncome,
         IDC_GROWTH_NET_INCOME_HELP, IDS_HELP_NET_INCOME},
        {ownersEquity, IDC_GROWTH_OWNERS_EQUITY, "OwnersEquity", FigureKind::Currency, 0.0, kEquity,
         IDC_GROWTH_OWNERS_EQUITY_HELP, IDS_HELP_OWNERS_EQUITY},
        {annualSales, IDC_GROWTH_ANNUAL_SALES, "AnnualSales", FigureKind::Currency, 0.0, kSales,
         IDC_GROWTH_ANNUAL_SALES_HELP, IDS_HELP_ANNUAL_SALES},
    });
    iconId = IDI_GROWTH;
    addRedLabel(IDC_GROWTH_RATE_LABEL);
}

GrowthWorksheet::~GrowthWorksheet() = default;

BOOL GrowthWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    // Taken once, before the first recalculation replaces the text.
    if (const HWND sentence = GetDlgItem(IDC_GROWTH_SENTENCE)) growthSentence = ::GetWindowText(sentence);

    for (int note : {IDC_GROWTH_OWNERS_EQUITY_NOTE, IDC_GROWTH_ANNUAL_SALES_NOTE, IDC_GROWTH_NET_INCOME_NOTE,
                     IDC_GROWTH_SENTENCE})
        setControlFont(note, fontSmall);
    setControlFont(IDC_GROWTH_TITLE, fontTitle);
    setControlFont(IDC_GROWTH_HEADING, fontHeading);

    recalculate(0);
    return TRUE;
}

BOOL GrowthWorksheet::recalculate(int controlId) {
    const BOOL accepted = WorksheetDialog::recalculate(controlId);

    // Money over money: a ratio, shown with two significant digits.
    Figure rate = netIncome.divide(ownersEquity);
    rate.setKind(FigureKind::Percent);
    char rateText[kTextRoom];
    rate.format(rateText, sizeof rateText, 2);
    SetDlgItemText(IDC_GROWTH_RATE, rateText);

    std::string sentence;
    if (rateText[0] != '\0') {
        sentence = text::fillIn(growthSentence, {rateText});
        // The projections grow at the rate as shown, not at the exact quotient.
        rate.assignText(rateText);
    }
    SetDlgItemText(IDC_GROWTH_SENTENCE, sentence);

    // A copy of the whole input: its limits decide where "OVERFLOW" begins.
    Figure sales = annualSales;
    for (int year : {IDC_GROWTH_SALES_NEXT_YEAR, IDC_GROWTH_SALES_YEAR_2, IDC_GROWTH_SALES_YEAR_3}) {
        const Figure factor = rate.addValue(1.0);
        sales.multiplyBy(factor);
        showFigure(year, sales);
    }
    return accepted;
}
