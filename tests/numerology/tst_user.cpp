// The person model: what a person record becomes, the lookup by field name, the current
// person and partner slots, and people built from odd records.
#include "CoreNameModule.h"
#include "NumberText.h"
#include "PersonFixture.h"

#include <QTest>

using PersonFixture::NaN;
using PersonFixture::build;
using PersonFixture::record;

namespace {

// A field's value as text, so two people can be compared field by field (NaN included).
QString describe(const QVariant &v)
{
    // NaN is not equal to itself, so comparing the numbers directly would report a difference
    // between two people who both lack a value. As text both read "NaN".
    if (v.metaType() == QMetaType::fromType<double>())
        return std::isnan(v.toDouble()) ? QStringLiteral("NaN") : NumberText(v.toDouble());
    if (v.metaType() == QMetaType::fromType<QList<double>>()) {
        QStringList parts;
        for (const double d : v.value<QList<double>>())
            parts << describe(d);
        return parts.join(',');
    }
    // The bar marks where one list ends and the next begins, so letters that move from one list to
    // another change the text.
    if (v.metaType() == QMetaType::fromType<QList<QStringList>>()) {
        QStringList parts;
        for (const QStringList &list : v.value<QList<QStringList>>())
            parts << list.join(QString());
        return parts.join('|');
    }
    // A name is spread out into its title, its three totals, its values and its letters, with the
    // numbers going through the same rules as above.
    if (v.metaType() == QMetaType::fromType<NameObject>()) {
        const NameObject n = v.value<NameObject>();
        return QStringList{n.Title, describe(n.VOWEL_VALUE), describe(n.CONST_VALUE),
                           describe(n.TOTAL_VALUE), describe(QVariant::fromValue(n.ALL_VALUES_ARRAY)),
                           n.LETTERS_ARRAY.join(QString())}
            .join(';');
    }
    // Joined by a control character, so that one entry "a,b" and two entries "a" and "b" read
    // differently. The branch has to come before the last line, because toString() gives a text
    // for a string list only if it has exactly one entry.
    if (v.metaType() == QMetaType::fromType<QStringList>())
        return v.toStringList().join('\x1f');
    // Plain texts, flags and dates end here. A type without a conversion to text would come out
    // empty for both people and hide a difference, so a new kind of field needs its own branch
    // above.
    return v.toString();
}

// Every field of a person as the table of the person model names it.
const QStringList kModelFields = {
    "ID", "USER_NAME", "GENDER", "DOB", "IS_OTHER_USER", "REAL_AGE", "DAILY_HIT",
    "FULL_NAME_STRING", "FULL_CURR_NAME_STRING", "FIRST_NAME", "MIDDLE_NAME", "LAST_NAME",
    "CURR_FIRST_NAME", "CURR_MIDDLE_NAME", "CURR_LAST_NAME", "FIRST_VOWEL_STRING", "vowelsArray",
    "PROFILE_NAME", "BIRTHDAY_STRING", "BIRTHDATE", "MONTH_VALUE", "MONTH_VALUE_STRING",
    "DAY_VALUE", "DAY_VALUE_STRING", "YEAR_VALUE", "YEAR_VALUE_STRING", "LIFEPATH_VALUE",
    "LIFEPATH_VALUE_STRING", "PerCyclesArray", "chalArray", "PinCyclesArray", "LPBDB_VALUE",
    "LPBDB_VALUE_STRING", "LPEB_VALUE", "LPEB_VALUE_STRING", "RATIONAL_VALUE",
    "RATIONAL_VALUE_STRING", "MATURITY_VALUE", "MATURITY_VALUE_STRING", "PERSONAL_CYCLE_VALUE",
    "HEARTSDESIRE_VALUE", "HEARTSDESIRE_VALUE_STRING", "EXPRESSION_VALUE",
    "EXPRESSION_VALUE_STRING", "PERSONALITY_VALUE", "PERSONALITY_VALUE_STRING",
    "MINOR_HEARTSDESIRE_VALUE", "MINOR_HEARTSDESIRE_VALUE_STRING", "MINOR_EXPRESSION_VALUE",
    "MINOR_EXPRESSION_VALUE_STRING", "MINOR_PERSONALITY_VALUE", "MINOR_PERSONALITY_VALUE_STRING",
    "HDPB_VALUE", "HDPB_VALUE_STRING", "BALANCE_VALUE", "BALANCE_VALUE_STRING",
    "HIDDENPASSION_VALUE", "HIDDENPASSION_VALUE_STRING", "KARMICLESSONS_VALUE",
    "KARMICLESSONS_VALUE_STRING", "SUBCONSCIOUS_VALUE", "CORNERSTONE_VALUE_STRING",
    "FULL_NAME_VALUES_ARRAY", "PLANE_ARRAYS", "PLANE_VALUES_ARRAYS", "PHYSICAL_VALUE",
    "PHYSICAL_VALUE_STRING", "MENTAL_VALUE", "MENTAL_VALUE_STRING", "EMOTIONAL_VALUE",
    "EMOTIONAL_VALUE_STRING", "INTUITIVE_VALUE", "INTUITIVE_VALUE_STRING", "NAME_STATE",
    "PHYSICAL_TRANSITS", "MENTAL_TRANSITS", "SPIRITUAL_TRANSITS", "TRANSITS_ARRAY",
    "PHYSICAL_TRANSIT_VALUE", "PHYSICAL_TRANSIT_VALUE_STRING", "MENTAL_TRANSIT_VALUE",
    "MENTAL_TRANSIT_VALUE_STRING", "SPIRITUAL_TRANSIT_VALUE", "SPIRITUAL_TRANSIT_VALUE_STRING",
    "ESSENCE_CYCLE_VALUE", "ESSENCE_CYCLE_VALUE_STRING", "SUN_VALUE", "SUN_VALUE_STRING",
    "PERSONAL_YEAR_VALUE", "PERSONAL_MONTH_VALUE", "PERSONAL_DAY_VALUE",
    "PERSONAL_MONTHS_FOR_THE_YEAR"};

// Accepts the whole numbers 0 to 9 and the master numbers 11, 22 and 33. NaN fails every
// comparison and is refused, as are 10 or 16, which are not fully reduced.
bool validReduced(double v)
{
    return (v >= 0 && v <= 9 && v == std::floor(v)) || v == 11 || v == 22 || v == 33;
}

} // namespace

// Building a person also changes the shared slots in NumerologyState, so the tests here check both
// the object that is returned and what the build leaves behind.
class TestUser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void identity_data();
    void identity();
    void profileName_data();
    void profileName();
    void fullNameStrings_data();
    void fullNameStrings();
    void firstVowel_data();
    void firstVowel();
    void dailyHit_data();
    void dailyHit();
    void currentPersonSlot();
    void partnerLeavesCurrentPersonUnchanged();
    void lookupCoversEveryField_data();
    void lookupCoversEveryField();
    void lookupValues_data();
    void lookupValues();
    void lookupTypes();
    void writeByName_data();
    void writeByName();
    void cyclesOfADateStartUnset();
    void clockIsInjected();
    void oddRecords_data();
    void oddRecords();
};

// QTest calls this before each test and each data row. A partner left over from an earlier row
// would otherwise make the check for an empty partner slot depend on the order of the tests.
void TestUser::init()
{
    NumerologyState::USER.reset();
    NumerologyState::OTHER_USER.reset();
}

// The ages are counted on 15 June 2026. Someone born on 4 July 1970 has not had this year's
// birthday and is 55, not 56; someone born on 15 June 1996 has it on that very day and is already
// 30.
void TestUser::identity_data()
{
    QTest::addColumn<PersonRecord>("rec");
    QTest::addColumn<double>("id");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<double>("gender");
    QTest::addColumn<double>("age");

    PersonRecord typical = record("Ann", "", "Lee", "07/04/1970");
    QTest::newRow("typical") << typical << 42.0 << "tester" << 1.0 << 55.0;
    // The two numbers fall back differently: an id that is missing or unreadable is NaN, a gender
    // in the same condition is 0.
    PersonRecord bare;
    QTest::newRow("empty record") << bare << NaN << "" << 0.0 << NaN;
    PersonRecord partner = record("Bo", "", "Lee", "7/4/1990");
    partner.insert("id", -1);
    partner.insert("gender", 0);
    QTest::newRow("partner record, numbers as numbers") << partner << -1.0 << "tester" << 0.0 << 35.0;
    PersonRecord odd = record("Ann", "", "Lee", "06/15/1996");
    odd.insert("id", "abc");
    odd.insert("gender", "female");
    QTest::newRow("id and gender not numbers") << odd << NaN << "tester" << 0.0 << 30.0;
}

// The birth date stays the text of the record, whatever could be read from it, while the age is
// worked out from that text and the day kept in BuiltOn().
void TestUser::identity()
{
    QFETCH(PersonRecord, rec);
    QFETCH(double, id);
    QFETCH(QString, userName);
    QFETCH(double, gender);
    QFETCH(double, age);
    const auto u = build(rec);
    CV_COMPARE_NUM(u->ID, id);
    QCOMPARE(u->USER_NAME, userName);
    CV_COMPARE_NUM(u->GENDER, gender);
    QCOMPARE(u->DOB, rec.value("dob").toString());
    CV_COMPARE_NUM(u->REAL_AGE, age);
    QCOMPARE(u->BuiltOn(), PersonFixture::kToday);
}

// The first current name part that is not empty is taken, in the order first, middle, last, after
// capitalising. The test is for an empty text, so a single blank is enough to win over a proper
// middle name.
void TestUser::profileName_data()
{
    QTest::addColumn<QString>("cfirst");
    QTest::addColumn<QString>("cmiddle");
    QTest::addColumn<QString>("clast");
    QTest::addColumn<QString>("profile");
    QTest::newRow("first name") << "ann" << "marie" << "lee" << "Ann";
    QTest::newRow("empty first, middle Lee") << "" << "Lee" << "Smith" << "Lee";
    QTest::newRow("only the last name") << "" << "" << "smith" << "Smith";
    QTest::newRow("all three empty") << "" << "" << "" << "";
    QTest::newRow("a blank is not empty") << " " << "Lee" << "" << " ";
}

// The birth name differs from all the current names in the table, so a fall back to it would be
// noticed, also in the row where the expected name is empty.
void TestUser::profileName()
{
    QFETCH(QString, cfirst);
    QFETCH(QString, cmiddle);
    QFETCH(QString, clast);
    QFETCH(QString, profile);
    const auto u = build(record("Zed", "", "Quinn", "07/04/1970", cfirst, cmiddle, clast));
    // The field is filled by GetProfileName() and not while the person is built. Code that reads
    // PROFILE_NAME directly gets an empty text until that call has been made once.
    QVERIFY(u->PROFILE_NAME.isEmpty());
    QCOMPARE(u->GetProfileName(), profile);
    QCOMPARE(u->PROFILE_NAME, profile);
}

// Every part is followed by one blank, even an empty part. Ann without a middle name therefore has
// two blanks before Lee and one at the end, and a person without any name has three blanks, so
// isEmpty() does not detect a missing name.
void TestUser::fullNameStrings_data()
{
    QTest::addColumn<PersonRecord>("rec");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("current");
    QTest::newRow("Ann, no middle, Lee") << record("Ann", "", "Lee", "07/04/1970")
                                         << "Ann  Lee " << "Ann  Lee ";
    // These texts keep the spelling of the record. The capitalised forms are found in the titles
    // of the separate name parts.
    QTest::newRow("as received, before capitalising")
        << record("mary ann", "o'neil", "smith", "07/04/1970", "mary", "", "jones")
        << "mary ann o'neil smith " << "mary  jones ";
    QTest::newRow("no name") << record("", "", "", "") << "   " << "   ";
}

void TestUser::fullNameStrings()
{
    QFETCH(PersonRecord, rec);
    QFETCH(QString, full);
    QFETCH(QString, current);
    const auto u = build(rec);
    QCOMPARE(u->FULL_NAME_STRING, full);
    QCOMPARE(u->FULL_CURR_NAME_STRING, current);
}

// The search uses the five plain vowels and not the y rule. In Bryan the y counts as a vowel for
// CheckYvowel, but the first vowel is still the a after it.
void TestUser::firstVowel_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("vowel");
    QTest::newRow("Bryan: y never counts") << "Bryan" << "a";
    QTest::newRow("ann is capitalised first") << "ann" << "A";
    QTest::newRow("Lynn has none") << "Lynn" << "";
    QTest::newRow("empty") << "" << "";
    // Capitalising changes the first letter and leaves the others alone, so the capital O
    // survives.
    QTest::newRow("case as written") << "JOhn" << "O";
}

void TestUser::firstVowel()
{
    QFETCH(QString, first);
    QFETCH(QString, vowel);
    QCOMPARE(build(first, "", "Lee")->FIRST_VOWEL_STRING, vowel);
}

// The hit is 1 if the last login falls on an earlier calendar day than today, else 0. The dates
// are compared and not the hours between them: 23:59:59 yesterday counts, 00:00:01 today does not.
void TestUser::dailyHit_data()
{
    QTest::addColumn<QVariant>("lastLogin");
    QTest::addColumn<bool>("partner");
    QTest::addColumn<double>("hit");
    const QDate today = PersonFixture::kToday;
    // The login may arrive as a date with time, a date or a text, and all three forms have to lead
    // to the same comparison.
    QTest::newRow("earlier today") << QVariant(QDateTime(today, QTime(8, 0))) << false << 0.0;
    QTest::newRow("today as a date") << QVariant(today) << false << 0.0;
    QTest::newRow("yesterday") << QVariant(today.addDays(-1)) << false << 1.0;
    QTest::newRow("last year") << QVariant(today.addYears(-1)) << false << 1.0;
    QTest::newRow("tomorrow") << QVariant(today.addDays(1)) << false << 0.0;
    QTest::newRow("yesterday as service text") << QVariant("2026-06-14 23:59:59") << false << 1.0;
    QTest::newRow("today as service text") << QVariant("2026-06-15 00:00:01") << false << 0.0;
    QTest::newRow("date text without time") << QVariant("2026-06-14") << false << 1.0;
    // A login that cannot be read as a date counts as no hit, the same as one that is missing or
    // lies in the future.
    QTest::newRow("invalid date") << QVariant(QDate()) << false << 0.0;
    QTest::newRow("missing") << QVariant() << false << 0.0;
    QTest::newRow("garbage text") << QVariant("never") << false << 0.0;
    QTest::newRow("partner never counts") << QVariant(today.addDays(-1)) << true << 0.0;
}

void TestUser::dailyHit()
{
    QFETCH(QVariant, lastLogin);
    QFETCH(bool, partner);
    QFETCH(double, hit);
    PersonRecord r = record("Ann", "", "Lee", "07/04/1970");
    // The row named missing leaves the key out of the record altogether. The row with an invalid
    // date still gets here, because a QVariant holding a null QDate is itself valid.
    if (lastLogin.isValid())
        r.insert("last_login", lastLogin);
    CV_COMPARE_NUM(build(r, partner)->DAILY_HIT, hit);
}

void TestUser::currentPersonSlot()
{
    const auto first = build(record("Ann", "", "Lee", "07/04/1970"));
    // The build itself puts the person into the slot, so a caller does not assign it. Building a
    // second person replaces the first there, while first keeps its object alive.
    QCOMPARE(NumerologyState::USER, first);
    QVERIFY(!NumerologyState::OTHER_USER);
    QVERIFY(!first->IS_OTHER_USER);
    const auto second = build(record("Bo", "", "Lee", "07/04/1971"));
    QCOMPARE(NumerologyState::USER, second);
    // The calculators keep no pointer to a person once it is built.
    QCOMPARE(CoreNameModule::Person(), nullptr);
    // Without a person the calculators answer NaN, so a result has to be read from the person
    // itself once the build is over.
    CV_COMPARE_NUM(CoreNameModule::GetResult("EXPRESSION_VALUE"), NaN);
}

void TestUser::partnerLeavesCurrentPersonUnchanged()
{
    PersonRecord me = record("John", "Paul", "Smith", "07/04/1970");
    me.insert("last_login", PersonFixture::kToday.addDays(-2));
    const auto user = build(me);
    // This has to be a copy of the object. Holding a second pointer would compare the person with
    // itself, and a change made by the partner's build would go unnoticed.
    const User before = *user;

    PersonRecord other = record("Mary", "Ellen", "Jones", "11/29/1984");
    other.insert("id", -1);
    const auto partner = build(other, true);

    // A person built as partner goes into the other slot and must leave the current one pointing
    // to the same object as before.
    QCOMPARE(NumerologyState::USER, user);
    QCOMPARE(NumerologyState::OTHER_USER, partner);
    QVERIFY(partner->IS_OTHER_USER);
    // Going through FieldNames() brings a newly registered field into the comparison without a
    // change to this test.
    for (const QString &name : User::FieldNames())
        QCOMPARE(describe(user->GetField(name)), describe(before.GetField(name)));
    // The partner's numbers are its own, planes included.
    CV_COMPARE_NUM(partner->LIFEPATH_VALUE, 8.0);
    CV_COMPARE_NUM(partner->HEARTSDESIRE_VALUE, 2.0); // 8 + 1 + 11 = 20
    // Two people with the same plane values would suggest that the planes are gathered in shared
    // storage and not per person.
    QVERIFY(describe(partner->GetField("PLANE_VALUES_ARRAYS"))
            != describe(user->GetField("PLANE_VALUES_ARRAYS")));
    CV_COMPARE_NUM(user->MENTAL_VALUE, 33.0);
    CV_COMPARE_NUM(partner->DAILY_HIT, 0.0);
    CV_COMPARE_NUM(user->DAILY_HIT, 1.0);
}

// The names are written out by hand and not taken from FieldNames(), so a field that drops out of
// the lookup fails its row. A new field is covered here once its name is added to the list.
void TestUser::lookupCoversEveryField_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : kModelFields)
        QTest::newRow(qPrintable(name)) << name;
}

void TestUser::lookupCoversEveryField()
{
    QFETCH(QString, name);
    const auto u = build("John", "Paul", "Smith");
    QVERIFY(User::HasField(name));
    // The value has to be valid even for fields that are still unset: an invalid QVariant is kept
    // for names that do not exist.
    QVERIFY(u->GetField(name).isValid());
    QVERIFY(User::FieldNames().contains(name));
}

void TestUser::lookupValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("number");
    QTest::newRow("EXPRESSION_VALUE") << "EXPRESSION_VALUE" << 4.0;
    QTest::newRow("LIFEPATH_VALUE") << "LIFEPATH_VALUE" << 19.0;
    QTest::newRow("MENTAL_VALUE") << "MENTAL_VALUE" << 33.0;
    // At 55 the entry is 54, which gives h, l and i: 8 + 3 + 9 = 20, reduced to 2.
    QTest::newRow("ESSENCE_CYCLE_VALUE at 55: h, l, i") << "ESSENCE_CYCLE_VALUE" << 2.0;
    QTest::newRow("REAL_AGE") << "REAL_AGE" << 55.0;
    // GetResult() serves numbers alone. Texts, lists and unknown names all give NaN, so the result
    // does not tell which of these was the case.
    QTest::newRow("a text field is no number") << "USER_NAME" << NaN;
    QTest::newRow("a list is no number") << "chalArray" << NaN;
    QTest::newRow("names are case-sensitive") << "expression_value" << NaN;
    QTest::newRow("unknown name") << "NOT_A_FIELD" << NaN;
    QTest::newRow("empty name") << "" << NaN;
}

void TestUser::lookupValues()
{
    QFETCH(QString, name);
    QFETCH(double, number);
    const auto u = build("John", "Paul", "Smith");
    CV_COMPARE_NUM(u->GetResult(name), number);
    // GetField() makes the distinction that GetResult() cannot: it is invalid for an unknown name
    // and valid for a text or a list.
    if (!User::HasField(name))
        QVERIFY(!u->GetField(name).isValid());
}

// value<T>() gives an empty T if the stored type does not fit and cannot be converted. These lines
// therefore fix the type under which each kind of field is handed out.
void TestUser::lookupTypes()
{
    const auto u = build("John", "Paul", "Smith", "01/01/1996");
    QCOMPARE(u->GetField("NAME_STATE").toString(), QString("All"));
    QCOMPARE(u->GetField("PHYSICAL_TRANSITS").toStringList().size(), 400);
    QCOMPARE(u->GetField("chalArray").value<QList<double>>(), u->chalArray);
    QCOMPARE(u->GetField("TRANSITS_ARRAY").value<QList<QStringList>>().size(), 3);
    QCOMPARE(u->GetField("FIRST_NAME").value<NameObject>().Title, QString("John"));
    QCOMPARE(u->GetField("IS_OTHER_USER").toBool(), false);
    QCOMPARE(u->GetField("vowelsArray").toStringList(), (QStringList{"a", "e", "i", "o", "u"}));
    // The present letter is in upper case here, although the list it was read from holds a small h
    // at that entry.
    QCOMPARE(u->GetField("PHYSICAL_TRANSIT_VALUE_STRING").toString(), QString("H"));
}

// A write is accepted if the name is known, the field may be changed and the value can be
// converted to its type. The result tells the caller, since a refused write has no other effect.
void TestUser::writeByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("personal year") << "PERSONAL_YEAR_VALUE" << QVariant(5) << true;
    QTest::newRow("sun text") << "SUN_VALUE_STRING" << QVariant("7") << true;
    // A list of variants holding integers has to end up as a list of doubles, the same as one
    // passed in that type directly.
    QTest::newRow("months of the year as a variant list") << "PERSONAL_MONTHS_FOR_THE_YEAR"
        << QVariant(QVariantList{6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8}) << true;
    QTest::newRow("months of the year as numbers") << "PERSONAL_MONTHS_FOR_THE_YEAR"
        << QVariant::fromValue(QList<double>{1, 2}) << true;
    QTest::newRow("plane text") << "MENTAL_VALUE_STRING" << QVariant("11/2") << true;
    QTest::newRow("unknown name") << "NOT_A_FIELD" << QVariant(1) << false;
    QTest::newRow("text into a number") << "PERSONAL_DAY_VALUE" << QVariant("soon") << false;
    QTest::newRow("no value") << "PERSONAL_DAY_VALUE" << QVariant() << false;
    // The list can be read by name but not replaced.
    QTest::newRow("fixed vowel list") << "vowelsArray" << QVariant(QStringList{"y"}) << false;
}

void TestUser::writeByName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    const auto u = build("John", "Paul", "Smith");
    const QString before = describe(u->GetField(name));
    QCOMPARE(u->SetField(name, value), accepted);
    // An unknown name has no field to compare, so the refusal above is all there is to check.
    if (!User::HasField(name))
        return;
    if (accepted) {
        // The field keeps its own type and not that of the value written. The expected value is
        // converted in the same way first: the integer 5 becomes 5.0, and the variant list becomes
        // a list of doubles.
        QVariant expected = value;
        if (value.metaType() == QMetaType::fromType<QVariantList>()) {
            QList<double> numbers;
            for (const QVariant &v : value.toList())
                numbers << v.toDouble();
            expected = QVariant::fromValue(numbers);
        } else if (u->GetField(name).metaType() == QMetaType::fromType<double>()) {
            expected = value.toDouble();
        }
        QCOMPARE(describe(u->GetField(name)), describe(expected));
    } else {
        // A refused write must leave the old value in place, not a cleared or half-converted one.
        QCOMPARE(describe(u->GetField(name)), before);
    }
}

// These fields depend on a date chosen later, so building a person leaves them at NaN or empty.
// They receive their values by name through SetField(), and a reader must expect NaN until then.
void TestUser::cyclesOfADateStartUnset()
{
    const auto u = build("John", "Paul", "Smith");
    for (const char *name : {"SUN_VALUE", "PERSONAL_YEAR_VALUE", "PERSONAL_MONTH_VALUE",
                             "PERSONAL_DAY_VALUE"})
        CV_COMPARE_NUM(u->GetResult(name), NaN);
    QVERIFY(u->SUN_VALUE_STRING.isEmpty());
    QVERIFY(u->PERSONAL_MONTHS_FOR_THE_YEAR.isEmpty());
}

// The age depends on the clock passed in and not on the system date. On 3 July 1980 the tenth
// birthday is one day away, which gives 9; on 4 July 2070 the birthday itself counts, which gives
// 100.
void TestUser::clockIsInjected()
{
    const PersonRecord r = record("John", "Paul", "Smith", "07/04/1970");
    const auto young = User::Create(r, false, NumerologyClock::Fixed(QDate(1980, 7, 3)));
    const auto old = User::Create(r, false, NumerologyClock::Fixed(QDate(2070, 7, 4)));
    CV_COMPARE_NUM(young->REAL_AGE, 9.0);
    CV_COMPARE_NUM(old->REAL_AGE, 100.0);
    QCOMPARE(young->BuiltOn(), QDate(1980, 7, 3));
    // The default clock is used when none is passed.
    NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2000, 7, 4)));
    CV_COMPARE_NUM(User::Create(r)->REAL_AGE, 30.0);
    // The default clock is shared by the whole program, so it is put back here. Otherwise later
    // code that passes no clock would still be working in the year 2000.
    NumerologyClock::ResetDefault();
}

// None of these rows states an expected number. They are inputs for which a build has to finish
// and still keep its values within the ranges checked in oddRecords().
void TestUser::oddRecords_data()
{
    QTest::addColumn<PersonRecord>("rec");
    const QString dob = "07/04/1970";
    QTest::newRow("non-Latin scripts")
        << record(QString::fromUtf8("Иван"), QString::fromUtf8("李小龍"), QString::fromUtf8("محمد"), dob);
    QTest::newRow("blank parts") << record(" ", "  ", "\t", dob);
    QTest::newRow("only y") << record("yyyy", "y", "yy", dob);
    QTest::newRow("only asterisks") << record("***", "*", "**", dob);
    QTest::newRow("only hyphens") << record("---", "-", "--", dob);
    // The length is passed because the text contains a null character, at which a plain C string
    // would end after the a.
    QTest::newRow("control characters") << record(QString::fromLatin1("a\0b", 3), "\r\n", "\x1b[0m", dob);
    // Each is one half of a UTF-16 pair without its partner. Two of them stand next to a y, so the
    // y rule has to read such a neighbour as well.
    QTest::newRow("lone surrogates") << record(QString(QChar(0xDC00)), QString(QChar(0xD800)) + "y",
                                               "y" + QString(QChar(0xD800)), dob);
    QTest::newRow("very long names") << record(QString(10000, 'a'), QString(5000, 'y'),
                                               QString(20000, 'z') + "ay", dob);
    QTest::newRow("very long non-Latin name") << record(QString(10000, QChar(0x4E00)), "", "", dob);
    // A year of 5000 nines is far beyond the range of a double, so reading it must not lead to an
    // age or a date that later steps rely on.
    QTest::newRow("very long birth date") << record("Ann", "", "Lee", QString(5000, '9') + "/1/1");
    QTest::newRow("birth date of slashes") << record("Ann", "", "Lee", QString(100, '/'));
    QTest::newRow("empty record") << PersonRecord();
}

void TestUser::oddRecords()
{
    QFETCH(PersonRecord, rec);
    const auto u = build(rec);
    // These values stay within the reduced range even if no character of the name has a value, so
    // a NaN from a single letter must not reach the totals.
    for (const double v : {u->HEARTSDESIRE_VALUE, u->EXPRESSION_VALUE, u->PERSONALITY_VALUE,
                           u->MINOR_HEARTSDESIRE_VALUE, u->MINOR_EXPRESSION_VALUE,
                           u->MINOR_PERSONALITY_VALUE, u->BALANCE_VALUE})
        QVERIFY2(validReduced(v), qPrintable(NumberText(v)));
    // The longest list comes from 80 steps with a letter of value 9 at each one, which makes 720
    // entries. A name of 10000 characters must not make it grow.
    for (const QStringList &sequence : u->TRANSITS_ARRAY)
        QVERIFY(sequence.size() <= 720);
    // Letters have the values 1 to 9, so no more than nine different values can tie for the most
    // frequent.
    QVERIFY(u->HIDDENPASSION_VALUE.size() <= 9);
    QVERIFY(u->SUBCONSCIOUS_VALUE >= 0 && u->SUBCONSCIOUS_VALUE <= 9);
    for (const QString &name : User::FieldNames())
        QVERIFY(u->GetField(name).isValid());
    // The results are not compared; the calls have to come back for any record. The loop also
    // tries the index just before and just after the three lists.
    u->GetProfileName();
    for (int n = -1; n < 4; ++n)
        u->GetTransit(n);
}

QTEST_GUILESS_MAIN(TestUser)
#include "tst_user.moc"
