// Reads the profile screen's cover after each completion of the build: every reply of the web
// service, the picture list and every saved picture. It listens at a priority below the
// screen's, so it sees the texts the screen has just set, and `then` (when set) is called after
// each note, where a test acts at that very moment (a close after the third picture).
#pragma once

#include "CV_Event.h"
#include "ImageSaver.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

#include <QObject>
#include <QStringList>
#include <functional>

struct CoverRecorder : QObject
{
    struct Moment
    {
        QString what; // "reply", "list" or "save"
        QString detail;
        QString progress;
    };
    std::function<QString(const char *)> read;
    QList<Moment> moments;
    std::function<void(const QString &what)> then;

    explicit CoverRecorder(std::function<QString(const char *)> reader)
        : read(std::move(reader))
    {
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &CoverRecorder::onReply, false, -1);
        XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, this, &CoverRecorder::onList, false, -1);
        ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, this, &CoverRecorder::onSave, false, -1);
    }
    void note(const QString &what)
    {
        moments.append({what, read("detail_txt"), read("prog_txt")});
        if (then)
            then(what);
    }
    void onReply(Event &) { note(QStringLiteral("reply")); }
    void onList(Event &) { note(QStringLiteral("list")); }
    void onSave(Event &) { note(QStringLiteral("save")); }
    int count(const QString &what) const
    {
        int n = 0;
        for (const Moment &m : moments)
            n += m.what == what;
        return n;
    }
};
