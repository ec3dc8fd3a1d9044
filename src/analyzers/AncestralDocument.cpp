/*
 * Assembles one HTML string from chapter texts and readings, working only on its arguments and
 * keeping no state. PrepareReading is meant to run on each reply first, because Build inserts the
 * readings unchanged. Build then opens the page table, appends the introduction, the surname and
 * the step sections in order, and closes the table.
 */
#include "AncestralDocument.h"

#include "AncestralSteps.h"
#include "ReadingPage.h"

namespace {

QString heading(const QString &title)
{
    return QStringLiteral("<h3 style='color:#303030'>") + title + QStringLiteral("</h3>");
}

QString text(const QString &desc)
{
    return QStringLiteral("<font color='#333333'>") + desc + QStringLiteral("</font>");
}

} // namespace

QString AncestralDocument::PrepareReading(const QString &desc, const QString &profileName,
                                          const QString &surname)
{
    return ReadingPage::Fill(desc, {{QStringLiteral("~first~"), profileName},
                                    {QStringLiteral("~lastname~"), surname}});
}

QString AncestralDocument::Build(const QList<ChapterIntroPtr> &chapters, const QString &surname,
                                 const QString &profileName, const QStringList &readings,
                                 bool droid)
{
    const QString br = QStringLiteral("<br/>");
    const QString rule = QStringLiteral("<br/><hr/><br/>");
    QString html = ReadingPage::TableOpen(droid) + br;
    // With a first chapter of 59 and a count of 3, k runs from 0 to 2 and picks chapters 59, 60
    // and 61.
    for (int k = 0; k < AncestralSteps::kIntroChapters; ++k) {
        // The introduction goes in as the service wrote it, placeholders and all.
        const ReadingPage::Chapter intro =
            ReadingPage::ChapterAt(chapters, AncestralSteps::kFirstIntroChapter + k);
        html += heading(intro.title) + text(intro.desc);
        if (k == 0)
            html += br + br;
    }
    // The surname is typed text, so it is escaped here; a character such as & would otherwise be
    // taken as markup.
    html += rule + QStringLiteral("<h3>") + surname.toHtmlEscaped() + QStringLiteral("</h3>") + br;
    for (int step = 0; step < AncestralSteps::TotalSteps; ++step) {
        // The step's position in kSteps selects both its chapter and its reading: step 0 takes
        // chapter 62 and readings[0].
        const ReadingPage::Chapter c =
            ReadingPage::ChapterAt(chapters, AncestralSteps::kSteps[step].chapter);
        html += heading(c.title)
            + QStringLiteral("<font color='#333333'><i>")
            + ReadingPage::Fill(c.desc, {{QStringLiteral("~first~"), profileName}})
            + QStringLiteral("</i></font>") + br;
        if (step == AncestralSteps::TotalSteps - 1)
            html += br;
        // QStringList::value gives an empty string for an index past the end, so a short list
        // leaves a section without its reading instead of failing.
        html += readings.value(step) + rule;
    }
    return html + ReadingPage::TableClose();
}
