// Reads the profile screen's cover after each completion of the build: every reply of the web
// service, the picture list and every saved picture, and each failed attempt of the client and
// its first answered attempt after one. It listens at a priority below the screen's, so it sees
// the texts the screen has just set, and `then` (when set) is called after each note, where a
// test acts at that very moment (a close after the third picture).
#pragma once

#include "CV_Event.h"
#include "ImageSaver.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "RecordingProxy.h"
#include "SceneInput.h"
#include "ServiceRetryNotice.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

#include <QObject>
#include <QStringList>
#include <functional>

struct CoverRecorder : QObject
{
    struct Moment
    {
        QString what; // "reply", "list", "save", "failing", "failed" or "answered"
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
        // Also read just before the screens hear of a failed attempt.
        PhpUtility::addEventListener(PhpUtilityEvent::ATTEMPT_FAILED, this, &CoverRecorder::onFailing, false, 1);
        PhpUtility::addEventListener(PhpUtilityEvent::ATTEMPT_FAILED, this, &CoverRecorder::onFailed, false, -1);
        PhpUtility::addEventListener(PhpUtilityEvent::ANSWERED_AGAIN, this, &CoverRecorder::onAnswered, false, -1);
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
    void onFailing(Event &) { note(QStringLiteral("failing")); }
    void onFailed(Event &) { note(QStringLiteral("failed")); }
    void onAnswered(Event &) { note(QStringLiteral("answered")); }
    int count(const QString &what) const
    {
        int n = 0;
        for (const Moment &m : moments)
            n += m.what == what;
        return n;
    }
    // The first moment of kind `what` (empty when there is none).
    Moment first(const QString &what) const
    {
        for (const Moment &m : moments)
            if (m.what == what)
                return m;
        return {};
    }
};

// A screen opened (by `open`) while `relay` refuses every connection: from the client's first
// failed attempt its cover's detail line must say that the service is retried in place of the
// step's text, keeping the cover's count, and show the step's text again when an attempt is
// answered once the relay relays again. `read` reads a cover text. Empty when all held, else
// what did not.
inline QString retriedThenAnswered(RecordingProxy &relay, const std::function<QString(const char *)> &read,
                                   const std::function<void()> &open)
{
    CoverRecorder cover(read);
    relay.setRefusing(true);
    open();
    const bool failed = SceneInput::waitFor([&] { return cover.count(QStringLiteral("failed")) > 0; }, 20000);
    relay.setRefusing(false);
    if (!failed)
        return QStringLiteral("no attempt failed");
    const QString step = cover.first(QStringLiteral("failing")).detail;
    const QString count = cover.first(QStringLiteral("failing")).progress;
    const CoverRecorder::Moment atFailure = cover.first(QStringLiteral("failed"));
    if (atFailure.detail != ServiceRetryNotice::RETRYING || atFailure.progress != count)
        return QStringLiteral("after the failure: \"%1\" \"%2\" (count was \"%3\")").arg(atFailure.detail, atFailure.progress, count);
    if (!SceneInput::waitFor([&] { return cover.count(QStringLiteral("answered")) > 0; }, 20000))
        return QStringLiteral("no attempt answered");
    const CoverRecorder::Moment atAnswer = cover.first(QStringLiteral("answered"));
    if (atAnswer.detail != step || atAnswer.progress != count)
        return QStringLiteral("once answered: \"%1\" \"%2\" (step \"%3\" \"%4\")").arg(atAnswer.detail, atAnswer.progress, step, count);
    return QString();
}

// Waits until the client has no request left, while the service still answers: a request of a
// screen closed mid-build must not run its retries into the next test.
inline bool clientIdle()
{
    return SceneInput::waitFor([] { return PhpUtility::pendingRequests() == 0; }, 20000);
}
