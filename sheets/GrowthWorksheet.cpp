#include "sheets/GrowthWorksheet.h"

#include "platform/text/FillIn.h"
#include "res/SumpadResources.h"

namespace {

// Inputs.
constexpr int kOwnersEquity = 1000;
constexpr int kNetIncome = 1001;
constexpr int kAnnualSales = 1002;
// Results.
constexpr int kGrowthRate = 1003;
constexpr int kSalesNextYear = 1004;
constexpr int kSalesYear2 = 1005;
constexpr int kSalesYear3 = 1006;
constexpr int kGrowthSentence = 1011;
// Labels.
constexpr int kTitle = 1007;
constexpr int kHeading = 1009;
constexpr int kEquityNote = 1028;
constexpr int kSalesNote = 1029;
constexpr int kIncomeNote = 1030;
constexpr int kRateLabel = 1031;
// "?" buttons.
constexpr int kOwnersEquityHelp = 1021;
constexpr int kAnnualSalesHelp = 1022;
constexpr int kNetIncomeHelp = 1023;

constexpr double kLargestInput = 99999999.99;
// Room for a result's text (the longest form and its terminating zero).
constexpr std::size_t kTextRoom = 64;

}  // namespace

GrowthWorksheet::GrowthWorksheet(CWnd* parent) : WorksheetDialog(IDD_GROWTH, parent) {
    bindField(netIncome, FigureKind::Currency, kNetIncome, "NetIncome", 0.0);
    bindField(ownersEquity, FigureKind::Currency, kOwnersEquity, "OwnersEquity", 0.0);
    bindField(annualSales, FigureKind::Currency, kAnnualSales, "AnnualSales", 0.0);

    netIncome.setUpperLimit(kLargestInput, IDS_VALUE_TOO_BIG);
    netIncome.setLowerLimit(0.0, IDS_GROWTH_NEGATIVE_INCOME);
    ownersEquity.setUpperLimit(kLargestInput, IDS_VALUE_TOO_BIG);
    ownersEquity.setLowerLimit(0.0, IDS_GROWTH_NEGATIVE_EQUITY);
    annualSales.setUpperLimit(kLargestInput, IDS_VALUE_TOO_BIG);
    annualSales.setLowerLimit(0.0, IDS_NEGATIVE_ANNUAL_SALES);

    iconId = IDI_GROWTH;
    addRedLabel(kRateLabel);
}

GrowthWorksheet::~GrowthWorksheet() = default;

const MessageMap* GrowthWorksheet::GetMessageMap() const {
    static constexpr MessageMapEntry entries[] = {
        onNotify<&GrowthWorksheet::helpOwnersEquity>(BN_CLICKED, kOwnersEquityHelp),
        onNotify<&GrowthWorksheet::helpAnnualSales>(BN_CLICKED, kAnnualSalesHelp),
        onNotify<&GrowthWorksheet::helpNetIncome>(BN_CLICKED, kNetIncomeHelp),
        onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kOwnersEquity),
        onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kOwnersEquity),
        onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kNetIncome),
        onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kNetIncome),
        onNotify<&WorksheetDialog::onFieldFocus>(EN_SETFOCUS, kAnnualSales),
        onNotify<&WorksheetDialog::onFieldBlur>(EN_KILLFOCUS, kAnnualSales),
    };
    static constexpr MessageMap map{&WorksheetDialog::messageMap, entries};
    return &map;
}

BOOL GrowthWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    // Taken once, before the first recalculation replaces the text.
    if (const HWND sentence = GetDlgItem(kGrowthSentence)) growthSentence = ::GetWindowText(sentence);

    for (int note : {kEquityNote, kSalesNote, kIncomeNote, kGrowthSentence}) setControlFont(note, fontSmall);
    setControlFont(kTitle, fontTitle);
    setControlFont(kHeading, fontHeading);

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
    SetDlgItemText(kGrowthRate, rateText);

    std::string sentence;
    if (rateText[0] != '\0') {
        sentence = text::fillIn(growthSentence, {rateText});
        // The projections grow at the rate as shown, not at the exact quotient.
        rate.assignText(rateText);
    }
    SetDlgItemText(kGrowthSentence, sentence);

    // A copy of the whole input: its limits decide where "OVERFLOW" begins.
    Figure sales = annualSales;
    for (int year : {kSalesNextYear, kSalesYear2, kSalesYear3}) {
        const Figure factor = rate.addValue(1.0);
        sales.multiplyBy(factor);
        showFigure(year, sales);
    }
    return accepted;
}

void GrowthWorksheet::helpOwnersEquity() { showHelp(IDS_HELP_OWNERS_EQUITY); }
void GrowthWorksheet::helpAnnualSales() { showHelp(IDS_HELP_ANNUAL_SALES); }
void GrowthWorksheet::helpNetIncome() { showHelp(IDS_HELP_NET_INCOME); }
