// The personal cycles against worked rows: sun number, personal year, month and day (stored
// for today, computed for any date), the personal year and month of calendar years, and the
// essence of a year of life in each reading's form, checked against the engine's own essence.
#include "PersonFixture.h"
#include "PersonalCycles.h"

#include <QtTest>

using namespace PersonFixture;
using Variant = PersonalCycles::EssenceVariant;

namespace {

std::shared_ptr<User> born(const QString &dob, const QString &first = QStringLiteral("Mary"),
                           const QString &middle = QStringLiteral("Ann"),
                           const QString &last = QStringLiteral("Smith"))
{
    return build(record(first, middle, last, dob));
}

bool sameVariant(const QVariant &a, const QVariant &b)
{
    if (a.metaType() != b.metaType())
        return false;
    if (a.metaType().id() == QMetaType::Double)
        return same(a.toDouble(), b.toDouble());
    if (a.metaType().id() == QMetaType::QString || a.metaType().id() == QMetaType::QStringList
        || a.metaType().id() == QMetaType::Bool)
        return a == b;
    return true; // name parts and number lists: not written by the cycles, not compared here
}

} // namespace

class TestPersonalCycles : public QObject
{
    Q_OBJECT

private slots:
    void todaysCyclesAreStored_data()
    {
        QTest::addColumn<QString>("dob");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<double>("sun");
        QTest::addColumn<double>("year");
        QTest::addColumn<double>("month");
        QTest::addColumn<double>("day");
        // The three worked rows: 7 + 14 = 21 gives 3; 2 + 9 = 11 gives 2 and 29 gives 2 (11
        // kept nowhere); 9 + 9 = 18 gives 9 and 9 + 1 = 10 gives 1, not 10.
        QTest::newRow("07/14/1985 on March 5, 2026") << "07/14/1985" << QDate(2026, 3, 5) << 3.0 << 4.0 << 7.0 << 3.0;
        QTest::newRow("02/09/1990 on August 29, 2026") << "02/09/1990" << QDate(2026, 8, 29) << 2.0 << 3.0 << 2.0 << 4.0;
        QTest::newRow("09/09/1977 on January 1, 2026") << "09/09/1977" << QDate(2026, 1, 1) << 9.0 << 1.0 << 2.0 << 3.0;
        // Month and day summing to 19, 28 and 37 take two digit sums to reach 1.
        QTest::newRow("October 9 (19)") << "10/09/1980" << QDate(2026, 3, 5) << 1.0 << 2.0 << 5.0 << 1.0;
        QTest::newRow("October 18 (28)") << "10/18/1980" << QDate(2026, 3, 5) << 1.0 << 2.0 << 5.0 << 1.0;
        QTest::newRow("December 25 (37)") << "12/25/1980" << QDate(2026, 3, 5) << 1.0 << 2.0 << 5.0 << 1.0;
        // 11/11 sums to 22, which is reduced to 4 like any other number.
        QTest::newRow("November 11 (22)") << "11/11/1980" << QDate(2026, 3, 5) << 4.0 << 5.0 << 8.0 << 4.0;
        // December 29: month digit 3, day digit 2; 1999 needs three passes (28, 10, 1).
        QTest::newRow("December 29, 1999") << "07/14/1985" << QDate(1999, 12, 29) << 3.0 << 4.0 << 7.0 << 9.0;
        // Single-digit birth month and day without leading zeros read the same.
        QTest::newRow("7/4/1970 unpadded") << "7/4/1970" << QDate(2026, 3, 5) << 2.0 << 3.0 << 6.0 << 2.0;
    }

    void todaysCyclesAreStored()
    {
        QFETCH(QString, dob);
        QFETCH(QDate, today);
        QFETCH(double, sun);
        QFETCH(double, year);
        QFETCH(double, month);
        QFETCH(double, day);
        const auto user = born(dob);
        QVariantMap before;
        for (const QString &name : User::FieldNames())
            before.insert(name, user->GetField(name));

        PersonalCycles(NumerologyClock::Fixed(today)).StoreTodaysCycles(*user);

        QCOMPARE(user->GetResult("SUN_VALUE"), sun);
        QCOMPARE(user->GetField("SUN_VALUE_STRING").toString(), QString::number(int(sun)));
        QCOMPARE(user->GetResult("PERSONAL_YEAR_VALUE"), year);
        QCOMPARE(user->GetResult("PERSONAL_MONTH_VALUE"), month);
        QCOMPARE(user->GetResult("PERSONAL_DAY_VALUE"), day);
        // Nothing else changes.
        const QStringList written = {"SUN_VALUE", "SUN_VALUE_STRING", "PERSONAL_YEAR_VALUE",
                                     "PERSONAL_MONTH_VALUE", "PERSONAL_DAY_VALUE"};
        for (const QString &name : User::FieldNames())
            if (!written.contains(name))
                QVERIFY2(sameVariant(before.value(name), user->GetField(name)), qPrintable(name));

        // The same date given as a list or as the calendar's text, computed unstored.
        const QList<int> date{today.month(), today.day(), today.year()};
        for (const PersonalCycles::DateCycles &c :
             {PersonalCycles::CyclesForDate(*user, date),
              PersonalCycles::CyclesForDate(*user, PersonalCycles::DateOf(
                  QStringLiteral("%1/%2/%3").arg(today.month()).arg(today.day()).arg(today.year())))}) {
            QCOMPARE(c.personalYear, year);
            QCOMPARE(c.personalMonth, month);
            QCOMPARE(c.personalDay, day);
        }
        // The personal year of the calendar year, from the engine's birth-date numbers.
        QCOMPARE(PersonalCycles::PersonalYearOf(*user, today.year()), year);
        QCOMPARE(PersonalCycles::PersonalYearTextOf(*user, today.year()), QString::number(int(year)));
        QCOMPARE(PersonalCycles::PersonalMonthOf(*user, today.year(), today.month()), month);
    }

    void anotherDateLeavesTheStoredCyclesAlone()
    {
        const auto user = born("07/14/1985");
        PersonalCycles(NumerologyClock::Fixed(QDate(2026, 3, 5))).StoreTodaysCycles(*user);
        const PersonalCycles::DateCycles c = PersonalCycles::CyclesForDate(*user, "12/29/2026");
        // PY 4, PM R(4 + 3) = 7, PD R(7 + 2) = 9.
        QCOMPARE(c.personalYear, 4.0);
        QCOMPARE(c.personalMonth, 7.0);
        QCOMPARE(c.personalDay, 9.0);
        QCOMPARE(user->PERSONAL_DAY_VALUE, 3.0);
        QCOMPARE(user->PERSONAL_MONTH_VALUE, 7.0);
    }

    void todayComesFromTheClock()
    {
        const PersonalCycles cycles(NumerologyClock::Fixed(QDate(2026, 3, 5)));
        QCOMPARE(cycles.Today(), QList<int>({3, 5, 2026}));
        // The default clock is the engine's: fixing it fixes the cycles' today.
        NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2027, 11, 2)));
        QCOMPARE(PersonalCycles().Today(), QList<int>({11, 2, 2027}));
        NumerologyClock::ResetDefault();
    }

    void reductionKeepsNoMasterNumber_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("digit");
        QTest::newRow("9 stays") << 9.0 << 9.0;
        QTest::newRow("11") << 11.0 << 2.0;
        QTest::newRow("22") << 22.0 << 4.0;
        QTest::newRow("29 via 11") << 29.0 << 2.0;
        QTest::newRow("19 via 10") << 19.0 << 1.0;
        QTest::newRow("1999 via 28, 10") << 1999.0 << 1.0;
        QTest::newRow("2026 via 10") << 2026.0 << 1.0;
        QTest::newRow("0 has no digit") << 0.0 << NaN;
        QTest::newRow("negative") << -5.0 << NaN;
        QTest::newRow("fraction") << 2.5 << NaN;
        QTest::newRow("NaN") << NaN << NaN;
    }

    void reductionKeepsNoMasterNumber()
    {
        QFETCH(double, n);
        QFETCH(double, digit);
        QVERIFY(same(PersonalCycles::Reduce(n), digit));
        if (n >= 1 && n == std::floor(n))
            QCOMPARE(PersonalCycles::Reduce(n), 1 + std::fmod(n - 1, 9));
    }

    void personalYearOfAnyYearIsTheDigitOfSunAndYear()
    {
        // Masters in the day or month (11, 22, 29) reach the same digit as the sun number.
        for (const QString &dob : {"07/14/1985", "02/09/1990", "11/29/1970", "11/22/1960",
                                   "12/25/2001", "01/01/2000", "09/09/1977"}) {
            const auto user = born(dob);
            const double sun = PersonalCycles::SunNumber(*user);
            for (int year = 1990; year <= 2040; ++year) {
                const double py = PersonalCycles::PersonalYearOf(*user, year);
                QCOMPARE(py, PersonalCycles::Reduce(sun + PersonalCycles::Reduce(year)));
                // January is PY + 1, each month counts up by one, 9 followed by 1.
                for (int m = 1; m <= 12; ++m)
                    QCOMPARE(PersonalCycles::PersonalMonthOf(*user, year, m), 1 + std::fmod(py + m - 1, 9));
            }
        }
        // The year digits of 1999 and 2026 are both 1.
        const auto user = born("07/14/1985");
        QCOMPARE(PersonalCycles::PersonalYearOf(*user, 1999), 4.0);
        QCOMPARE(PersonalCycles::PersonalYearOf(*user, 2026), 4.0);
        QCOMPARE(PersonalCycles::PersonalMonthOf(*user, 2026, 5), 9.0);
        QCOMPARE(PersonalCycles::PersonalMonthOf(*user, 2026, 6), 1.0);
    }

    void unreadableInputGivesNoNumber()
    {
        for (const QString &dob : {"", "7-14-1985", "July 14, 1985", "07/14"}) {
            const auto user = born(dob);
            PersonalCycles(NumerologyClock::Fixed(QDate(2026, 3, 5))).StoreTodaysCycles(*user);
            QVERIFY2(std::isnan(user->SUN_VALUE), qPrintable(dob));
            QCOMPARE(user->SUN_VALUE_STRING, QString());
            QVERIFY(std::isnan(user->PERSONAL_YEAR_VALUE));
            QVERIFY(std::isnan(user->PERSONAL_MONTH_VALUE));
            QVERIFY(std::isnan(user->PERSONAL_DAY_VALUE));
        }
        const auto user = born("07/14/1985");
        PersonalCycles(NumerologyClock::Fixed(QDate(2026, 3, 5))).StoreTodaysCycles(*user);
        for (const QList<int> &date : QList<QList<int>>{{13, 1, 2026}, {0, 1, 2026}, {3, 0, 2026},
                                                        {3, 32, 2026}, {3, 5}, {}}) {
            const auto c = PersonalCycles::CyclesForDate(*user, date);
            QVERIFY(std::isnan(c.personalYear) && std::isnan(c.personalMonth) && std::isnan(c.personalDay));
        }
        for (const QString &text : {"3/x/2026", "3/5", "3-5-2026", "", "03/05/2026/1"})
            QVERIFY2(PersonalCycles::DateOf(text).isEmpty(), qPrintable(text));
        QCOMPARE(PersonalCycles::DateOf("03/05/2026"), QList<int>({3, 5, 2026}));
        QVERIFY(std::isnan(PersonalCycles::PersonalMonthOf(*user, 2026, 0)));
        QVERIFY(std::isnan(PersonalCycles::PersonalMonthOf(*user, 2026, 13)));
        // Before today's cycles are stored there is no sun number to count from.
        const auto fresh = born("07/14/1985");
        QVERIFY(std::isnan(PersonalCycles::CyclesForDate(*fresh, "3/5/2026").personalDay));
    }

    void essenceVariants_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<double>("sum");
        QTest::addColumn<double>("keptValue");
        QTest::addColumn<QString>("keptText");
        QTest::addColumn<QString>("bareText");
        QTest::addColumn<double>("digit");
        // One-letter name parts repeat their letter at every position, so the sum is known:
        // e 5, c 3, g 7, i 9, a 1, d 4, b 2.
        QTest::newRow("11 kept") << QStringList{"E", "C", "C"} << 11.0 << 11.0 << "11/2" << "11" << 2.0;
        QTest::newRow("16 kept (first and last)") << QStringList{"I", "", "G"} << 16.0 << 16.0 << "16/7" << "16" << 7.0;
        QTest::newRow("19 kept") << QStringList{"I", "I", "A"} << 19.0 << 19.0 << "19/1" << "19/1" << 1.0;
        QTest::newRow("22 kept") << QStringList{"I", "I", "D"} << 22.0 << 22.0 << "22/4" << "22" << 4.0;
        QTest::newRow("13 reduced") << QStringList{"I", "", "D"} << 13.0 << 4.0 << "4" << "4" << 4.0;
        QTest::newRow("27 reduced") << QStringList{"I", "I", "I"} << 27.0 << 9.0 << "9" << "9" << 9.0;
        QTest::newRow("first name only") << QStringList{"I", "", ""} << 9.0 << 9.0 << "9" << "9" << 9.0;
        QTest::newRow("first name only, 2") << QStringList{"B", "", ""} << 2.0 << 2.0 << "2" << "2" << 2.0;
    }

    void essenceVariants()
    {
        QFETCH(QStringList, names);
        QFETCH(double, sum);
        QFETCH(double, keptValue);
        QFETCH(QString, keptText);
        QFETCH(QString, bareText);
        QFETCH(double, digit);
        const auto user = born("07/14/1985", names[0], names[1], names[2]);
        for (const double position : {0.0, 40.0, 119.0}) {
            const auto kept = PersonalCycles::EssenceAt(*user, position, Variant::KeptWithDigit);
            QCOMPARE(kept.sum, sum);
            QCOMPARE(kept.value, keptValue);
            QCOMPARE(kept.text, keptText);
            const auto bare = PersonalCycles::EssenceAt(*user, position, Variant::KeptBare);
            QCOMPARE(bare.sum, sum);
            QCOMPARE(bare.value, keptValue);
            QCOMPARE(bare.text, bareText);
            const auto plain = PersonalCycles::EssenceAt(*user, position, Variant::DigitOnly);
            QCOMPARE(plain.sum, sum);
            QCOMPARE(plain.value, digit);
            QCOMPARE(plain.text, QString::number(int(digit)));
        }
        // The engine's own essence of this year is the kept form at this year of life.
        QCOMPARE(user->ESSENCE_CYCLE_VALUE, keptValue);
        QCOMPARE(user->ESSENCE_CYCLE_VALUE_STRING, keptText);
        // Past the lists, and at positions that are none, there is no essence.
        for (const double position : {120.0, -1.0, 2.5, NaN})
            for (const Variant v : {Variant::KeptWithDigit, Variant::KeptBare, Variant::DigitOnly}) {
                const auto none = PersonalCycles::EssenceAt(*user, position, v);
                QVERIFY(std::isnan(none.value));
                QCOMPARE(none.text, QString());
            }
    }

    void essenceFollowsTheLettersOfEachYear()
    {
        // "Ab": a once, then b twice, over and over: positions 0, 3, 6 hold a, the others b.
        const auto user = born("07/14/1985", "Ab", "", "");
        QCOMPARE(user->NAME_STATE, QStringLiteral("First"));
        QCOMPARE(PersonalCycles::EssenceAt(*user, 0, Variant::DigitOnly).value, 1.0);
        QCOMPARE(PersonalCycles::EssenceAt(*user, 1, Variant::DigitOnly).value, 2.0);
        QCOMPARE(PersonalCycles::EssenceAt(*user, 3, Variant::DigitOnly).value, 1.0);
        // Ordinary people: the essence at this year of life (REAL_AGE - 1) is the engine's.
        const QList<QStringList> people = {{"Mary", "Ann", "Smith"}, {"John", "", "Smith"},
                                           {"Cher", "", ""}, {"Alexander", "Graham", "Bell"},
                                           {"Zoe", "Quinn", "Xu"}};
        for (const QStringList &p : people)
            for (const QString &dob : {"07/14/1985", "02/09/1950", "12/25/2019", "06/15/2026"}) {
                const auto user = born(dob, p[0], p[1], p[2]);
                const double position = std::max(user->REAL_AGE - 1, 0.0);
                const auto e = PersonalCycles::EssenceAt(*user, position, Variant::KeptWithDigit);
                QCOMPARE(e.value, user->ESSENCE_CYCLE_VALUE);
                QCOMPARE(e.text, user->ESSENCE_CYCLE_VALUE_STRING);
                QVERIFY(e.sum >= 1 && e.sum <= 27);
            }
    }
};

QTEST_GUILESS_MAIN(TestPersonalCycles)
#include "tst_personalcycles.moc"
