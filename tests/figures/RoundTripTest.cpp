// Every text that the forms write reads back as the number it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "FigureTestSupport.h"
#include "figures/CurrencySettings.h"
#include "figures/Figure.h"
#include "figures/FigureInput.h"

namespace {

constexpr int kValuesPerSetting = 600;

// Values within the fresh limits: spread evenly, spread over the magnitudes, and
// whole cents.
std::vector<double> sampleValues(unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> even(Figure::kFreshLowerLimit, Figure::kFreshUpperLimit);
    std::uniform_real_distribution<double> magnitude(-7.0, 8.0);
    std::uniform_int_distribution<long long> cents(-999999999, 999999999);
    std::bernoulli_distribution negative(0.5);
    std::vector<double> values{0.0, 0.005, -0.005, 0.05, 99999999.49, -99999999.49, 1234567.5, 12345.678};
    while (values.size() < kValuesPerSetting) {
        values.push_back(even(random));
        const double v = std::pow(10.0, magnitude(random));
        values.push_back(negative(random) ? -v : v);
        values.push_back(static_cast<double>(cents(random)) / 100.0);
    }
    return values;
}

// The number that a text shows, read by the C library: the symbol, the thousands
// separators, blanks and the percent sign left out, the decimal separator made a full
// stop. An independent reader, so that a text that says one number and reads back as
// another shows.
double shownNumber(const std::string& text) {
    const CurrencySettings& s = currencySettings();
    const char decimal = s.decimalSeparator[0] ? s.decimalSeparator[0] : '.';
    std::string plain;
    for (char c : text) {
        if ((s.symbol[0] && c == s.symbol[0]) || (s.thousandSeparator[0] && c == s.thousandSeparator[0]) ||
            c == ' ' || c == '%') {
            continue;
        }
        plain += c == decimal ? '.' : c;
    }
    char* end = nullptr;
    const double number = std::strtod(plain.c_str(), &end);
    EXPECT_EQ(*end, '\0') << "'" << text << "' is not a number";
    return number;
}

// The text reads back as the number it shows, and that number is `x` to within what
// the form keeps: `digits` significant digits, and `unit` (the last decimal a currency
// text keeps, or what the percent and plain forms show as 0).
void checkText(const std::string& text, double x, int digits, double unit) {
    SCOPED_TRACE(testing::Message() << x << " shown as '" << text << "'");
    if (text == "OVERFLOW") {
        // Only a number of more than nine whole digits, once rounded.
        ASSERT_GE(std::fabs(x), 9.95e8);
        return;
    }
    ASSERT_LT(std::fabs(x), 1e9);
    double number = 0;
    ASSERT_EQ(parseFigureText(text, number), 0);
    const double shown = shownNumber(text);
    ASSERT_EQ(number, shown);
    ASSERT_LE(std::fabs(shown - x), std::fabs(x) * 5 * std::pow(10.0, -digits) * (1 + 1e-9) + unit);
}

void checkAllForms(const std::vector<double>& values) {
    const double cent = std::pow(10.0, -currencySettings().decimals);
    for (const double v : values) {
        ASSERT_NO_FATAL_FAILURE(checkText(Figure(v).format(), v, 9, cent));
        ASSERT_NO_FATAL_FAILURE(checkText(Figure::formatPercent(v, 8), 100 * v, 8, 1e-4));
        ASSERT_NO_FATAL_FAILURE(checkText(Figure::formatPercent(v, 2), 100 * v, 2, 1e-4));
        Figure plain(v);
        plain.setKind(FigureKind::Plain);
        ASSERT_NO_FATAL_FAILURE(checkText(plain.format(), v, 8, 1e-4));
        // A percent text taken back into a Percent Figure gives the fraction.
        Figure percent(v);
        percent.setKind(FigureKind::Percent);
        const std::string shown = percent.format();
        if (shown == "OVERFLOW") continue;  // checked above
        double number = 0;
        ASSERT_EQ(parseFigureText(shown, number), 0) << shown;
        Figure back;
        back.setKind(FigureKind::Percent);
        back.assignText(shown);
        ASSERT_EQ(back.value, 0.01 * number) << shown;
    }
}

TEST(RoundTrip, EveryPlacementDecimalsAndSeparators) {
    const std::vector<double> values = sampleValues(1);
    unsigned setting = 0;
    for (const char* separators : {"", "sDecimal=,\nsThousand=.\n"}) {
        for (const char* symbol : {"", "sCurrency=kr.\n"}) {
            for (int placement = 0; placement < 4; ++placement) {
                for (int decimals : {0, 2, 3}) {
                    const std::string intl = std::string(separators) + symbol +
                                             "iCurrency=" + std::to_string(placement) +
                                             "\niCurrDigits=" + std::to_string(decimals);
                    SCOPED_TRACE(intl);
                    const figures_test::IntlSettings settings(intl);
                    ASSERT_NO_FATAL_FAILURE(checkAllForms(setting++ == 0 ? values : sampleValues(setting)));
                }
            }
        }
    }
}

TEST(RoundTrip, WholeCentsComeBackExactly) {
    const figures_test::IntlSettings settings;
    std::mt19937_64 random(3);
    std::uniform_int_distribution<long long> cents(-999999999, 999999999);  // nine digits at most
    for (int i = 0; i < 20000; ++i) {
        const double v = static_cast<double>(cents(random)) / 100.0;
        Figure back;
        back.assignText(Figure(v).format());
        ASSERT_EQ(back.value, v);
    }
}

}  // namespace
