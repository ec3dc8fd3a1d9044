/*
 * Holds the calculations behind the talent comparison as static functions that share no state.
 * People become strength arrays, the talent items are scored against those arrays, and the scores
 * and codex lengths give the chart scale and the place of the second chapter. The document refers
 * to pictures by position, so the files must be saved under PictureName with the same index.
 */
#include "TalentCompatibility.h"

#include "GlobalUtilities.h"
#include "User.h"

#include <QUrl>

namespace {

const QString kOpen = QStringLiteral("<table style='padding-left:40px; padding-right:40px'><tr><td>");
const QString kClose = QStringLiteral("</td></tr></table>");

// A chapter as the document shows it: its title as a heading, its text in italics.
QString chapter(const ChapterIntro *c)
{
    // The breaks are put into a copy, so the chapter's own Desc stays as it was.
    const QString text = c ? QString(c->Desc).replace(QStringLiteral("\r"), QStringLiteral("<br/>")) : QString();
    return QStringLiteral("<h2 style='color:#303030'>") + (c ? c->Title : QString()) + QStringLiteral("</h2>")
           + QStringLiteral("<font color='#333333'><i>") + text + QStringLiteral("</i></font><br/><br/><br/>");
}

} // namespace

PersonRecord TalentCompatibility::AddedRecord(const Names &names, int month, const QString &day, const QString &year,
                                              int peopleBefore)
{
    PersonRecord r;
    r.insert(QStringLiteral("id"), -1);
    r.insert(QStringLiteral("first_name"), names.first);
    r.insert(QStringLiteral("middle_name"), names.middle);
    r.insert(QStringLiteral("last_name"), names.last);
    r.insert(QStringLiteral("cfirst_name"), names.cfirst);
    r.insert(QStringLiteral("cmiddle_name"), names.cmiddle);
    r.insert(QStringLiteral("clast_name"), names.clast);
    r.insert(QStringLiteral("user_name"), QStringLiteral("other_") + QString::number(peopleBefore));
    // Year 1980, month 5 and day 7 are joined as 1980-5-7, without padding, before the conversion.
    r.insert(QStringLiteral("dob"), GlobalUtilities::ConvertSQLDate(year + QLatin1Char('-') + QString::number(month)
                                                                     + QLatin1Char('-') + day));
    return r;
}

QList<TalentScoring::Strengths> TalentCompatibility::GetResults(const QList<std::shared_ptr<User>> &people)
{
    QList<TalentScoring::Strengths> results;
    for (const auto &person : people) {
        TalentScoring::Strengths none;
        // A null person still takes a slot, filled with zeros, so that result i keeps belonging to
        // person i.
        none.fill(0);
        results << (person ? TalentScoring::GetNumberStrengths(*person) : none);
    }
    return results;
}

QList<TalentCompatibility::Codex> TalentCompatibility::ReadCodex(const QList<QDomElement> &items,
                                                                 const QList<TalentScoring::Strengths> &results)
{
    QList<Codex> out;
    for (const QDomElement &e : items) {
        const TalentItem item = TalentScoring::MakeItem(e.firstChildElement(QStringLiteral("codex")).text().trimmed(),
                                                        e.firstChildElement(QStringLiteral("title")).text(), 0);
        Codex c{item.title, item.codex, {}};
        for (const TalentScoring::Strengths &s : results)
            c.perc << TalentScoring::ItemScore(TalentScoring::GetCodexValue(item, s), int(item.codex.size()));
        out << c;
    }
    return out;
}

double TalentCompatibility::HighestValue(const QList<Codex> &codex)
{
    // An empty list, or one without a positive score, gives 0.
    double best = 0;
    for (const Codex &c : codex)
        for (const double p : c.perc)
            if (p > best)
                best = p;
    return best;
}

int TalentCompatibility::CutOff(const QList<Codex> &codex)
{
    // Codex lengths 3, 8, 9 give 1, while 8, 3, 9 give 2, because a long codex at position 0 is
    // passed over.
    for (int i = 1; i < codex.size(); ++i)
        if (codex.at(i).codex.size() > kLongCodex)
            return i;
    return 0;
}

QString TalentCompatibility::PictureName(int position)
{
    return QStringLiteral("codex_") + QString::number(position) + QStringLiteral(".jpg");
}

QString TalentCompatibility::CreateDocument(const ChapterIntro *first, const ChapterIntro *second,
                                            const QString &pictureFolder, int pictures, int cutOff,
                                            const QList<QSize> &sizes, int eager)
{
    QString html = kOpen + QStringLiteral("<br/><br/>") + chapter(first);
    for (int i = 0; i < pictures; ++i) {
        // A cut-off of 0 puts the second chapter straight after the first, ahead of picture 0.
        // With no pictures it is not written.
        if (i == cutOff)
            html += QStringLiteral("<hr/>") + chapter(second);
        const QString address = QUrl::fromLocalFile(pictureFolder + QLatin1Char('/') + PictureName(i)).toString();
        QString size;
        // value() returns an invalid size for an index beyond the list, so such a picture gets
        // neither dimensions nor lazy loading.
        const QSize shown = sizes.value(i);
        if (shown.isValid() && !shown.isEmpty()) {
            size = QStringLiteral(" width='%1' height='%2'").arg(shown.width()).arg(shown.height());
            if (i >= eager)
                size += QStringLiteral(" loading='lazy'");
        }
        html += QStringLiteral("<img src='") + address + QLatin1Char('\'') + size + QStringLiteral(" /><br/><br/>")
                + QStringLiteral("<br/><br/><hr>");
    }
    return html + kClose;
}

int TalentCompatibility::PicturesOnFirstScreen(const QList<QSize> &sizes, qreal shownHeight)
{
    int count = 0;
    qreal top = 0;
    for (const QSize &size : sizes) {
        // The top edge decides, so a picture only partly on the screen counts too: three heights
        // of 400 with 700 shown give 2.
        if (top >= shownHeight)
            break;
        ++count;
        top += size.height();
    }
    return count;
}
