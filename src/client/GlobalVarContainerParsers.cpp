// The parsers of the start-up replies, the menu data file and the people list. Each reads only
// what is there: a missing element reads as empty text, a missing list as no entries.
#include "GlobalVarContainerParsers.h"

#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "GlobalUtilities.h"
#include "XmlReading.h"

#include <QDomElement>
#include <cmath>
#include <limits>

namespace {

using XmlReading::childText;
using XmlReading::children;

QList<QDomElement> replyItems(const QDomDocument &reply)
{
    return children(XmlReading::dataElement(reply), QStringLiteral("item"));
}

// A number as the service sends it: empty text is 0, text that is no number is NaN.
double toNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

void GlobalVarContainerParsers::ParsePages(const QDomDocument &reply)
{
    QList<PageRecord> pages;
    for (const QDomElement &item : replyItems(reply)) {
        PageRecord p;
        p.id = childText(item, QStringLiteral("id"));
        p.page = childText(item, QStringLiteral("page"));
        p.title = childText(item, QStringLiteral("title"));
        p.desc = childText(item, QStringLiteral("desc"));
        pages.append(p);
    }
    GlobalVarContainer::PAGES_ARRAY = pages;
    DebugLog::write(QStringLiteral("Pages loaded: %1").arg(pages.size()));
    for (const PageRecord &p : pages)
        DebugLog::write(QStringLiteral("Page: ") + p.title);
}

void GlobalVarContainerParsers::ParseMenu(const QDomDocument &file)
{
    const QDomElement root = file.documentElement();
    QList<MenuGroup> groups;
    int position = 0;
    for (const QDomElement &g : children(root, QStringLiteral("item"))) {
        MenuGroup group;
        group.id = position++;
        group.title = childText(g, QStringLiteral("title"));
        for (const QDomElement &e : children(g.firstChildElement(QStringLiteral("sub")), QStringLiteral("item"))) {
            MenuEntry entry;
            entry.title = childText(e, QStringLiteral("title"));
            entry.ititle = childText(e, QStringLiteral("ititle"));
            entry.id = childText(e, QStringLiteral("id")).trimmed().toInt();
            entry.desc = childText(e, QStringLiteral("desc"));
            entry.icon = childText(e, QStringLiteral("icon"));
            entry.color = childText(e, QStringLiteral("color")).trimmed();
            group.subMenu.append(entry);
        }
        groups.append(group);
    }
    GlobalVarContainer::MENU_ARRAY = groups;

    QStringList colors;
    for (const QDomElement &c : children(root.firstChildElement(QStringLiteral("colors")), QStringLiteral("color")))
        colors.append(c.text().trimmed());
    GlobalVarContainer::NUMBER_COLORS = colors;
}

QList<ChapterIntroPtr> GlobalVarContainerParsers::ReadChapterIntros(const QDomDocument &reply)
{
    QList<ChapterIntroPtr> parsed;
    for (const QDomElement &item : replyItems(reply)) {
        auto c = std::make_shared<ChapterIntro>();
        c->ID = toNumber(childText(item, QStringLiteral("id")));
        c->Reference = childText(item, QStringLiteral("ref"));
        c->Parent = toNumber(childText(item, QStringLiteral("boss")));
        c->Title = childText(item, QStringLiteral("title"));
        c->Desc = childText(item, QStringLiteral("desc")).replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
        parsed.append(c);
    }
    return parsed;
}

void GlobalVarContainerParsers::ParseChapterIntros(const QDomDocument &reply)
{
    const QList<ChapterIntroPtr> parsed = ReadChapterIntros(reply);
    for (const ChapterIntroPtr &c : parsed) {
        if (c->Parent < 1)
            GlobalVarContainer::CHAPTERS.append(c);
        GlobalVarContainer::ALL_CHAPTERS.append(c);
    }
    // Children go to the first top-level chapter with their parent's id, else to the first
    // top-level chapter; with no top-level chapter at all they stay only in ALL_CHAPTERS. A
    // fractional parent below 1 already made the record top-level: it is never also a child,
    // so no chapter holds itself or another holder, and the records own no cycle.
    for (const ChapterIntroPtr &c : parsed) {
        if (!(c->Parent > 0) || c->Parent < 1 || GlobalVarContainer::CHAPTERS.isEmpty())
            continue;
        ChapterIntroPtr parent = GlobalVarContainer::CHAPTERS.first();
        for (const ChapterIntroPtr &top : std::as_const(GlobalVarContainer::CHAPTERS)) {
            if (top->ID == c->Parent) {
                parent = top;
                break;
            }
        }
        parent->subs.append(c);
    }
}

void GlobalVarContainerParsers::ParseUsers(const QDomDocument &reply)
{
    QList<PersonRecordPtr> people;
    for (const QDomElement &item : replyItems(reply)) {
        auto person = std::make_shared<PersonRecord>();
        for (const char *key : {"id", "user_name", "first_name", "middle_name", "last_name",
                                "cfirst_name", "cmiddle_name", "clast_name"})
            person->insert(QLatin1String(key), childText(item, QLatin1String(key)));
        // The day of the last login at local midnight; invalid when missing or malformed.
        const QDateTime lastLogin = GlobalUtilities::ParseMySQL(childText(item, QStringLiteral("last_login")));
        person->insert(QStringLiteral("last_login"), lastLogin.isValid() ? lastLogin.date() : QDate());
        // year-month-day becomes month/day/year with the digits as sent; malformed gives "".
        person->insert(QStringLiteral("dob"), GlobalUtilities::ConvertSQLDate(childText(item, QStringLiteral("dob"))));
        person->insert(QStringLiteral("gender"), toNumber(childText(item, QStringLiteral("gender"))));
        people.append(person);
    }
    GlobalVarContainer::USERS_ARRAY = people;
    DebugLog::write(QStringLiteral("People loaded: %1").arg(people.size()));
}
