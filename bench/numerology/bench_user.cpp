// Cost of building a person (every number from names and birth date): a typical name, a long
// one, and a stream of different people, reported as people per second.
#include "NumerologyClock.h"
#include "NumerologyState.h"
#include "User.h"

#include <benchmark/benchmark.h>

namespace {

// Times User::Create on records made by person(), which are built before the timed loop starts.
// Two benchmarks repeat a single record through buildOne, while the third walks a list of a
// thousand. The clock is fixed, so today's date does not reach User::Create through it. Each
// benchmark ends by clearing the shared NumerologyState::USER, so the next one starts with it
// empty.
const NumerologyClock kClock = NumerologyClock::Fixed(QDate(2026, 6, 15));

PersonRecord person(const QString &first, const QString &middle, const QString &last,
                    const QString &dob)
{
    PersonRecord r;
    r.insert("id", "42");
    r.insert("user_name", "bench");
    r.insert("gender", "1");
    r.insert("last_login", QDate(2026, 6, 14));
    r.insert("first_name", first);
    r.insert("middle_name", middle);
    r.insert("last_name", last);
    r.insert("cfirst_name", first);
    r.insert("cmiddle_name", QString());
    r.insert("clast_name", last);
    r.insert("dob", dob);
    return r;
}

void buildOne(benchmark::State &state, const PersonRecord &record)
{
    for (auto _ : state) {
        auto u = User::Create(record, false, kClock);
        benchmark::DoNotOptimize(u->LIFEPATH_VALUE);
    }
    state.SetItemsProcessed(state.iterations());
    // kIsRate divides the count by the measured time: 50000 iterations in 2 seconds show as 25000
    // people/s.
    state.counters["people/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    NumerologyState::USER.reset();
}

void BM_BuildTypicalPerson(benchmark::State &state)
{
    buildOne(state, person("John", "Paul", "Smith", "07/04/1970"));
}

void BM_BuildLongName(benchmark::State &state)
{
    buildOne(state, person("Maximiliana Alexandrina Josephine", "Bartholomew-Featherstonehaugh",
                           "Wolfeschlegelsteinhausenbergerdorff von Oberhausen-Rheinland",
                           "11/29/1984"));
}

void BM_PeoplePerSecond(benchmark::State &state)
{
    const QStringList firsts{"Ann", "Bryan", "Mary Ellen", "Yvonne", "Lynn", "Kyley", "Ivan"};
    const QStringList lasts{"Lee", "Smith", "O'Neil", "Anne-Marie", "Jones", "Quinn"};
    QList<PersonRecord> people;
    // The cycles have different lengths, so the names and dates keep changing partners; for i =
    // 100 this gives Mary Ellen Paul Jones, 5/17/1940. The day stops at 28 to be valid in every
    // month, and no birth date repeats within the thousand.
    for (int i = 0; i < 1000; ++i) {
        people.append(person(firsts[i % firsts.size()], i % 3 ? "Paul" : "",
                             lasts[i % lasts.size()],
                             QString("%1/%2/%3").arg(1 + i % 12).arg(1 + i % 28).arg(1930 + i % 90)));
    }
    qsizetype next = 0;
    for (auto _ : state) {
        auto u = User::Create(people[next], false, kClock);
        benchmark::DoNotOptimize(u->EXPRESSION_VALUE);
        // The library chooses the number of iterations, which may exceed the list, so the index
        // wraps.
        next = (next + 1) % people.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["people/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    NumerologyState::USER.reset();
}

} // namespace

BENCHMARK(BM_BuildTypicalPerson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildLongName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeoplePerSecond)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
