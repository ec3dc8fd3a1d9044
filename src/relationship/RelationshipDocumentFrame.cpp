/*
 * Supplies fixed HTML fragments and looks up chapters, answering a failed lookup with an empty
 * chapter so that callers get no null pointer.
 */
#include "RelationshipDocumentFrame.h"

namespace {

ChapterIntroPtr emptyChapter()
{
    // A new object each time, so a caller that changes it affects no other.
    return std::make_shared<ChapterIntro>();
}

} // namespace

QString RelationshipDocumentFrame::Opening(bool droid)
{
    return QStringLiteral("<table style='padding-left:10px; padding-right:10px;font-size:%1px'><tr><td>")
        .arg(droid ? 17 : 56);
}

QString RelationshipDocumentFrame::Closing()
{
    return QStringLiteral("</td></tr></table>");
}

QString RelationshipDocumentFrame::NoDataEntered()
{
    return QStringLiteral("<font color='#ff0000'>No Data Entered</font>");
}

ChapterIntroPtr RelationshipDocumentFrame::ChapterAt(const QList<ChapterIntroPtr> &chapters, int position)
{
    // A null entry within the range also falls through to the empty chapter.
    if (position >= 0 && position < chapters.size() && chapters[position])
        return chapters[position];
    return emptyChapter();
}

ChapterIntroPtr RelationshipDocumentFrame::ChapterWithId(const QList<ChapterIntroPtr> &chapters, double id)
{
    for (const ChapterIntroPtr &c : chapters) {
        if (c && c->ID == id)
            return c;
    }
    return emptyChapter();
}
