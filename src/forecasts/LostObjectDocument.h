// The lost-object finder's document: the finder's chapter introduction above the reading that
// the sum of the nine picks selects. A plain builder.
#pragma once

#include <QList>
#include <QString>

class LostObjectDocument
{
public:
    LostObjectDocument() = delete;

    // The position of the finder's chapter introduction in ALL_CHAPTERS.
    static constexpr int kChapter = 77;

    // The sum of the picks (9-81 for nine picks of 1-9).
    static int Sum(const QList<int> &picks);
    // The reading as shown: an empty one becomes "No Data Entered" in red, then "~first~"
    // becomes `profileName` (escaped) and "\r" a line break.
    static QString PrepareReading(const QString &desc, const QString &profileName);
    // The whole document.
    static QString Build(const QString &chapterTitle, const QString &chapterDesc,
                         const QString &reading, bool droid);
};
