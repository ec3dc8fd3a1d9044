// Pictures of the yearly forecast (its cover during the chain and its document), at phone and
// desktop sizes, into gallery/yearly/ of the build folder; and a timed run of the forecast that
// prints the time from opening to the cover gone against the service round trips it needs.
#include "YearlyScreenRun.h"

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
    QTest::qWait(1500); // the page painted
    QVERIFY(saveShot(run.stage.get(), "forecast_document_" + tag, "yearly"));
    run.close();
}

void TestYearlyGallery::timedRun()
{
    YearlyScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    run.proxy.clear();
    QElapsedTimer clock;
    // Round trips as the client sees them: from each relayed request to its completion.
    qint64 requestAt = -1, roundTrips = 0;
    QObject::connect(&run.proxy, &RecordingProxy::requestRecorded, &run.proxy, [&] { requestAt = clock.elapsed(); });
    QObject timing;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &timing, [&](Event &) {
        if (requestAt >= 0)
            roundTrips += clock.elapsed() - requestAt;
        requestAt = -1;
    });
    clock.start();
    run.openForecast();
    qint64 textsIn = -1;
    QVERIFY(QTest::qWaitFor([&] {
        if (textsIn < 0 && run.forecast() && !run.forecast()->IntroString.isEmpty())
            textsIn = clock.elapsed();
        return run.forecast() && run.forecast()->documentShown();
    }, ProfileScreenRun::kBuildTimeout));
    const qint64 coverGone = clock.elapsed();
    // The same posts again, one after another, straight to the service (for comparison).
    const auto posts = run.proxy.requests();
    QElapsedTimer trips;
    trips.start();
    int sent = 0;
    for (const auto &r : posts) {
        const QString ui = r.fields.value("ui");
        if (ui != "getprofile" && ui != "personalmonths" && ui != "dualities" && ui != "getsinglechapters")
            continue;
        FieldList fields;
        for (auto it = r.fields.cbegin(); it != r.fields.cend(); ++it)
            fields << qMakePair(it.key(), it.value());
        run.service.post(r.path.section('/', -1), fields);
        ++sent;
    }
    const qint64 direct = trips.elapsed();
    const qint64 withoutFade = coverGone - 1000;
    const double budget = 1.2 * roundTrips + 500;
    qInfo("Yearly forecast timed run: %d requests; round trips %lld ms (the same posts sent straight: %lld ms); "
          "texts in %lld ms; cover gone %lld ms (%lld ms without the 1 s fade); budget 1.2 x round trips + 500 = %.0f ms: %s",
          sent, roundTrips, direct, textsIn, coverGone, withoutFade, budget, withoutFade <= budget ? "within" : "over");
    QCOMPARE(sent, 21);
    run.close();
}

YEARLY_SCREEN_TEST_MAIN(TestYearlyGallery)
#include "tst_yearlygallery.moc"
