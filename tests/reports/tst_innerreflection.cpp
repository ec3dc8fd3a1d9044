// The inner reflection screen in a real scene with its web view, against the real service
// behind the recording relay, for a person of a real account: a first visit opens the picker
// at once; nine taps by name (with a seeded source) store the numbers read and today's date,
// and the requests that follow are the plan of those numbers, one at a time; closing the
// reading lists it; reopening it from the list stores nothing and asks the same; "Get New
// Reading" and "Cancel"; an earlier reading that is not nine digits is left out; closing while
// the texts arrive. Pictures of the picker, the list and the reading.
#include "CoverRecorder.h"
#include "InnerReflectionModule.h"
#include "MouseEvent.h"
#include "InnerReflectionPlan.h"
#include "NumberSquare.h"
#include "NumerologyClock.h"
#include "ProfileScreenRun.h"
#include "ReadingScreenFrame.h"
#include "ReadingScreenHost.h"
#include "ScreenWaits.h"
#include "SquarePicker.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QWebEngineView>

namespace {

constexpr int kWait = 60000;

struct Run : ProfileScreenRun
{
    ReadingScreenHost<InnerReflectionModule> host;
    QString personId;

    // An account with one person, made current with the account's login.
    bool account(const QString &email)
    {
        personId = ProfileScreenRun::account(email);
        return !personId.isEmpty();
    }
    bool store(const QString &numbers, const QString &date)
    {
        return service.post("app_admin.php", {{"ui", "add_reflection_reports"}, {"email", GlobalVarContainer::ACCOUNT_EMAIL},
                                              {"password", "secret-pass"}, {"userID", personId}, {"num", numbers}, {"repDate", date}})
            .isWord("success");
    }
    InnerReflectionModule *open() { return host.open(main.get()); }
    QList<RecordingProxy::Request> posts(const QString &script, const QString &ui) const
    {
        QList<RecordingProxy::Request> out;
        for (const auto &r : proxy.posts(script))
            if (r.fields.value("ui") == ui)
                out << r;
        return out;
    }
    QList<QPair<int, int>> readingRequests() const
    {
        QList<QPair<int, int>> out;
        for (const auto &r : posts("profile_builder.php", "getprofile"))
            out << qMakePair(r.fields.value("ref").toInt(), r.fields.value("num").toInt());
        return out;
    }
    bool readingShown() const
    {
        return host.screen && host.screen->REPORT_SHOWING && host.screen->htmlLoader() && host.screen->htmlLoader()->loadSucceeded()
            && !(host.screen->readingCover() && host.screen->readingCover()->parentObject());
    }
    void finish()
    {
        host.close();
        if (!ScreenWaits::serviceIdle())
            qWarning("requests were still out at the end of the run");
        stop();
    }
};

QList<QPair<int, int>> planPairs(const QList<int> &picks)
{
    const InnerReflectionPlan p = InnerReflectionPlan::Make(picks);
    QList<QPair<int, int>> out;
    for (int i = 0; i < p.requestCount(); ++i)
        out << qMakePair(p.RefArray.at(i), p.ResultsArray.at(i));
    return out;
}

const auto pageText = &ProfileScreenRun::pageText;

} // namespace

class TestInnerReflection : public QObject
{
    Q_OBJECT

private slots:
    void pickStoreReadAndReopen();
    void badEarlierReadingAndCloseMidFetch();
    void serviceGoneMidFetch();
    void coverSaysWhileTheServiceIsRetried();
};

void TestInnerReflection::pickStoreReadAndReopen()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("ann@example.org"));
    run.proxy.clear();
    InnerReflectionModule *s = run.open();
    QCOMPARE(ScenePath::textOf(ScenePath::find(run.stage.get(), "InnerReflection_Module/header/title_txt")),
             QStringLiteral("INNER REFLECTION READING"));

    // No earlier reading: the description and the picker at once, no list.
    QVERIFY(SceneInput::waitForPart(run.stage.get(), "InnerReflection_Module/SquarePicker/square_8", kWait));
    QVERIFY(ScenePath::findText(run.stage.get(), InnerReflectionModule::FIRST_DESCRIPTION));
    QVERIFY(!s->list());
    QVERIFY(ScenePath::findText(run.stage.get(), "Cancel"));
    auto g = std::make_shared<QRandomGenerator>(4242);
    s->picker()->setRandomSource([g](quint32 b) { return g->bounded(b); });
    saveShot(run.stage.get(), "reflection_picker_1080x1920");

    QList<int> read;
    QElapsedTimer ninth;
    for (int t = 0; t < 9; ++t) {
        const int i = (t * 5 + 2) % 9;
        NumberSquare *sq = s->picker()->square(i);
        read << ScenePath::textOf(sq->findPart("title_txt")).toInt();
        if (t == 8)
            ninth.start();
        QVERIFY(SceneInput::tap(run.stage.get(), QStringLiteral("InnerReflection_Module/SquarePicker/square_%1").arg(i)));
        if (t < 8)
            QVERIFY(ScreenWaits::pickerSettled(s->picker()));
    }
    QVERIFY2(QTest::qWaitFor([&] { return run.readingShown(); }, kWait), "the reading did not show");
    const qint64 shownMs = ninth.elapsed();

    // Stored: the digits read, today's date.
    const auto stored = run.posts("app_admin.php", "add_reflection_reports");
    QCOMPARE(stored.size(), 1);
    QString digits;
    for (int n : read)
        digits += QString::number(n);
    QCOMPARE(stored.first().fields.value("num"), digits);
    QCOMPARE(stored.first().fields.value("repDate"), NumerologyClock::Default().Today().toString("yyyy-MM-dd"));
    QCOMPARE(stored.first().fields.value("userID"), run.personId);
    // Then the plan's requests in order, and the closing text for the sum.
    QCOMPARE(run.readingRequests(), planPairs(read));
    const auto closing = run.posts("ir_admin.php", "get");
    QCOMPARE(closing.size(), 1);
    int sum = 0;
    for (int n : read)
        sum += n;
    QCOMPARE(closing.first().fields.value("num"), QString::number(sum));
    // Each request went out after the one before had its reply: the relay saw them in this order.
    const auto &all = run.proxy.requests();
    int storedAt = -1, firstReading = -1;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).fields.value("ui") == "add_reflection_reports")
            storedAt = i;
        if (firstReading < 0 && all.at(i).fields.value("ui") == "getprofile")
            firstReading = i;
    }
    QVERIFY(storedAt >= 0 && storedAt < firstReading);
    const QString text = pageText(s->htmlLoader());
    QVERIFY(text.contains(GlobalVarContainer::ALL_CHAPTERS.at(78)->Title));
    QVERIFY(text.contains(GlobalVarContainer::ALL_CHAPTERS.at(81)->Title));
    QVERIFY(!s->html.contains("~first~"));
    saveShot(run.stage.get(), "reflection_reading_1080x1920");

    // Closing the reading lists the new one.
    run.proxy.clear();
    QVERIFY(SceneInput::tap(run.stage.get(), "InnerReflection_Module/btn_close"));
    QCOMPARE(run.host.closes, 0);
    QVERIFY(QTest::qWaitFor([&] { return s->list() && ScenePath::findText(run.stage.get(), "Get New Reading"); }, kWait));
    const QString today = NumerologyClock::Default().Today().toString("MM/dd/yyyy");
    QVERIFY(ScenePath::findText(run.stage.get(), today));
    QCOMPARE(run.posts("app_admin.php", "get_reflection_reports").size(), 1);
    saveShot(run.stage.get(), "reflection_list_1080x1920");

    // Reopening from the list: nothing stored, the same requests.
    run.proxy.clear();
    QVERIFY(SceneInput::tapText(run.stage.get(), today));
    QVERIFY(QTest::qWaitFor([&] { return run.readingShown(); }, kWait));
    QVERIFY(run.posts("app_admin.php", "add_reflection_reports").isEmpty());
    QCOMPARE(run.readingRequests(), planPairs(read));
    // Closing it returns to the same list without a request.
    run.proxy.clear();
    QVERIFY(SceneInput::tap(run.stage.get(), "InnerReflection_Module/btn_close"));
    QVERIFY(SceneInput::waitForText(run.stage.get(), "Get New Reading", kWait));
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(run.proxy.requests().size(), 0);

    // "Get New Reading" opens the picker with the second description; "Cancel" lists again.
    QVERIFY(SceneInput::tapText(run.stage.get(), "Get New Reading"));
    QVERIFY(SceneInput::waitForPart(run.stage.get(), "InnerReflection_Module/SquarePicker/square_0", kWait));
    QVERIFY(ScenePath::findText(run.stage.get(), InnerReflectionModule::NEXT_DESCRIPTION));
    QVERIFY(!s->list());
    QVERIFY(ScreenWaits::resizeStage(run.stage.get(), QSize(1280, 800)));
    saveShot(run.stage.get(), "reflection_picker_1280x800");
    QVERIFY2(ScenePath::partsOutsideStage(run.stage.get(), s).isEmpty(), qPrintable(ScenePath::partsOutsideStage(run.stage.get(), s).join(", ")));
    QVERIFY(SceneInput::tapText(run.stage.get(), "Cancel"));
    QVERIFY(QTest::qWaitFor([&] { return s->list() && ScenePath::findText(run.stage.get(), "Get New Reading"); }, kWait));
    QVERIFY(!ScenePath::find(run.stage.get(), "InnerReflection_Module/SquarePicker/square_0"));
    saveShot(run.stage.get(), "reflection_list_1280x800");
    QVERIFY(SceneInput::tapText(run.stage.get(), today));
    QVERIFY(QTest::qWaitFor([&] { return run.readingShown(); }, kWait));
    QVERIFY(ScreenWaits::documentPainted(run.stage.get(), s->htmlLoader()));
    saveShot(run.stage.get(), "reflection_reading_1280x800");
    QVERIFY(SceneInput::tap(run.stage.get(), "InnerReflection_Module/btn_close"));
    QVERIFY(SceneInput::waitForText(run.stage.get(), "Get New Reading", kWait));
    QVERIFY(SceneInput::tap(run.stage.get(), "InnerReflection_Module/btn_close"));
    QCOMPARE(run.host.closes, 1);
    qInfo("inner reflection: ninth tap to reading shown %lld ms", shownMs);
    run.finish();
}

void TestInnerReflection::badEarlierReadingAndCloseMidFetch()
{
    Run run;
    QVERIFY2(run.start(1280, 800), run.service.output().constData());
    QVERIFY(run.account("bo@example.org"));
    QVERIFY(run.store("31415926", "2026-01-05"));   // eight digits
    QVERIFY(run.store("314159260", "2026-01-06"));  // a zero
    QVERIFY(run.store("314159265", "2026-02-07"));
    run.proxy.clear();
    InnerReflectionModule *s = run.open();
    QVERIFY(QTest::qWaitFor([&] { return s->list() && ScenePath::findText(run.stage.get(), "Get New Reading"); }, kWait));
    QCOMPARE(s->list()->rows().size(), 1);
    QVERIFY(ScenePath::findText(run.stage.get(), "02/07/2026"));
    QVERIFY(!ScenePath::findText(run.stage.get(), "01/05/2026"));

    // Open it and close the screen while the texts arrive (within the delivery of the reply
    // that makes the count 2): nothing more is shown or sent.
    CoverRecorder replies([](const char *) { return QString(); });
    bool showingAtClose = true;
    replies.then = [&](const QString &) {
        if (run.host.closes || !run.host.screen || s->loadCnt < 2)
            return;
        showingAtClose = s->REPORT_SHOWING;
        ScenePath::find(run.stage.get(), "InnerReflection_Module/btn_close")->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    };
    QVERIFY(SceneInput::tapText(run.stage.get(), "02/07/2026"));
    QVERIFY(SceneInput::waitFor([&] { return run.host.closes == 1; }, kWait));
    QVERIFY(!showingAtClose);
    // The request still out completes, and nothing is sent for it.
    QVERIFY(ScreenWaits::serviceIdle());
    QVERIFY(run.readingRequests().size() <= 3);
    for (const auto &p : run.readingRequests())
        QVERIFY(p.first >= 46 && p.first <= 52 && !(p.first == 46 && p.second == 0));
    QVERIFY(run.posts("ir_admin.php", "get").isEmpty());
    run.finish();
}

void TestInnerReflection::serviceGoneMidFetch()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("cleo@example.org"));
    QVERIFY(run.store("271828182", "2026-03-01"));
    PhpUtility::setPolicy({{50, 100}, 3000});
    InnerReflectionModule *s = run.open();
    QVERIFY(SceneInput::waitForText(run.stage.get(), "03/01/2026", kWait));
    // Stopped within the delivery of the reply that makes the count 2.
    CoverRecorder replies([](const char *) { return QString(); });
    bool stopped = false;
    replies.then = [&](const QString &) {
        if (stopped || s->loadCnt < 2)
            return;
        stopped = true;
        run.service.stop();
    };
    QVERIFY(SceneInput::tapText(run.stage.get(), "03/01/2026"));
    // The cover says why and stays; nothing is shown; the close button leaves the screen.
    QVERIFY(SceneInput::waitForText(run.stage.get(), ProfileModule::SERVICE_UNREACHABLE, 30000));
    QVERIFY(s->failed());
    QVERIFY(!s->REPORT_SHOWING);
    const int sent = run.proxy.requests().size();
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(run.proxy.requests().size(), sent);
    saveShot(run.stage.get(), "reflection_failed_1080x1920");
    QVERIFY(SceneInput::tap(run.stage.get(), "InnerReflection_Module/btn_close"));
    QCOMPARE(run.host.closes, 1);
    PhpUtility::setPolicy(ServiceChannel::Policy());
    QVERIFY(run.service.restart());
    run.finish();
}

PROFILE_SCREEN_TEST_MAIN(TestInnerReflection)
void TestInnerReflection::coverSaysWhileTheServiceIsRetried()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("cleo.retried@example.org"));
    QVERIFY(run.store("271828182", "2026-03-01"));
    InnerReflectionModule *s = run.open();
    QVERIFY(SceneInput::waitForText(run.stage.get(), "03/01/2026", kWait));
    auto read = [s](const char *part) {
        const TextField *t = ReadingScreenFrame::Text(s->readingCover(), QString::fromLatin1(part));
        return t ? t->text() : QString();
    };
    const QString why = retriedThenAnswered(
        run.proxy, read, [&run] { QVERIFY(SceneInput::tapText(run.stage.get(), "03/01/2026")); });
    QVERIFY2(why.isEmpty(), qPrintable(why));
    run.finish();
}

#include "tst_innerreflection.moc"
