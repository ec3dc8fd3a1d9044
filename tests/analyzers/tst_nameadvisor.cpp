// The name advisors for people and for businesses in a real scene with their web views, against
// the real service behind the recording relay, for a person of a real account: the first use
// (entry at once, the messages, a name typed with "&" stored and read from the female script,
// the document); reopening from the list (no store, the stored gender's script); a history of
// other types only, "Get New Report" and Cancel; the business advisor reopening "Blue 7 Cafe";
// the messages' times in virtual time; the service gone before the store and before the
// reading; closing while the cover fades.
#include "AdvisorRun.h"
#include "NameAnalyzerModule.h"
#include "ObjectNameAnalyzerModule.h"
#include "CoverRecorder.h"
#include "MouseEvent.h"
#include "ScreenWaits.h"
#include "ReadingScreenFrame.h"
#include "Tween.h"
#include "VirtualTimerSource.h"

#include <QSignalSpy>

namespace {

constexpr int kWait = 60000;

using PeopleRun = AdvisorRun<NameAnalyzerModule>;
using BusinessRun = AdvisorRun<ObjectNameAnalyzerModule>;



} // namespace

class TestNameAdvisor : public QObject
{
    Q_OBJECT

private slots:
    void peopleFirstUseStoresAndReads();
    void peopleReopenAndOtherTypes();
    void businessReopenCancelAndFade();
    void messageTimes();
    void serviceGone();
    void coverSaysWhileTheServiceIsRetried();
    void closeDuringFade();
};

void TestNameAdvisor::peopleFirstUseStoresAndReads()
{
    PeopleRun run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("ray@example.org"));
    run.proxy.clear();
    NameAnalyzerModule *s = run.open();
    QCOMPARE(run.text("header/title_txt"), QStringLiteral("NAME ADVISOR FOR PEOPLE"));

    // No earlier names at all: the entry panel with its gender toggles, no list, no cancel.
    QVERIFY(run.waitEntry());
    QCOMPARE(s->reportFields()->currentFrame(), 2);
    QVERIFY(!s->pList());
    QVERIFY(!run.visible("btn_cancelAdd"));
    QCOMPARE(s->btn_male()->currentFrame(), 2);
    QCOMPARE(s->btn_female()->currentFrame(), 2);
    QVERIFY(ScenePath::findTextContaining(run.stage.get(), "pondering a name for a baby"));
    saveShot(run.stage.get(), "people_entry_1080x1920", "analyzers");

    // The gender comes first, even with an empty field; then the name.
    QVERIFY(run.tap("btn_report"));
    QCOMPARE(run.text("reportFields/mssg_txt"), QStringLiteral("Please select a gender"));
    QVERIFY(run.tap("reportFields/btn_female"));
    QCOMPARE(s->gender, 1);
    QCOMPARE(s->btn_female()->currentFrame(), 1);
    QCOMPARE(s->btn_male()->currentFrame(), 2);
    QVERIFY(run.tap("btn_report"));
    QCOMPARE(run.text("reportFields/mssg_txt"), QStringLiteral("Please enter a name"));
    // Signs and blanks only count nothing: the same message by Enter, nothing sent.
    QVERIFY(run.typeName("  !!! ()"));
    QVERIFY(SceneInput::key(run.stage.get(), "Enter"));
    QCOMPARE(run.text("reportFields/mssg_txt"), QStringLiteral("Please enter a name"));
    saveShot(run.stage.get(), "people_message_1080x1920", "analyzers");
    QCOMPARE(run.trail(), QStringList{"get_name_reports"});

    // The field refuses digits, hyphens, periods and question marks.
    s->nameField()->setText(QString());
    QVERIFY(run.tap("reportFields/title_txt"));
    SceneInput::type(run.stage.get(), "Ray-1 &.? Sky");
    QCOMPARE(s->nameField()->text(), QStringLiteral("Ray & Sky"));

    CoverRecorder cover([&run](const char *part) { return run.coverNow(part); });
    QVERIFY(run.tap("btn_report"));
    QVERIFY(!s->enterArmed());
    // Enter while the store is out does nothing.
    QVERIFY(SceneInput::key(run.stage.get(), "Enter"));
    QVERIFY(run.shown());
    QCOMPARE(run.trail(), (QStringList{"get_name_reports", "add_name_reports", "name_analyzer_admin_female.php:get"}));
    const auto add = run.posts("app_admin.php", "add_name_reports").first().fields;
    QCOMPARE(add.value("uname"), QStringLiteral("Ray & Sky"));
    QCOMPARE(add.value("report_type"), QStringLiteral("2"));
    QCOMPARE(add.value("gender"), QStringLiteral("1"));
    QCOMPARE(add.value("userID"), run.personId);
    const auto reading = run.posts("name_analyzer_admin_female.php", "get").first().fields;
    QCOMPARE(reading.value("core1"), QStringLiteral("1"));
    QCOMPARE(reading.value("core2"), QStringLiteral("9"));
    QCOMPARE(reading.value("core3"), QStringLiteral("1"));
    // While the reading was out the cover said so.
    QVERIFY(cover.moments.size() >= 1);
    QCOMPARE(cover.moments.first().detail, QStringLiteral("Name Report"));
    QCOMPARE(cover.moments.first().progress, QStringLiteral("0/4"));

    // The document: the chapter at 90, the name as typed (escaped) and the service's text.
    const QString html = s->document();
    QVERIFY(html.startsWith("<table style='padding-left:10px; padding-right:10px;font-size:56px'><tr><td><br/><br/><h2"));
    QVERIFY(html.contains(GlobalVarContainer::ALL_CHAPTERS.at(90)->Title));
    QVERIFY(html.contains("<h3>Ray &amp; Sky</h3><br/>"));
    QVERIFY(html.contains("For a girl or woman, the name Ray &amp; Sky creates a dominant impression"));
    QVERIFY(!html.contains("~name~"));
    const QString page = ProfileScreenRun::pageText(s->htmlLoader());
    QVERIFY(page.contains("Ray & Sky"));
    QVERIFY(!run.visible("reportFields"));
    QVERIFY(!s->cover());
    const qreal top = ReadingScreenFrame::HeaderHeight(s->header());
    QCOMPARE(s->htmlLoader()->rect(), QRectF(0, top, 1080, 1920 - top));
    saveShot(run.stage.get(), "people_document_1080x1920", "analyzers");

    QVERIFY(run.tap("btn_close"));
    QCOMPARE(run.host.closes, 1);
    run.finish();
}

void TestNameAdvisor::peopleReopenAndOtherTypes()
{
    PeopleRun run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("sam@example.org"));
    // Only a business name and a surname: the people list is empty under its title.
    QVERIFY(run.stored("Blue 7 Cafe", 0));
    QVERIFY(run.stored("Kennedy", 1));
    run.proxy.clear();
    NameAnalyzerModule *s = run.open();
    QVERIFY(run.waitList());
    QVERIFY(s->pList()->rows().isEmpty());
    QVERIFY(ScenePath::findText(run.stage.get(), "Previous Purchases"));
    QVERIFY(!ScenePath::findText(run.stage.get(), "Blue 7 Cafe"));
    QVERIFY(!run.visible("reportFields"));

    // "Get New Report": the entry with both buttons, no gender chosen; Cancel empties the field
    // and asks for the history again.
    QVERIFY(run.tap("btn_newReport"));
    QVERIFY(run.waitEntry());
    QVERIFY(run.visible("btn_cancelAdd"));
    QVERIFY(!s->pList());
    QVERIFY(run.tap("reportFields/btn_male"));
    QVERIFY(run.typeName("Zed"));
    saveShot(run.stage.get(), "people_new_entry_1080x1920", "analyzers");
    QVERIFY(run.tap("btn_cancelAdd"));
    QVERIFY(!run.visible("reportFields"));
    QVERIFY(!s->enterArmed());
    QVERIFY(run.waitList());
    QCOMPARE(run.posts("app_admin.php", "get_name_reports").size(), 2);
    QVERIFY(run.tap("btn_newReport"));
    QVERIFY(run.waitEntry());
    QCOMPARE(s->nameField()->text(), QString());
    QCOMPARE(s->gender, -1);
    // Enter while the panel shows acts as the report button.
    QVERIFY(SceneInput::key(run.stage.get(), "Enter"));
    QCOMPARE(run.text("reportFields/mssg_txt"), QStringLiteral("Please select a gender"));
    run.host.close();

    // Names of people stored with each gender: the list shows them in order, and a reopened
    // name is read from its gender's script without being stored again.
    QVERIFY(run.stored("Ray & Sky", 2, 1));
    QVERIFY(run.stored("Sam", 2, 0));
    run.proxy.clear();
    s = run.open();
    QVERIFY(run.waitList());
    QCOMPARE(s->pList()->rows().size(), 2);
    saveShot(run.stage.get(), "people_list_1080x1920", "analyzers");
    QVERIFY(SceneInput::tapText(run.stage.get(), "Sam"));
    QVERIFY(run.shown());
    QCOMPARE(run.trail(), (QStringList{"get_name_reports", "name_analyzer_admin_male.php:get"}));
    QCOMPARE(s->gender, 0);
    QVERIFY(s->document().contains("<h3>Sam</h3>"));
    run.host.close();

    run.proxy.clear();
    s = run.open();
    QVERIFY(run.waitList());
    QVERIFY(SceneInput::tapText(run.stage.get(), "Ray & Sky"));
    QVERIFY(run.shown());
    QCOMPARE(run.trail(), (QStringList{"get_name_reports", "name_analyzer_admin_female.php:get"}));
    QVERIFY(s->document().contains("<h3>Ray &amp; Sky</h3>"));
    run.finish();
}

void TestNameAdvisor::businessReopenCancelAndFade()
{
    BusinessRun run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("cafe@example.org"));
    QVERIFY(run.stored("Blue 7 Cafe", 0));
    QVERIFY(run.stored("Ray & Sky", 2, 1));
    run.proxy.clear();
    ObjectNameAnalyzerModule *s = run.open();
    QCOMPARE(run.text("header/title_txt"), QStringLiteral("NAME ADVISOR FOR BUSINESS"));
    QVERIFY(run.waitList());
    QCOMPARE(s->pList()->rows().size(), 1);
    QVERIFY(!ScenePath::findText(run.stage.get(), "Ray & Sky"));
    saveShot(run.stage.get(), "business_list_1080x1920", "analyzers");

    // The entry has no gender; Cancel keeps what was typed.
    QVERIFY(run.tap("btn_newReport"));
    QVERIFY(run.waitEntry());
    QCOMPARE(s->reportFields()->currentFrame(), 1);
    QVERIFY(!s->btn_male());
    QVERIFY(ScenePath::findTextContaining(run.stage.get(), "name of your product or business"));
    // The field holds at most 200 characters, as the service stores.
    s->nameField()->setText(QString());
    QVERIFY(run.tap("reportFields/title_txt"));
    SceneInput::type(run.stage.get(), QString(210, QLatin1Char('a')));
    QCOMPARE(s->nameField()->text().size(), 200);
    QVERIFY(run.typeName("Top Hat, Inc"));
    saveShot(run.stage.get(), "business_entry_1080x1920", "analyzers");
    QVERIFY(run.tap("btn_cancelAdd"));
    QVERIFY(run.waitList());
    QVERIFY(run.tap("btn_newReport"));
    QVERIFY(run.waitEntry());
    QCOMPARE(s->nameField()->text(), QStringLiteral("Top Hat, Inc"));
    QVERIFY(run.tap("btn_cancelAdd"));
    QVERIFY(run.waitList());

    // Reopening the stored name: its digit spelled out, 3/6/6, nothing stored.
    run.proxy.clear();
    QVERIFY(SceneInput::tapText(run.stage.get(), "Blue 7 Cafe"));
    QVERIFY(run.shown());
    QCOMPARE(run.trail(), QStringList{"name_analyzer_admin.php:get"});
    const auto reading = run.posts("name_analyzer_admin.php", "get").first().fields;
    QCOMPARE(reading.value("core1"), QStringLiteral("3"));
    QCOMPARE(reading.value("core2"), QStringLiteral("6"));
    QCOMPARE(reading.value("core3"), QStringLiteral("6"));
    const QString html = s->document();
    QVERIFY(html.startsWith("<table style='padding-left:10px; padding-right:10px;font-size:56px'><tr><td><h2 style='color:#303030'>"
                            + GlobalVarContainer::ALL_CHAPTERS.at(58)->Title + "</h2>"));
    QVERIFY(html.contains("<h3>Blue 7 Cafe</h3><br/>The name Blue 7 Cafe makes a first impression"));
    saveShot(run.stage.get(), "business_document_1080x1920", "analyzers");

    // A new business name is stored with type 0 and gender 0, then read.
    run.host.close();
    run.proxy.clear();
    s = run.open();
    QVERIFY(run.waitList());
    QVERIFY(run.tap("btn_newReport"));
    QVERIFY(run.waitEntry());
    QVERIFY(run.typeName("Harry's Bar & Grill"));
    QVERIFY(SceneInput::key(run.stage.get(), "Enter"));
    QVERIFY(run.shown());
    QCOMPARE(run.trail(), (QStringList{"get_name_reports", "add_name_reports", "name_analyzer_admin.php:get"}));
    const auto add = run.posts("app_admin.php", "add_name_reports").first().fields;
    QCOMPARE(add.value("report_type"), QStringLiteral("0"));
    QCOMPARE(add.value("gender"), QStringLiteral("0"));
    const auto second = run.posts("name_analyzer_admin.php", "get").first().fields;
    QCOMPARE(QStringList({second.value("core1"), second.value("core2"), second.value("core3")}),
             (QStringList{"7", "1", "6"}));
    run.finish();
}

// Two taps on Get Report two seconds apart with an empty field. People: the second message
// stops the first one's hold and holds for its own four seconds. Businesses: the first hold runs
// on, so the fade starts four seconds after the first tap. A failed store holds six seconds.
template <class Screen>
void checkMessageTimes(const QString &email, bool people)
{
    AdvisorRun<Screen> run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account(email));
    Screen *s = run.open();
    QVERIFY(run.waitEntry());
    VirtualTimerSource clock;
    s->message()->setTimerSource(&clock);
    QSignalSpy shown(s->message(), &TimedMessage::shown);
    QSignalSpy fades(s->message(), &TimedMessage::fadeStarted);
    if (people)
        QVERIFY(run.tap("reportFields/btn_male"));

    QVERIFY(run.tap("btn_report"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().at(0).toString(), QStringLiteral("Please enter a name"));
    QCOMPARE(shown.first().at(1).toInt(), 4000);
    clock.advance(2000);
    QVERIFY(run.tap("btn_report"));
    QCOMPARE(run.text("reportFields/mssg_txt"), QStringLiteral("Please enter a name"));
    clock.advance(2000);
    QCOMPARE(fades.size(), people ? 0 : 1);
    clock.advance(2000);
    QCOMPARE(fades.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(s->message()->field()->alpha(), 0.0, 3000);

    QVERIFY(run.typeName("Ray"));
    run.service.stop();
    ProfileScreenRun::quickRetries();
    QVERIFY(run.tap("btn_report"));
    QVERIFY(QTest::qWaitFor([&] { return s->message()->text() == "There was a problem submitting. Please try again."; }, kWait));
    QCOMPARE(shown.last().at(1).toInt(), 6000);
    ProfileScreenRun::restoreRetries();
    run.host.close();
    run.stop();
}

void TestNameAdvisor::messageTimes()
{
    checkMessageTimes<NameAnalyzerModule>("times1@example.org", true);
    if (QTest::currentTestFailed())
        return;
    checkMessageTimes<ObjectNameAnalyzerModule>("times2@example.org", false);
}

void TestNameAdvisor::serviceGone()
{
    PeopleRun run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("gone@example.org"));
    QVERIFY(run.stored("Sam", 2, 0));
    NameAnalyzerModule *s = run.open();
    QVERIFY(run.waitList());

    // Before the store: the failure message, the entry kept with its name and gender.
    QVERIFY(run.tap("btn_newReport"));
    QVERIFY(run.waitEntry());
    QVERIFY(run.tap("reportFields/btn_female"));
    QVERIFY(run.typeName("Ray & Sky"));
    run.service.stop();
    ProfileScreenRun::quickRetries();
    QVERIFY(run.tap("btn_report"));
    QVERIFY(QTest::qWaitFor([&] { return run.text("reportFields/mssg_txt") == "There was a problem submitting. Please try again."; }, kWait));
    QVERIFY(run.visible("btn_report"));
    QVERIFY(run.visible("btn_cancelAdd"));
    QVERIFY(!run.visible("cover"));
    QVERIFY(s->enterArmed());
    QCOMPARE(s->nameField()->text(), QStringLiteral("Ray & Sky"));
    QCOMPARE(s->gender, 1);
    QVERIFY(run.posts("name_analyzer_admin_female.php", "get").isEmpty());
    saveShot(run.stage.get(), "people_store_failed_1080x1920", "analyzers");
    ProfileScreenRun::restoreRetries();
    run.host.close();

    // Before the reading: the cover says the service could not be reached; no document.
    QVERIFY(run.service.start(0));
    run.proxy.setTarget(run.service.port());
    s = run.open();
    QVERIFY(run.waitList());
    run.service.stop();
    ProfileScreenRun::quickRetries();
    run.proxy.clear();
    QVERIFY(SceneInput::tapText(run.stage.get(), "Sam"));
    QVERIFY(QTest::qWaitFor([&] { return run.coverNow("detail_txt") == ReadingScreenFrame::SERVICE_UNREACHABLE; }, kWait));
    QVERIFY(ScreenWaits::serviceIdle());
    QVERIFY(!s->htmlLoader());
    QVERIFY(run.visible("cover"));
    QVERIFY(run.posts("app_admin.php", "add_name_reports").isEmpty());
    saveShot(run.stage.get(), "people_unreachable_1080x1920", "analyzers");
    ProfileScreenRun::restoreRetries();
    // A resize re-lays the header and the cover, which keeps its text below the header.
    QVERIFY(ScreenWaits::resizeStage(run.stage.get(), QSize(1280, 800)));
    const qreal hh = ReadingScreenFrame::HeaderHeight(s->header());
    QCOMPARE(s->header()->scale(), 1280.0 / 700);
    QCOMPARE(s->cover()->y(), hh + 20);
    QCOMPARE(s->cover()->findPart("back")->height(), 800 - hh - 20);
    QCOMPARE(s->cover()->findPart("back")->width(), 1280.0);
    QVERIFY(ScenePath::partsOutsideStage(run.stage.get(), s).isEmpty());
    QVERIFY(run.tap("btn_close"));
    QCOMPARE(run.host.closes, 1);
    run.stop();
}

void TestNameAdvisor::coverSaysWhileTheServiceIsRetried()
{
    PeopleRun run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("retried@example.org"));
    QVERIFY(run.stored("Sam", 2, 0));
    run.open();
    QVERIFY(run.waitList());
    const QString why = retriedThenAnswered(
        run.proxy, [&run](const char *part) { return run.coverNow(part); },
        [&run] { QVERIFY(SceneInput::tapText(run.stage.get(), "Sam")); });
    QVERIFY2(why.isEmpty(), qPrintable(why));
    run.host.close();
    run.stop();
    QVERIFY(clientIdle());
}

void TestNameAdvisor::closeDuringFade()
{
    PeopleRun run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("fade@example.org"));
    QVERIFY(run.stored("Sam", 2, 0));
    QPointer<NameAnalyzerModule> s = run.open();
    QVERIFY(run.waitList());
    // The reply's handler starts loading the document and fading the cover; the close comes
    // within that reply's delivery, just after it.
    PeopleRun::MidFade seen;
    QVERIFY(run.closeWithinFade(QStringLiteral("Sam"), seen, kWait));
    QPointer<WebView> view = seen.view;
    QPointer<Sprite> fading = seen.fading;
    QCOMPARE(run.host.closes, 1);
    // The fade is stopped, so its end never reaches the disposed view.
    QVERIFY(!fading || !Tween::isTweening(fading));
    QVERIFY(!view || view->isDisposed());
    QTRY_VERIFY(!s);
    QVERIFY(!view || view->isDisposed());
    run.finish();
}

READING_SCREEN_TEST_MAIN(TestNameAdvisor)
#include "tst_nameadvisor.moc"
