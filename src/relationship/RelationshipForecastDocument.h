// The relationship yearly forecast as one HTML document: the opening chapter, the
// personal-year chapter and, for this year and the next, both persons' personal-year texts
// and the compatibility of the pair. A plain builder over the numbers and the raw replies.
#pragma once

#include "ChapterIntro.h"
#include "RelationshipForecastNumbers.h"
#include "RelationshipPlaceholders.h"
#include "ServiceReply.h"

#include <QList>
#include <QString>
#include <QStringList>

class RelationshipForecastDocument
{
public:
    // The opening chapter is the one at position 70 of the chapter list, the personal-year
    // chapter the first with ID 47; a missing one is empty.
    static constexpr int kOpeningPosition = 70;
    static constexpr double kPersonalYearChapterId = 47;

    struct Inputs
    {
        bool droid = false;
        QList<ChapterIntroPtr> chapters; // ALL_CHAPTERS
        // The six replies' desc in request order: compatibility this year and next, the
        // person's texts this year and next, the partner's.
        QStringList replies;
    };

    RelationshipForecastDocument(const RelationshipPlaceholders &names,
                                 const RelationshipForecastNumbers &numbers, Inputs inputs);

    // The inputs from the chain's six replies in request order and the chapter list.
    static Inputs InputsFrom(const QList<ServiceReply> &replies, const QList<ChapterIntroPtr> &chapters, bool droid);

    QString CreateDocument() const;

private:
    QString yearBlocks(int year, double one, double two, const QString &compatibility,
                       const QString &userText, const QString &partnerText) const;
    QString personText(int reply, bool aboutPartner) const;

    RelationshipPlaceholders m_names;
    RelationshipForecastNumbers m_numbers;
    Inputs m_in;
};
