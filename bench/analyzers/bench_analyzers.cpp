// The three analyzer calculations on a 200-character text (the longest name the service
// stores); the budget is 50 microseconds each.
#include "AnalyzerFields.h"
#include "NameNumbers.h"
#include "NumberKey.h"
#include "SurnameNumbers.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark times one calculation on the same text, which is built before the loop so that
// its cost stays out of the figure. The pattern has 26 characters, so ten copies give 260, cut to
// the limit. DoNotOptimize on a result keeps the compiler from dropping the work.
QString longText()
{
    return QStringLiteral("Harry's Bar & Grill 7 Yyy ").repeated(10).left(AnalyzerFields::kNameMaxChars);
}

void freeTextNumbers(benchmark::State &state)
{
    const QString text = longText();
    for (auto _ : state) {
        NameNumbers n;
        n.ConvertName(text);
        benchmark::DoNotOptimize(n.DOMINANT_IMPRESSION);
    }
}
BENCHMARK(freeTextNumbers)->Unit(benchmark::kMicrosecond);

void surnameNumbers(benchmark::State &state)
{
    const QString text = longText();
    for (auto _ : state) {
        // A fresh object for each pass, so its construction is part of the time.
        SurnameNumbers s;
        s.Analyze(text, {3, 9, 3, 6});
        benchmark::DoNotOptimize(s.RATING_BAND);
    }
}
BENCHMARK(surnameNumbers)->Unit(benchmark::kMicrosecond);

void addressKey(benchmark::State &state)
{
    const QString text = longText();
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberKey::AddressKey(text, text));
}
BENCHMARK(addressKey)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
