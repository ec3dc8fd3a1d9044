/*
 * Turns typed arguments into ServiceRequest values, a script name plus a map of text fields,
 * without sending anything. Most builders go through make, which sets the ui field, and pass their
 * values through fieldText so that numbers have one spelling. Requests whose ui is in the
 * account-checked list also get the account's login, either from makeChecked or, for fields filled
 * by the caller, from PassThrough. That login is read from GlobalVarContainer while the request is
 * built, so the account must be set by then.
 */
#include "PhpRequests.h"

#include "GlobalVarContainer.h"

#include <QStringList>
#include <cmath>

namespace PhpRequests {

namespace {

const QString kPages = QStringLiteral("pages_admin.php");
const QString kProfile = QStringLiteral("profile_builder.php");
const QString kAdmin = QStringLiteral("app_admin.php");
const QString kTalents = QStringLiteral("tt_admin.php");

// Takes the fields by value, so the caller's map stays untouched. A ui already among them is
// replaced by the argument. The channel keeps the default of ServiceRequest; GetUpdates changes it
// afterwards.
ServiceRequest make(const QString &script, const QString &ui, Fields fields = {})
{
    fields.insert(QStringLiteral("ui"), ui);
    ServiceRequest r;
    r.script = script;
    r.fields = fields;
    return r;
}

// The requests that name a person or a history by id only.
const QStringList &accountCheckedUis()
{
    // Matched by exact, case-sensitive text. The builders below that use makeChecked must have
    // their ui listed here, or addAccountCheck silently adds nothing. The entries edit_usernames,
    // edituserlogin and deleteuser have no builder that sets them; they take effect when a caller
    // puts them in the fields given to PassThrough.
    static const QStringList uis = {
        QStringLiteral("edit_usernames"),         QStringLiteral("edituserlogin"),
        QStringLiteral("deleteuser"),             QStringLiteral("forecast"),
        QStringLiteral("get_name_reports"),       QStringLiteral("add_name_reports"),
        QStringLiteral("get_reflection_reports"), QStringLiteral("add_reflection_reports"),
        QStringLiteral("get_relationships"),      QStringLiteral("add_relationship"),
    };
    return uis;
}

ServiceRequest makeChecked(const QString &script, const QString &ui, Fields fields)
{
    // make has to come first, because addAccountCheck finds the ui by reading it from the finished
    // fields.
    ServiceRequest r = make(script, ui, std::move(fields));
    addAccountCheck(r.fields);
    return r;
}

} // namespace

// Chooses the spelling by the stored type. Integers and non-numeric values use QVariant's own
// text, so an invalid value becomes empty text. Floating-point values are handled separately so
// that a whole number carries no fraction or exponent: 11.0 gives "11" and 2.5 gives "2.5".
QString fieldText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = value.toDouble();
        // NaN and the infinities are dealt with before the whole-number test, since an infinity
        // equals its own floor and must not reach the integer cast. NaN does occur: PhpUtility
        // passes it when there is no current person.
        if (std::isnan(v))
            return QStringLiteral("NaN");
        if (std::isinf(v))
            return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
        // Below 1e15 a double holds whole numbers exactly and the cast fits qint64. Larger values
        // fall through to the 15-digit form, where 1e15 itself comes out as "1e+15".
        if (v == std::floor(v) && std::fabs(v) < 1e15)
            return QString::number(static_cast<qint64>(v));
        return QString::number(v, 'g', 15);
    }
    default:
        return value.toString();
    }
}

bool needsAccountCheck(const QString &ui)
{
    return accountCheckedUis().contains(ui);
}

// Changes the map in place, and only when its ui is in the checked list; a map without a ui is
// left as it is.
void addAccountCheck(Fields &fields)
{
    const QString ui = fields.value(QStringLiteral("ui"));
    if (!needsAccountCheck(ui))
        return;
    if (ui == QLatin1String("edituserlogin")) {
        // `email` and `pass` are the person's new login here; the account's own login
        // travels under the names the account-wide login change uses for it.
        fields.insert(QStringLiteral("oldemail"), GlobalVarContainer::ACCOUNT_EMAIL);
        fields.insert(QStringLiteral("oldpass"), GlobalVarContainer::ACCOUNT_PASSWORD);
        return;
    }
    // These inserts replace any email or password the caller had set, so a checked request carries
    // the account's login under these names. That is why edituserlogin, whose email is data to be
    // saved, has to leave before this point.
    fields.insert(QStringLiteral("email"), GlobalVarContainer::ACCOUNT_EMAIL);
    fields.insert(QStringLiteral("password"), GlobalVarContainer::ACCOUNT_PASSWORD);
}

ServiceRequest GetPages() { return make(kPages, QStringLiteral("getpages")); }
ServiceRequest GetChapters() { return make(kProfile, QStringLiteral("getchapters")); }
ServiceRequest GetBlogPosts() { return make(kAdmin, QStringLiteral("get_blogs")); }

ServiceRequest GetUpdates()
{
    ServiceRequest r = make(kAdmin, QStringLiteral("getvendorupdates"));
    // The update channel has its own queue, so this request neither waits for the general ones nor
    // holds them up, and its reply raises UPDATE_LOADED.
    r.channel = ServiceRequest::Update;
    return r;
}

ServiceRequest GetAd() { return make(kAdmin, QStringLiteral("get_ad")); }
ServiceRequest GetNewsImage() { return make(kAdmin, QStringLiteral("get_news_mage")); }
ServiceRequest GetNews() { return make(kAdmin, QStringLiteral("get_news")); }
ServiceRequest GetReferences() { return make(kProfile, QStringLiteral("getref")); }

// Built without make, so no ui is sent; id is the one field.
ServiceRequest LoadXML(const QString &script)
{
    ServiceRequest r;
    r.script = script;
    r.fields.insert(QStringLiteral("id"), QString());
    return r;
}

// The ui inside the fields decides what is added: with "deleteuser" the request gains email and
// password, with an unlisted ui it goes out exactly as given. The work is done on the request's
// copy, so the caller's map never receives the login.
ServiceRequest PassThrough(const QString &script, const Fields &fields)
{
    ServiceRequest r;
    r.script = script;
    r.fields = fields;
    addAccountCheck(r.fields);
    return r;
}

ServiceRequest SaveNewData(const Fields &fields) { return PassThrough(kAdmin, fields); }
ServiceRequest SaveUserNameData(const Fields &fields) { return PassThrough(kAdmin, fields); }
ServiceRequest EditUser(const Fields &fields) { return PassThrough(kAdmin, fields); }
ServiceRequest DeleteUser(const Fields &fields) { return PassThrough(kAdmin, fields); }
ServiceRequest SaveNewAccount(const Fields &fields) { return PassThrough(kAdmin, fields); }
ServiceRequest ShareWithFriend(const Fields &fields)
{
    return PassThrough(QStringLiteral("sendmail.php"), fields);
}

ServiceRequest CheckForExisiting(const QString &email)
{
    // The email here is the address being looked up. The ui is not in the checked list, so nothing
    // overwrites it with the account's own.
    return make(kAdmin, QStringLiteral("checkaccount"), {{QStringLiteral("email"), email}});
}

ServiceRequest EmailPassword(const QString &email)
{
    ServiceRequest r;
    r.script = QStringLiteral("send_email.php");
    r.fields.insert(QStringLiteral("email"), email);
    return r;
}

ServiceRequest GetCore(const QVariant &core1, const QVariant &core2, const QVariant &core3)
{
    return make(kProfile, QStringLiteral("getcore"),
                {{QStringLiteral("core1"), fieldText(core1)},
                 {QStringLiteral("core2"), fieldText(core2)},
                 {QStringLiteral("core3"), fieldText(core3)}});
}

ServiceRequest GetReadings(const QVariant &ref, const QVariant &num)
{
    return make(kProfile, QStringLiteral("getprofile"),
                {{QStringLiteral("ref"), fieldText(ref)}, {QStringLiteral("num"), fieldText(num)}});
}

// Builds the same request as GetReadings, ui included; the ref and num values alone tell the two
// uses apart.
ServiceRequest GetTransits(const QVariant &ref, const QVariant &num) { return GetReadings(ref, num); }

ServiceRequest GetReadingSet(const QVariant &ref)
{
    return make(kProfile, QStringLiteral("getallprofile"), {{QStringLiteral("ref"), fieldText(ref)}});
}

ServiceRequest GetForecastChapters(const QVariant &id)
{
    return make(kProfile, QStringLiteral("getsinglechapters"), {{QStringLiteral("id"), fieldText(id)}});
}

ServiceRequest GetForecasts(const QVariant &month, const QVariant &day, const QVariant &id,
                            const QVariant &daily, const QVariant &num)
{
    // num is sent as a field of its own beside the date parts. The person is named by id alone,
    // hence the account check.
    return makeChecked(kAdmin, QStringLiteral("forecast"),
                       {{QStringLiteral("month"), fieldText(month)},
                        {QStringLiteral("day"), fieldText(day)},
                        {QStringLiteral("id"), fieldText(id)},
                        {QStringLiteral("daily"), fieldText(daily)},
                        {QStringLiteral("num"), fieldText(num)}});
}

ServiceRequest GetChallenges() { return make(kAdmin, QStringLiteral("get_challenges")); }

ServiceRequest GetCompatibility(const QVariant &one, const QVariant &two, double rtype)
{
    // Both kinds post the same two fields and differ in the ui alone. The default 0, like any
    // value below 1, asks for the compatibility text; 1 and above asks for the relationship
    // forecast.
    const QString ui = rtype < 1 ? QStringLiteral("get_compatabilities")
                                 : QStringLiteral("get_relationship_forecast");
    return make(kAdmin, ui, {{QStringLiteral("one"), fieldText(one)}, {QStringLiteral("two"), fieldText(two)}});
}

ServiceRequest GetDualities(const QVariant &essence, const QVariant &year)
{
    return make(kAdmin, QStringLiteral("dualities"),
                {{QStringLiteral("essence"), fieldText(essence)}, {QStringLiteral("year"), fieldText(year)}});
}

ServiceRequest GetPersonalMonths(const QVariant &year)
{
    return make(kAdmin, QStringLiteral("personalmonths"), {{QStringLiteral("year"), fieldText(year)}});
}

ServiceRequest GetSingleMonths(const QVariant &year, const QVariant &month)
{
    return make(kAdmin, QStringLiteral("singlemonths"),
                {{QStringLiteral("year"), fieldText(year)}, {QStringLiteral("month"), fieldText(month)}});
}

// Shared form of the four lookups below, which differ only in their script: each posts ui "get"
// and a single number.
static ServiceRequest keyed(const QString &script, const QVariant &num)
{
    return make(script, QStringLiteral("get"), {{QStringLiteral("num"), fieldText(num)}});
}

ServiceRequest GetMasterIR(const QVariant &num) { return keyed(QStringLiteral("ir_admin.php"), num); }
ServiceRequest GetLostObject(const QVariant &num) { return keyed(QStringLiteral("lo_admin.php"), num); }
ServiceRequest GetAddressReading(const QVariant &num) { return keyed(QStringLiteral("aa_admin.php"), num); }
ServiceRequest GetPhoneReading(const QVariant &num) { return keyed(QStringLiteral("pa_admin.php"), num); }

// A number missing from the map is still posted, as empty text, because value() then returns an
// invalid QVariant. All three fields are therefore present in every request.
static Fields coreFields(const QVariantMap &numbers)
{
    return {{QStringLiteral("core1"), fieldText(numbers.value(QStringLiteral("core1")))},
            {QStringLiteral("core2"), fieldText(numbers.value(QStringLiteral("core2")))},
            {QStringLiteral("core3"), fieldText(numbers.value(QStringLiteral("core3")))}};
}

ServiceRequest GetPeopleNameAnalyzerReport(const QVariantMap &numbers, const QVariant &gender)
{
    // The gender is compared as a number, so 0 and "0" both choose the male script. An unset value
    // or text that is not a number also converts to 0 and takes the same branch; any other number
    // chooses the female one.
    const QString script = gender.toDouble() == 0 ? QStringLiteral("name_analyzer_admin_male.php")
                                                  : QStringLiteral("name_analyzer_admin_female.php");
    return make(script, QStringLiteral("get"), coreFields(numbers));
}

ServiceRequest GetNameAnalyzerReport(const QVariantMap &numbers)
{
    return make(QStringLiteral("name_analyzer_admin.php"), QStringLiteral("get"), coreFields(numbers));
}

ServiceRequest GetTalentCodex() { return make(kTalents, QStringLiteral("get_all")); }

ServiceRequest GetNameReports(const QVariant &uid)
{
    return makeChecked(kAdmin, QStringLiteral("get_name_reports"), {{QStringLiteral("uid"), fieldText(uid)}});
}

ServiceRequest AddNameReport(const QString &name, const QVariant &userID, const QVariant &type,
                             const QVariant &gender)
{
    // The name is posted as typed, while the other values go through fieldText.
    return makeChecked(kAdmin, QStringLiteral("add_name_reports"),
                       {{QStringLiteral("uname"), name},
                        {QStringLiteral("userID"), fieldText(userID)},
                        {QStringLiteral("report_type"), fieldText(type)},
                        {QStringLiteral("gender"), fieldText(gender)}});
}

ServiceRequest GetReflectionReports(const QVariant &uid)
{
    return makeChecked(kAdmin, QStringLiteral("get_reflection_reports"),
                       {{QStringLiteral("uid"), fieldText(uid)}});
}

ServiceRequest AddReflectionReport(const QVariantList &numbers, const QVariant &userID,
                                   const QDate &today)
{
    // The picks are joined in list order with no separator: 3, 7 and 1 become "371". An empty list
    // gives empty text.
    QString picks;
    for (const QVariant &n : numbers)
        picks += fieldText(n);
    // The day comes from the caller, so the builder reads no clock and the same arguments give the
    // same request.
    return makeChecked(kAdmin, QStringLiteral("add_reflection_reports"),
                       {{QStringLiteral("userID"), fieldText(userID)},
                        {QStringLiteral("num"), picks},
                        {QStringLiteral("repDate"), today.toString(QStringLiteral("yyyy-MM-dd"))}});
}

ServiceRequest GetRelationships(const QVariant &uid)
{
    return makeChecked(kAdmin, QStringLiteral("get_relationships"), {{QStringLiteral("uid"), fieldText(uid)}});
}

ServiceRequest AddRelationship(const PersonRecord &partner, const QVariant &userID, const QVariant &type)
{
    // month/day/year becomes year-month-day, each part as it was typed.
    const QString dob = partner.value(QStringLiteral("dob")).toString();
    // Only the number of parts is checked. With Y for the year, "4/9/Y" splits into 4, 9 and Y and
    // becomes "Y-4-9", without zero padding. Text that does not split into exactly three parts, an
    // empty one included, is sent unchanged.
    const QStringList parts = dob.split(QLatin1Char('/'));
    const QString serviceDob = parts.size() == 3
        ? parts.at(2) + QLatin1Char('-') + parts.at(0) + QLatin1Char('-') + parts.at(1)
        : dob;
    Fields f;
    // Record keys and field names are the same for the six names. A name missing from the record
    // is posted as empty text instead of being left out.
    for (const char *key : {"first_name", "middle_name", "last_name", "cfirst_name", "cmiddle_name",
                            "clast_name"})
        f.insert(QLatin1String(key), partner.value(QLatin1String(key)).toString());
    f.insert(QStringLiteral("dob"), serviceDob);
    f.insert(QStringLiteral("userID"), fieldText(userID));
    f.insert(QStringLiteral("gender"), fieldText(partner.value(QStringLiteral("gender"))));
    f.insert(QStringLiteral("report_type"), fieldText(type));
    // The ui is added here, and the account's login with it, since userID alone names the owner.
    return makeChecked(kAdmin, QStringLiteral("add_relationship"), f);
}

} // namespace PhpRequests
