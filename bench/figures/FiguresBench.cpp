// The text forms and the text input beside the C library's conversions on the same
// values: snprintf("%.2f") and strtod.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/table/BenchTable.h"
#include "figures/CurrencySettings.h"
#include "figures/Figure.h"
#include "figures/FigureInput.h"
#include "figures/FigureTexts.h"

namespace {

// Amounts as the worksheets meet them: spread over the magnitudes within the fresh
// limits, half of them whole cents. The built-in currency settings.
struct Samples {
    // The three vectors run in parallel: index i holds one amount and its two texts, so the
    // parsers read the same amounts that the formatters write.
    std::vector<double> values;
    std::vector<std::string> currencyTexts;
    std::vector<std::string> fixedTexts;  // "%.2f"

    // The figure texts and currency settings are set up before the loop, which already formats
    // figures.
    Samples() {
        // No source named: the built-in settings.
        setFigureTexts({"OVERFLOW", "UNDERFLOW"});
        loadCurrencySettings();

        // The fixed seed repeats the same sequence in each run with the same standard library, so
        // timings of different runs stay comparable.
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> magnitude(-2.0, 8.0);
        std::uniform_int_distribution<long long> cents(-999999999, 999999999);
        std::bernoulli_distribution negative(0.3);
        for (int i = 0; i < 1024; ++i) {
            // Even indices take a power of ten, from 0.01 up to 100,000,000: an exponent of 2.5
            // gives about 316.23, negated in about three of ten cases. Odd indices take whole
            // cents, whose range carries its own sign: 12345 becomes 123.45.
            const double v = i % 2 == 0 ? std::pow(10.0, magnitude(random)) * (negative(random) ? -1 : 1)
                                        : static_cast<double>(cents(random)) / 100.0;
            values.push_back(v);
            currencyTexts.push_back(Figure(v).format());
            // The longest text has 13 characters, as in "-100000000.00", so 64 bytes never
            // truncate.
            char fixed[64];
            std::snprintf(fixed, sizeof fixed, "%.2f", v);
            fixedTexts.emplace_back(fixed);
        }
    }
};

// Built on the first call. The benchmarks call it before their timed loops, so the set-up is not
// measured.
const Samples& samples() {
    static const Samples s;
    return s;
}

template <class Each>
void overValues(benchmark::State& state, Each each) {
    const auto& values = samples().values;
    std::size_t i = 0;
    for (auto _ : state) {
        each(values[i]);
        // Wraps from 1023 to 0, because the library chooses the number of iterations without
        // regard to the number of samples.
        i = (i + 1) % values.size();
    }
}

// The figures are built and given their kind before the loop, which leaves the formatting, the
// index step and the guards in the measured time.
void formatKind(benchmark::State& state, FigureKind kind) {
    std::vector<Figure> figures;
    for (const double v : samples().values) {
        figures.emplace_back(v);
        figures.back().setKind(kind);
    }
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        // Result and buffer both count as used, otherwise the compiler could drop work whose
        // output nobody reads.
        benchmark::DoNotOptimize(figures[i].format(buffer, sizeof buffer));
        benchmark::DoNotOptimize(buffer);
        i = (i + 1) % figures.size();
    }
}

void BM_FormatCurrency(benchmark::State& state) { formatKind(state, FigureKind::Currency); }
void BM_FormatPercent(benchmark::State& state) { formatKind(state, FigureKind::Percent); }
void BM_FormatPlain(benchmark::State& state) { formatKind(state, FigureKind::Plain); }

void BM_SnprintfFixed2(benchmark::State& state) {
    char buffer[64];
    overValues(state, [&](double v) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.2f", v));
        benchmark::DoNotOptimize(buffer);
    });
}

void parseTexts(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t i = 0;
    double number = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseFigureText(texts[i], number));
        benchmark::DoNotOptimize(number);
        i = (i + 1) % texts.size();
    }
}

void BM_ParseCurrencyText(benchmark::State& state) { parseTexts(state, samples().currencyTexts); }
void BM_ParseFixedText(benchmark::State& state) { parseTexts(state, samples().fixedTexts); }

// Reads the "%.2f" texts only, and serves as the comparison for both parsing rows.
void BM_StrtodFixedText(benchmark::State& state) {
    const auto& texts = samples().fixedTexts;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtod(texts[i].c_str(), nullptr));
        i = (i + 1) % texts.size();
    }
}

// Keeps the time of every run for the table; prints nothing itself.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    // Returning false here would keep the benchmarks from running.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        // Keyed by benchmark name, a later run replacing an earlier one. The times are
        // nanoseconds, the library's default unit, since no registration below sets another.
        for (const Run& run : runs) nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> nanoseconds;
};

// `ours` and `theirs` are lookup keys and must equal the registered function names; a name not
// found would read as 0. The other two members are printed labels.
struct Comparison {
    const char* benchmark;
    const char* ours;
    const char* comparison;
    const char* theirs;
};
constexpr Comparison kComparisons[] = {
    {"`Figure::format`, currency", "BM_FormatCurrency", "`snprintf(\"%.2f\")`", "BM_SnprintfFixed2"},
    {"`Figure::format`, percent", "BM_FormatPercent", "`snprintf(\"%.2f\")`", "BM_SnprintfFixed2"},
    {"`Figure::format`, plain", "BM_FormatPlain", "`snprintf(\"%.2f\")`", "BM_SnprintfFixed2"},
    {"`parseFigureText`, currency texts", "BM_ParseCurrencyText", "`strtod`", "BM_StrtodFixedText"},
    {"`parseFigureText`, \"%.2f\" texts", "BM_ParseFixedText", "`strtod`", "BM_StrtodFixedText"},
};

}  // namespace

// With --benchmark arguments, Google Benchmark's own report; without, the rows of
// bench/run's table.
int main(int argc, char** argv) {
    // Read before Initialize, which removes the flags it recognises and lowers argc: a single
    // filter flag would otherwise look like no arguments.
    const bool table = argc == 1;
    benchmark::Initialize(&argc, argv);
    if (!table) {
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Comparison& c : kComparisons) {
        const double ours = reporter.nanoseconds[c.ours];
        const double theirs = reporter.nanoseconds[c.theirs];
        // The ratio is ours over theirs: 150 ns against 300 ns gives 0.50.
        bench::row(c.benchmark, bench::describe(ours, "ns", 0), c.comparison,
                   bench::describe(theirs, "ns", 0), ours / theirs);
    }
    return 0;
}

// These registrations run during static initialisation, so they are in place before main although
// they stand below it.
BENCHMARK(BM_FormatCurrency);
BENCHMARK(BM_FormatPercent);
BENCHMARK(BM_FormatPlain);
BENCHMARK(BM_SnprintfFixed2);
BENCHMARK(BM_ParseCurrencyText);
BENCHMARK(BM_ParseFixedText);
BENCHMARK(BM_StrtodFixedText);
