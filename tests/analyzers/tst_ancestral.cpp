// The ancestral influences screen in a real scene with its web view, against the real service
// behind the recording relay, for a person of a real account: the first use (entry at once, the
// empty and letterless surnames, "Kennedy" stored and its seven readings asked one by one with
// the cover's step title and count, the document's sections); the list ("Get New Report" and
// Cancel without a new request, reopening without a store); closing in the middle of the chain
// and during the cover's fade; the service gone in the middle of the chain.
#include "AdvisorRun.h"
#include "AncestralInfluencesModule.h"
#include "AncestralSteps.h"
#include "CoverRecorder.h"
#include "MouseEvent.h"
#include "ReadingScreenFrame.h"
#include "ScreenWaits.h"
#include "Tween.h"

namespace {

constexpr int kWait = 60000;

using Run = AdvisorRun<AncestralInfluencesModule>;

QList<QPair<int, int>> readings(const Run &run)
{
    QList<QPair<int, int>> out;
    for (const auto &r : run.posts("profile_builder.php", "getprofile"))
        out << qMakePair(r.fields.value("ref").toInt(), r.fields.value("num").toInt());
    return out;
}

// Kennedy's six surname values, and the band of its agreement with the person's own numbers.
QList<QPair<int, int>> kennedy()
{
    const User &u = *GlobalVarContainer::USER;
    const int points = SurnameNumbers::PairPoints(u.EXPRESSION_VALUE, 6) + SurnameNumbers::PairPoints(u.HEARTSDESIRE_VALUE, 8)
        + SurnameNumbers::PairPoints(u.PERSONALITY_VALUE, 7) + SurnameNumbers::PairPoints(u.HDPB_VALUE, 1);
    return {{39, 6}, {40, 8}, {41, 7}, {42, 2}, {43, 7}, {44, 1}, {45, SurnameNumbers::RatingBand(points)}};
}


} // namespace

class TestAncestral : public QObject
{
    Q_OBJECT

private slots:
    void firstUseChainAndDocument();
    void listCancelAndReopen();
    void closeMidChainAndMidFade();
    void serviceGoneMidChain();
};

void TestAncestral::firstUseChainAndDocument()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("kennedy@example.org"));
    run.proxy.clear();
    AncestralInfluencesModule *s = run.open();
    QCOMPARE(run.text("header/title_txt"), QStringLiteral("ANCESTRAL INFLUENCES"));
    QVERIFY(QTest::qWaitFor([&] { return run.visible("reportFields"); }, kWait));
    QCOMPARE(s->reportFields()->currentFrame(), 1);
    QVERIFY(run.visible("btn_report"));
    QVERIFY(!run.visible("btn_cancelAdd"));
    QVERIFY(ScenePath::findTextContaining(run.stage.get(), "last name of the ancestor you would like to analyze"));
    saveShot(run.stage.get(), "ancestral_entry_1080x1920", "analyzers");

    // An empty surname, then one of blanks and commas: the help gives way to the message.
    QVERIFY(SceneInput::key(run.stage.get(), "Enter"));
    QCOMPARE(run.text("reportFields/desc_txt"), AncestralInfluencesModule::NO_NAME);
    QVERIFY(run.typeName(" , ,"));
    QVERIFY(run.tap("btn_report"));
    QCOMPARE(run.text("reportFields/desc_txt"), AncestralInfluencesModule::NO_NAME);
    QCOMPARE(run.trail(), QStringList{"get_name_reports"});
    // The field takes letters, blanks and commas only.
    s->nameField()->setText(QString());
    QVERIFY(run.tap("reportFields/title_txt"));
    SceneInput::type(run.stage.get(), "Ken-ne.dy1");
    QCOMPARE(s->nameField()->text(), QStringLiteral("Kennedy"));

    CoverRecorder cover([&run](const char *part) { return run.coverNow(part); });
    QList<int> pendingSeen;
    QObject watch;
    QObject::connect(&run.proxy, &RecordingProxy::requestRecorded, &watch, [&] { pendingSeen << PhpUtility::pendingRequests(); });
    QVERIFY(run.tap("btn_report"));
    QVERIFY(run.shown());

    // Stored as typed with type 1, then the seven steps in order, one at a time.
    const auto add = run.posts("app_admin.php", "add_name_reports");
    QCOMPARE(add.size(), 1);
    QCOMPARE(add.first().fields.value("uname"), QStringLiteral("Kennedy"));
    QCOMPARE(add.first().fields.value("report_type"), QStringLiteral("1"));
    QCOMPARE(add.first().fields.value("gender"), QStringLiteral("0"));
    QCOMPARE(readings(run), kennedy());
    QCOMPARE(run.trail().first(), QStringLiteral("get_name_reports"));
    QCOMPARE(run.trail().at(1), QStringLiteral("add_name_reports"));
    for (int n : pendingSeen)
        QCOMPARE(n, 1);
    // After each reply (the store's, then steps 1-6) the cover named the step asked next.
    QCOMPARE(cover.moments.size(), 8);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(cover.moments.at(i).detail, QString(AncestralSteps::kSteps.at(size_t(i)).title));
        QCOMPARE(cover.moments.at(i).progress, QStringLiteral("%1/7").arg(i + 1));
    }

    // The document: the three introductions, the surname, the seven sections.
    const QString html = s->document();
    const auto &chapters = GlobalVarContainer::ALL_CHAPTERS;
    for (int k = 59; k <= 68; ++k)
        QVERIFY2(html.contains(chapters.at(k)->Title), qPrintable(QString::number(k)));
    QVERIFY(html.contains("<br/><hr/><br/><h3>Kennedy</h3><br/>"));
    QVERIFY(!html.contains("~lastname~"));
    QVERIFY(!html.contains("~first~"));
    QVERIFY(html.contains("the Kennedy line passes on"));
    QCOMPARE(html.count("<br/><hr/><br/>"), 8);
    QVERIFY(ProfileScreenRun::pageText(s->htmlLoader()).contains(chapters.at(68)->Title));
    const qreal top = ReadingScreenFrame::HeaderHeight(s->header());
    QCOMPARE(s->htmlLoader()->rect(), QRectF(0, top, 1080, 1920 - top));
    saveShot(run.stage.get(), "ancestral_document_1080x1920", "analyzers");
    run.finish();
}

void TestAncestral::listCancelAndReopen()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("lines@example.org"));
    QVERIFY(run.stored("Kennedy", 1));
    QVERIFY(run.stored("Blue 7 Cafe", 0));
    run.proxy.clear();
    AncestralInfluencesModule *s = run.open();
    QVERIFY(run.waitList());
    QCOMPARE(s->pList()->rows().size(), 1);
    QVERIFY(!ScenePath::findText(run.stage.get(), "Blue 7 Cafe"));
    const qreal below = s->btn_newReport()->y() - (s->pList()->y() + s->pList()->height());
    QCOMPARE(below, 80.0);
    saveShot(run.stage.get(), "ancestral_list_1080x1920", "analyzers");

    // "Get New Report" and Cancel: the same list again, with no new request.
    QVERIFY(run.tap("btn_newReport"));
    QVERIFY(run.visible("reportFields"));
    QVERIFY(run.visible("btn_cancelAdd"));
    QVERIFY(!run.visible("pList"));
    QVERIFY(s->enterArmed());
    QPointer<HistoryList> list = s->pList();
    QVERIFY(run.tap("btn_cancelAdd"));
    QVERIFY(!run.visible("reportFields"));
    QVERIFY(!run.visible("btn_report"));
    QVERIFY(!s->enterArmed());
    QVERIFY(run.visible("pList"));
    QCOMPARE(s->pList(), list.data());
    QVERIFY(run.visible("btn_newReport"));
    QCOMPARE(run.posts("app_admin.php", "get_name_reports").size(), 1);

    // Reopening: nothing stored, the same seven requests.
    QVERIFY(SceneInput::tapText(run.stage.get(), "Kennedy"));
    QVERIFY(run.shown());
    QVERIFY(run.posts("app_admin.php", "add_name_reports").isEmpty());
    QCOMPARE(readings(run), kennedy());
    QVERIFY(s->document().contains("<h3>Kennedy</h3>"));
    run.finish();
}

void TestAncestral::closeMidChainAndMidFade()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("halfway@example.org"));
    QVERIFY(run.stored("Kennedy", 1));
    QPointer<AncestralInfluencesModule> s = run.open();
    QVERIFY(run.waitList());
    run.proxy.clear();
    // The cover's picture and the close as the third reading request reaches the relay,
    // before the service has it.
    QString progressAtClose;
    auto closeOnThird = QObject::connect(&run.proxy, &RecordingProxy::requestRecorded, &run.proxy, [&] {
        if (run.host.closes || run.posts("profile_builder.php", "getprofile").size() != 3)
            return;
        progressAtClose = run.coverNow("prog_txt");
        saveShot(run.stage.get(), "ancestral_cover_1080x1920", "analyzers");
        run.tap("btn_close");
    });
    QVERIFY(SceneInput::tapText(run.stage.get(), "Kennedy"));
    QVERIFY(SceneInput::waitFor([&] { return run.host.closes == 1; }, kWait));
    QObject::disconnect(closeOnThird);
    QCOMPARE(progressAtClose.right(2), QStringLiteral("/7"));
    QTRY_VERIFY(!s);
    // The third reply comes to no one; nothing more is asked.
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(run.posts("profile_builder.php", "getprofile").size(), 3);

    // During the fade: the close (within the reply whose handler starts the fade) stops it,
    // the web view is disposed of and stays so.
    s = run.open();
    QVERIFY(run.waitList());
    Run::MidFade seen;
    QVERIFY(run.closeWithinFade(QStringLiteral("Kennedy"), seen, kWait));
    QPointer<WebView> view = seen.view;
    QPointer<Sprite> fading = seen.fading;
    QVERIFY(!fading || !Tween::isTweening(fading));
    QTRY_VERIFY(!s);
    QVERIFY(!view || view->isDisposed());
    run.finish();
}

void TestAncestral::serviceGoneMidChain()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("cut@example.org"));
    QVERIFY(run.stored("Kennedy", 1));
    AncestralInfluencesModule *s = run.open();
    QVERIFY(run.waitList());
    ProfileScreenRun::quickRetries();
    run.proxy.clear();
    QObject watch;
    QObject::connect(&run.proxy, &RecordingProxy::requestRecorded, &watch, [&] {
        if (run.posts("profile_builder.php", "getprofile").size() == 2)
            run.service.stop();
    });
    QVERIFY(SceneInput::tapText(run.stage.get(), "Kennedy"));
    QVERIFY(QTest::qWaitFor([&] { return run.coverNow("detail_txt") == ReadingScreenFrame::SERVICE_UNREACHABLE; }, kWait));
    QVERIFY(ScreenWaits::serviceIdle());
    // Steps 1 and 2 were asked (step 2 again on each retry); nothing after the failure.
    QSet<int> refs;
    for (const auto &r : readings(run))
        refs << r.first;
    QCOMPARE(refs, (QSet<int>{39, 40}));
    QVERIFY(!s->htmlLoader());
    QVERIFY(run.visible("cover"));
    saveShot(run.stage.get(), "ancestral_unreachable_1080x1920", "analyzers");
    ProfileScreenRun::restoreRetries();
    QVERIFY(run.tap("btn_close"));
    QCOMPARE(run.host.closes, 1);
    run.stop();
}

READING_SCREEN_TEST_MAIN(TestAncestral)
#include "tst_ancestral.moc"
