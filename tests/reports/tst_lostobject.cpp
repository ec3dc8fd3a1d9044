// The lost-object finder in a real scene on the real Main, against the real service behind a
// recording relay: nine taps on the squares by name, the sum of the numbers they showed sent,
// the reading under the chapter introduction with the person's name in place of "~first~";
// closing before the ninth pick; the service gone; pictures of the picker and the reading.
#include "CoverRecorder.h"
#include "LostObjectModule.h"
#include "MouseEvent.h"
#include "NumberSquare.h"
#include "ProfileScreenRun.h"
#include "ReadingScreenHost.h"
#include "ScreenWaits.h"
#include "SquarePicker.h"
#include "Tween.h"

namespace {

// The number square i shows now (read from its text).
int shown(Stage *stage, int i)
{
    DisplayObject *text = ScenePath::find(stage, QStringLiteral("Message_Module/SquarePicker/square_%1/title_txt").arg(i));
    return text ? ScenePath::textOf(text).toInt() : -1;
}

// Taps squares (by name) until `picks` picks are made; returns the numbers they showed.
QList<int> pick(ProfileScreenRun &run, LostObjectModule *s, const QList<int> &squares)
{
    QList<int> numbers;
    for (int i : squares) {
        if (!ScreenWaits::pickerSettled(s->picker()))
            return {};
        numbers << shown(run.stage.get(), i);
        // The whole grid stands on the stage.
        const QRectF grid = s->picker()->boundsIn(nullptr);
        if (numbers.last() < 1 || grid.bottom() > GlobalVarContainer::ScreenH + 0.5)
            return {};
        if (!SceneInput::tap(run.stage.get(), QStringLiteral("Message_Module/SquarePicker/square_%1").arg(i)))
            return {};
    }
    return numbers;
}

QList<RecordingProxy::Request> lostPosts(const RecordingProxy &proxy)
{
    return proxy.posts(QStringLiteral("lo_admin.php"));
}

} // namespace

class TestLostObject : public QObject
{
    Q_OBJECT

private slots:
    void ninePicksGiveTheReading_data();
    void ninePicksGiveTheReading();
    void closeBeforeTheNinthPick();
    void closeDuringTheWait();
    void serviceGone();
};

void TestLostObject::ninePicksGiveTheReading_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1080x1920") << QSize(1080, 1920);
    QTest::newRow("1280x800") << QSize(1280, 800);
}

void TestLostObject::ninePicksGiveTheReading()
{
    QFETCH(QSize, size);
    const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    ProfileScreenRun run;
    QVERIFY2(run.start(size.width(), size.height()), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    ReadingScreenHost<LostObjectModule> host;
    LostObjectModule *s = host.open(run.main.get());
    QCOMPARE(ScenePath::textOf(ScenePath::find(run.stage.get(), "Message_Module/header/title_txt")), QStringLiteral("LOST OBJECT FINDER"));
    QVERIFY(ScenePath::findText(run.stage.get(), LostObjectModule::DESCRIPTION));
    QVERIFY(saveShot(run.stage.get(), "lostobject_picker_" + tag, "yearly"));

    const QList<int> numbers = pick(run, s, {4, 4, 0, 8, 2, 6, 4, 1, 7});
    QCOMPARE(numbers.size(), 9);
    QCOMPARE(s->PickedArray, numbers);
    QVERIFY(!ScenePath::find(run.stage.get(), "Message_Module/SquarePicker"));
    int sum = 0;
    for (int n : numbers)
        sum += n;
    QVERIFY(QTest::qWaitFor([&] { return s->documentShown(); }, 20000));
    const auto posts = lostPosts(run.proxy);
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts.first().fields.value("ui"), QStringLiteral("get"));
    QCOMPARE(posts.first().fields.value("num"), QString::number(sum));

    // The reading is the service's, with the name and line breaks in place.
    const auto items = run.service.post("lo_admin.php", {{"ui", "get"}, {"num", QString::number(sum)}}).textItems();
    QCOMPARE(items.size(), 1);
    const QString reading = items.first().value("desc");
    QVERIFY(reading.contains("~first~"));
    QVERIFY(s->IntroString.contains("<h4>" + QString(reading).replace("~first~", "Mark").replace("\r", "<br/>") + "</h4>"));
    const ChapterIntroPtr intro = GlobalVarContainer::ALL_CHAPTERS.value(77);
    QVERIFY(intro);
    QVERIFY(s->IntroString.contains("<h3 style='color:#303030'>" + intro->Title + "</h3>"));
    QString page;
    QVERIFY2(QTest::qWaitFor([&] {
        page = ProfileScreenRun::pageText(s->webView());
        return page.contains("Mark,");
    }, 20000), qPrintable(page));
    QVERIFY(!page.contains("~first~"));
    QVERIFY(saveShot(run.stage.get(), "lostobject_reading_" + tag, "yearly"));
    QVERIFY(SceneInput::tap(run.stage.get(), "Message_Module/btn_close"));
    QCOMPARE(host.closes, 1);
    run.stop();
}

void TestLostObject::closeBeforeTheNinthPick()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    ReadingScreenHost<LostObjectModule> host;
    LostObjectModule *s = host.open(run.main.get());
    QCOMPARE(pick(run, s, {0, 1, 2, 3}).size(), 4);
    QVERIFY(SceneInput::tap(run.stage.get(), "Message_Module/btn_close"));
    QCOMPARE(host.closes, 1);
    QVERIFY(ScreenWaits::serviceIdle());
    QVERIFY(lostPosts(run.proxy).isEmpty());
    run.stop();
}

// Closed in the second before the document is placed: the view is disposed of and the wait
// touches nothing afterwards.
void TestLostObject::closeDuringTheWait()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    ReadingScreenHost<LostObjectModule> host;
    QPointer<LostObjectModule> s = host.open(run.main.get());
    // Closed within the delivery of the reading, just after the screen's handler has made the
    // view and started the wait.
    CoverRecorder reading([](const char *) { return QString(); });
    QPointer<WebView> view;
    bool shownAtClose = true;
    reading.then = [&](const QString &) {
        if (view || !s || !s->webView())
            return;
        view = s->webView();
        shownAtClose = s->documentShown();
        ScenePath::find(run.stage.get(), "Message_Module/btn_close")->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    };
    QCOMPARE(pick(run, s, {0, 1, 2, 3, 4, 5, 6, 7, 8}).size(), 9);
    QVERIFY(SceneInput::waitFor([&] { return host.closes == 1; }, 20000));
    QVERIFY(!shownAtClose);
    // The view and the screen go, and with the screen its wait.
    QVERIFY(SceneInput::waitFor([&] { return !view && !s; }));
    run.stop();
}

void TestLostObject::serviceGone()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::quickRetries();
    ProfileScreenRun::person("Mark", "Joy", "Moore", "07/14/2005");
    ReadingScreenHost<LostObjectModule> host;
    LostObjectModule *s = host.open(run.main.get());
    QCOMPARE(pick(run, s, {0, 1, 2, 3, 4, 5, 6, 7}).size(), 8);
    run.service.stop();
    QCOMPARE(pick(run, s, {8}).size(), 1);
    QVERIFY(QTest::qWaitFor([&] { return s->documentShown(); }, 20000));
    QVERIFY(s->IntroString.contains("<font color='#ff0000'>" + LostObjectModule::SERVICE_UNREACHABLE + "</font>"));
    QVERIFY(!s->IntroString.contains("No Data Entered"));
    ProfileScreenRun::restoreRetries();
    host.close();
    run.stop();
}

PROFILE_SCREEN_TEST_MAIN(TestLostObject)
#include "tst_lostobject.moc"
