// The relationship monthly forecast as one HTML document: the opening chapter and, for this
// month and the next, both persons' month texts and the compatibility of their personal
// months. A plain builder over the numbers and the raw replies.
#pragma once

#include "ChapterIntro.h"
#include "RelationshipMonthlyNumbers.h"
#include "RelationshipPlaceholders.h"
#include "ServiceReply.h"

#include <QList>
#include <QString>

class RelationshipMonthlyDocument
{
public:
    // The opening chapter is the one at position 71; a missing one is empty.
    static constexpr int kOpeningPosition = 71;

    // One month text reply: its title and desc (both empty without an item).
    struct MonthText
    {
        QString title;
        QString desc;
    };

    struct Inputs
    {
        bool droid = false;
        QList<ChapterIntroPtr> chapters; // ALL_CHAPTERS
        // The four month texts in request order: the person's this month and next, the
        // partner's this month and next.
        QList<MonthText> months;
        // The two compatibility texts' desc, this month's first.
        QStringList compatibility;
    };

    RelationshipMonthlyDocument(const RelationshipPlaceholders &names,
                                const RelationshipMonthlyNumbers &numbers, Inputs inputs);

    // The inputs from the chain's six replies in request order and the chapter list.
    static Inputs InputsFrom(const QList<ServiceReply> &replies, const QList<ChapterIntroPtr> &chapters, bool droid);

    QString CreateDocument() const;

private:
    QString monthBlock(int reply, bool aboutPartner) const;
    QString monthSection(int month, int year, double one, double two, int userReply,
                         int partnerReply, const QString &compatibility) const;

    RelationshipPlaceholders m_names;
    RelationshipMonthlyNumbers m_numbers;
    Inputs m_in;
};
