/*
 * Turns the raw replies of a finished chain and the month numbers into one HTML string. InputsFrom
 * sorts the replies into month texts and compatibility texts purely by position, and
 * CreateDocument then picks from those lists by fixed indexes. The order of
 * RelationshipMonthlyNumbers::Requests is therefore a contract with this code: changing one
 * without the other puts texts under the wrong person or month.
 */
#include "RelationshipMonthlyDocument.h"

#include "NumberText.h"
#include "RelationshipDocumentFrame.h"

RelationshipMonthlyDocument::RelationshipMonthlyDocument(const RelationshipPlaceholders &names,
                                                         const RelationshipMonthlyNumbers &numbers,
                                                         Inputs inputs)
    : m_names(names), m_numbers(numbers), m_in(std::move(inputs))
{
}

RelationshipMonthlyDocument::Inputs RelationshipMonthlyDocument::InputsFrom(
    const QList<ServiceReply> &replies, const QList<ChapterIntroPtr> &chapters, bool droid)
{
    Inputs in;
    in.droid = droid;
    in.chapters = chapters;
    // Replies 0 to 3 become month texts and later ones compatibility texts, so reply 4 lands at
    // compatibility index 0 and reply 5 at index 1.
    for (int i = 0; i < replies.size(); ++i) {
        const ServiceReply &reply = replies[i];
        if (i < 4)
            in.months << MonthText{reply.firstItemText(QStringLiteral("title")), reply.firstItemText(QStringLiteral("desc"))};
        else
            in.compatibility << reply.firstItemText(QStringLiteral("desc"));
    }
    return in;
}

QString RelationshipMonthlyDocument::monthBlock(int reply, bool aboutPartner) const
{
    // value() gives an empty MonthText when fewer replies arrived, so the block then keeps its
    // heading with the name alone.
    const MonthText text = m_in.months.value(reply);
    const QString name = aboutPartner ? m_names.PartnerName() : m_names.UserName();
    return "<h3 style='color:#1f2963'>" + name + ", " + text.title + "</h3>"
        + m_names.PersonText(text.desc, aboutPartner, false) + "<br/><br/>";
}

QString RelationshipMonthlyDocument::monthSection(int month, int year, double one, double two,
                                                  int userReply, int partnerReply,
                                                  const QString &compatibility) const
{
    QString s = monthBlock(userReply, false) + monthBlock(partnerReply, true);
    s += "<br/><h3>Your Personal Month's Compatibility for " + RelationshipMonthlyNumbers::MonthName(month)
        + ", " + QString::number(year) + " is " + NumberText(one) + " and " + NumberText(two) + "</h3>";
    s += "<br/>" + m_names.Compatibility(compatibility) + "<br/><br/>";
    return s + "<hr/>" + "<br/>";
}

QString RelationshipMonthlyDocument::CreateDocument() const
{
    const ChapterIntroPtr opening = RelationshipDocumentFrame::ChapterAt(m_in.chapters, kOpeningPosition);
    QString html = RelationshipDocumentFrame::Opening(m_in.droid);
    html += "<br/><h2 style='color:#303030'>" + opening->Title + "</h2>";
    html += "<font color='#333333'>" + m_names.Introduction(opening->Desc) + "</font><br/><br/><hr/><br/>";
    const RelationshipMonthlyNumbers &n = m_numbers;
    // Replies are grouped by person but sections by month: this month pairs texts 0 and 2, the
    // next month texts 1 and 3.
    html += monthSection(n.month, n.year, n.a1, n.a2, 0, 2, m_in.compatibility.value(0));
    html += monthSection(n.nextMonth, n.nextYear, n.b1, n.b2, 1, 3, m_in.compatibility.value(1));
    return html + RelationshipDocumentFrame::Closing();
}
