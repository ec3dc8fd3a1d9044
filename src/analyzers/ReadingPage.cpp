/*
 * Builds the HTML pieces of a reading document. TableOpen() leaves a cell open that TableClose()
 * must end.
 */
#include "ReadingPage.h"

namespace ReadingPage {

QString TableOpen(bool droid)
{
    return QStringLiteral("<table style='padding-left:10px; padding-right:10px;font-size:%1px'>"
                          "<tr><td>")
        .arg(droid ? 17 : 56);
}

QString TableClose()
{
    return QStringLiteral("<br/><br/><br/></td></tr></table>");
}

Chapter ChapterAt(const QList<ChapterIntroPtr> &chapters, int k)
{
    // A null entry gives the same empty chapter as a position outside the list.
    if (k < 0 || k >= chapters.size() || !chapters.at(k))
        return {};
    return {chapters.at(k)->Title, chapters.at(k)->Desc};
}

QString Fill(const QString &text, const QList<QPair<QString, QString>> &names)
{
    QString filled = text;
    for (const auto &[placeholder, name] : names)
        filled.replace(placeholder, name.toHtmlEscaped());
    // Runs after the names are in, so a carriage return inside a name becomes a break too.
    filled.replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
    return filled;
}

} // namespace ReadingPage
