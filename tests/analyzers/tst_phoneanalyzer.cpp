// The phone number analyzer in a real scene on the real Main, against the real service behind a
// recording relay: fields typed after taps, the report button and Enter tapped and pressed, the
// key posted, the reading's cover read back; messages and their times in virtual time; one
// request at a time; the close button taking the reading away before the screen; the service
// gone. Pictures of the entry panel and the reading at phone and desktop sizes.
#include "KeyAnalyzerRun.h"
#include "PhoneAnalyzerModule.h"

namespace {

const QString kPanel = QStringLiteral("Phone_Analyzer_Module/afields/");
const QString kPrefix = kPanel + QStringLiteral("prefix_txt");
const QString kNumber = kPanel + QStringLiteral("ph_number_txt");
const QString kReport = kPanel + QStringLiteral("btn_report");
const QString kClose = QStringLiteral("Phone_Analyzer_Module/btn_close");
const QString kCoverText = QStringLiteral("Phone_Analyzer_Module/ReadingCover/report_txt");

using PhoneRun = KeyAnalyzerRun<PhoneAnalyzerModule>;

} // namespace

class TestPhoneAnalyzer : public QObject
{
    Q_OBJECT

private slots:
    void reportAndCloseTwice_data();
    void reportAndCloseTwice();
    void keysThroughTheScreen_data();
    void keysThroughTheScreen();
    void enterMovesTheFocus();
    void messagesAndTheirTimes_data();
    void messagesAndTheirTimes();
    void anEarlierFadeTakesALaterMessage();
    void oneRequestAtATime();
    void aReplyAfterTheCloseIsNotShown();
    void serviceGone();
};

void TestPhoneAnalyzer::reportAndCloseTwice_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fontPx");
    QTest::newRow("1080x1920") << QSize(1080, 1920) << 54;
    QTest::newRow("1280x800") << QSize(1280, 800) << 64;
}

void TestPhoneAnalyzer::reportAndCloseTwice()
{
    QFETCH(QSize, size);
    QFETCH(int, fontPx);
    const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    PhoneRun phone;
    QVERIFY2(phone.start(size.width(), size.height()), phone.run.service.output().constData());
    PhoneAnalyzerModule *s = phone.open();
    QCOMPARE(ScenePath::textOf(phone.find("Phone_Analyzer_Module/header/title_txt")), QStringLiteral("PHONE NUMBER ANALYZER"));
    QCOMPARE(phone.find(kReport)->currentFrame(), 4);
    QCOMPARE(phone.field(kPrefix)->restrict(), QStringLiteral("0-9"));
    QCOMPARE(phone.field(kNumber)->restrict(), QStringLiteral("0-9 "));
    // The help text says what to leave out, word for word.
    QVERIFY(phone.field(kPanel + "desc_txt")->text().contains("Do NOT include your area or country code."));
    // The whole panel stands on the stage, below the header.
    const QRectF panel = phone.find(kPanel + "panel_back")->boundsIn(nullptr);
    QVERIFY2(panel.bottom() <= size.height() && panel.right() <= size.width() && panel.left() >= 0,
             qPrintable(QStringLiteral("%1 %2 %3").arg(panel.left()).arg(panel.right()).arg(panel.bottom())));
    QVERIFY(panel.top() >= phone.find("Phone_Analyzer_Module/header")->boundsIn(nullptr).bottom());
    QCOMPARE(phone.layoutFaults(), QStringList());
    QTRY_COMPARE(phone.pageViewsOf("/Phone Analyzer"), 1);
    QVERIFY(saveShot(phone.stage(), "phone_entry_" + tag, "analyzers"));

    // Letters and dashes are not taken; Tab goes on to the line number.
    QVERIFY(phone.typeInto(kPrefix, "5a5-5"));
    QCOMPARE(phone.field(kPrefix)->text(), QStringLiteral("555"));
    QVERIFY(SceneInput::key(phone.stage(), "Tab"));
    QVERIFY(phone.field(kNumber)->hasInputFocus());
    SceneInput::type(phone.stage(), "12 34x");
    QCOMPARE(phone.field(kNumber)->text(), QStringLiteral("12 34"));
    QVERIFY(SceneInput::key(phone.stage(), "Tab"));
    QVERIFY(phone.field(kPrefix)->hasInputFocus());
    QVERIFY(saveShot(phone.stage(), "phone_typed_" + tag, "analyzers"));

    QCOMPARE(phone.reportKey(), QStringLiteral("61"));
    QCOMPARE(s->PREFIX_STRING, QStringLiteral("555"));
    QCOMPARE(s->NUMBER_STRING, QStringLiteral("12 34"));
    QCOMPARE(s->PREFIX_VALUE, 6.0);
    QCOMPARE(s->NUMBER_VALUE, 1.0);
    const QString reading = phone.serviceReading("pa_admin.php", "61");
    QVERIFY(!reading.isEmpty());
    TextField *cover = s->cover()->textPart("report_txt");
    QVERIFY(cover);
    QCOMPARE(cover, phone.field(kCoverText));
    QCOMPARE(cover->htmlText(), QStringLiteral("<font size='%1'>Report for: 555-12 34<br/><br/>").arg(fontPx) + reading + "</font>");
    QVERIFY(cover->text().startsWith("Report for: 555-12 34\n\n"));
    // The cover lies below the header and covers the panel; the fields were emptied.
    const QRectF coverBack = s->cover()->part("back")->boundsIn(nullptr);
    QCOMPARE(coverBack.top(), phone.find("Phone_Analyzer_Module/header")->boundsIn(nullptr).bottom());
    QCOMPARE(coverBack.size(), QSizeF(size.width(), size.height() - coverBack.top()));
    QCOMPARE(phone.field(kPrefix)->text(), QString());
    QCOMPARE(phone.field(kNumber)->text(), QString());
    // The bar is there only when the reading is taller than its window.
    DisplayObject *bar = s->readingText()->bar();
    QCOMPARE(bar->objectName(), QStringLiteral("r_Scroller"));
    QCOMPARE(bar->isVisible(), cover->textHeight() > coverBack.height() - 40);
    QCOMPARE(phone.layoutFaults(), QStringList());
    QVERIFY(saveShot(phone.stage(), "phone_reading_" + tag, "analyzers"));

    // First tap: the reading goes, the emptied panel is back; second tap: the screen closes.
    QVERIFY(phone.closeReadingThenScreen());
    phone.run.stop();
}

void TestPhoneAnalyzer::keysThroughTheScreen_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("key");
    QTest::newRow("555 1234") << "555" << "1234" << "61";
    QTest::newRow("a first root of 0 gives one digit") << "000" << "1234" << "1";
    QTest::newRow("nines") << "999" << "9999" << "99";
    QTest::newRow("a blank counts nothing") << "555" << "12 34" << "61";
}

void TestPhoneAnalyzer::keysThroughTheScreen()
{
    QFETCH(QString, prefix);
    QFETCH(QString, number);
    QFETCH(QString, key);
    PhoneRun phone;
    QVERIFY2(phone.start(540, 960), phone.run.service.output().constData());
    phone.open();
    QVERIFY(phone.fill(prefix, number));
    QCOMPARE(phone.reportKey(), key);
    QVERIFY(PhoneRun::plain(phone.coverHtml()).startsWith("Report for: " + prefix + "-" + number + "\n\n"));
    QVERIFY(phone.coverHtml().contains("<br/><br/>" + phone.serviceReading("pa_admin.php", key) + "</font>"));
    phone.run.stop();
}

void TestPhoneAnalyzer::enterMovesTheFocus()
{
    PhoneRun phone;
    QVERIFY2(phone.start(540, 960), phone.run.service.output().constData());
    PhoneAnalyzerModule *s = phone.open();
    TextField *message = s->messageField();
    // Both empty: the focus goes to the prefix; nothing is said, nothing sent.
    QVERIFY(SceneInput::key(phone.stage(), "Enter"));
    QVERIFY(phone.field(kPrefix)->hasInputFocus());
    SceneInput::type(phone.stage(), "555");
    // The line number still empty: the focus goes there.
    QVERIFY(SceneInput::key(phone.stage(), "Enter"));
    QVERIFY(phone.field(kNumber)->hasInputFocus());
    // The prefix emptied again, the line number filled: back to the prefix.
    SceneInput::type(phone.stage(), "1234");
    phone.field(kPrefix)->setText(QString());
    QVERIFY(SceneInput::key(phone.stage(), "Enter"));
    QVERIFY(phone.field(kPrefix)->hasInputFocus());
    QCOMPARE(message->alpha(), 0.0);
    QCOMPARE(message->text(), QString());
    QCOMPARE(PhpUtility::pendingRequests(), 0);
    QVERIFY(phone.posts("pa_admin.php").isEmpty());
    // Both filled: Enter sends the key and takes the focus away.
    SceneInput::type(phone.stage(), "555");
    QVERIFY(SceneInput::key(phone.stage(), "Enter"));
    QCOMPARE(phone.stage()->focusObject(), nullptr);
    QVERIFY(QTest::qWaitFor([&] { return s->readingShown(); }, 15000));
    QCOMPARE(phone.posts("pa_admin.php").size(), 1);
    QCOMPARE(phone.posts("pa_admin.php")[0].fields.value("num"), QStringLiteral("61"));
    // While the reading covers the panel, Enter does not reach the hidden fields.
    QVERIFY(SceneInput::key(phone.stage(), "Enter"));
    QCOMPARE(phone.stage()->focusObject(), nullptr);
    // Closed, the screen no longer answers Enter.
    QVERIFY(phone.closeReadingThenScreen());
    QVERIFY(SceneInput::key(phone.stage(), "Enter"));
    QCOMPARE(PhpUtility::pendingRequests(), 0);
    QCOMPARE(phone.posts("pa_admin.php").size(), 1);
    phone.run.stop();
}

void TestPhoneAnalyzer::messagesAndTheirTimes_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    QTest::newRow("both empty: the number first") << "" << "" << PhoneAnalyzerModule::NO_NUMBER;
    QTest::newRow("no line number") << "555" << "" << PhoneAnalyzerModule::NO_NUMBER;
    QTest::newRow("blanks only are no number") << "555" << "   " << PhoneAnalyzerModule::NO_NUMBER;
    QTest::newRow("no prefix") << "" << "1234" << PhoneAnalyzerModule::NO_PREFIX;
}

void TestPhoneAnalyzer::messagesAndTheirTimes()
{
    QFETCH(QString, prefix);
    QFETCH(QString, number);
    QFETCH(QString, message);
    PhoneRun phone;
    QVERIFY2(phone.start(540, 960), phone.run.service.output().constData());
    PhoneAnalyzerModule *s = phone.open();
    VirtualTimerSource clock;
    s->setTimerSource(&clock);
    QVERIFY(phone.fill(prefix, number));
    QVERIFY(phone.tap(kReport));
    TextField *line = s->messageField();
    QCOMPARE(line->text(), message);
    // Four seconds at full opacity, then a one-second fade.
    QVERIFY(PhoneRun::holdsThenFades(line, clock));
    QVERIFY(phone.nothingSent());
    phone.run.stop();
}

void TestPhoneAnalyzer::anEarlierFadeTakesALaterMessage()
{
    PhoneRun phone;
    QVERIFY2(phone.start(540, 960), phone.run.service.output().constData());
    PhoneAnalyzerModule *s = phone.open();
    VirtualTimerSource clock;
    s->setTimerSource(&clock);
    TextField *line = s->messageField();
    QVERIFY(phone.tap(kReport));
    QCOMPARE(line->text(), PhoneAnalyzerModule::NO_NUMBER);
    QVERIFY(saveShot(phone.stage(), "phone_message_540x960", "analyzers"));
    clock.advance(3000);
    QVERIFY(phone.typeInto(kNumber, "1234"));
    QVERIFY(phone.tap(kReport));
    QCOMPARE(line->text(), PhoneAnalyzerModule::NO_PREFIX);
    QCOMPARE(line->alpha(), 1.0);
    // The first message's fade still comes one second later and takes the second with it.
    clock.advance(1000);
    QVERIFY(Tween::isTweening(line, "alpha"));
    QVERIFY(PhoneRun::faded(line));
    QCOMPARE(line->text(), PhoneAnalyzerModule::NO_PREFIX);
    phone.run.stop();
}

void TestPhoneAnalyzer::oneRequestAtATime()
{
    PhoneRun phone;
    QVERIFY2(phone.start(540, 960), phone.run.service.output().constData());
    PhoneAnalyzerModule *s = phone.open();
    QVERIFY(phone.fill("555", "1234"));
    QVERIFY(phone.tap(kReport));
    QVERIFY(s->requestOut());
    QVERIFY(phone.tap(kReport));
    QVERIFY(SceneInput::key(phone.stage(), "Enter"));
    QVERIFY(QTest::qWaitFor([&] { return s->readingShown(); }, 15000));
    QCOMPARE(PhpUtility::pendingRequests(), 0);
    QCOMPARE(phone.posts("pa_admin.php").size(), 1);
    // After the reading, the next key goes out as usual.
    QVERIFY(phone.tap(kClose));
    QVERIFY(phone.fill("999", "9999"));
    QCOMPARE(phone.reportKey(), QStringLiteral("99"));
    QVERIFY(s->cover()->textPart("report_txt")->text().startsWith("Report for: 999-9999"));
    phone.run.stop();
}

void TestPhoneAnalyzer::aReplyAfterTheCloseIsNotShown()
{
    PhoneRun phone;
    QVERIFY2(phone.start(540, 960), phone.run.service.output().constData());
    phone.open();
    QVERIFY(phone.fill("555", "1234"));
    QVERIFY(phone.tap(kReport));
    // Closed while the key 61 is on its way; the screen is gone at once.
    QVERIFY(phone.tap(kClose));
    QCOMPARE(phone.host.closes, 1);
    QVERIFY(!phone.find("Phone_Analyzer_Module"));
    // A new screen asks at once: its reading is its own key's, not the late reply.
    PhoneAnalyzerModule *next = phone.open();
    QVERIFY(phone.fill("999", "9999"));
    QVERIFY(phone.tap(kReport));
    QVERIFY(QTest::qWaitFor([&] { return next->readingShown(); }, 15000));
    QCOMPARE(phone.posts().size(), 2);
    QCOMPARE(phone.posts()[1].fields.value("num"), QStringLiteral("99"));
    QCOMPARE(phone.coverHtml(), QStringLiteral("<font size='27'>Report for: 999-9999<br/><br/>")
                                    + phone.serviceReading("pa_admin.php", "99") + "</font>");
    phone.run.stop();
}

void TestPhoneAnalyzer::serviceGone()
{
    PhoneRun phone;
    QVERIFY2(phone.start(540, 960), phone.run.service.output().constData());
    ProfileScreenRun::quickRetries();
    PhoneAnalyzerModule *s = phone.open();
    QVERIFY(phone.fill("555", "1234"));
    phone.run.service.stop();
    QVERIFY(phone.tap(kReport));
    QVERIFY(QTest::qWaitFor([&] { return s->readingShown(); }, 20000));
    QCOMPARE(s->cover()->textPart("report_txt")->text(),
             QStringLiteral("Report for: 555-1234\n\n") + ReadingScreenFrame::SERVICE_UNREACHABLE);
    QVERIFY(saveShot(phone.stage(), "phone_unreachable_540x960", "analyzers"));
    // The screen still closes: the reading first, then the screen.
    QVERIFY(phone.closeReadingThenScreen());
    ProfileScreenRun::restoreRetries();
    phone.run.stop();
}

READING_SCREEN_TEST_MAIN(TestPhoneAnalyzer)
#include "tst_phoneanalyzer.moc"
