// The set-up of the phone-number and address analyzer suites: the real Main on a real stage
// against the real corvane-service behind a recording relay (the report screens' run), a
// person made current, and the screen opened and closed as the main interface does. Helpers
// read the screen's parts back by their scene paths and ask the service directly for the
// reading a key should bring.
#pragma once

#include "KeyAnalyzerVariant.h"
#include "PhpUtility.h"
#include "ProfileScreenRun.h"
#include "ReadingScreenHost.h"
#include "TextField.h"
#include "Tween.h"
#include "VirtualTimerSource.h"

#include <QTextDocumentFragment>
#include <algorithm>

template <class Screen>
struct KeyAnalyzerRun
{
    ProfileScreenRun run;
    ReadingScreenHost<Screen> host;

    bool start(int w, int h, const QString &content = QString())
    {
        if (!run.start(w, h, content))
            return false;
        ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
        run.proxy.clear();
        return true;
    }

    Stage *stage() const { return run.stage.get(); }
    Screen *open() { return host.open(run.main.get()); }
    QString symbol() const { return QString(host.screen ? QString(host.screen->variant().symbol) : QString()); }

    DisplayObject *find(const QString &path) const { return ScenePath::find(stage(), path); }
    TextField *field(const QString &path) const { return qobject_cast<TextField *>(find(path)); }
    bool tap(const QString &path) { return SceneInput::tap(stage(), path); }

    // Taps the field (it takes the focus) and types into it.
    bool typeInto(const QString &path, const QString &text)
    {
        if (!tap(path))
            return false;
        SceneInput::type(stage(), text);
        return true;
    }

    QList<RecordingProxy::Request> posts(const QString &script) const { return run.proxy.posts(script); }
    // The posts to the screen's own script.
    QList<RecordingProxy::Request> posts() const
    {
        return host.screen ? posts(QString(host.screen->variant().script)) : QList<RecordingProxy::Request>();
    }

    QString panelPath(QLatin1StringView part) const { return symbol() + QStringLiteral("/afields/") + QString(part); }

    // Types into the screen's first and second fields (an empty text is not typed).
    bool fill(const QString &first, const QString &second)
    {
        const KeyAnalyzerVariant &v = host.screen->variant();
        return (first.isEmpty() || typeInto(panelPath(v.firstField), first))
               && (second.isEmpty() || typeInto(panelPath(v.secondField), second));
    }

    // Taps the report button and waits for the reading; the key of the one new request ("get"
    // to the screen's script), or an empty text when there is no reading or not one request.
    QString reportKey()
    {
        const qsizetype before = posts().size();
        if (!tap(panelPath(QLatin1StringView("btn_report")))
            || !SceneInput::waitFor([this] { return host.screen && host.screen->readingShown(); }, 15000))
            return QString();
        const auto sent = posts();
        if (sent.size() != before + 1 || sent.last().fields.value("ui") != QLatin1String("get"))
            return QString();
        return sent.last().fields.value("num");
    }

    // The page views of `page` that reached the service's analytics collector.
    int pageViewsOf(const QString &page)
    {
        const auto hits = run.service.get(QStringLiteral("/collect/recent?limit=500")).textItems();
        return int(std::count_if(hits.cbegin(), hits.cend(), [&page](const QMap<QString, QString> &hit) {
            return hit.value("t") == QLatin1String("pageview") && hit.value("dp") == page;
        }));
    }

    // Parts of the screen that stand outside the stage, and tap targets that overlap.
    QStringList layoutFaults() const
    {
        return ScenePath::partsOutsideStage(stage(), host.screen) + ScenePath::overlappingButtons(stage(), host.screen);
    }

    // The reading's HTML as the cover holds it.
    QString coverHtml() const
    {
        TextField *t = host.screen && host.screen->cover() ? host.screen->cover()->textPart(QStringLiteral("report_txt")) : nullptr;
        return t ? t->htmlText() : QString();
    }

    // The close button twice: the reading goes (the panel stays), then the screen closes.
    bool closeReadingThenScreen()
    {
        const QString close = symbol() + QStringLiteral("/btn_close");
        if (!tap(close) || !host.screen || host.screen->readingShown() || host.closes != 0)
            return false;
        return tap(close) && host.closes == 1 && !host.screen;
    }

    // The reading the service keeps for `key` of `script`, as the cover shows it.
    QString serviceReading(const QString &script, const QString &key)
    {
        const ServiceAnswer a = run.service.post(script, {{"ui", "get"}, {"num", key}});
        const auto items = a.textItems();
        return items.isEmpty() ? QString() : QString(items.first().value("desc")).replace('\r', "<br/>");
    }

    // The plain text of an HTML string, as a text field shows it.
    static QString plain(const QString &html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

    // The message at full opacity for four seconds of the screen's clock, then faded out.
    static bool holdsThenFades(TextField *line, VirtualTimerSource &clock)
    {
        if (line->alpha() != 1.0)
            return false;
        clock.advance(3999);
        if (line->alpha() != 1.0 || Tween::isTweening(line))
            return false;
        clock.advance(1);
        return Tween::isTweening(line, "alpha") && faded(line);
    }

    // Nothing sent and no reading: a key goes out within the tap or key that sends it, so no
    // request is out and the relay has seen none.
    bool nothingSent()
    {
        return PhpUtility::pendingRequests() == 0 && posts().isEmpty() && host.screen && !host.screen->readingShown();
    }

    // Waits until the message line has faded out completely.
    static bool faded(TextField *message, int ms = 3000)
    {
        return SceneInput::waitFor([message] { return message->alpha() == 0 && !Tween::isTweening(message); }, ms);
    }
};
