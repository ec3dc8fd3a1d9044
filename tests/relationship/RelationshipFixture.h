// The two people of the relationship tests, built on a fixed day, and a chapter list whose
// entry at each position says which position it is.
#pragma once

#include "ChapterIntro.h"
#include "NumerologyClock.h"
#include "PersonRecord.h"
#include "RelationshipRequest.h"
#include "User.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace RelationshipFixture {

// The worked cases are computed on 5 March 2026.
inline const QDate kToday(2026, 3, 5);

inline PersonRecord record(const QString &first, const QString &middle, const QString &last,
                           const QString &cfirst, const QString &clast, const QString &dob,
                           int gender)
{
    PersonRecord r;
    r.insert("id", "-1");
    r.insert("user_name", "other");
    r.insert("gender", QString::number(gender));
    r.insert("first_name", first);
    r.insert("middle_name", middle);
    r.insert("last_name", last);
    r.insert("cfirst_name", cfirst);
    r.insert("cmiddle_name", QString());
    r.insert("clast_name", clast);
    r.insert("dob", dob);
    return r;
}

// Mary Ann Smith (now Mary Smith), 07/14/1985, female, as the account's person `id`: the
// current person of the screen runs.
inline PersonRecord maryAsPerson(const QString &id)
{
    PersonRecord r = record("Mary", "Ann", "Smith", "Mary", "Smith", "07/14/1985", 1);
    r.insert("id", id);
    r.insert("user_name", "mary");
    return r;
}

// Mary Ann Smith (now Mary Smith), 07/14/1985, female.
inline std::shared_ptr<User> mary(const QDate &today = kToday)
{
    return User::Create(record("Mary", "Ann", "Smith", "Mary", "Smith", "07/14/1985", 1), false,
                        NumerologyClock::Fixed(today));
}

// John Michael Doe (now John Doe), 3/7/1980, male: the partner.
inline std::shared_ptr<User> john(const QDate &today = kToday)
{
    return User::Create(record("John", "Michael", "Doe", "John", "Doe", "3/7/1980", 0), true,
                        NumerologyClock::Fixed(today));
}

// `count` chapters; the one at position p has ID 1000 + p, title "Tp" and text "Dp".
inline QList<ChapterIntroPtr> chapters(int count)
{
    QList<ChapterIntroPtr> list;
    for (int p = 0; p < count; ++p) {
        auto c = std::make_shared<ChapterIntro>();
        c->ID = 1000 + p;
        c->Title = QStringLiteral("T%1").arg(p);
        c->Desc = QStringLiteral("D%1").arg(p);
        list.append(c);
    }
    return list;
}

// A chain's requests as one line, such as "compat(4,2) reading(35,4) month(4,3) chapters(0,0)".
inline QString requestsText(const QList<RelationshipRequest> &requests)
{
    static const char *kinds[] = {"compat", "reading", "month", "chapters"};
    QStringList out;
    for (const auto &r : requests)
        out << QString("%1(%2,%3)").arg(kinds[r.kind]).arg(r.a).arg(r.b);
    return out.join(' ');
}

} // namespace RelationshipFixture
