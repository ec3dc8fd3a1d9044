// Shared helpers of the engine tests: person records and people built on a fixed day.
#pragma once

#include "NumerologyClock.h"
#include "NumerologyState.h"
#include "PersonRecord.h"
#include "User.h"

#include <QList>
#include <QString>
#include <QTest>
#include <cmath>
#include <limits>

namespace PersonFixture {

// Every person in these tests is built at noon on 15 June 2026, local time.
inline const QDate kToday(2026, 6, 15);

// Gives the engine a fixed day, so that results depending on today, such as the personal cycle,
// stay the same whenever the tests run.
inline NumerologyClock clock()
{
    return NumerologyClock::Fixed(kToday);
}

// Leaving out a c-prefixed name copies the matching plain name. The test is for null, not empty:
// QString() means "same as the other", while "" is kept as a deliberately empty name.
inline PersonRecord record(const QString &first, const QString &middle, const QString &last,
                           const QString &dob, const QString &cfirst = QString(),
                           const QString &cmiddle = QString(), const QString &clast = QString())
{
    PersonRecord r;
    r.insert("id", "42");
    r.insert("user_name", "tester");
    r.insert("gender", "1");
    r.insert("first_name", first);
    r.insert("middle_name", middle);
    r.insert("last_name", last);
    r.insert("cfirst_name", cfirst.isNull() ? first : cfirst);
    r.insert("cmiddle_name", cmiddle.isNull() ? middle : cmiddle);
    r.insert("clast_name", clast.isNull() ? last : clast);
    // Stored unchecked, so malformed dates reach the engine exactly as a test wrote them.
    r.insert("dob", dob);
    return r;
}

// Uses the fixed clock; a test that needs another day calls User::Create itself.
inline std::shared_ptr<User> build(const PersonRecord &r, bool isOther = false)
{
    return User::Create(r, isOther, clock());
}

// Shortcut for tests that vary the names or the date; the c-prefixed names then equal the plain
// ones.
inline std::shared_ptr<User> build(const QString &first, const QString &middle,
                                   const QString &last, const QString &dob = "07/04/1970")
{
    return build(record(first, middle, last, dob));
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Equal, with NaN equal to NaN (the engine's "no number").
inline bool same(double a, double b)
{
    // NaN compares unequal even to itself, so the case of two NaNs needs its own test. Other
    // values must match exactly, without a tolerance.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

inline bool same(const QList<double> &a, const QList<double> &b)
{
    // Checked first, so the loop can index both lists with the same counter.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!same(a[i], b[i]))
            return false;
    }
    return true;
}

inline QByteArray show(const QList<double> &a)
{
    QByteArray out = "[";
    // The separator goes before each element except the first, giving for example [3, 4, nan].
    for (qsizetype i = 0; i < a.size(); ++i)
        out += (i ? ", " : "") + QByteArray::number(a[i]);
    return out + "]";
}

} // namespace PersonFixture

// On failure QVERIFY2 returns from the calling function, so this belongs directly in a test
// function. Both arguments occur more than once in the expansion and should have no side effects.
#define CV_COMPARE_NUM(actual, expected)                                                      \
    QVERIFY2(PersonFixture::same((actual), (expected)),                                      \
             QByteArray(#actual " = ").append(QByteArray::number(actual))                     \
                 .append(", expected ").append(QByteArray::number(expected)).constData())

// A braced list passed here needs its own parentheses, as the preprocessor would otherwise split
// it at its commas.
#define CV_COMPARE_LIST(actual, expected)                                                     \
    QVERIFY2(PersonFixture::same((actual), (expected)),                                      \
             QByteArray(#actual " = ").append(PersonFixture::show(actual))                    \
                 .append(", expected ").append(PersonFixture::show(expected)).constData())
