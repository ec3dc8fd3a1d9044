/*
 * Turns the talent reply into scored items and splits them by group. Read drops items with an
 * unusable group number; Groups checks the range again because it accepts any list.
 */
#include "TalentList.h"

#include "DebugLog.h"

namespace {

QString childText(const QDomElement &item, const QString &name)
{
    return item.firstChildElement(name).text();
}

} // namespace

QList<TalentItem> TalentList::Read(const QDomDocument &reply, const TalentScoring::Strengths &strengths)
{
    QList<TalentItem> items;
    // Without a data element this is a null element, the loop does not run and the result is an
    // empty list.
    const QDomElement data = reply.documentElement().firstChildElement(QStringLiteral("data"));
    for (QDomElement e = data.firstChildElement(QStringLiteral("item")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("item"))) {
        const QString groupText = childText(e, QStringLiteral("group")).trimmed();
        bool ok = false;
        const int group = groupText.toInt(&ok);
        if (!ok || group < 1 || group > kGroups) {
            DebugLog::write(QStringLiteral("Talent list: item \"%1\" has the group \"%2\", not 1 to 18; left out")
                                .arg(childText(e, QStringLiteral("title")), groupText));
            continue;
        }
        TalentItem item = TalentScoring::MakeItem(childText(e, QStringLiteral("codex")).trimmed(),
                                                  childText(e, QStringLiteral("title")), group);
        TalentScoring::Score(item, strengths);
        items << item;
    }
    return items;
}

QList<QList<TalentItem>> TalentList::Groups(const QList<TalentItem> &items)
{
    // Sized up front, so a group without items still has its own empty list; group 12 is at index
    // 11.
    QList<QList<TalentItem>> groups(kGroups);
    for (const TalentItem &item : items)
        if (item.group >= 1 && item.group <= kGroups)
            groups[item.group - 1] << item;
    return groups;
}
