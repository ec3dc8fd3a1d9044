/*
 * Fills in a text by plain replacement, in sequence.
 */
#include "ReadingText.h"

QString ReadingText::Prepare(const QString &desc, const QString &profileName, bool lineBreaks)
{
    QString text = desc.isEmpty() ? QStringLiteral("<font color=\"#ff0000\">No Data Entered</font>") : desc;
    // Escaping turns a name such as "A&B" into "A&amp;B", so it shows as typed.
    text.replace(QStringLiteral("~first~"), profileName.toHtmlEscaped());
    if (lineBreaks)
        text.replace(QStringLiteral("\r"), QStringLiteral("<br/>"));
    return text;
}
