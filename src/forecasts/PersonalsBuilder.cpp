#include "PersonalsBuilder.h"

#include "CV_Event.h"
#include "PersonalCycles.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "User.h"

#include <QObject>
#include <QPointer>

namespace {

// The state of the chain under way. Its listener is owned by `token`: abandoning a chain
// deletes the token, which withdraws the listener, so a reply of the old chain reaches nobody.
struct Chain
{
    std::shared_ptr<User> user;
    QList<int> years;
    int index = 0;
    double p = 0;
    int firstMonth = 1;
    QList<QStringList> monthReplies; // per personal-month request, the texts by item
    QPointer<QObject> token;
};

Chain &chain()
{
    static Chain c;
    return c;
}

QObject *listenerOwner()
{
    Chain &c = chain();
    if (!c.token)
        c.token = new QObject; // released by Abandon or Finish
    return c.token;
}

void listen(void (*handler)(Event &))
{
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, listenerOwner(),
                                 [handler](Event &e) { handler(e); });
}

void stopListening()
{
    if (QObject *t = chain().token)
        PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, t);
}

} // namespace

QList<PersonalsBuilder::WindowMonth> PersonalsBuilder::MonthWindow(double p, int firstMonth)
{
    QList<WindowMonth> window;
    const double next = NextPersonalYear(p);
    for (int k = 0; k < 12; ++k) {
        int z = firstMonth + k;
        const bool nextYear = z > 12;
        if (nextYear)
            z -= 12;
        window.append({z, nextYear, PersonalCycles::Reduce((nextYear ? next : p) + z)});
    }
    return window;
}

double PersonalsBuilder::NextPersonalYear(double p)
{
    return p >= 9 ? 1 : p + 1;
}

bool PersonalsBuilder::Running()
{
    return !chain().token.isNull();
}

void PersonalsBuilder::Abandon()
{
    Chain &c = chain();
    stopListening();
    if (c.token)
        c.token->deleteLater(); // its listener is already withdrawn
    c = Chain();
}

void PersonalsBuilder::GetPersonalYears(const QList<int> &years, std::shared_ptr<User> user,
                                        NumerologyClock clock)
{
    Abandon();
    YearlyReadingsArray.clear();
    MonthlyReadingsArray.clear();
    Failed = false;
    Chain &c = chain();
    c.user = std::move(user);
    c.years = years;
    c.firstMonth = clock.Today().month();
    if (!c.user || years.isEmpty()) {
        listenerOwner();
        Finish(false);
        return;
    }
    c.p = PersonalCycles::PersonalYearOf(*c.user, years.first());
    RequestYear();
}

void PersonalsBuilder::RequestYear()
{
    Chain &c = chain();
    listen(&PersonalsBuilder::onYearLoaded);
    PhpUtility::GetReadings(35, PersonalCycles::PersonalYearOf(*c.user, c.years[c.index]));
}

void PersonalsBuilder::onYearLoaded(Event &)
{
    stopListening();
    if (PhpUtility::myXML.transportFailed())
        return Finish(true);
    Chain &c = chain();
    const int year = c.years[c.index];
    YearlyReadingsArray.append({year, PersonalCycles::PersonalYearOf(*c.user, year),
                                PhpUtility::myXML.firstItemText(QStringLiteral("desc"))});
    if (++c.index < c.years.size())
        return RequestYear();
    RequestMonths();
}

void PersonalsBuilder::RequestMonths()
{
    Chain &c = chain();
    listen(&PersonalsBuilder::onMonthsLoaded);
    // Both requests are always sent: the first for P, the second for the year after.
    PhpUtility::GetPersonalMonths(c.monthReplies.isEmpty() ? c.p : NextPersonalYear(c.p));
}

void PersonalsBuilder::onMonthsLoaded(Event &)
{
    stopListening();
    if (PhpUtility::myXML.transportFailed())
        return Finish(true);
    Chain &c = chain();
    QStringList texts;
    for (const QDomElement &item : PhpUtility::myXML.items())
        texts << item.firstChildElement(QStringLiteral("desc")).text();
    c.monthReplies.append(texts);
    if (c.monthReplies.size() < 2)
        return RequestMonths();
    // Each month takes item z - 1 of the reply of its own personal year, so a short reply
    // leaves its own months empty and never moves another month's text.
    for (const WindowMonth &m : MonthWindow(c.p, c.firstMonth)) {
        const QStringList &reply = c.monthReplies[m.nextYear ? 1 : 0];
        MonthlyReadingsArray.append({m.personalMonth, reply.value(m.month - 1)});
    }
    Finish(false);
}

void PersonalsBuilder::Finish(bool failed)
{
    Failed = failed;
    Chain &c = chain();
    if (c.token)
        c.token->deleteLater(); // its listener is already withdrawn
    c = Chain();
    CV_Event done(CV_Event::PERSONALS_LOADED);
    dispatchEvent(done);
}
