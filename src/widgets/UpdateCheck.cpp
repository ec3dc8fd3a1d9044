/*
 * Turns the reply's XML items into a decision and a text, without keeping any state. EntryFor
 * picks the item of one affiliate. The entry it returns then goes to IsNewer by its version and to
 * NoticeText whole.
 */
#include "UpdateCheck.h"

#include "AppDescriptor.h"

#include <cmath>

namespace UpdateCheck {

namespace {

QString childText(const QDomElement &item, const QString &name)
{
    return item.firstChildElement(name).text();
}

QString link(const QString &address, const QString &label)
{
    // Both places are filled in one pass, so a percent code such as %20 in the address is not
    // taken for a place marker.
    return QStringLiteral("<a href=\"%1\"><font color=\"#463d86\"><u>%2</u></font></a>").arg(address.toHtmlEscaped(), label);
}

} // namespace

std::optional<UpdateEntry> EntryFor(const QList<QDomElement> &items, double affiliateId)
{
    for (const QDomElement &item : items) {
        const QString aid = childText(item, QStringLiteral("aid")).trimmed();
        // An aid that reads as not-a-number is unequal to anything, so its item is skipped.
        if (AppDescriptor::toNumber(aid) != affiliateId)
            continue;
        return UpdateEntry{aid, childText(item, QStringLiteral("message")),
                           childText(item, QStringLiteral("version")).trimmed(),
                           childText(item, QStringLiteral("pc")).trimmed(),
                           childText(item, QStringLiteral("mac")).trimmed()};
    }
    return std::nullopt;
}

bool IsNewer(const QString &entryVersion, double running)
{
    const double version = AppDescriptor::toNumber(entryVersion.trimmed());
    // Not-a-number on either side compares false: never newer.
    return version > running;
}

QString PlainVersion(double version)
{
    // Fifteen significant digits leave out binary rounding noise: 2.1 gives "2.1" and 1.0 gives
    // "1".
    return QString::number(version, 'g', 15);
}

QString NoticeText(const UpdateEntry &entry, double running)
{
    return QStringLiteral("<font size=\"16\">") + entry.message
        + QStringLiteral("<br/><br/>Your Version: ") + PlainVersion(running)
        + QStringLiteral("<br/>Current Version :") + entry.version.toHtmlEscaped()
        + QStringLiteral("<br/><br/></font><font size=\"18\">")
        + link(entry.pc, QStringLiteral("Download the PC Version")) + QStringLiteral("<br/><br/>")
        + link(entry.mac, QStringLiteral("Download the Mac Version")) + QStringLiteral("</font>");
}

} // namespace UpdateCheck
