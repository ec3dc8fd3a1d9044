/*
 * Joins placeholders, numbers and reply texts handed over at construction into one HTML string.
 * InputsFrom reduces the replies to plain strings by position, and CreateDocument picks them by
 * fixed index, so the order of the requests is what ties a text to its person and year. yearBlocks
 * runs twice, for the year and for the one after it, with personText supplying the two personal
 * texts each time.
 */
#include "RelationshipForecastDocument.h"

#include "NumberText.h"
#include "RelationshipDocumentFrame.h"

namespace {

const QString kH2 = QStringLiteral("<h2 style='color:#303030'>");
const QString kH3 = QStringLiteral("<h3 style='color:#1f2963'>");

} // namespace

RelationshipForecastDocument::RelationshipForecastDocument(const RelationshipPlaceholders &names,
                                                           const RelationshipForecastNumbers &numbers,
                                                           Inputs inputs)
    : m_names(names), m_numbers(numbers), m_in(std::move(inputs))
{
}

RelationshipForecastDocument::Inputs RelationshipForecastDocument::InputsFrom(
    const QList<ServiceReply> &replies, const QList<ChapterIntroPtr> &chapters, bool droid)
{
    Inputs in;
    in.droid = droid;
    in.chapters = chapters;
    // One entry is appended per reply, even when its desc is empty, so entry n stays reply n and
    // the fixed indexes in CreateDocument hold.
    for (const ServiceReply &reply : replies)
        in.replies << reply.firstItemText(QStringLiteral("desc"));
    return in;
}

QString RelationshipForecastDocument::personText(int reply, bool aboutPartner) const
{
    // value() gives an empty string for an index past the end, so a short reply list ends in the
    // same no-data text as an empty reply.
    const QString desc = m_in.replies.value(reply);
    return m_names.PersonText(desc.isEmpty() ? RelationshipDocumentFrame::NoDataEntered() : desc,
                              aboutPartner, false);
}

QString RelationshipForecastDocument::yearBlocks(int year, double one, double two,
                                                 const QString &compatibility,
                                                 const QString &userText, const QString &partnerText) const
{
    const QString y = QString::number(year);
    QString s = kH3 + m_names.UserName() + ", your Personal Year in " + y + " is " + NumberText(one) + "</h3>" + userText;
    s += "<br/><br/>" + kH3 + m_names.PartnerName() + ", your Personal Year in " + y + " is " + NumberText(two) + "</h3>" + partnerText;
    s += "<br/><br/><h3>Your Personal Year's Compatibility in " + y + " is " + NumberText(one) + " and " + NumberText(two) + "</h3>";
    return s + m_names.Compatibility(compatibility) + "<br/><br/>" + "<br/><hr/><br/>";
}

QString RelationshipForecastDocument::CreateDocument() const
{
    const ChapterIntroPtr opening = RelationshipDocumentFrame::ChapterAt(m_in.chapters, kOpeningPosition);
    const ChapterIntroPtr yearChapter = RelationshipDocumentFrame::ChapterWithId(m_in.chapters, kPersonalYearChapterId);
    QString html = RelationshipDocumentFrame::Opening(m_in.droid);
    html += "<br/>" + kH2 + opening->Title + "</h2>";
    html += "<font color='#333333'>" + m_names.Introduction(opening->Desc) + "</font><br/><br/><hr/><br/>";
    html += kH2 + "Personal Year</h2><font color='#333333'><i>" + yearChapter->Desc + "</i></font><br/><br/><br/>";
    // Even replies belong to this year and odd ones to the next: 0 and 1 are the compatibility
    // texts, 2 and 3 the user's, 4 and 5 the partner's.
    html += yearBlocks(m_numbers.year, m_numbers.p1, m_numbers.p2, m_in.replies.value(0),
                       personText(2, false), personText(4, true));
    html += "<br/><br/><br/>";
    html += yearBlocks(m_numbers.year + 1, m_numbers.p1Next, m_numbers.p2Next, m_in.replies.value(1),
                       personText(3, false), personText(5, true));
    return html + "<br/><hr/><br/>" + RelationshipDocumentFrame::Closing();
}
