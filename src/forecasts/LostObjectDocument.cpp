/*
 * Turns the finder's picks and texts into one HTML document; its texts go in as they are, so they
 * must already be HTML.
 */
#include "LostObjectDocument.h"

#include "ReadingText.h"

#include <numeric>

int LostObjectDocument::Sum(const QList<int> &picks)
{
    // An empty list gives 0; picks 3, 9 and 1 give 13.
    return std::accumulate(picks.begin(), picks.end(), 0);
}

QString LostObjectDocument::PrepareReading(const QString &desc, const QString &profileName)
{
    return ReadingText::Prepare(desc, profileName, true);
}

QString LostObjectDocument::Build(const QString &chapterTitle, const QString &chapterDesc,
                                  const QString &reading, bool droid)
{
    // arg() acts on this first literal alone, so a "%1" inside a title or reading stays untouched.
    return QStringLiteral("<table style='padding-left:10px; padding-right:10px;font-size:%1px'><tr><td>")
               .arg(droid ? 17 : 56)
           + QStringLiteral("<br/><br/><h3 style='color:#303030'>") + chapterTitle + QStringLiteral("</h3>")
           + QStringLiteral("<br/><i style='color:#333333'>") + chapterDesc + QStringLiteral("</i>")
           + QStringLiteral("<br/><hr/><br/>")
           + QStringLiteral("<br/><h4>") + reading + QStringLiteral("</h4><br/><br/>")
           + QStringLiteral("</td></tr></table>");
}
