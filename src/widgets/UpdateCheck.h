// The rules of the update check, apart from any screen: which entry of the "getvendorupdates"
// reply is this build's, whether its version is newer than the running one (versions compare
// as decimal numbers: "2.10" is 2.1; a version with two dots is never newer), and the notice
// text.
#pragma once

#include <QDomElement>
#include <QList>
#include <QString>
#include <optional>

struct UpdateEntry
{
    QString aid;
    QString message; // may hold the text fields' HTML subset
    QString version; // as received
    QString pc;
    QString mac;
};

namespace UpdateCheck {

// The first item whose `aid`, read as a number, equals `affiliateId`; none when no item does.
std::optional<UpdateEntry> EntryFor(const QList<QDomElement> &items, double affiliateId);

// True when `entryVersion` is a decimal number greater than `running`.
bool IsNewer(const QString &entryVersion, double running);

// The running version in its plain decimal form (2.1, 1, 3.25).
QString PlainVersion(double version);

// The notice's HTML: message, both versions, then the two download links.
QString NoticeText(const UpdateEntry &entry, double running);

} // namespace UpdateCheck
