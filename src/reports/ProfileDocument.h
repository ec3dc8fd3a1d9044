// The personality profile as one HTML document: the page frame, the summary of the person's
// numbers and the 43 blocks of the report, built from the person, the chapter introductions,
// the saved chart pictures and the texts the build fetched. A plain builder: it takes numbers
// and texts and returns the HTML; the screen only runs the chain and shows the result.
#pragma once

#include "ChapterIntro.h"

#include <QList>
#include <QString>
#include <QStringList>

class User;

class ProfileDocument
{
public:
    struct Frame
    {
        double stageWidth = 0;
        bool largeScreen = false; // LARGE_SCREEN
        bool droid = false;       // IS_DROID
    };

    // The person's profile name (GetProfileName) stands for "~first~" in block 3.
    // `pictures`: the picture list's file names in list order; `pictureFolder`: the person's
    // picture folder, where the saver wrote them.
    ProfileDocument(User &user, const QList<ChapterIntroPtr> &topChapters,
                    const QList<ChapterIntroPtr> &allChapters, const QStringList &pictures,
                    const QString &pictureFolder, const Frame &frame);

    // The page frame's head, the summary cell and the first two top-level chapters: the
    // document as begun once the pictures are saved.
    QString CreateDocument();
    // The rest: blocks 3 to 43 and the end of the page. `rows` are the thirty reading texts
    // in the order of the reading table, as prepared by PrepareReading.
    QString ReportComplete(const QString &coreString, const QStringList &rows,
                           const QString &karmicString, const QString &passionString);

    // The summary cell's content.
    QString CreateSummary() const;

    // False once the document read a chapter, a picture or a reading text that was not there
    // (it shows empty in its place): such a document is shown but not kept.
    bool IsComplete() const { return m_complete; }

    // Line items of the summary's passion and lesson lists: "You have a <word> of <n><br/>"
    // per number, or "none"; `word` is "Hidden Passion" or "Karmic Lesson".
    static QString GetKarmicPassions(const QList<double> &numbers, const QString &word);
    // "first", "second", "third" for places 0, 1, 2.
    static QString convertToPlace(int place);
    // The same-as line of the cycle at `index` (1-3) of `cycles` when an earlier one is equal
    // (`kind` "Challenge" or "Pinnacle"), else an empty text.
    static QString checkCycles(const QList<double> &cycles, int index, const QString &kind);

    // A service text prepared for the document (ReadingText::Prepare, which the forecasts'
    // documents share).
    static QString PrepareReading(const QString &desc, const QString &profileName, bool lineBreaks);
    // One entry of the karmic-lesson or hidden-passion block.
    static QString KarmicPassionEntry(const QString &heading, double number, const QString &text);
    static QString NoKarmicLessons();
    static QString NoHiddenPassions();

    static constexpr int kReadingCount = 30;
    static constexpr int kPictureCount = 15;
    static constexpr int kNeededChapters = 42;
    static constexpr int kNeededTopChapters = 12;

private:
    struct ChapterText
    {
        QString title;
        QString desc;
    };
    ChapterText chapter(int k);
    ChapterText topChapter(int k);
    // Picture k of the list at `width` pixels (0: its own width), with an inline style if given.
    QString picture(int k, int width = 0, const QString &style = QString());
    QString row(int n);

    const User &m_user;
    QList<ChapterIntroPtr> m_top;
    QList<ChapterIntroPtr> m_all;
    QStringList m_pictures;
    QString m_folder;
    Frame m_frame;
    QString m_profileName;
    QStringList m_rows;
    bool m_complete = true;
};
