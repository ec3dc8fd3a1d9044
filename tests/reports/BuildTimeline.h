// Marks the moments of one reading build for the timed runs, from the opening on: every request
// seen by the relay (as this thread learns of it, when the relay has a thread of its own) and
// its reply as the client delivers it (their sum is the service's time),
// the picture list and each saved picture, the start of the document's load in the web view
// and its completion, and the cover gone. Nothing is asserted; the runs print the figures.
#pragma once

#include "CV_Event.h"
#include "ImageSaver.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingFigures.h"
#include "RecordingProxy.h"
#include "WebView.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QWebEnginePage>
#include <QWebEngineView>

struct BuildTimeline : QObject
{
    QElapsedTimer clock;
    qint64 requestAt = -1;
    qint64 serviceMs = 0;
    int replies = 0;
    qint64 firstRequest = -1, lastReply = -1, list = -1, firstSave = -1, lastSave = -1;
    qint64 loadStart = -1, loaded = -1;

    explicit BuildTimeline(RecordingProxy &proxy)
    {
        clock.start();
        connect(&proxy, &RecordingProxy::requestRecorded, this, [this] {
            requestAt = clock.elapsed();
            if (firstRequest < 0)
                firstRequest = requestAt;
        });
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, [this](Event &) {
            if (requestAt >= 0)
                serviceMs += clock.elapsed() - requestAt;
            requestAt = -1;
            ++replies;
            lastReply = clock.elapsed();
        });
        XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, this, [this](Event &) { list = clock.elapsed(); });
        ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, this, [this](Event &) {
            if (firstSave < 0)
                firstSave = clock.elapsed();
            lastSave = clock.elapsed();
        });
    }

    // Follows the screen's web view: the start of its page load and its completion.
    void follow(WebView *view)
    {
        if (!view)
            return;
        connect(view->view()->page(), &QWebEnginePage::loadStarted, this, [this] {
            if (loadStart < 0)
                loadStart = clock.elapsed();
        });
        view->addEventListener(WebView::COMPLETE, this, [this](Event &) {
            if (loaded < 0)
                loaded = clock.elapsed();
        });
    }

    qint64 now() const { return clock.elapsed(); }

    static qint64 median(const QList<qint64> &values) { return ReadingFigures::median(values); }
};
