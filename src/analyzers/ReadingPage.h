// The frame and pieces shared by the analyzers' reading documents: the one-cell page table,
// a chapter introduction by position, and a service text with its placeholders filled.
#pragma once

#include "ChapterIntro.h"

#include <QList>
#include <QPair>
#include <QString>

namespace ReadingPage {

// The page table's opening: 10px side padding, 17px text on handhelds, 56px elsewhere.
QString TableOpen(bool droid);
// "<br/><br/><br/></td></tr></table>".
QString TableClose();

// The title and text of the chapter at position k; both empty when the list is too short.
struct Chapter
{
    QString title;
    QString desc;
};
Chapter ChapterAt(const QList<ChapterIntroPtr> &chapters, int k);

// A service text with every placeholder (first of each pair) replaced by the HTML-escaped
// name (second), then every carriage return by "<br/>". The service's markup stays.
QString Fill(const QString &text, const QList<QPair<QString, QString>> &names);

} // namespace ReadingPage
