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

// The number that digits d at position p stand for, keeping `kept` of them.
double numberOf(const figures_test::ReferenceDigits& ref, int kept) {
    if (kept <= 0) return 0.0;
    const std::string text = std::string(ref.negative ? "-" : "") + "0." + ref.digits.substr(0, kept) + "e" +
                             std::to_string(ref.position);
    return std::strtod(text.c_str(), nullptr);
}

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

void checkCurrency(double v) {
    const std::string text = Figure(v).format();
    const auto ref = figures_test::referenceDigits(v, 9);
    const double expected = numberOf(ref, ref.position + currencySettings().decimals);
    double number = 0;
    ASSERT_EQ(parseFigureText(text, number), 0) << text;
    ASSERT_EQ(number, expected) << v << " shown as " << text;
}

// Percent (scale 100) and plain (scale 1) texts: n digits, more when the whole part
// has more, trailing zeros dropped, below 10^-4 nothing.
void checkShortest(double v, double scale, int n, const std::string& text) {
    const double x = v * scale;
    auto ref = figures_test::referenceDigits(x, n);
    if (ref.position > 9) {
        ASSERT_EQ(text, "OVERFLOW");
        return;
    }
    if (ref.position > n) ref = figures_test::referenceDigits(x, ref.position);
    const double expected = ref.position <= -4 ? 0.0 : numberOf(ref, static_cast<int>(ref.digits.size()));
    double number = 0;
    ASSERT_EQ(parseFigureText(text, number), 0) << text;
    ASSERT_EQ(number, expected) << v << " shown as " << text;
}

void checkAllForms(const std::vector<double>& values) {
    for (const double v : values) {
        ASSERT_NO_FATAL_FAILURE(checkCurrency(v));
        ASSERT_NO_FATAL_FAILURE(checkShortest(v, 100.0, 8, Figure::formatPercent(v, 8)));
        ASSERT_NO_FATAL_FAILURE(checkShortest(v, 100.0, 2, Figure::formatPercent(v, 2)));
        Figure plain(v);
        plain.setKind(FigureKind::Plain);
        ASSERT_NO_FATAL_FAILURE(checkShortest(v, 1.0, 8, plain.format()));
        // A percent text taken back into a Percent Figure gives the fraction.
        Figure percent(v);
        percent.setKind(FigureKind::Percent);
        const std::string shown = percent.format();
        double number = 0;
        if (parseFigureText(shown, number) == 0) {
            Figure back;
            back.setKind(FigureKind::Percent);
            back.assignText(shown);
            ASSERT_EQ(back.value, 0.01 * number);
        }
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
