// The set-up of the yearly forecast suites: the real Main and service of the profile suites, a
// fixed moment for the engine and the forecast, and the forecast opened as the main interface
// opens it (on the root, then LoadForecast) and closed as it closes it.
#pragma once

#include "CoverRecorder.h"
#include "ProfileScreenRun.h"
#include "ReadingScreenHost.h"
#include "YearlyForecastModule.h"

struct YearlyScreenRun : ProfileScreenRun
{
    ReadingScreenHost<YearlyForecastModule> host;

    explicit YearlyScreenRun(const QDateTime &moment = QDateTime(QDate(2026, 3, 5), QTime(12, 0)))
    {
        NumerologyClock::SetDefault(NumerologyClock::Fixed(moment));
    }
    ~YearlyScreenRun() { NumerologyClock::ResetDefault(); }

    YearlyForecastModule *openForecast()
    {
        YearlyForecastModule *s = host.open(main.get());
        s->LoadForecast();
        return s;
    }
    YearlyForecastModule *forecast() const { return host.screen; }

    QString cover(const char *part) const
    {
        YearlyForecastModule *s = host.screen;
        if (!s || !s->cover())
            return QString();
        auto *field = qobject_cast<TextField *>(s->cover()->findPart(QString::fromLatin1(part)));
        return field ? field->text() : QString();
    }
    bool waitShown(int timeout = kBuildTimeout) const
    {
        return QTest::qWaitFor([this] { return host.screen && host.screen->documentShown(); }, timeout);
    }
    // The forecast's posts: what each sent, as "script ui key=value ...", in order.
    QStringList forecastPosts() const
    {
        QStringList out;
        for (const auto &r : proxy.requests()) {
            const QString ui = r.fields.value("ui");
            if (ui != "getprofile" && ui != "personalmonths" && ui != "dualities" && ui != "getsinglechapters")
                continue;
            QString line = r.path.section('/', -1) + ' ' + ui;
            for (const char *key : {"ref", "num", "year", "essence", "id"}) {
                if (r.fields.contains(key))
                    line += QStringLiteral(" %1=%2").arg(key, r.fields.value(key));
            }
            out << line;
        }
        return out;
    }
    void close()
    {
        host.close();
        stop();
    }
};

#define YEARLY_SCREEN_TEST_MAIN PROFILE_SCREEN_TEST_MAIN
