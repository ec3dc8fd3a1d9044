/*
 * Parses chapter introductions and readings from XML items and joins them with two pictures into
 * one HTML document. ReadChapters keeps the chapters in item order, and ReadReadings sorts the
 * readings into four lists by phase. Build then walks two diamonds of four phases, picking a
 * chapter by its position and a reading by its number. Missing chapters leave blank headings and
 * missing readings show kNoData, so gaps in the data do not stop the document.
 */
#include "DiamondDocument.h"

#include "User.h"
#include "XmlReading.h"

#include <cmath>

namespace {

const QString kH2 = QStringLiteral("<h2 style='color:#303030'>");
const QString kH3 = QStringLiteral("<h3 style='color:#303030'>");
const QString kH4 = QStringLiteral("<h4 style='color:#303030'>");
const QString kIntro = QStringLiteral("<i style='color:#333333'>");
const QString kNoData = QStringLiteral("<font color='#FF0000'>No Data Entered</font>");

// Empty or unparsable text becomes NaN, which equals nothing, so a reading with such a number is
// never matched.
double number(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : std::nan("");
}

// The name is escaped here, so callers pass it plain; the raw text keeps its own markup. Carriage
// returns become line breaks for descriptions only, not for titles.
QString text(const QString &raw, const QString &name, bool lineBreaks)
{
    QString t = raw;
    t.replace(QStringLiteral("~first~"), name.toHtmlEscaped());
    if (lineBreaks)
        t.replace(QStringLiteral("\r"), QStringLiteral("<br/>"));
    return t;
}

// A position past the end or a null entry gives an empty title.
QString chapterTitle(const QList<ChapterIntroPtr> &chapters, int position)
{
    return position < chapters.size() && chapters.at(position) ? chapters.at(position)->Title : QString();
}

QString chapterDesc(const QList<ChapterIntroPtr> &chapters, int position)
{
    return position < chapters.size() && chapters.at(position) ? chapters.at(position)->Desc : QString();
}

QString section(const QList<ChapterIntroPtr> &chapters, int position, const QList<DiamondReading> &list, double value)
{
    QString html = kH2 + chapterTitle(chapters, position) + QStringLiteral("</h2>") + kIntro
                   + chapterDesc(chapters, position) + QStringLiteral("</i><br/><br/><br/>");
    // A reading whose description is blank counts as missing: its title is dropped too, and
    // kNoData follows an empty heading.
    const DiamondReading *reading = DiamondDocument::ReadingFor(list, value);
    if (reading && !reading->Desc.trimmed().isEmpty())
        html += kH3 + reading->Title + QStringLiteral("</h3>") + reading->Desc;
    else
        html += kH3 + QStringLiteral("</h3>") + kNoData;
    return html;
}

} // namespace

QList<ChapterIntroPtr> DiamondDocument::ReadChapters(const QList<QDomElement> &items, const QString &name, double age)
{
    QList<ChapterIntroPtr> chapters;
    // No item is skipped, even one with an unreadable id, because Build finds chapters by position
    // and a gap would shift all the later ones.
    for (const QDomElement &item : items) {
        auto c = std::make_shared<ChapterIntro>();
        c->ID = number(XmlReading::childText(item, QStringLiteral("id")));
        c->Reference = XmlReading::childText(item, QStringLiteral("ref"));
        c->Parent = number(XmlReading::childText(item, QStringLiteral("boss")));
        c->Title = text(XmlReading::childText(item, QStringLiteral("title")), name, false);
        c->Title.replace(QStringLiteral("~age~"), QString::number(age));
        c->Desc = text(XmlReading::childText(item, QStringLiteral("desc")), name, true);
        chapters << c;
    }
    return chapters;
}

DiamondDocument::PhaseLists DiamondDocument::ReadReadings(const QList<QDomElement> &items, const QString &name)
{
    PhaseLists lists;
    for (const QDomElement &item : items) {
        const double phase = number(XmlReading::childText(item, QStringLiteral("phase")));
        // The phase becomes an array index below, so only whole values from 0 to 3 pass: "2" goes
        // to lists[2], while "1.5", "4" or a missing phase drops the item.
        if (std::isnan(phase) || phase < 0 || phase > 3 || phase != std::floor(phase))
            continue;
        DiamondReading r;
        r.ID = number(XmlReading::childText(item, QStringLiteral("id")));
        r.num = number(XmlReading::childText(item, QStringLiteral("num")));
        r.Title = text(XmlReading::childText(item, QStringLiteral("title")), name, false);
        r.Desc = text(XmlReading::childText(item, QStringLiteral("desc")), name, true);
        lists[int(phase)] << r;
    }
    return lists;
}

// The first match wins when numbers repeat. The result points into the given list, so it is valid
// only while that list lives unchanged.
const DiamondReading *DiamondDocument::ReadingFor(const QList<DiamondReading> &list, double v)
{
    if (std::isnan(v))
        return nullptr;
    for (const DiamondReading &r : list) {
        if (r.num == v)
            return &r;
    }
    return nullptr;
}

QString DiamondDocument::Build(const User &user, double age, const QList<ChapterIntroPtr> &chapters,
                               const PhaseLists &readings, const std::array<QList<double>, 2> &values,
                               const std::array<QString, 2> &pictures, const Frame &frame)
{
    // On smaller screens the page width follows the stage less 40, so a stage of 640 gives
    // width=600.
    const QString viewport = frame.largeScreen
        ? QStringLiteral("width=device-width, initial-scale=0.5")
        : QStringLiteral("width=%1, initial-scale=0.5").arg(qRound(frame.stageWidth - 40));
    const int size = frame.largeScreen ? 36 : (frame.droid ? 26 : 36);
    QString html = QStringLiteral("<head><meta name='viewport' content='%1'/></head>").arg(viewport);
    html += QStringLiteral("<table style='padding-left:10px; padding-right:10px;font-size:%1px'>").arg(size);

    html += QStringLiteral("<tr><td><h1>SUMMARY </h1><br/>") + kH4 + QStringLiteral("Your Diamonds for Age ")
            + QString::number(age) + QStringLiteral("</h4>") + user.FULL_NAME_STRING.toHtmlEscaped()
            + QStringLiteral("<br/>") + user.FULL_CURR_NAME_STRING.toHtmlEscaped() + QStringLiteral("<br/>")
            + QStringLiteral("Copyright ") + QString::number(frame.year) + QStringLiteral("<br/><br/><br/>") + kH2
            + chapterTitle(chapters, kFirstChapter) + QStringLiteral("</h2>") + chapterDesc(chapters, kFirstChapter)
            + QStringLiteral("<br/><br/><br/></td></tr>");

    for (int d = 0; d < 2; ++d) {
        html += QStringLiteral("<tr><td><img src='%1'/><br/></td></tr>").arg(pictures[d].toHtmlEscaped());
        html += QStringLiteral("<tr><td>");
        for (int p = 0; p < 4; ++p) {
            // Chapters after the first follow in diamond order: d = 0 uses offsets 1 to 4 and d =
            // 1 uses 5 to 8, so d = 1, p = 2 is kFirstChapter + 7. Both diamonds share the
            // readings of a phase and differ only in their values. A value list shorter than four
            // yields NaN and so kNoData.
            html += section(chapters, kFirstChapter + 1 + 4 * d + p, readings[p], values[d].value(p, std::nan("")));
            // A rule separates the phases, a wider gap with a rule ends the first diamond, and the
            // last section closes without one.
            if (p < 3)
                html += QStringLiteral("<br/><br/><hr/><br/>");
            else if (d == 0)
                html += QStringLiteral("<br/><br/><br/><hr/><br/>");
            else
                html += QStringLiteral("<br/><br/><br/>");
        }
        html += QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}
