/*
 * Turns a person record into a filled User. Create puts the new object into its NumerologyState
 * slot, then Build copies the texts and numbers of the record and lets CoreNameModule and
 * LifePathModule work on the object. The name parts, DOB and REAL_AGE are set before the modules
 * run, so the order of the steps in Build matters. SetTransit lays out letter sequences and
 * GetTransit reads one entry from them, chosen by REAL_AGE.
 */
#include "User.h"

#include "CoreNameModule.h"
#include "GlobalUtilities.h"
#include "LifePathModule.h"
#include "NumerologyState.h"

#include <algorithm>
#include <cmath>

namespace {

// Transit sequences: 80 letter steps, or 120 copies of a one-character part.
constexpr int kTransitSteps = 80;
constexpr int kSingleLetterCopies = 120;

// An invalid variant converts to an empty text, so a field without a value leaves its name part
// empty instead of failing the build.
QString text(const PersonRecord &record, const char *key)
{
    return record.value(QLatin1String(key)).toString();
}

// The last login as a local midnight: a date, a date-time or a service date-time text.
QDateTime lastLogin(const PersonRecord &record)
{
    const QVariant value = record.value(QStringLiteral("last_login"));
    // The stored type decides how the value is read; whatever is neither a date nor a date-time is
    // parsed as text.
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().isValid() ? QDateTime(value.toDate(), QTime(0, 0)) : QDateTime();
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // The change to local time comes before the date is taken: 23:30 UTC on the 4th is already
        // the 5th in a zone two hours ahead.
        return moment.isValid() ? QDateTime(moment.toLocalTime().date(), QTime(0, 0))
                                : QDateTime();
    }
    default:
        return GlobalUtilities::ParseMySQL(value.toString());
    }
}

// Reading through text treats stored numbers and numeric strings alike: " 5 " gives 5, while an
// empty or non-numeric text gives the fallback.
double number(const PersonRecord &record, const char *key, double fallback)
{
    bool ok = false;
    const double v = record.value(QLatin1String(key)).toString().trimmed().toDouble(&ok);
    return ok ? v : fallback;
}

} // namespace

std::shared_ptr<User> User::Create(const PersonRecord &record, bool isOther,
                                   const NumerologyClock &clock)
{
    // The constructor is private, so std::make_shared could not reach it. The slot and the caller
    // share ownership of the person.
    std::shared_ptr<User> person(new User);
    person->IS_OTHER_USER = isOther;
    // The new person takes its slot at once, before anything is computed.
    (isOther ? NumerologyState::OTHER_USER : NumerologyState::USER) = person;
    person->Build(record, isOther, clock.Now());
    return person;
}

void User::Build(const PersonRecord &record, bool isOther, const QDateTime &now)
{
    // Set first, because the age and the daily hit below are both measured against this day.
    m_builtOn = now.toLocalTime().date();
    IS_OTHER_USER = isOther;

    USER_NAME = text(record, "user_name");
    FIRST_NAME.Title = text(record, "first_name");
    MIDDLE_NAME.Title = text(record, "middle_name");
    LAST_NAME.Title = text(record, "last_name");
    CURR_FIRST_NAME.Title = text(record, "cfirst_name");
    CURR_MIDDLE_NAME.Title = text(record, "cmiddle_name");
    CURR_LAST_NAME.Title = text(record, "clast_name");
    DOB = text(record, "dob");
    GENDER = number(record, "gender", 0);
    ID = number(record, "id", NaN);

    REAL_AGE = GlobalUtilities::GetAgeFromDateString(DOB, m_builtOn);

    if (!isOther) {
        const QDateTime todayMidnight(m_builtOn, QTime(0, 0));
        // Both sides are midnights, so the time of day of a login plays no part. A partner keeps
        // the initial 0.
        DAILY_HIT = GlobalUtilities::CompareDates(todayMidnight, lastLogin(record)) == 1 ? 1 : 0;
    }

    const QLatin1Char blank(' ');
    // Each part is followed by a blank even when it is empty: without a middle name there are two
    // blanks between first and last name, and one at the end.
    FULL_NAME_STRING = FIRST_NAME.Title + blank + MIDDLE_NAME.Title + blank + LAST_NAME.Title + blank;
    FULL_CURR_NAME_STRING = CURR_FIRST_NAME.Title + blank + CURR_MIDDLE_NAME.Title + blank
        + CURR_LAST_NAME.Title + blank;

    // The raw pointer is given to the module just for this calculation and replaced by null
    // afterwards; keep LifePathModule between the two Init calls.
    CoreNameModule::Init(this);
    LifePathModule::OnGetUserValues(*this);
    CoreNameModule::Init(nullptr);

    // Takes the first accepted character in its original case, so "Bryan" gives "a"; the text
    // stays empty when no character is accepted.
    FIRST_VOWEL_STRING.clear();
    for (const QChar c : FIRST_NAME.Title) {
        if (CoreNameModule::CheckLetter(c)) {
            FIRST_VOWEL_STRING = QString(c);
            break;
        }
    }
}

QString User::GetProfileName()
{
    // The choice is made afresh on each call, so PROFILE_NAME follows a changed current name only
    // after another call.
    if (!CURR_FIRST_NAME.Title.isEmpty())
        PROFILE_NAME = CURR_FIRST_NAME.Title;
    else if (!CURR_MIDDLE_NAME.Title.isEmpty())
        PROFILE_NAME = CURR_MIDDLE_NAME.Title;
    else
        PROFILE_NAME = CURR_LAST_NAME.Title;
    return PROFILE_NAME;
}

bool User::CheckLetter(const QString &s)
{
    return CoreNameModule::CheckLetter(s);
}

// Each letter is repeated as often as its value says, going round the name for all steps. Letters
// A and B with values 1 and 2 give A B B A B B and so on, 120 entries after 80 steps. A part
// without letters stores an empty sequence.
void User::SetTransit(const NameObject &o, double t)
{
    QStringList sequence;
    const QStringList &letters = o.LETTERS_ARRAY;
    const qsizetype length = letters.size();
    if (length == 1) {
        sequence.insert(0, kSingleLetterCopies, letters.first());
    } else if (length > 1) {
        // This first pass only finds the size to reserve; it must count by the same 1 to 9 rule as
        // the loop that fills the list.
        qsizetype total = 0;
        for (int k = 0; k < kTransitSteps; ++k) {
            const double value = o.LETTER_VALUES_ARRAY.value(k % length, NaN);
            if (value >= 1 && value <= 9)
                total += qsizetype(value);
        }
        sequence.reserve(total);
        for (int k = 0; k < kTransitSteps; ++k) {
            const qsizetype at = k % length;
            const double value = at < o.LETTER_VALUES_ARRAY.size() ? o.LETTER_VALUES_ARRAY[at] : NaN;
            // A character without a value (blank, hyphen, "*") still uses its step.
            if (!(value >= 1 && value <= 9))
                continue;
            sequence.insert(sequence.size(), qsizetype(value), letters[at]);
        }
    }
    // GetTransit finds a sequence by its position here, so the calls have to come in the order t =
    // 0, 1, 2 for its index to match the kind.
    TRANSITS_ARRAY.append(sequence);
    if (t == 0)
        PHYSICAL_TRANSITS = sequence;
    else if (t == 1)
        MENTAL_TRANSITS = sequence;
    else if (t == 2)
        SPIRITUAL_TRANSITS = sequence;
}

QString User::GetTransit(double n) const
{
    // Written as a negated range check so that NaN is refused as well, before the cast to an
    // index.
    if (!(n >= 0 && n < TRANSITS_ARRAY.size()) || n != std::floor(n))
        return QString();
    const QStringList &sequence = TRANSITS_ARRAY[qsizetype(n)];
    // An age that could not be computed reads no entry.
    const double entry = std::isnan(REAL_AGE) ? NaN : std::max(REAL_AGE - 1, 0.0);
    if (!(entry >= 0 && entry < double(sequence.size())))
        return QString();
    // Age 30 reads entry 29, and ages 0 and 1 both read entry 0.
    return sequence[qsizetype(entry)];
}
