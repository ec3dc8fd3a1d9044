// The rules of the talent comparison, without a screen: the record of a person typed in, every
// compared person's nine strengths, the talent list scored for each of them, the scale of the
// charts, the place of the second chapter among the pictures, the picture names and the HTML
// document that shows the pictures.
#pragma once

#include "ChapterIntro.h"
#include "PersonRecord.h"
#include "TalentScoring.h"

#include <QDomElement>
#include <QList>
#include <QSize>
#include <QString>
#include <memory>

class User;

class TalentCompatibility
{
public:
    TalentCompatibility() = delete;

    static constexpr int MAX_USERS = 5;
    static constexpr int kTotalSteps = 113; // the progress denominator, whatever the item count
    static constexpr int kLongCodex = 7;    // a codex longer than this is a long one
    static constexpr int kFirstChapter = 86;
    static constexpr int kSecondChapter = 87;

    // One talent item as the comparison uses it: its title, its codex and one score per person.
    struct Codex
    {
        QString title;
        QString codex;
        QList<double> perc;
    };

    // The form's names as typed (birth first, middle, last; current first, middle, last).
    struct Names
    {
        QString first, middle, last;
        QString cfirst, cmiddle, clast;
    };

    // The record of a person typed in: id -1, the names as typed, user name "other_" + the
    // number of people in the list before this one, the birth date as month/day/year with the
    // numbers as typed; no gender.
    static PersonRecord AddedRecord(const Names &names, int month, const QString &day, const QString &year,
                                    int peopleBefore);

    // The nine strengths of each person, in list order, each from its own start.
    static QList<TalentScoring::Strengths> GetResults(const QList<std::shared_ptr<User>> &people);

    // The items in reply order, each scored for every person: the sum of the person's strengths
    // at the codex digits over 250 for a long codex, else over 190.
    static QList<Codex> ReadCodex(const QList<QDomElement> &items, const QList<TalentScoring::Strengths> &results);
    // The highest score of all items and people (strictly-greater scan from 0).
    static double HighestValue(const QList<Codex> &codex);
    // The position of the first item after position 0 whose codex is long; 0 when there is none.
    static int CutOff(const QList<Codex> &codex);
    // "codex_" + position + ".jpg".
    static QString PictureName(int position);

    // The document: chapter 86, then one picture per item from `pictureFolder`, chapter 87
    // right before picture `cutOff`. A missing chapter gives an empty title and text.
    // With `sizes` (each picture's size in pixels), every picture carries its width and
    // height, so the page is laid out before any picture is in, and those after the first
    // `eager` ones are marked to load lazily, after the first screen.
    static QString CreateDocument(const ChapterIntro *first, const ChapterIntro *second,
                                  const QString &pictureFolder, int pictures, int cutOff,
                                  const QList<QSize> &sizes = {}, int eager = 0);
    // How many pictures of `sizes`, one under the other, begin within `shownHeight` pixels.
    static int PicturesOnFirstScreen(const QList<QSize> &sizes, qreal shownHeight);
};
