// The three relationship screens in a real scene on the real Main (web views under X), against
// the real service behind the recording relay, driven by taps on named parts and typed text.
// The frame's cases run as one table over the three screens: no partners, partners of other
// readings only, a new partner (one add-request with the screen's type and 1980-3-7, the worked
// chain and document), the same partner recalled from the list (nothing stored, the same
// document), the form's messages and their times, cancel, close in every state and in the
// middle of the chain, a stage resize while loading, and the service gone mid-chain. Then the
// scrolling list, and the monthly forecast in December.
#include "RelationshipScreenRun.h"

#include "CoverRecorder.h"
#include "EasyMonthSelector.h"
#include "MouseEvent.h"
#include "PartnerForm.h"
#include "ScreenWaits.h"
#include "SystemBrowser.h"
#include "Tween.h"

namespace {

const QStringList kProfileChain = {
    "compat(8,1)", "compat(2,5)", "compat(9,5)", "compat(2,9)", "compat(1,5)", "compat(3,1)", "compat(1,6)",
    "chapters",
    "reading(66,8)", "reading(68,2)", "reading(69,9)", "reading(70,11)", "reading(23,1)", "reading(67,3)", "reading(14,1)",
    "reading(66,19)", "reading(68,5)", "reading(69,5)", "reading(70,9)", "reading(23,5)", "reading(67,1)", "reading(14,6)"};
const QStringList kYearlyChain = {"compat(4,2)", "compat(5,3)", "reading(35,4)", "reading(35,5)", "reading(35,2)", "reading(35,3)"};
const QStringList kMonthlyChain = {"month(4,3)", "month(4,4)", "month(2,3)", "month(2,4)", "compat(7,5)", "compat(8,6)"};

QStringList chainOf(int type)
{
    return type == 0 ? kProfileChain : type == 1 ? kYearlyChain : kMonthlyChain;
}

// A line of each worked document.
QStringList documentLinesOf(int type)
{
    if (type == 0)
        return {"<h3>Your Life Path's Compatibility is 17/8 and 19/1</h3>", "<h2 style='color:#303030'>Expression</h2>",
                "<h2 style='color:#303030'>Heart's Desire</h2>", "<h2 style='color:#303030'>Personality</h2>",
                "<h2 style='color:#303030'>Maturity Number</h2>"};
    if (type == 1)
        return {"<h3>Your Personal Year's Compatibility in 2026 is 4 and 2</h3>",
                "<h3 style='color:#1f2963'>John, your Personal Year in 2027 is 3</h3>"};
    return {"<h3>Your Personal Month's Compatibility for March, 2026 is 7 and 5</h3>",
            "<h3>Your Personal Month's Compatibility for April, 2026 is 8 and 6</h3>"};
}

void screensTable()
{
    QTest::addColumn<int>("type");
    QTest::newRow("profile") << 0;
    QTest::newRow("yearly") << 1;
    QTest::newRow("monthly") << 2;
}

} // namespace

class TestRelationshipScreens : public QObject
{
    Q_OBJECT

private slots:
    void newPartnerThenRecall_data() { screensTable(); }
    void newPartnerThenRecall();
    void onlyOtherReadingsPartners_data() { screensTable(); }
    void onlyOtherReadingsPartners();
    void formMessagesAndTimes_data() { screensTable(); }
    void formMessagesAndTimes();
    void cancelKeepsTheForm_data() { screensTable(); }
    void cancelKeepsTheForm();
    void closeInEveryState_data() { screensTable(); }
    void closeInEveryState();
    void resizeWhileLoading_data() { screensTable(); }
    void resizeWhileLoading();
    void serviceGoneMidChain_data() { screensTable(); }
    void serviceGoneMidChain();
    void coverSaysWhileTheServiceIsRetried();
    void serviceGoneBeforeTheList();
    void scrollingList();
    void markupAndSignsInTypedNames_data() { screensTable(); }
    void markupAndSignsInTypedNames();
    void monthlyInDecember();
};

void TestRelationshipScreens::newPartnerThenRecall()
{
    QFETCH(int, type);
    RelationshipScreenRun run;
    QVERIFY2(run.begin(), run.service.output().constData());
    run.proxy.clear();
    RelationshipFrame *s = run.openScreen(type);
    QCOMPARE(run.textAt("header/title_txt"), RelationshipScreenRun::titleOf(type));
    QVERIFY(run.waitReady());
    // No partner stored at all: the form at once, without a list or a cancel button.
    QCOMPARE(s->state(), RelationshipFrame::State::Form);
    QVERIFY(run.shown("reportFields/setup_fields/btn_male"));
    QVERIFY(!run.shown("PurchasedList"));
    QVERIFY(!run.shown("btn_cancel"));
    QVERIFY(!run.shown("btn_new"));
    QVERIFY(!run.shown("btn_report"));
    QCOMPARE(run.textAt("reportFields/user_txt").trimmed(), QStringLiteral("Mary Ann Smith"));
    QCOMPARE(s->PAGE_STATE(), QStringLiteral("SETUP"));
    QCOMPARE(s->reportFields()->findPart("btn_prev")->alpha(), 0.5);

    QVERIFY(run.fillJohn());
    QCOMPARE(s->PAGE_STATE(), QStringLiteral("REVIEW"));
    QCOMPARE(s->MONTH_SELECTED(), 2);
    QCOMPARE(run.textAt("reportFields/review_fields/name_txt"), QStringLiteral("John Michael Doe"));
    QCOMPARE(run.textAt("reportFields/review_fields/name_int_txt"), QStringLiteral("John Doe"));
    QCOMPARE(run.textAt("reportFields/review_fields/dob_txt"), QStringLiteral("3-7-1980"));
    QCOMPARE(run.textAt("reportFields/review_fields/gender_txt"), QStringLiteral("Male"));
    QCOMPARE(s->reportFields()->findPart("btn_next")->alpha(), 0.5);
    QVERIFY(run.shown("btn_report"));

    CoverRecorder cover([&run](const char *p) { return run.coverText(p); });
    QVERIFY(run.tapPart("btn_report"));
    QVERIFY(run.shown("cover"));
    QVERIFY2(run.waitDocument(), qPrintable(run.coverText("detail_txt")));

    // One add-request with the screen's type and the date as typed; then the worked chain.
    const auto added = run.postsOf("add_relationship");
    QCOMPARE(added.size(), 1);
    QCOMPARE(added[0].fields.value("report_type"), QString::number(type));
    QCOMPARE(added[0].fields.value("dob"), QStringLiteral("1980-3-7"));
    QCOMPARE(added[0].fields.value("first_name"), QStringLiteral("John"));
    QCOMPARE(added[0].fields.value("cmiddle_name"), QString());
    QCOMPARE(run.chainPosts(), chainOf(type));
    QCOMPARE(GlobalVarContainer::OTHER_USER, s->oUser);
    // The progress after each reply of the chain (the add-request's reply comes first).
    QStringList progress;
    for (const auto &m : cover.moments.mid(1))
        progress << m.progress;
    if (type == 0) {
        QCOMPARE(progress.size(), 22);
        QCOMPARE(progress.mid(5, 4), QStringList({"", "1/16", "1/16", "2/16"}));
        QCOMPARE(cover.moments.at(9).detail, QStringLiteral("Mary's Life Path Reading"));
        QCOMPARE(cover.moments.last().detail, QStringLiteral("John's Maturity Number Reading"));
        QCOMPARE(progress.last(), QStringLiteral("15/16"));
    } else {
        QCOMPARE(progress, QStringList({"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"}));
    }
    const QString first = s->document();
    for (const QString &line : documentLinesOf(type))
        QVERIFY2(first.contains(line), qPrintable(line));
    QVERIFY(!first.contains(QLatin1Char('\r')));
    // The view has its rectangle under the header; the text reaches it.
    const QRect rect = s->webView()->view()->geometry();
    QCOMPARE(rect.width(), int(GlobalVarContainer::ScreenW));
    QVERIFY(rect.top() > 0);
    QString page;
    QVERIFY(QTest::qWaitFor([&] {
        page = ProfileScreenRun::pageText(s->webView());
        return page.contains(type == 1 ? "Personal Year" : type == 2 ? "Personal Month" : "Life Path");
    }, 20000));
    QVERIFY(run.tapPart("btn_close"));
    QCOMPARE(run.frameCloses, 1);

    // Reopened: the stored partner is listed and rebuilds the same document, storing nothing.
    run.proxy.clear();
    s = run.openScreen(type);
    QVERIFY(run.waitReady());
    QCOMPARE(s->state(), RelationshipFrame::State::List);
    QVERIFY(run.shown("PurchasedList"));
    QVERIFY(run.shown("btn_new"));
    QCOMPARE(s->pList()->rows().size(), 1);
    QVERIFY(SceneInput::tapText(run.stage.get(), "John Doe"));
    QVERIFY(!run.shown("PurchasedList"));
    QVERIFY2(run.waitDocument(), qPrintable(run.coverText("detail_txt")));
    QCOMPARE(run.postsOf("add_relationship").size(), 0);
    QCOMPARE(run.chainPosts(), chainOf(type));
    QCOMPARE(s->document(), first);
    // Each opening reported the page the three readings share.
    QTRY_COMPARE(run.pageViews("/Relationship Report"), 2);
    run.finish();
}

void TestRelationshipScreens::onlyOtherReadingsPartners()
{
    QFETCH(int, type);
    RelationshipScreenRun run;
    QVERIFY2(run.begin(), run.service.output().constData());
    QVERIFY(run.storePartner((type + 1) % 3));
    QVERIFY(run.storePartner((type + 2) % 3, "Ann", "", "Lee", "Ann", "Lee", "1990-1-2", 1));
    RelationshipFrame *s = run.openScreen(type);
    QVERIFY(run.waitReady());
    // The list with its title and no rows, and "Get New Report" 80 units below it.
    QCOMPARE(s->state(), RelationshipFrame::State::List);
    QVERIFY(run.shown("PurchasedList"));
    QVERIFY(ScenePath::findText(run.stage.get(), "Previous Purchases"));
    QCOMPARE(s->pList()->rows().size(), 0);
    QVERIFY(!s->pList()->SCROLLING);
    QCOMPARE(s->newReportButton()->y(), s->pList()->y() + s->pList()->height() + 80);
    QVERIFY(!run.shown("reportFields/setup_fields"));
    QVERIFY(run.tapPart("btn_new"));
    QCOMPARE(s->state(), RelationshipFrame::State::Form);
    QVERIFY(run.shown("reportFields/setup_fields/btn_female"));
    QVERIFY(run.shown("btn_cancel"));
    // The cancel button stands at the form's left edge, at the report button's height.
    QCOMPARE(s->cancelButton()->x(), s->reportFields()->x());
    QCOMPARE(s->cancelButton()->y(), s->reportButton()->y());
    QCOMPARE(s->cancelButton()->height(), s->reportButton()->height());
    run.finish();
}

void TestRelationshipScreens::formMessagesAndTimes()
{
    QFETCH(int, type);
    RelationshipScreenRun run;
    QVERIFY2(run.begin(), run.service.output().constData());
    RelationshipFrame *s = run.openScreen(type);
    VirtualTimerSource timers;
    s->setTimerSource(&timers);
    QVERIFY(run.waitReady());
    run.proxy.clear();
    TextField *error = s->message()->field();

    struct Case
    {
        QString year, day;
        int month;
        QString message;
        int ms;
    };
    const QList<Case> cases = {
        {"2027", "7", 2, PartnerForm::NotBornMessage(), 4000},
        {"198", "7", 2, PartnerForm::MissingMessage(), 6000},
        {"1980", "30", 1, PartnerForm::NoSuchDateMessage(), 4000},
        {"1981", "29", 1, PartnerForm::NoSuchDateMessage(), 4000},
        {"0000", "1", 0, PartnerForm::NoSuchDateMessage(), 4000},
    };
    QVERIFY(run.fillJohn(cases[0].year, cases[0].month, cases[0].day));
    for (const Case &c : cases) {
        // Back to the birth panel: the report button goes with the review, the year is emptied
        // on the way in and typed again.
        QVERIFY(run.tapPart("reportFields/btn_prev"));
        QVERIFY(!run.shown("btn_report"));
        QCOMPARE(s->reportFields()->findPart("btn_next")->alpha(), 1.0);
        QVERIFY(run.tapPart("reportFields/btn_prev"));
        QCOMPARE(s->PAGE_STATE(), QStringLiteral("BIRTH"));
        QCOMPARE(run.textAt("reportFields/birth_fields/year_txt"), QString());
        QVERIFY(run.pickMonth(c.month));
        auto *day = qobject_cast<TextField *>(ScenePath::find(run.stage.get(), run.part("reportFields/birth_fields/day_txt")));
        day->setText(QString());
        QVERIFY(run.typeInto("reportFields/birth_fields/day_txt", c.day));
        QVERIFY(run.typeInto("reportFields/birth_fields/year_txt", c.year));
        QVERIFY(run.tapPart("reportFields/btn_next"));
        QVERIFY(run.tapPart("reportFields/btn_next"));
        QVERIFY(run.tapPart("btn_report"));
        QCOMPARE(error->text(), c.message);
        QCOMPARE(error->alpha(), 1.0);
        timers.advance(c.ms - 1);
        QCOMPARE(error->alpha(), 1.0);
        timers.advance(1);
        QVERIFY(QTest::qWaitFor([&] { return error->alpha() == 0; }, 3000));
        QCOMPARE(s->state(), RelationshipFrame::State::Form);
    }
    // An empty year after stepping back gives the missing-boxes message, not a date check.
    QVERIFY(run.tapPart("reportFields/btn_prev"));
    QVERIFY(run.tapPart("reportFields/btn_prev"));
    QVERIFY(run.tapPart("reportFields/btn_next"));
    QVERIFY(run.tapPart("reportFields/btn_next"));
    QVERIFY(run.tapPart("btn_report"));
    QCOMPARE(error->text(), PartnerForm::MissingMessage());
    QCOMPARE(run.postsOf("add_relationship").size(), 0);
    QCOMPARE(run.chainPosts(), QStringList());
    run.finish();
}

void TestRelationshipScreens::cancelKeepsTheForm()
{
    QFETCH(int, type);
    RelationshipScreenRun run;
    RelationshipFrame *s = run.openWithJohn(type);
    QVERIFY2(s, run.service.output().constData());
    QVERIFY(run.tapPart("btn_new"));
    // The help on the gender panel opens the relationship help page outside.
    QList<QUrl> asked;
    SystemBrowser::setOpener([&](const QUrl &url) { asked << url; return true; });
    QVERIFY(run.tapPart("reportFields/setup_fields/btn_instructions"));
    SystemBrowser::setOpener({});
    QCOMPARE(asked, QList<QUrl>({QUrl(Settings::value(Settings::PAGE_RELATIONSHIP_HELP))}));
    QVERIFY(run.tapPart("reportFields/setup_fields/btn_female"));
    QCOMPARE(s->gender(), 1);
    QCOMPARE(s->reportFields()->findPart("setup_fields/btn_male")->currentFrame(), 2);
    QVERIFY(run.tapPart("reportFields/btn_next"));
    QVERIFY(run.typeInto("reportFields/birth_fields/firstname_txt", "Lena"));
    QVERIFY(run.tapPart("btn_cancel"));
    QCOMPARE(s->state(), RelationshipFrame::State::List);
    QVERIFY(run.shown("PurchasedList"));
    QVERIFY(!run.shown("btn_cancel"));
    QVERIFY(!run.shown("reportFields/birth_fields"));
    QVERIFY(run.tapPart("btn_new"));
    QCOMPARE(s->PAGE_STATE(), QStringLiteral("BIRTH"));
    QCOMPARE(run.textAt("reportFields/birth_fields/firstname_txt"), QStringLiteral("Lena"));
    QCOMPARE(s->gender(), 1);
    QVERIFY(run.shown("btn_cancel"));
    run.finish();
}

void TestRelationshipScreens::closeInEveryState()
{
    QFETCH(int, type);
    RelationshipScreenRun run;
    QVERIFY2(run.begin(), run.service.output().constData());
    QVERIFY(run.storePartner(type));
    // Waiting for the list: the reply that follows builds nothing.
    run.openScreen(type);
    QVERIFY(run.tapPart("btn_close"));
    QCOMPARE(run.frameCloses, 1);
    // The list, then the form.
    for (bool toForm : {false, true}) {
        run.openScreen(type);
        QVERIFY(run.waitReady());
        if (toForm)
            QVERIFY(run.tapPart("btn_new"));
        QVERIFY(run.tapPart("btn_close"));
    }
    QCOMPARE(run.frameCloses, 3);
    // In the middle of the chain: once its third request has reached the service, nothing more
    // is posted.
    // The tap lands as the third request reaches the relay, before the service has it.
    run.proxy.clear();
    QPointer<RelationshipFrame> s = run.openScreen(type);
    QVERIFY(run.waitReady());
    bool coverAtTap = false;
    auto tapOnThird = QObject::connect(&run.proxy, &RecordingProxy::requestRecorded, &run.proxy, [&] {
        if (run.frameCloses == 3 && run.chainPosts().size() == 3) {
            coverAtTap = s && s->cover();
            run.tapPart("btn_close");
        }
    });
    QVERIFY(SceneInput::tapText(run.stage.get(), "John Doe"));
    QVERIFY(SceneInput::waitFor([&] { return run.frameCloses == 4; }, 20000));
    QObject::disconnect(tapOnThird);
    QVERIFY(coverAtTap);
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(run.chainPosts().size(), 3);
    QVERIFY(!ScenePath::find(run.stage.get(), RelationshipScreenRun::symbol()));
    // During the cover's fade, with the document just built: closed within the delivery of
    // the reply that builds it.
    s = run.openScreen(type);
    QVERIFY(run.waitReady());
    CoverRecorder replies([](const char *) { return QString(); });
    QPointer<WebView> view;
    bool coverAtClose = false;
    replies.then = [&](const QString &) {
        if (run.frameCloses != 4 || !s || s->document().isEmpty())
            return;
        coverAtClose = s->cover() != nullptr;
        view = s->webView();
        ScenePath::find(run.stage.get(), run.part("btn_close"))->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    };
    QVERIFY(SceneInput::tapText(run.stage.get(), "John Doe"));
    QVERIFY(SceneInput::waitFor([&] { return run.frameCloses == 5; }, RelationshipScreenRun::kBuildTimeout));
    replies.then = nullptr;
    QVERIFY(coverAtClose);
    QVERIFY(SceneInput::waitFor([&] { return !view; }));
    // With the document shown.
    s = run.openScreen(type);
    QVERIFY(run.waitReady());
    QVERIFY(SceneInput::tapText(run.stage.get(), "John Doe"));
    QVERIFY(run.waitDocument());
    QVERIFY(run.tapPart("btn_close"));
    QCOMPARE(run.frameCloses, 6);
    run.finish();
}

void TestRelationshipScreens::resizeWhileLoading()
{
    QFETCH(int, type);
    RelationshipScreenRun run;
    RelationshipFrame *s = run.openWithJohn(type);
    QVERIFY2(s, run.service.output().constData());
    QVERIFY(SceneInput::tapText(run.stage.get(), "John Doe"));
    QVERIFY(s->cover());
    run.stage->resize(1280, 800);
    QVERIFY(QTest::qWaitFor([] { return GlobalVarContainer::ScreenW == 1280; }, 5000));
    // The cover spans the new width under the new header; the close button stays in the bar.
    QVERIFY(s->cover());
    QCOMPARE(s->cover()->findPart("back")->width(), 1280.0);
    const qreal hh = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(s));
    QCOMPARE(s->cover()->y(), hh + 20);
    DisplayObject *close = ScenePath::find(run.stage.get(), run.part("btn_close"));
    QVERIFY(close);
    const QRectF closeRect = close->boundsIn(s);
    QVERIFY(closeRect.right() <= 1280);
    QVERIFY(closeRect.right() > 1280 - 120);
    // After a resize the profile's close button stands 20 header units from the right end, the
    // forecasts' 5.
    QCOMPARE(close->x(), 700 - (type == 0 ? 20 : 5) - close->width());
    QVERIFY(run.waitDocument());
    QCOMPARE(s->webView()->view()->geometry().width(), 1280);
    run.finish();
}

void TestRelationshipScreens::serviceGoneMidChain()
{
    QFETCH(int, type);
    RelationshipScreenRun run;
    RelationshipFrame *s = run.openWithJohn(type);
    QVERIFY2(s, run.service.output().constData());
    RelationshipScreenRun::quickRetries();
    bool stopped = false;
    connect(&run.proxy, &RecordingProxy::requestRecorded, this, [&] {
        if (!stopped && run.chainPosts().size() == 2) {
            stopped = true;
            run.service.stop();
        }
    });
    QVERIFY(SceneInput::tapText(run.stage.get(), "John Doe"));
    QVERIFY(QTest::qWaitFor([&] { return s->failed(); }, 30000));
    RelationshipScreenRun::restoreRetries();
    QCOMPARE(run.coverText("detail_txt"), RelationshipFrame::SERVICE_UNREACHABLE);
    QVERIFY(run.shown("cover"));
    QVERIFY(s->document().isEmpty());
    QCOMPARE(PhpUtility::pendingRequests(), 0);
    QVERIFY(run.tapPart("btn_close"));
    QCOMPARE(run.frameCloses, 1);
    run.finish();
}

void TestRelationshipScreens::coverSaysWhileTheServiceIsRetried()
{
    RelationshipScreenRun run;
    QVERIFY2(run.openWithJohn(1), run.service.output().constData());
    const QString why = retriedThenAnswered(
        run.proxy, [&run](const char *part) { return run.coverText(part); },
        [&run] { QVERIFY(SceneInput::tapText(run.stage.get(), "John Doe")); });
    QVERIFY2(why.isEmpty(), qPrintable(why));
    run.finish();
}

void TestRelationshipScreens::serviceGoneBeforeTheList()
{
    RelationshipScreenRun run;
    QVERIFY2(run.begin(), run.service.output().constData());
    RelationshipScreenRun::quickRetries();
    run.service.stop();
    RelationshipFrame *s = run.openScreen(0);
    QVERIFY(QTest::qWaitFor([&] { return s->failed(); }, 30000));
    RelationshipScreenRun::restoreRetries();
    // The cover says so; neither the form nor a list is offered; close still closes.
    QCOMPARE(run.coverText("detail_txt"), RelationshipFrame::SERVICE_UNREACHABLE);
    QVERIFY(run.shown("cover"));
    QVERIFY(!run.shown("reportFields/setup_fields"));
    QVERIFY(!run.shown("PurchasedList"));
    QVERIFY(run.tapPart("btn_close"));
    QCOMPARE(run.frameCloses, 1);
    run.finish();
}

void TestRelationshipScreens::scrollingList()
{
    RelationshipScreenRun run;
    QVERIFY2(run.begin(), run.service.output().constData());
    for (int i = 0; i < 12; ++i)
        QVERIFY(run.storePartner(0, "John", "", "Doe", "John", QStringLiteral("Doe%1").arg(QChar('A' + i)), "1980-3-7"));
    RelationshipFrame *s = run.openScreen(0);
    QVERIFY(run.waitReady());
    QCOMPARE(s->pList()->rows().size(), 12);
    QVERIFY(s->pList()->SCROLLING);
    QCOMPARE(s->newReportButton()->y(), GlobalVarContainer::ScreenH - s->newReportButton()->height() - 15);
    // The thumb dragged to the foot brings the last row into view; tapping it recalls that
    // partner.
    QVERIFY(SceneInput::swipe(run.stage.get(), run.part("PurchasedList/PageScroller/scroller"), 0, 3000));
    QVERIFY(QTest::qWaitFor([&] {
        return !Tween::isTweening(s->pList()->holderObject(), "y") && ScenePath::findText(run.stage.get(), "John DoeL");
    }, 5000));
    QVERIFY(SceneInput::tapText(run.stage.get(), "John DoeL"));
    QVERIFY(run.waitDocument());
    QCOMPARE(s->oUser->GetProfileName(), QStringLiteral("John"));
    QCOMPARE(s->oUser->CURR_LAST_NAME.Title.toLower(), QStringLiteral("doel"));
    run.finish();
}

// Names are typed freely: markup, placeholders and signs without a letter value go into the
// documents as text, and the reading is still built.
void TestRelationshipScreens::markupAndSignsInTypedNames()
{
    QFETCH(int, type);
    RelationshipScreenRun run;
    QVERIFY2(run.begin(), run.service.output().constData());
    RelationshipFrame *s = run.openScreen(type);
    QVERIFY(run.waitReady());
    QVERIFY(run.tapPart("reportFields/btn_next"));
    QVERIFY(run.typeInto("reportFields/birth_fields/firstname_txt", "Jo<b>"));
    QVERIFY(run.typeInto("reportFields/birth_fields/lastname_txt", "O'Neil&Co"));
    QVERIFY(run.typeInto("reportFields/birth_fields/day_txt", "7"));
    QVERIFY(run.typeInto("reportFields/birth_fields/year_txt", "1980"));
    QVERIFY(run.tapPart("reportFields/btn_next"));
    QVERIFY(run.typeInto("reportFields/current_fields/firstname_int_txt", "<i>~first~"));
    QVERIFY(run.tapPart("reportFields/btn_next"));
    QCOMPARE(run.textAt("reportFields/review_fields/name_txt"), QStringLiteral("Jo<b> O'Neil&Co"));
    QVERIFY(run.tapPart("btn_report"));
    QVERIFY2(run.waitDocument(), qPrintable(run.coverText("detail_txt")));
    const QString doc = s->document();
    QVERIFY(!doc.contains("<i>~first~"));
    QVERIFY(doc.contains("&lt;i&gt;&#126;first&#126;"));
    QCOMPARE(run.postsOf("add_relationship").size(), 1);
    run.finish();
}

void TestRelationshipScreens::monthlyInDecember()
{
    RelationshipScreenRun run(QDate(2026, 12, 10));
    QVERIFY2(run.begin(), run.service.output().constData());
    QVERIFY(run.storePartner(2));
    run.proxy.clear();
    RelationshipFrame *s = run.openScreen(2);
    QVERIFY(run.waitReady());
    QVERIFY(SceneInput::tapText(run.stage.get(), "John Doe"));
    QVERIFY(run.waitDocument());
    QCOMPARE(run.chainPosts(), QStringList({"month(4,12)", "month(5,1)", "month(2,12)", "month(3,1)", "compat(7,5)", "compat(6,4)"}));
    QVERIFY(s->document().contains("<h3>Your Personal Month's Compatibility for January, 2027 is 6 and 4</h3>"));
    run.finish();
}

PROFILE_SCREEN_TEST_MAIN(TestRelationshipScreens)
#include "tst_relationshipscreens.moc"
