// One person: the current person of the account or a partner of a relationship reading.
// Built from a person record, it computes every number that depends on the names and the
// birth date once, while it is built; afterwards it is a record of named fields, which can
// also be reached by their names given as text.
#pragma once

#include "NameObject.h"
#include "NumerologyClock.h"
#include "PersonRecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <memory>

class User
{
public:
    // Builds the person from the record (keys id, user_name, gender, last_login, first_name,
    // middle_name, last_name, cfirst_name, cmiddle_name, clast_name, dob as month/day/year).
    // The new person is stored in NumerologyState::USER, or in OTHER_USER when isOther is
    // true (a partner), before anything is computed; building a partner leaves USER alone.
    // Today's date is read from the clock once, at the start of the build.
    static std::shared_ptr<User> Create(const PersonRecord &record, bool isOther = false,
                                        const NumerologyClock &clock = NumerologyClock::Default());

    // The name used for the person in texts: the current first name, else the current middle
    // name, else the current last name (the first that is not empty). Kept in PROFILE_NAME.
    QString GetProfileName();

    // True for "a", "e", "i", "o", "u" in either case.
    static bool CheckLetter(const QString &s);

    // Builds the transit sequence of a name part and stores it as the physical (t = 0),
    // mental (1) or spiritual (2) sequence, appending it to TRANSITS_ARRAY.
    void SetTransit(const NameObject &o, double t);
    // The letter of sequence n (0 physical, 1 mental, 2 spiritual) at entry
    // max(REAL_AGE - 1, 0); the empty text when there is no such entry.
    QString GetTransit(double n) const;

    // Lookup by field name. GetResult gives a number field's value and NaN for any other
    // name; GetField gives any field (numbers, texts, flags, lists, name parts) and an
    // invalid QVariant for a name that is no field; SetField writes a field and says whether
    // the name and the value's type fitted.
    double GetResult(const QString &name) const;
    QVariant GetField(const QString &name) const;
    bool SetField(const QString &name, const QVariant &value);
    static bool HasField(const QString &name);
    static QStringList FieldNames();

    // The local day on which the person was built (the day its ages and cycles refer to).
    QDate BuiltOn() const { return m_builtOn; }

    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    // Identity.
    double ID = NaN;
    QString USER_NAME;
    double GENDER = 0;
    QString DOB;
    bool IS_OTHER_USER = false;
    double REAL_AGE = 0;
    double DAILY_HIT = 0;
    QString FULL_NAME_STRING;
    QString FULL_CURR_NAME_STRING;

    // Name parts at birth and now.
    NameObject FIRST_NAME, MIDDLE_NAME, LAST_NAME;
    NameObject CURR_FIRST_NAME, CURR_MIDDLE_NAME, CURR_LAST_NAME;
    QString FIRST_VOWEL_STRING;
    static inline const QStringList vowelsArray = {QStringLiteral("a"), QStringLiteral("e"),
                                                   QStringLiteral("i"), QStringLiteral("o"),
                                                   QStringLiteral("u")};
    QString PROFILE_NAME;

    // Birth-date numbers.
    QString BIRTHDAY_STRING;
    double BIRTHDATE = NaN;
    double MONTH_VALUE = NaN;
    QString MONTH_VALUE_STRING;
    double DAY_VALUE = NaN;
    QString DAY_VALUE_STRING;
    double YEAR_VALUE = NaN;
    QString YEAR_VALUE_STRING;
    double LIFEPATH_VALUE = NaN;
    QString LIFEPATH_VALUE_STRING;
    QList<double> PerCyclesArray;
    QList<double> chalArray;
    QList<double> PinCyclesArray;
    double LPBDB_VALUE = NaN;
    QString LPBDB_VALUE_STRING;
    double LPEB_VALUE = NaN;
    QString LPEB_VALUE_STRING;
    double RATIONAL_VALUE = NaN;
    QString RATIONAL_VALUE_STRING;
    double MATURITY_VALUE = NaN;
    QString MATURITY_VALUE_STRING;
    double PERSONAL_CYCLE_VALUE = NaN;

    // Name numbers.
    double HEARTSDESIRE_VALUE = NaN;
    QString HEARTSDESIRE_VALUE_STRING;
    double EXPRESSION_VALUE = NaN;
    QString EXPRESSION_VALUE_STRING;
    double PERSONALITY_VALUE = NaN;
    QString PERSONALITY_VALUE_STRING;
    double MINOR_HEARTSDESIRE_VALUE = NaN;
    QString MINOR_HEARTSDESIRE_VALUE_STRING;
    double MINOR_EXPRESSION_VALUE = NaN;
    QString MINOR_EXPRESSION_VALUE_STRING;
    double MINOR_PERSONALITY_VALUE = NaN;
    QString MINOR_PERSONALITY_VALUE_STRING;
    double HDPB_VALUE = NaN;
    QString HDPB_VALUE_STRING;
    double BALANCE_VALUE = NaN;
    QString BALANCE_VALUE_STRING;
    QList<double> HIDDENPASSION_VALUE;
    QString HIDDENPASSION_VALUE_STRING;
    QList<double> KARMICLESSONS_VALUE;
    QString KARMICLESSONS_VALUE_STRING;
    double SUBCONSCIOUS_VALUE = NaN;
    QString CORNERSTONE_VALUE_STRING;
    QList<double> FULL_NAME_VALUES_ARRAY;

    // Planes of expression.
    QList<QStringList> PLANE_ARRAYS;
    QList<double> PLANE_VALUES_ARRAYS;
    double PHYSICAL_VALUE = 0;
    QString PHYSICAL_VALUE_STRING;
    double MENTAL_VALUE = 0;
    QString MENTAL_VALUE_STRING;
    double EMOTIONAL_VALUE = 0;
    QString EMOTIONAL_VALUE_STRING;
    double INTUITIVE_VALUE = 0;
    QString INTUITIVE_VALUE_STRING;

    // Transits and essence.
    QString NAME_STATE = QStringLiteral("All");
    QStringList PHYSICAL_TRANSITS, MENTAL_TRANSITS, SPIRITUAL_TRANSITS;
    QList<QStringList> TRANSITS_ARRAY;
    double PHYSICAL_TRANSIT_VALUE = NaN;
    QString PHYSICAL_TRANSIT_VALUE_STRING;
    double MENTAL_TRANSIT_VALUE = NaN;
    QString MENTAL_TRANSIT_VALUE_STRING;
    double SPIRITUAL_TRANSIT_VALUE = NaN;
    QString SPIRITUAL_TRANSIT_VALUE_STRING;
    double ESSENCE_CYCLE_VALUE = NaN;
    QString ESSENCE_CYCLE_VALUE_STRING;

    // Personal cycles of a date, written later by the readings that compute them.
    double SUN_VALUE = NaN;
    QString SUN_VALUE_STRING;
    double PERSONAL_YEAR_VALUE = NaN;
    double PERSONAL_MONTH_VALUE = NaN;
    double PERSONAL_DAY_VALUE = NaN;
    QList<double> PERSONAL_MONTHS_FOR_THE_YEAR;

private:
    User() = default;
    void Build(const PersonRecord &record, bool isOther, const QDateTime &now);

    QDate m_builtOn;
};
