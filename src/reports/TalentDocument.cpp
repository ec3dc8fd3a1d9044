/*
 * Joins chapter texts, pictures and group readings into one HTML string. Build appends the parts
 * from top to bottom; Title and Text look up the stored chapter list, while Image works from the
 * picture folder and the frame. Nothing stored changes after construction, so the same readings
 * give the same document each time. A missing chapter leaves an empty text and does not stop
 * Build, which is why HasChapters exists as a separate check for the caller.
 */
#include "TalentDocument.h"

#include <QUrl>

namespace {

const QString kBr = QStringLiteral("<br/>");
const QString kRule = QStringLiteral("<hr/>");

QString repeat(const QString &s, int n)
{
    return s.repeated(n);
}

} // namespace

TalentDocument::TalentDocument(const QList<ChapterIntroPtr> &chapters, const QString &pictureFolder, const Frame &frame)
    : m_chapters(chapters), m_folder(pictureFolder), m_frame(frame)
{
}

QString TalentDocument::PictureName(int position)
{
    return QStringLiteral("talent_%1.jpg").arg(position);
}

bool TalentDocument::HasChapters() const
{
    // value() gives a null pointer past the end of the list, so a short list yields false here
    // without a size check.
    for (int p = 82; p <= 87; ++p)
        if (!m_chapters.value(p))
            return false;
    return true;
}

QString TalentDocument::Image(const QString &file) const
{
    const QString src = QUrl::fromLocalFile(m_folder + QLatin1Char('/') + file).toString(QUrl::FullyEncoded);
    if (m_frame.largeScreen)
        return QStringLiteral("<img src=\"%1\"/>").arg(src.toHtmlEscaped());
    // A stage 600 wide gives 560, the same width that Build puts in the viewport of a small
    // screen.
    return QStringLiteral("<img src=\"%1\" width=\"%2\"/>").arg(src.toHtmlEscaped()).arg(qRound(m_frame.stageWidth - 40));
}

QString TalentDocument::Title(int position, const char *tag) const
{
    const ChapterIntroPtr c = m_chapters.value(position);
    // Both texts go in with one arg call, so a title that itself contains %1 is not filled in
    // again.
    return QStringLiteral("<%1><font color=\"#303030\">%2</font></%1>").arg(QLatin1String(tag), c ? c->Title : QString());
}

QString TalentDocument::Text(int position) const
{
    const ChapterIntroPtr c = m_chapters.value(position);
    return QStringLiteral("<font color=\"#333333\">%1</font>").arg(c ? c->Desc : QString());
}

QString TalentDocument::Build(const QMap<int, Reading> &readings) const
{
    const QString viewport = m_frame.largeScreen
        ? QStringLiteral("width=device-width, initial-scale=0.5")
        : QStringLiteral("width=%1px, initial-scale=0.5").arg(qRound(m_frame.stageWidth - 40));
    const bool small = m_frame.droid && !m_frame.largeScreen;
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"/><meta name=\"viewport\" content=\"%1\"/></head><body>")
                       .arg(viewport);
    html += QStringLiteral("<table><tr><td style=\"padding-left:10px;padding-right:10px;font-size:%1\">")
                .arg(small ? QStringLiteral("26px") : QStringLiteral("36px"));
    html += QStringLiteral("<h1>SUMMARY </h1>");
    html += Text(82);
    for (const int p : {83, 84})
        html += Title(p, "h2") + Text(p);
    html += repeat(kBr, 2) + kRule;
    html += Title(85, "h2") + Text(85) + repeat(kBr, 3);
    html += Image(PROPORTIONAL) + repeat(kBr, 2);
    html += repeat(kBr, 2) + kRule;
    html += Title(86, "h2") + Text(86) + repeat(kBr, 3);
    for (int k = 0; k < kGroups; ++k) {
        // k counts from 0 and groups from 1: k 11 is group 12, with talent_11.jpg and the reading
        // under key 12.
        if (k == 11)
            html += Title(87, "h2") + Text(87) + repeat(kBr, 3);
        html += Image(PictureName(k)) + repeat(kBr, 2);
        const auto it = readings.constFind(k + 1);
        if (it != readings.constEnd())
            html += QStringLiteral("<h2><font color=\"#303030\">%1</font></h2><font color=\"#333333\">%2</font>")
                        .arg(it->Title, it->Desc);
        html += repeat(kBr, 2) + kRule;
    }
    html += QStringLiteral("</td></tr></table></body></html>");
    return html;
}
