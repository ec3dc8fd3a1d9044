// The inner reflection reading's HTML document: its blocks (chapter headings and the service's
// texts, in order) and the page that holds them. Plain functions, tested without a scene.
#pragma once

#include "ChapterIntro.h"
#include "InnerReflectionPlan.h"

#include <QList>
#include <QString>
#include <QStringList>

class InnerReflectionDocument
{
public:
    InnerReflectionDocument() = delete;

    // A service text as the document shows it: empty becomes "No Data Entered" in red, every
    // "~first~" the profile name (escaped), every "\r" a line break; its own markup stays.
    static QString Text(const QString &desc, const QString &profileName);
    // The first block: chapter 78's title as h3 and its text in italics.
    static QString FirstBlock(const QList<ChapterIntroPtr> &chapters);
    // A heading block: a rule, the chapter's title as h3 and its text in italics; with a
    // profile name, "~first~" in the text becomes that name (escaped).
    static QString HeadingBlock(const QList<ChapterIntroPtr> &chapters, int position,
                                const QString &profileName = QString());
    // The page: one padded table cell (17px text on Android, 56px elsewhere), chapter 76's text,
    // a rule, then every block followed by two line breaks.
    static QString Document(const QList<ChapterIntroPtr> &chapters, const QStringList &blocks, bool droid);
    // Every block in order: chapter 78's, then each reading text followed by the heading the
    // plan puts after it, then chapter 81's heading (with the profile name) and the closing text.
    // `texts` are the service's texts in request order, `closing` the closing text, both raw.
    static QStringList Blocks(const InnerReflectionPlan &plan, const QList<ChapterIntroPtr> &chapters,
                              const QStringList &texts, const QString &closing, const QString &profileName);
    // Whether the chapter list holds every chapter the document uses (72, 74-76, 78-81).
    static bool HasChapters(const QList<ChapterIntroPtr> &chapters);
};
