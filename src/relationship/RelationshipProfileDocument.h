// The relationship profile as one HTML document: the introduction, the life-path section and
// the expression, heart's-desire, personality and maturity sections whose pair of numbers was
// not shown yet. A plain builder over the numbers and the texts the chain fetched.
#pragma once

#include "ChapterIntro.h"
#include "RelationshipNumbers.h"
#include "RelationshipPlaceholders.h"
#include "ServiceReply.h"

#include <QList>
#include <QString>
#include <QStringList>

class User;

class RelationshipProfileDocument
{
public:
    struct Inputs
    {
        bool droid = false;
        // The chapter introductions in reply order, their Desc as ArrivedChapter left it.
        QList<ChapterIntroPtr> chapters;
        // Both persons' seven numbers as they stand and their display forms, in table order.
        QList<double> userNumbers, partnerNumbers;
        QStringList userStrings, partnerStrings;
        // The seven compatibility texts (prepared on arrival) and the seven readings of each
        // person (prepared on arrival), in table order.
        QStringList compatibility;
        QStringList readingsOne, readingsTwo;
    };

    RelationshipProfileDocument(const RelationshipPlaceholders &names, Inputs inputs);

    // The inputs from the chain's 22 replies in request order (RelationshipProfileSteps):
    // each text prepared as its kind arrives; the chapters get line breaks and pronouns.
    static Inputs InputsFrom(const RelationshipPlaceholders &names, const QList<ServiceReply> &replies,
                             const User &user, const User &partner, bool droid);

    // The display forms of the seven numbers of a person: the …_VALUE_STRING fields, the
    // hidden passion's first entry and the sun number as digits.
    static QStringList DisplayStringsOf(const User &user);

    // A reading reply prepared for the document: an empty text becomes "No Data Entered" in
    // red, then the person's name, line breaks and pronouns.
    static QString PrepareReading(const RelationshipPlaceholders &names, const QString &desc,
                                  bool aboutPartner);

    QString CreateDocument();

    // The repeat test: false when [a, b] or [b, a] is already listed (the section is left
    // out); otherwise both orders are listed and the section is shown.
    bool CheckMatch(double a, double b);

private:
    QString section(int index, int chapterPosition, const QString &personLine,
                    const QString &compatibilityLine, const QString &openingBreaks,
                    const QString &closing) const;
    ChapterIntroPtr chapter(int position) const;

    RelationshipPlaceholders m_names;
    Inputs m_in;
    QList<RelationshipNumbers::Pair> m_duplicateArray;
};
