// The talent profile's HTML document: the summary of chapters 82 to 85, the proportional
// picture, chapter 86, and the eighteen group pictures (chapter 87 before group 12), each with
// the reading text of its group under it where there is one. Built from texts and file names
// alone, tested without a scene.
#pragma once

#include "ChapterIntro.h"

#include <QList>
#include <QMap>
#include <QString>

class TalentDocument
{
public:
    // One reading text: its title as the service sent it and its prepared text.
    struct Reading
    {
        QString Title;
        QString Desc;
    };
    struct Frame
    {
        qreal stageWidth = 600;
        bool largeScreen = false;
        bool droid = false;
    };

    static constexpr int kGroups = 18;

    // `pictureFolder` holds proportional_chart.jpg and talent_0.jpg ... talent_17.jpg.
    TalentDocument(const QList<ChapterIntroPtr> &chapters, const QString &pictureFolder, const Frame &frame);

    // The whole document; `readings` maps a group (1 to 18) to the text under its chart.
    QString Build(const QMap<int, Reading> &readings) const;
    // Whether the chapter list holds chapters 82 to 87.
    bool HasChapters() const;

    static QString PictureName(int position); // "talent_" + position + ".jpg"
    static inline const QString PROPORTIONAL = QStringLiteral("proportional_chart.jpg");

private:
    QString Image(const QString &file) const;
    QString Title(int position, const char *tag) const;
    QString Text(int position) const;

    QList<ChapterIntroPtr> m_chapters;
    QString m_folder;
    Frame m_frame;
};
