// One chapter introduction from the web service. Top-level chapters (Parent below 1) hold their
// children in `subs`.
#pragma once

#include <QList>
#include <QString>
#include <memory>

struct ChapterIntro
{
    double ID = 0;
    QString Reference;
    double Parent = 0;
    QString Title;
    QString Desc;
    QList<std::shared_ptr<ChapterIntro>> subs;
};

using ChapterIntroPtr = std::shared_ptr<ChapterIntro>;
