/*
 * Puts the reading together as one HTML string between the opening and closing of a table: the
 * variant's lead and chapter introduction, then the name as a heading, then the service's text.
 */
#include "NameReportDocument.h"

#include "NameAdvisorVariant.h"
#include "ReadingPage.h"

QString NameReportDocument::Build(const NameAdvisorVariant &variant,
                                  const QList<ChapterIntroPtr> &chapters, const QString &name,
                                  const QString &desc, bool droid)
{
    const ReadingPage::Chapter intro = ReadingPage::ChapterAt(chapters, variant.chapter);
    // The name is escaped for the heading, so a typed "&" or "<" shows as itself and is not read
    // as markup.
    return ReadingPage::TableOpen(droid) + QString(variant.lead)
        + QStringLiteral("<h2 style='color:#303030'>") + intro.title + QStringLiteral("</h2>")
        + QStringLiteral("<font color='#333333'>") + intro.desc + QStringLiteral("</font>")
        + QStringLiteral("<br/><br/>") + QStringLiteral("<h3>") + name.toHtmlEscaped()
        + QStringLiteral("</h3><br/>")
        + ReadingPage::Fill(desc, {{QStringLiteral("~name~"), name}}) + ReadingPage::TableClose();
}
