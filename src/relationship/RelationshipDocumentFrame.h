// What the relationship documents share: the table that opens and closes them, the red notice
// of an empty reading, and chapters taken by position or by ID (a missing one is empty).
#pragma once

#include "ChapterIntro.h"

#include <QList>
#include <QString>

class RelationshipDocumentFrame
{
public:
    // The opening table with 17-pixel text on the Android build, 56-pixel text elsewhere.
    static QString Opening(bool droid);
    static QString Closing();
    static QString NoDataEntered();
    // The chapter at `position` (from 0), or an empty chapter past the end.
    static ChapterIntroPtr ChapterAt(const QList<ChapterIntroPtr> &chapters, int position);
    // The first chapter whose ID is `id`, or an empty chapter.
    static ChapterIntroPtr ChapterWithId(const QList<ChapterIntroPtr> &chapters, double id);
};
