// The table of User's fields by name, and the lookups and writes that go through it.
#include "User.h"

#include <QHash>
#include <variant>

namespace {

using FieldRef = std::variant<double User::*, QString User::*, bool User::*,
                              QList<double> User::*, QStringList User::*,
                              QList<QStringList> User::*, NameObject User::*,
                              const QStringList *>; // the last: a fixed class-level list

// Pairs a name with a pointer to member, so one table serves every User object. The alternative
// held by the variant records the field's type, which later selects the matching overload of
// Reader or Writer.
struct FieldEntry
{
    const char *name;
    FieldRef ref;
};

// Makes the text and the member pointer from the same token, so the two cannot drift apart:
// CV_FIELD(DOB) becomes FieldEntry{"DOB", &User::DOB}. A new field of User can be reached by name
// only after it is added to the table below.
#define CV_FIELD(field) FieldEntry{#field, &User::field}

// Every field of a person, by the name under which readings ask for it.
const FieldEntry kFields[] = {
    CV_FIELD(ID), CV_FIELD(USER_NAME), CV_FIELD(GENDER), CV_FIELD(DOB), CV_FIELD(IS_OTHER_USER),
    CV_FIELD(REAL_AGE), CV_FIELD(DAILY_HIT), CV_FIELD(FULL_NAME_STRING),
    CV_FIELD(FULL_CURR_NAME_STRING),
    CV_FIELD(FIRST_NAME), CV_FIELD(MIDDLE_NAME), CV_FIELD(LAST_NAME),
    CV_FIELD(CURR_FIRST_NAME), CV_FIELD(CURR_MIDDLE_NAME), CV_FIELD(CURR_LAST_NAME),
    CV_FIELD(FIRST_VOWEL_STRING), FieldEntry{"vowelsArray", &User::vowelsArray},
    CV_FIELD(PROFILE_NAME),
    CV_FIELD(BIRTHDAY_STRING), CV_FIELD(BIRTHDATE),
    CV_FIELD(MONTH_VALUE), CV_FIELD(MONTH_VALUE_STRING),
    CV_FIELD(DAY_VALUE), CV_FIELD(DAY_VALUE_STRING),
    CV_FIELD(YEAR_VALUE), CV_FIELD(YEAR_VALUE_STRING),
    CV_FIELD(LIFEPATH_VALUE), CV_FIELD(LIFEPATH_VALUE_STRING),
    CV_FIELD(PerCyclesArray), CV_FIELD(chalArray), CV_FIELD(PinCyclesArray),
    CV_FIELD(LPBDB_VALUE), CV_FIELD(LPBDB_VALUE_STRING),
    CV_FIELD(LPEB_VALUE), CV_FIELD(LPEB_VALUE_STRING),
    CV_FIELD(RATIONAL_VALUE), CV_FIELD(RATIONAL_VALUE_STRING),
    CV_FIELD(MATURITY_VALUE), CV_FIELD(MATURITY_VALUE_STRING),
    CV_FIELD(PERSONAL_CYCLE_VALUE),
    CV_FIELD(HEARTSDESIRE_VALUE), CV_FIELD(HEARTSDESIRE_VALUE_STRING),
    CV_FIELD(EXPRESSION_VALUE), CV_FIELD(EXPRESSION_VALUE_STRING),
    CV_FIELD(PERSONALITY_VALUE), CV_FIELD(PERSONALITY_VALUE_STRING),
    CV_FIELD(MINOR_HEARTSDESIRE_VALUE), CV_FIELD(MINOR_HEARTSDESIRE_VALUE_STRING),
    CV_FIELD(MINOR_EXPRESSION_VALUE), CV_FIELD(MINOR_EXPRESSION_VALUE_STRING),
    CV_FIELD(MINOR_PERSONALITY_VALUE), CV_FIELD(MINOR_PERSONALITY_VALUE_STRING),
    CV_FIELD(HDPB_VALUE), CV_FIELD(HDPB_VALUE_STRING),
    CV_FIELD(BALANCE_VALUE), CV_FIELD(BALANCE_VALUE_STRING),
    CV_FIELD(HIDDENPASSION_VALUE), CV_FIELD(HIDDENPASSION_VALUE_STRING),
    CV_FIELD(KARMICLESSONS_VALUE), CV_FIELD(KARMICLESSONS_VALUE_STRING),
    CV_FIELD(SUBCONSCIOUS_VALUE), CV_FIELD(CORNERSTONE_VALUE_STRING),
    CV_FIELD(FULL_NAME_VALUES_ARRAY), CV_FIELD(PLANE_ARRAYS), CV_FIELD(PLANE_VALUES_ARRAYS),
    CV_FIELD(PHYSICAL_VALUE), CV_FIELD(PHYSICAL_VALUE_STRING),
    CV_FIELD(MENTAL_VALUE), CV_FIELD(MENTAL_VALUE_STRING),
    CV_FIELD(EMOTIONAL_VALUE), CV_FIELD(EMOTIONAL_VALUE_STRING),
    CV_FIELD(INTUITIVE_VALUE), CV_FIELD(INTUITIVE_VALUE_STRING),
    CV_FIELD(NAME_STATE),
    CV_FIELD(PHYSICAL_TRANSITS), CV_FIELD(MENTAL_TRANSITS), CV_FIELD(SPIRITUAL_TRANSITS),
    CV_FIELD(TRANSITS_ARRAY),
    CV_FIELD(PHYSICAL_TRANSIT_VALUE), CV_FIELD(PHYSICAL_TRANSIT_VALUE_STRING),
    CV_FIELD(MENTAL_TRANSIT_VALUE), CV_FIELD(MENTAL_TRANSIT_VALUE_STRING),
    CV_FIELD(SPIRITUAL_TRANSIT_VALUE), CV_FIELD(SPIRITUAL_TRANSIT_VALUE_STRING),
    CV_FIELD(ESSENCE_CYCLE_VALUE), CV_FIELD(ESSENCE_CYCLE_VALUE_STRING),
    CV_FIELD(SUN_VALUE), CV_FIELD(SUN_VALUE_STRING),
    CV_FIELD(PERSONAL_YEAR_VALUE), CV_FIELD(PERSONAL_MONTH_VALUE), CV_FIELD(PERSONAL_DAY_VALUE),
    CV_FIELD(PERSONAL_MONTHS_FOR_THE_YEAR),
};

#undef CV_FIELD

// Builds the hash from kFields on the first call and never changes it afterwards, which is why
// pointers to its values can be handed out.
const QHash<QString, FieldRef> &fieldIndex()
{
    static const QHash<QString, FieldRef> index = [] {
        QHash<QString, FieldRef> h;
        // Names must be unique in the table, since inserting a name again would replace the
        // earlier entry.
        for (const FieldEntry &entry : kFields)
            h.insert(QLatin1String(entry.name), entry.ref);
        return h;
    }();
    return index;
}

// Gives null for an unknown name. The match is exact, including case, and the pointer refers to
// the static index, so callers neither own it nor need to copy the entry.
const FieldRef *findField(const QString &name)
{
    const auto &index = fieldIndex();
    const auto it = index.constFind(name);
    return it == index.cend() ? nullptr : &it.value();
}

// Replaces the list only when the whole value fits; on false, out still holds its former items.
template<typename T>
bool readList(const QVariant &value, QList<T> &out)
{
    // A variant that already holds this exact list type is taken as it is, without going through
    // single items.
    if (value.metaType() == QMetaType::fromType<QList<T>>()) {
        out = value.value<QList<T>>();
        return true;
    }
    if (!value.canConvert<QVariantList>())
        return false;
    // Items are collected in a separate list so that a misfit halfway through does not leave the
    // field partly overwritten.
    QList<T> list;
    for (const QVariant &item : value.toList()) {
        // This asks whether the item's type can be converted, not what its content is.
        if (!item.canConvert<T>())
            return false;
        list.append(item.value<T>());
    }
    out = list;
    return true;
}

// The field's value where the variant names it, in the QVariant the caller gets.
struct Reader
{
    // A reference, so a Reader serves for the duration of one visit. The overloads return copies,
    // and changing the resulting QVariant does not change the person.
    const User &user;
    QVariant operator()(double User::*m) const { return user.*m; }
    QVariant operator()(QString User::*m) const { return user.*m; }
    QVariant operator()(bool User::*m) const { return user.*m; }
    // QVariant has no constructor for this list type, so it is wrapped with fromValue, and readers
    // get it back with value of the same type.
    QVariant operator()(QList<double> User::*m) const { return QVariant::fromValue(user.*m); }
    QVariant operator()(QStringList User::*m) const { return user.*m; }
    QVariant operator()(QList<QStringList> User::*m) const { return QVariant::fromValue(user.*m); }
    QVariant operator()(NameObject User::*m) const { return QVariant::fromValue(user.*m); }
    QVariant operator()(const QStringList *fixed) const { return *fixed; }
};

// Stores a value into the field the variant names, converting it where the types allow. Each
// overload returns false without touching the field when the value does not fit.
struct Writer
{
    User &user;
    const QVariant &value;
    bool operator()(double User::*m) const
    {
        // The flag reflects the content too: the text "12.5" is stored as 12.5, while "abc" is
        // refused and the old number stays.
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (ok)
            user.*m = v;
        return ok;
    }
    bool operator()(QString User::*m) const
    {
        if (!value.canConvert<QString>())
            return false;
        user.*m = value.toString();
        return true;
    }
    bool operator()(bool User::*m) const
    {
        if (!value.canConvert<bool>())
            return false;
        user.*m = value.toBool();
        return true;
    }
    bool operator()(QList<double> User::*m) const { return readList(value, user.*m); }
    bool operator()(QStringList User::*m) const
    {
        if (!value.canConvert<QStringList>())
            return false;
        user.*m = value.toStringList();
        return true;
    }
    bool operator()(QList<QStringList> User::*m) const { return readList(value, user.*m); }
    bool operator()(NameObject User::*m) const
    {
        // Name parts are accepted only as a NameObject; a plain text is not turned into one.
        if (value.metaType() != QMetaType::fromType<NameObject>())
            return false;
        user.*m = value.value<NameObject>();
        return true;
    }
    // The fixed list is shared by all persons and constant, so a write to it is always refused.
    bool operator()(const QStringList *) const { return false; }
};

} // namespace

double User::GetResult(const QString &name) const
{
    const FieldRef *ref = findField(name);
    if (!ref)
        return NaN;
    // Only the double alternative counts: a text such as DOB or the flag IS_OTHER_USER gives NaN.
    // A number field that is still NaN looks the same to the caller as an unknown name; HasField
    // tells them apart.
    if (const auto *member = std::get_if<double User::*>(ref))
        return this->**member;
    return NaN;
}

QVariant User::GetField(const QString &name) const
{
    const FieldRef *ref = findField(name);
    // The variant selects the Reader overload at run time, so a new field type needs an overload
    // in both Reader and Writer before this compiles.
    return ref ? std::visit(Reader{*this}, *ref) : QVariant();
}

// Writes this one field and recalculates nothing: setting DOB leaves REAL_AGE and the birth-date
// numbers as they were.
bool User::SetField(const QString &name, const QVariant &value)
{
    const FieldRef *ref = findField(name);
    // The order of the tests matters, as the pointer may be dereferenced only once it is known not
    // to be null. An invalid QVariant is refused for every field type.
    return ref && value.isValid() && std::visit(Writer{*this, value}, *ref);
}

// True also for vowelsArray, which can be read by name but not written.
bool User::HasField(const QString &name)
{
    return findField(name) != nullptr;
}

QStringList User::FieldNames()
{
    QStringList names;
    // Walks the table instead of the hash, because a QHash has no dependable order; the names come
    // out in the order they are listed in kFields.
    for (const FieldEntry &entry : kFields)
        names.append(QLatin1String(entry.name));
    return names;
}
