/*
 * Steps the form through its panels, checks what was typed and turns it into a partner record, and
 * builds the same kind of record from a service reply. The fields are public; Next and Prev change
 * the panel and sometimes the year, while the checks, review texts and record only read them.
 * Record does no checking itself, so Validate has to pass first for its date to be a real one.
 */
#include "PartnerForm.h"

#include "GlobalUtilities.h"
#include "ServiceReply.h"
#include "XmlReading.h"

#include <QDate>

namespace {

QString joined(const QString &a, const QString &b, const QString &c)
{
    // An empty middle part leaves two spaces in a row, which become one: Ann, nothing and Lee are
    // joined as "Ann  Lee" and end as "Ann Lee".
    return GlobalUtilities::strReplace(a + " " + b + " " + c, QStringLiteral("  "), QStringLiteral(" "));
}

} // namespace

const QString &PartnerForm::NotBornMessage()
{
    static const QString m = QStringLiteral("This person hasn't been born yet! Choose a new birth year.");
    return m;
}

const QString &PartnerForm::MissingMessage()
{
    static const QString m = QStringLiteral("Please check that all boxes are filled");
    return m;
}

const QString &PartnerForm::NoSuchDateMessage()
{
    static const QString m = QStringLiteral("This birth date does not exist. Please check the month and day.");
    return m;
}

bool PartnerForm::Next()
{
    switch (panel) {
    case Panel::Setup:
        panel = Panel::Birth;
        year.clear();
        return true;
    case Panel::Birth:
        panel = Panel::Current;
        return true;
    case Panel::Current:
        panel = Panel::Review;
        return true;
    case Panel::Review:
        return false;
    }
    return false;
}

bool PartnerForm::Prev()
{
    switch (panel) {
    case Panel::Setup:
        return false;
    case Panel::Birth:
        panel = Panel::Setup;
        return true;
    case Panel::Current:
        panel = Panel::Birth;
        year.clear();
        return true;
    case Panel::Review:
        panel = Panel::Current;
        return true;
    }
    return false;
}

QString PartnerForm::PageState() const
{
    static const char *names[] = {"SETUP", "BIRTH", "CURRENT", "REVIEW"};
    // The panel's value is the index here, so the names must keep the order of the enum.
    return QString::fromLatin1(names[static_cast<int>(panel)]);
}

bool PartnerForm::IS_VALID() const
{
    return !firstName.isEmpty() && !lastName.isEmpty() && !currentFirstName.isEmpty()
        && !day.isEmpty() && year.size() >= 4;
}

PartnerForm::Check PartnerForm::Validate(int currentYear) const
{
    // Tested before completeness, so a future year is reported even while names are missing; an
    // empty year reads as 0 and goes on to the next check.
    if (year.toInt() > currentYear)
        return {NotBornMessage(), 4000};
    if (!IS_VALID())
        return {MissingMessage(), 6000};
    // Day 0, a day past the month's end in that year or year 0 name no date; the service
    // refuses such a partner.
    if (!QDate(year.toInt(), month + 1, day.toInt()).isValid() || year.toInt() < 1)
        return {NoSuchDateMessage(), 4000};
    // Reached only by a date in the calendar: month 1 with day 29 gets here for 1980 but not for
    // 1981, since the stored month counts from 0 and QDate's from 1.
    return {};
}

QString PartnerForm::ReviewName() const
{
    return joined(firstName, middleName, lastName);
}

QString PartnerForm::ReviewCurrentName() const
{
    return joined(currentFirstName, QString(), currentLastName);
}

QString PartnerForm::ReviewDob() const
{
    return QString::number(month + 1) + "-" + day + "-" + year;
}

QString PartnerForm::ReviewGender() const
{
    return gender < 1 ? QStringLiteral("Male") : QStringLiteral("Female");
}

PersonRecord PartnerForm::Record() const
{
    PersonRecord r;
    r.insert("id", "-1");
    r.insert("user_name", "other");
    r.insert("first_name", firstName);
    r.insert("middle_name", middleName);
    r.insert("last_name", lastName);
    r.insert("cfirst_name", currentFirstName);
    r.insert("cmiddle_name", QString());
    r.insert("clast_name", currentLastName);
    r.insert("gender", QString::number(gender));
    r.insert("dob", GlobalUtilities::ConvertSQLDate(year + "-" + QString::number(month + 1) + "-" + day));
    return r;
}

QList<PersonRecordPtr> PartnerForm::PartnersOf(const ServiceReply &reply, int reportType, bool *anyItem)
{
    const QList<QDomElement> items = reply.items();
    // Set before the filter below, so it can be true while the returned list is empty.
    if (anyItem)
        *anyItem = !items.isEmpty();
    QList<PersonRecordPtr> partners;
    for (const QDomElement &item : items) {
        bool typed = false;
        // Missing or non-numeric text converts to 0; the typed flag keeps it from matching a
        // reportType of 0.
        if (XmlReading::childText(item, "report_type").trimmed().toInt(&typed) != reportType || !typed)
            continue;
        auto r = std::make_shared<PersonRecord>();
        for (const char *key : {"first_name", "middle_name", "last_name", "cfirst_name", "cmiddle_name", "clast_name"})
            r->insert(key, XmlReading::childText(item, key));
        r->insert("id", "-1");
        r->insert("user_name", "other");
        r->insert("gender", QString::number(XmlReading::childText(item, "gender").trimmed().toInt()));
        // Only the text before the first space is converted, so 1980-03-07 00:00:00 loses its
        // time.
        r->insert("dob", GlobalUtilities::ConvertSQLDate(XmlReading::childText(item, "dob").section(' ', 0, 0)));
        partners.append(r);
    }
    return partners;
}
