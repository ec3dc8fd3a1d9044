// The diamond spirit report's document: a summary with the person's names and the age, then
// each diamond's picture and four sections (challenge, cause, rec, outcome), each a chapter
// introduction and the reading chosen by the marked cell's number. Pure: built from the replies'
// items, the person, the charts' numbers and the pictures' addresses, as one string.
#pragma once

#include "ChapterIntro.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <array>

class User;

struct DiamondReading
{
    double ID = 0;
    double num = 0; // the number the text is for
    QString Title;
    QString Desc;
};

class DiamondDocument
{
public:
    using PhaseLists = std::array<QList<DiamondReading>, 4>;

    static constexpr int kFirstChapter = 49;
    static constexpr int kChapterCount = 58; // positions 0-57; the report uses 49-57

    // The chapter list of the chapters reply, in reply order: "~first~" in titles and texts
    // becomes `name` (escaped), "~age~" in titles the age, "\r" in texts a line break.
    static QList<ChapterIntroPtr> ReadChapters(const QList<QDomElement> &items, const QString &name, double age);
    // The readings reply sorted into the four phase lists, in reply order; an item whose phase
    // is not 0-3 is left out.
    static PhaseLists ReadReadings(const QList<QDomElement> &items, const QString &name);
    // The first reading of phase list `list` for number v; null when there is none.
    static const DiamondReading *ReadingFor(const QList<DiamondReading> &list, double v);

    struct Frame
    {
        qreal stageWidth = 600;
        bool largeScreen = false;
        bool droid = false;
        int year = 2026;
    };

    // `values[d]` are diamond d's four numbers; `pictures[d]` its picture's local address.
    static QString Build(const User &user, double age, const QList<ChapterIntroPtr> &chapters,
                         const PhaseLists &readings, const std::array<QList<double>, 2> &values,
                         const std::array<QString, 2> &pictures, const Frame &frame);

    // Whether the chapter list covers every chapter the document uses.
    static bool ChaptersComplete(const QList<ChapterIntroPtr> &chapters) { return chapters.size() >= kChapterCount; }
};
