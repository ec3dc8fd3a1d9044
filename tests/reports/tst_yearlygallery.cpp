// Pictures of the yearly forecast (its cover during the chain and its document), at phone and
// desktop sizes, into gallery/yearly/ of the build folder; and a timed run of the forecast that
// prints the time from opening to the cover gone against the service round trips it needs
// (three openings, medians).
#include "ScreenWaits.h"
#include "YearlyScreenRun.h"

#include "BuildTimeline.h"
#include "PhpUtilityEvent.h"

#include <QElapsedTimer>

class TestYearlyGallery : public QObject
{
    Q_OBJECT

private slots:
    void forecast_data();
    void forecast();
    void timedRun();
};

void TestYearlyGallery::forecast_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1080x1920") << QSize(1080, 1920);
    QTest::newRow("1280x800") << QSize(1280, 800);
}

void TestYearlyGallery::forecast()
{
    QFETCH(QSize, size);
    const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    YearlyScreenRun run;
    QVERIFY2(run.start(size.width(), size.height()), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    // The cover as the chain reaches the mental transit (taken before that reply can arrive).
    bool coverShot = false;
    QObject::connect(&run.proxy, &RecordingProxy::requestRecorded, &run.proxy, [&] {
        if (!coverShot && run.forecastPosts().join(' ').contains("ref=37")) {
            coverShot = saveShot(run.stage.get(), "forecast_cover_" + tag, "yearly");
        }
    });
    run.openForecast();
    QVERIFY2(run.waitShown(), qPrintable(run.cover("detail_txt")));
    QVERIFY(coverShot);
    QVERIFY(ScreenWaits::documentPainted(run.stage.get(), run.forecast()->webView()));
    QVERIFY(saveShot(run.stage.get(), "forecast_document_" + tag, "yearly"));
    run.close();
}

void TestYearlyGallery::timedRun()
{
    constexpr int kRuns = 3;
    YearlyScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    QList<qint64> trips, fadeStarts, gones, directs;
    for (int i = 0; i < kRuns; ++i) {
        run.proxy.clear();
        // Round trips as the client sees them: from each relayed request to its completion.
        BuildTimeline t(run.proxy);
        run.openForecast();
        t.follow(run.forecast()->webView());
        qint64 coverGone = -1;
        QVERIFY(SceneInput::waitFor([&] {
            if (run.forecast() && run.forecast()->documentShown())
                coverGone = t.now();
            return coverGone >= 0;
        }, ProfileScreenRun::kBuildTimeout));
        // The same posts again, one after another, straight to the service (for comparison).
        QElapsedTimer direct;
        direct.start();
        int sent = 0;
        for (const auto &r : run.proxy.requests()) {
            const QString ui = r.fields.value("ui");
            if (ui != "getprofile" && ui != "personalmonths" && ui != "dualities" && ui != "getsinglechapters")
                continue;
            FieldList fields;
            for (auto it = r.fields.cbegin(); it != r.fields.cend(); ++it)
                fields << qMakePair(it.key(), it.value());
            run.service.post(r.path.section('/', -1), fields);
            ++sent;
        }
        QCOMPARE(sent, 21);
        trips << t.serviceMs;
        fadeStarts << t.loadStart;
        gones << coverGone;
        directs << direct.elapsed();
        qInfo("forecast %d: %d requests, round trips %lld ms (sent straight: %lld ms); document made and the "
              "fade begun %lld ms; cover gone %lld ms", i + 1, sent, t.serviceMs, direct.elapsed(), t.loadStart, coverGone);
        run.host.close();
    }
    run.close();
    const qint64 roundTrips = BuildTimeline::median(trips), coverGone = BuildTimeline::median(gones);
    const qint64 withoutFade = coverGone - 1000;
    const double budget = 1.2 * double(roundTrips) + 500;
    qInfo("Yearly forecast timed run (median of %d): round trips %lld ms (sent straight: %lld ms); fade begun %lld ms; "
          "cover gone %lld ms (%lld ms without the 1 s fade); budget 1.2 x round trips + 500 = %.0f ms: %s",
          kRuns, roundTrips, BuildTimeline::median(directs), BuildTimeline::median(fadeStarts), coverGone,
          withoutFade, budget, withoutFade <= budget ? "within" : "over");
}

YEARLY_SCREEN_TEST_MAIN(TestYearlyGallery)
#include "tst_yearlygallery.moc"
