/*
 * Turns chapters and service texts into one HTML page: Blocks puts the pieces in reading order and
 * Document wraps them. Chapters are looked up by position through one helper that tolerates gaps,
 * so a missing chapter leaves an empty heading or text instead of stopping the page. No state is
 * kept between calls.
 */
#include "InnerReflectionDocument.h"

#include "ProfileDocument.h"

namespace {

const QString kBr = QStringLiteral("<br/>");

// QList::value gives a null pointer for a position outside the list, so callers test the result
// before using it.
ChapterIntroPtr chapter(const QList<ChapterIntroPtr> &chapters, int position)
{
    return chapters.value(position);
}

} // namespace

QString InnerReflectionDocument::Text(const QString &desc, const QString &profileName)
{
    return ProfileDocument::PrepareReading(desc, profileName, true);
}

QString InnerReflectionDocument::FirstBlock(const QList<ChapterIntroPtr> &chapters)
{
    const ChapterIntroPtr c = chapter(chapters, 78);
    return QStringLiteral("<h3>%1</h3><i>%2</i>").arg(c ? c->Title : QString(), c ? c->Desc : QString());
}

QString InnerReflectionDocument::HeadingBlock(const QList<ChapterIntroPtr> &chapters, int position,
                                              const QString &profileName)
{
    const ChapterIntroPtr c = chapter(chapters, position);
    QString text = c ? c->Desc : QString();
    // Null and empty differ here: the default argument is null and leaves "~first~" in the text,
    // while an empty, non-null name replaces it with nothing.
    if (!profileName.isNull())
        text.replace(QStringLiteral("~first~"), profileName.toHtmlEscaped());
    return QStringLiteral("<hr/><h3>%1</h3><i>%2</i>").arg(c ? c->Title : QString(), text);
}

QString InnerReflectionDocument::Document(const QList<ChapterIntroPtr> &chapters, const QStringList &blocks, bool droid)
{
    const ChapterIntroPtr opening = chapter(chapters, 76);
    QString html = QStringLiteral("<table><tr><td style=\"padding-left:10px;padding-right:10px;font-size:%1\">")
                       .arg(droid ? QStringLiteral("17px") : QStringLiteral("56px"));
    html += kBr + kBr + QStringLiteral("<font color=\"#333333\">") + (opening ? opening->Desc : QString()) + QStringLiteral("</font>");
    html += kBr + QStringLiteral("<hr/>") + kBr;
    for (const QString &block : blocks)
        html += block + kBr + kBr;
    html += kBr + kBr + kBr + QStringLiteral("</td></tr></table>");
    return html;
}

bool InnerReflectionDocument::HasChapters(const QList<ChapterIntroPtr> &chapters)
{
    for (const int p : {72, 74, 75, 76, 78, 79, 80, 81})
        if (!chapter(chapters, p))
            return false;
    return true;
}

QStringList InnerReflectionDocument::Blocks(const InnerReflectionPlan &plan, const QList<ChapterIntroPtr> &chapters,
                                            const QStringList &texts, const QString &closing,
                                            const QString &profileName)
{
    QStringList blocks{FirstBlock(chapters)};
    // k counts the texts from 1, so k = 1 reads texts.at(0). A 0 from the plan means that no
    // heading follows that text.
    for (int k = 1; k <= texts.size(); ++k) {
        blocks << Text(texts.at(k - 1), profileName);
        if (const int heading = plan.HeadingAfter(k))
            blocks << HeadingBlock(chapters, heading);
    }
    blocks << HeadingBlock(chapters, InnerReflectionPlan::kClosingHeading, profileName);
    blocks << Text(closing, profileName);
    return blocks;
}
