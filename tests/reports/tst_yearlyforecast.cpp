// The yearly forecast screen in a real scene on the real Main, against the real service behind
// a recording relay: the chain's requests in order with the cover's step and count after every
// reply, the document's blocks equal to the service's texts, a first-name-only person, closing
// during the dualities and during the fade, closing and reopening during the personal texts,
// and the service stopped mid-chain.
#include "ShellScene.h"
#include "YearlyForecastDocument.h"
#include "YearlyScreenRun.h"
#include "MouseEvent.h"
#include "ScreenWaits.h"

#include <QRegularExpression>

#include "Tween.h"

namespace {

// The service's text for a request, cleaned as the forecast cleans it.
QString serviceText(ServiceProcess &service, const QString &script, const FieldList &fields, const QString &name)
{
    const auto items = service.post(script, fields).textItems();
    return YearlyForecastDocument::Clean(items.isEmpty() ? QString() : items.first().value("desc"), name);
}

const QStringList kMarkPosts = {
    "profile_builder.php getprofile ref=34 num=16", "profile_builder.php getprofile ref=34 num=7",
    "profile_builder.php getprofile ref=35 num=4", "profile_builder.php getprofile ref=35 num=5",
    "app_admin.php personalmonths year=4", "app_admin.php personalmonths year=5",
    "app_admin.php dualities year=4 essence=7", "app_admin.php dualities year=4 essence=7",
    "app_admin.php dualities year=5 essence=7",
    "profile_builder.php getprofile ref=36 num=A", "profile_builder.php getprofile ref=36 num=R",
    "profile_builder.php getprofile ref=37 num=O", "profile_builder.php getprofile ref=37 num=Y",
    "profile_builder.php getprofile ref=38 num=R",
    "profile_builder.php getprofile ref=34 num=19", "profile_builder.php getprofile ref=35 num=%1",
    "profile_builder.php getsinglechapters id=43", "profile_builder.php getsinglechapters id=46",
    "profile_builder.php getsinglechapters id=47", "profile_builder.php getsinglechapters id=48",
    "profile_builder.php getsinglechapters id=49"};

} // namespace

class TestYearlyForecast : public QObject
{
    Q_OBJECT

private slots:
    void wholeChain();
    void firstNameOnly();
    void closeDuringDualities();
    void closeDuringFade();
    void closeAndReopenDuringPersonalTexts();
    void serviceStoppedMidChain();
    void coverSaysWhileTheServiceIsRetried();
    void monthTextsByCalendarMonth();
    void personalYearNine();
};

void TestYearlyForecast::wholeChain()
{
    YearlyScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    CoverRecorder cover([&run](const char *part) { return run.cover(part); });
    run.proxy.clear();
    YearlyForecastModule *s = run.openForecast();
    QCOMPARE(ScenePath::textOf(ScenePath::find(run.stage.get(), "Profile_Module/header/title_txt")), QStringLiteral("YEARLY FORECAST"));
    QVERIFY2(run.waitShown(), qPrintable(run.cover("detail_txt")));

    QStringList expected = kMarkPosts;
    expected[15] = expected[15].arg(GlobalVarContainer::USER->PERSONAL_CYCLE_VALUE);
    QCOMPARE(run.forecastPosts(), expected);

    // The count after each reply: 1, 2, 3, then 5 (never 4) up to 14; the step's name with it.
    QStringList counts, details;
    for (const auto &m : cover.moments) {
        counts << m.progress;
        details << m.detail;
    }
    QCOMPARE(counts, QStringList({"1/14", "2/14", "2/14", "2/14", "2/14", "3/14", "3/14", "3/14", "5/14",
                                  "5/14", "6/14", "6/14", "7/14", "8/14", "9/14", "10/14", "11/14",
                                  "12/14", "13/14", "14/14", "14/14"}));
    QCOMPARE(details.mid(0, 2), QStringList({"Essence", "Personal Years"}));
    QCOMPARE(details.mid(5, 4), QStringList({"Dualities", "Dualities", "Dualities", "Physical Transit"}));
    QCOMPARE(details.mid(13, 7), QStringList({"Essence Cycle", "Personal Cycle", "Transit",
                                              "Essence and Personal Year Numbers", "Personal Year",
                                              "Personal Month", "Essence and Personal Year Cycles"}));
    QVERIFY(!s->cover());
    QVERIFY(!ScenePath::find(run.stage.get(), "Profile_Module/cover"));
    const QRectF rect = s->webView()->view()->geometry();
    QCOMPARE(rect.width(), qreal(GlobalVarContainer::ScreenW));

    // The document's blocks are the service's texts, in the document's order.
    const QString name = GlobalVarContainer::USER->GetProfileName();
    const QString essence16 = serviceText(run.service, "profile_builder.php", {{"ui", "getprofile"}, {"ref", "34"}, {"num", "16"}}, name);
    const QString duality = serviceText(run.service, "app_admin.php", {{"ui", "dualities"}, {"essence", "7"}, {"year", "5"}}, name);
    const QString transitA = serviceText(run.service, "profile_builder.php", {{"ui", "getprofile"}, {"ref", "36"}, {"num", "A"}}, name);
    const QString chapter49 = serviceText(run.service, "profile_builder.php", {{"ui", "getsinglechapters"}, {"id", "49"}}, name);
    const auto months = run.service.post("app_admin.php", {{"ui", "personalmonths"}, {"year", "5"}}).textItems();
    QVERIFY(!essence16.isEmpty() && !duality.isEmpty() && !transitA.isEmpty() && !chapter49.isEmpty());
    QCOMPARE(months.size(), 12);
    const QString doc = s->IntroString;
    QVERIFY(doc.contains(s->cycles().EssenceResultsArray[0].title + essence16));
    QVERIFY(doc.contains(s->cycles().DualitiesResultsArray[2].title + duality));
    QVERIFY(doc.contains(s->cycles().TransitResultsArray[0][0].title + transitA));
    QVERIFY(doc.contains("<h2 style='color:#303030'>Dualities</h2><i style='color:#333333'>" + chapter49 + "</i>"));
    // February 2027 takes item 2 of the reply for personal year 5.
    QVERIFY(doc.contains("Your Personal Month for February 2027 is 7</h3>"
                         + YearlyForecastDocument::Clean(months[1].value("desc"), name)));
    QVERIFY(doc.indexOf("<h2 style='color:#303030'>Dualities</h2>") < doc.indexOf("<h2 style='color:#303030'>Personal Months</h2>"));
    QVERIFY(!doc.contains("~first~"));
    QVERIFY(!doc.contains('\r'));
    // The view shows the document once its page has loaded (later on a busy machine).
    QString page;
    QVERIFY2(QTest::qWaitFor([&] {
        page = ProfileScreenRun::pageText(s->webView());
        return page.contains("Your Dualities before your birthday in 2026 are 16/7 and 4");
    }, 20000), qPrintable(page.left(400)));
    QVERIFY(run.tapClose());
    QCOMPARE(run.host.closes, 1);
    run.close();
}

void TestYearlyForecast::firstNameOnly()
{
    YearlyScreenRun run(QDateTime(QDate(2026, 2, 28), QTime(12, 0)));
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Zoe", "", "", "02/29/1988");
    run.proxy.clear();
    YearlyForecastModule *s = run.openForecast();
    QVERIFY2(run.waitShown(), qPrintable(run.cover("detail_txt")));
    const QStringList posts = run.forecastPosts();
    QCOMPARE(posts.mid(0, 2), QStringList({"profile_builder.php getprofile ref=34 num=5",
                                           "profile_builder.php getprofile ref=34 num=8"}));
    QVERIFY(posts.contains("profile_builder.php getprofile ref=36 num=E"));
    QVERIFY(posts.contains("profile_builder.php getprofile ref=36 num=Z"));
    for (const QString &p : posts)
        QVERIFY2(!p.contains("ref=37") && !p.contains("ref=38"), qPrintable(p));
    QVERIFY(!s->IntroString.contains("Mental Transit"));
    QVERIFY(!s->IntroString.contains("Spiritual Transit"));
    run.close();
}

void TestYearlyForecast::closeDuringDualities()
{
    YearlyScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    run.proxy.clear();
    QPointer<YearlyForecastModule> s = run.openForecast();
    // The tap lands as the first duality request reaches the service, before its reply.
    QString detailAtTap;
    QObject::connect(&run.proxy, &RecordingProxy::requestRecorded, &run.proxy, [&] {
        if (run.host.closes == 0 && run.forecastPosts().join(' ').contains("dualities")) {
            detailAtTap = run.cover("detail_txt");
            run.tapClose();
        }
    });
    QVERIFY(QTest::qWaitFor([&] { return run.host.closes == 1; }, 20000));
    QCOMPARE(detailAtTap, QStringLiteral("Dualities"));
    QCOMPARE(run.host.closes, 1);
    const int posts = run.forecastPosts().size();
    // The duality still awaited comes and changes nothing; nothing more is sent, no document
    // shown.
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(run.forecastPosts().size(), posts);
    QVERIFY2(run.forecastPosts().last().contains("dualities"), qPrintable(run.forecastPosts().join("\n")));
    QVERIFY(!run.forecastPosts().join(' ').contains("ref=36"));
    QVERIFY(!ScenePath::find(run.stage.get(), "Profile_Module"));
    run.close();
}

void TestYearlyForecast::closeDuringFade()
{
    YearlyScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    // The last reply's handler makes the document and starts the cover's fade; the close
    // button is clicked just after it, within that reply's delivery.
    CoverRecorder replies([&run](const char *part) { return run.cover(part); });
    QPointer<YearlyForecastModule> s = run.openForecast();
    QPointer<Sprite> fading;
    QPointer<WebView> view;
    bool closedMidFade = false;
    replies.then = [&](const QString &) {
        if (closedMidFade || !s || !s->cover() || !Tween::isTweening(s->cover(), "alpha"))
            return;
        closedMidFade = true;
        fading = s->cover();
        view = s->webView();
        s->btn_close()->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    };
    QVERIFY(SceneInput::waitFor([&] { return run.host.closes == 1; }, ProfileScreenRun::kBuildTimeout));
    QVERIFY(closedMidFade);
    // The fade is stopped (its end never runs on the closed screen) and the disposed view and
    // the screen go.
    QVERIFY(!fading || !Tween::isTweening(fading));
    QVERIFY(SceneInput::waitFor([&] { return !s && !view; }));
    run.close();
}

void TestYearlyForecast::closeAndReopenDuringPersonalTexts()
{
    YearlyScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    run.proxy.clear();
    // The service's answer to the first personal text is held at the relay: the close and the
    // reopening come while it is out, and it arrives once the second screen is waiting.
    auto holdOnYear4 = QObject::connect(&run.proxy, &RecordingProxy::requestRecorded, &run.proxy, [&] {
        if (!run.proxy.holding() && run.forecastPosts().contains("app_admin.php personalmonths year=4"))
            run.proxy.holdReplies();
    });
    run.openForecast();
    QVERIFY(SceneInput::waitFor([&] { return run.proxy.holding(); }, 20000));
    QObject::disconnect(holdOnYear4);
    QCOMPARE(PhpUtility::pendingRequests(), 1);
    QVERIFY(run.tapClose());
    run.proxy.clear();
    YearlyForecastModule *s = run.openForecast();
    run.proxy.releaseReplies();
    QVERIFY2(run.waitShown(), qPrintable(run.cover("detail_txt")));
    // The second screen's chain is whole and its own: two years, twelve months, in order.
    QCOMPARE(s->PersonalYearsArray.size(), 2);
    QCOMPARE(s->PersonalMonthsArray.size(), 12);
    QList<double> months;
    for (const auto &m : s->PersonalMonthsArray)
        months << m.personalMonth;
    QCOMPARE(months, QList<double>({7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 6, 7}));
    QCOMPARE(s->IntroString.count("Your Personal Month for"), 24);
    const QStringList posts = run.forecastPosts();
    QVERIFY2(posts.count("app_admin.php personalmonths year=5") == posts.count("app_admin.php personalmonths year=4"), qPrintable(posts.join("\n")));
    QCOMPARE(run.host.closes, 1);
    run.close();
}

void TestYearlyForecast::serviceStoppedMidChain()
{
    YearlyScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::quickRetries();
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    run.proxy.clear();
    // Stopped within the completion that shows the physical transit step.
    CoverRecorder cover([&run](const char *part) { return run.cover(part); });
    bool stopped = false;
    cover.then = [&](const QString &) {
        if (!stopped && run.cover("detail_txt") == QLatin1String("Physical Transit")) {
            stopped = true;
            run.service.stop();
        }
    };
    YearlyForecastModule *s = run.openForecast();
    QVERIFY(QTest::qWaitFor([&] { return run.cover("detail_txt") == YearlyForecastModule::SERVICE_UNREACHABLE; }, 30000));
    QVERIFY(s->failed());
    const int posts = run.proxy.requests().size();
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(run.proxy.requests().size(), posts);
    QVERIFY(s->cover());
    QVERIFY(!s->documentShown());
    QVERIFY(run.tapClose());
    ProfileScreenRun::restoreRetries();
    run.close();
}

void TestYearlyForecast::coverSaysWhileTheServiceIsRetried()
{
    YearlyScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    const QString why = retriedThenAnswered(
        run.proxy, [&run](const char *part) { return run.cover(part); }, [&run] { run.openForecast(); });
    QVERIFY2(why.isEmpty(), qPrintable(why));
    run.close();
    QVERIFY(clientIdle());
}

// The service holds no month texts of personal year 4: the months of 2026 (personal year 4)
// stay empty and January and February 2027 keep year 5's texts of their own months.
void TestYearlyForecast::monthTextsByCalendarMonth()
{
    QTemporaryDir content;
    QVERIFY(ShellFixture::contentWith(content, {}));
    QFile file(content.filePath("forecast.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(file.readAll());
    file.close();
    const int before = xml.size();
    xml.remove(QRegularExpression(R"(<row year="4" month="\d+">.*?</row>)", QRegularExpression::DotMatchesEverythingOption));
    QVERIFY(xml.size() < before);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml.toUtf8());
    file.close();

    YearlyScreenRun run;
    QVERIFY2(run.start(540, 960, content.path()), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    QVERIFY(run.service.post("app_admin.php", {{"ui", "personalmonths"}, {"year", "4"}}).isEmptyList());
    const auto year5 = run.service.post("app_admin.php", {{"ui", "personalmonths"}, {"year", "5"}}).textItems();
    QCOMPARE(year5.size(), 12);
    YearlyForecastModule *s = run.openForecast();
    QVERIFY2(run.waitShown(), qPrintable(run.cover("detail_txt")));
    QCOMPARE(s->PersonalMonthsArray.size(), 12);
    for (int k = 0; k < 10; ++k)
        QVERIFY2(s->PersonalMonthsArray[k].text.isEmpty(), qPrintable(QString::number(k)));
    QCOMPARE(s->PersonalMonthsArray[10].text, year5[0].value("desc"));
    QCOMPARE(s->PersonalMonthsArray[11].text, year5[1].value("desc"));
    QCOMPARE(run.forecastPosts().filter("personalmonths"),
             QStringList({"app_admin.php personalmonths year=4", "app_admin.php personalmonths year=5"}));
    run.close();
}

// Opened in November with personal year 9: both month requests, the second for year 1, and
// the months of the next calendar year labelled with it.
void TestYearlyForecast::personalYearNine()
{
    YearlyScreenRun run(QDateTime(QDate(2026, 11, 20), QTime(12, 0)));
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Anna", "", "Reed", "03/05/1990");
    run.proxy.clear();
    YearlyForecastModule *s = run.openForecast();
    QVERIFY2(run.waitShown(), qPrintable(run.cover("detail_txt")));
    const QStringList posts = run.forecastPosts();
    QCOMPARE(posts.filter("personalmonths"),
             QStringList({"app_admin.php personalmonths year=9", "app_admin.php personalmonths year=1"}));
    QCOMPARE(posts.filter("ref=35").first(), QStringLiteral("profile_builder.php getprofile ref=35 num=9"));
    QCOMPARE(s->PersonalMonthsArray.first().personalMonth, 2.0);
    QCOMPARE(s->PersonalMonthsArray.last().personalMonth, 2.0);
    QVERIFY(s->IntroString.contains("Your Personal Month for November 2026 is 2<br/>"));
    QVERIFY(s->IntroString.contains("Your Personal Month for January 2027 is 2<br/>"));
    QVERIFY(s->IntroString.contains("Your Personal Month for October 2027 is 2<br/>"));
    // No middle name: no mental transit anywhere.
    QVERIFY(posts.filter("ref=37").isEmpty());
    QVERIFY(!s->IntroString.contains("Mental Transit"));
    run.close();
}

YEARLY_SCREEN_TEST_MAIN(TestYearlyForecast)
#include "tst_yearlyforecast.moc"
