// The address analyzer in a real scene on the real Main, against the real service behind a
// recording relay: the focus in the numbers box from the start, street names and numbers typed
// after taps, the key posted and the reading's first line read back; empty fields refused with
// a message; the help text scrolling only when it must and following stage resizes; an empty
// reading; the close button taking the reading away before the screen. Pictures of the entry
// panel and the reading at phone and desktop sizes.
#include "AddressAnalyzerModule.h"
#include "ContentCopy.h"
#include "KeyAnalyzerRun.h"
#include "ScreenWaits.h"

namespace {

const QString kPanel = QStringLiteral("Address_Analyzer_Module/afields/");
const QString kStreet = kPanel + QStringLiteral("address_txt");
const QString kNumbers = kPanel + QStringLiteral("number_txt");
const QString kReport = kPanel + QStringLiteral("btn_report");
const QString kClose = QStringLiteral("Address_Analyzer_Module/btn_close");
const QString kCoverText = QStringLiteral("Address_Analyzer_Module/ReadingCover/report_txt");

using AddressRun = KeyAnalyzerRun<AddressAnalyzerModule>;

// The help window's bottom on the stage and whether its bar shows, against the text's height.
bool helpFits(AddressRun &a, QString *why)
{
    TextField *desc = a.field(kPanel + "desc_txt");
    AddressAnalyzerModule *s = a.host.screen;
    if (!desc || !s)
        return false;
    DisplayObject *bar = s->helpText()->bar();
    if (bar->objectName() != QLatin1String("desc_Scroller"))
        return false;
    const qreal window = s->helpText()->visible();
    const QRectF panel = a.find(kPanel + "panel_back")->boundsIn(nullptr);
    *why = QStringLiteral("panel bottom %1, stage %2, text %3, window %4, bar %5")
               .arg(panel.bottom()).arg(GlobalVarContainer::ScreenH).arg(desc->textHeight()).arg(window).arg(bar->isVisible());
    return panel.bottom() <= GlobalVarContainer::ScreenH && bar->isVisible() == (desc->textHeight() > window);
}

} // namespace

class TestAddressAnalyzer : public QObject
{
    Q_OBJECT

private slots:
    void reportAndCloseTwice_data();
    void reportAndCloseTwice();
    void keysThroughTheScreen_data();
    void keysThroughTheScreen();
    void fieldsWithoutLetterOrDigit();
    void emptyReading();
};

void TestAddressAnalyzer::reportAndCloseTwice_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("resized");
    QTest::newRow("1080x1920") << QSize(1080, 1920) << QSize(1280, 800);
    QTest::newRow("1280x800") << QSize(1280, 800) << QSize(1080, 1920);
}

void TestAddressAnalyzer::reportAndCloseTwice()
{
    QFETCH(QSize, size);
    QFETCH(QSize, resized);
    const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    AddressRun address;
    QVERIFY2(address.start(size.width(), size.height()), address.run.service.output().constData());
    AddressAnalyzerModule *s = address.open();
    QCOMPARE(ScenePath::textOf(address.find("Address_Analyzer_Module/header/title_txt")), QStringLiteral("ADDRESS ANALYZER"));
    QCOMPARE(address.find(kReport)->currentFrame(), 4);
    // The numbers box has the focus as soon as the screen is on the stage (the window active).
    address.stage()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(address.stage()));
    QVERIFY(QTest::qWaitFor([&] { return address.field(kNumbers)->hasInputFocus(); }, 2000));
    QCOMPARE(address.field(kStreet)->restrict(), QStringLiteral("A-Za-z0-9 ,"));
    QCOMPARE(address.field(kNumbers)->restrict(), QStringLiteral("A-Za-z0-9 ,"));
    const QString help = address.field(kPanel + "desc_txt")->htmlText();
    QVERIFY(help.contains("<font color='#ff0000'>24A</font>"));
    QVERIFY(help.contains("<font color='#ff0000'>Market Square</font>"));
    QString why;
    QVERIFY2(helpFits(address, &why), qPrintable(why));
    // The help text is longer than its window on both sizes: a finger drag moves it up.
    TextField *desc = address.field(kPanel + "desc_txt");
    QVERIFY(s->helpText()->scrolls());
    const qreal top = desc->y();
    const QRectF window = s->helpText()->bar()->boundsIn(nullptr);
    SceneInput::swipeAt(address.stage(), QPointF(size.width() / 2.0, window.center().y()), QPointF(0, -window.height() / 2));
    QTRY_VERIFY(desc->y() < top - 10);
    // The picture shows the text where the bar puts it, once the slide has ended.
    const qreal slideStart = desc->y();
    QVERIFY(SceneInput::waitFor([&] { return !Tween::isTweening(desc); }, 3000));
    QVERIFY(desc->y() <= slideStart);
    QCOMPARE(address.layoutFaults(), QStringList());
    QTRY_COMPARE(address.pageViewsOf("/Address Analyzer"), 1);
    QVERIFY(saveShot(address.stage(), "address_entry_" + tag, "analyzers"));

    // Numbers first (the drag took the focus: a tap gives it back), then Tab to the street.
    QVERIFY(address.tap(kNumbers));
    SceneInput::type(address.stage(), "24A#");
    QCOMPARE(address.field(kNumbers)->text(), QStringLiteral("24A"));
    QVERIFY(SceneInput::key(address.stage(), "Tab"));
    QVERIFY(address.field(kStreet)->hasInputFocus());
    SceneInput::type(address.stage(), "Market Square");
    QVERIFY(saveShot(address.stage(), "address_typed_" + tag, "analyzers"));
    QCOMPARE(address.reportKey(), QStringLiteral("57"));
    QCOMPARE(s->ADDRESS_STRING, QStringLiteral("MarketSquare"));
    QCOMPARE(s->NUMBER_STRING, QStringLiteral("24A"));
    QCOMPARE(s->ADDRESS_VALUE, 5.0);
    QCOMPARE(s->NUMBER_VALUE, 7.0);
    const QString reading = address.serviceReading("aa_admin.php", "57");
    QVERIFY(!reading.isEmpty());
    QCOMPARE(address.coverHtml(),
             QStringLiteral("<font size='%1'>Report for: 24A MarketSquare<br/><br/>")
                 .arg(KeyAnalyzerScreen::ReadingFontSize(size.width())) + reading + "</font>");
    QCOMPARE(address.field(kStreet)->text(), QString());
    QCOMPARE(address.field(kNumbers)->text(), QString());
    QCOMPARE(address.layoutFaults(), QStringList());
    QVERIFY(saveShot(address.stage(), "address_reading_" + tag, "analyzers"));

    // Closing the reading shows the emptied panel; a resize then stretches the help text.
    QVERIFY(address.tap(kClose));
    QVERIFY(!s->readingShown());
    QVERIFY(!address.find(kCoverText));
    QCOMPARE(address.host.closes, 0);
    QVERIFY(ScreenWaits::resizeStage(address.stage(), resized));
    QVERIFY(SceneInput::waitFor([&] { return !Tween::isTweening(address.field(kPanel + "desc_txt")); }, 3000));
    QVERIFY2(helpFits(address, &why), qPrintable(why));
    QCOMPARE(address.find("Address_Analyzer_Module/header")->boundsIn(nullptr).width(), qreal(resized.width()));
    QCOMPARE(address.layoutFaults(), QStringList());
    QVERIFY(saveShot(address.stage(), "address_resized_" + tag, "analyzers"));
    QVERIFY(address.tap(kClose));
    QCOMPARE(address.host.closes, 1);
    address.run.stop();
}

void TestAddressAnalyzer::keysThroughTheScreen_data()
{
    QTest::addColumn<QString>("street");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("line");
    QTest::newRow("Market Square 24A") << "Market Square" << "24A" << "57" << "Report for: 24A MarketSquare";
    QTest::newRow("11th Street 14003") << "11th Street" << "14003" << "98" << "Report for: 14003 11thStreet";
    QTest::newRow("the order of the numbers") << "11th Street" << "31400" << "98" << "Report for: 31400 11thStreet";
    QTest::newRow("Fifth Avenue 725") << "Fifth Avenue" << "725" << "95" << "Report for: 725 FifthAvenue";
    QTest::newRow("no numbers") << "Main Street" << "" << "70" << "Report for:  MainStreet";
    QTest::newRow("blanks and commas add nothing") << "Market, Square" << "2 4,A" << "57" << "Report for: 2 4,A MarketSquare";
}

void TestAddressAnalyzer::keysThroughTheScreen()
{
    QFETCH(QString, street);
    QFETCH(QString, numbers);
    QFETCH(QString, key);
    QFETCH(QString, line);
    AddressRun address;
    QVERIFY2(address.start(540, 960), address.run.service.output().constData());
    address.open();
    QVERIFY(address.fill(street, numbers));
    QCOMPARE(address.reportKey(), key);
    const QString html = address.coverHtml();
    QVERIFY2(html.contains(">" + line + "<br/><br/>" + address.serviceReading("aa_admin.php", key) + "</font>"), qPrintable(html));
    address.run.stop();
}

void TestAddressAnalyzer::fieldsWithoutLetterOrDigit()
{
    AddressRun address;
    QVERIFY2(address.start(540, 960), address.run.service.output().constData());
    AddressAnalyzerModule *s = address.open();
    VirtualTimerSource clock;
    s->setTimerSource(&clock);
    TextField *line = s->messageField();
    for (const auto &[street, numbers] : {std::pair<QString, QString>{"", ""}, {" , ", " ,"}}) {
        address.field(kStreet)->setText(QString());
        address.field(kNumbers)->setText(QString());
        QVERIFY(address.fill(street, numbers));
        QVERIFY(address.tap(kReport));
        QCOMPARE(line->text(), AddressAnalyzerModule::NO_ADDRESS);
        QVERIFY(saveShot(address.stage(), "address_message_540x960", "analyzers"));
        QVERIFY(AddressRun::holdsThenFades(line, clock));
    }
    QVERIFY(address.nothingSent());
    address.run.stop();
}

void TestAddressAnalyzer::emptyReading()
{
    // A service whose reading for the key 57 is empty.
    ContentCopy content;
    QVERIFY(content.make());
    QFile f(content.dir.path() + "/analyzers.xml");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(f.readAll());
    f.close();
    const int table = xml.indexOf("<table script=\"aa_admin.php\"");
    const int row = xml.indexOf("<row num=\"57\">", table);
    const int descOpen = xml.indexOf("<desc>", row);
    const int descClose = xml.indexOf("</desc>", descOpen);
    QVERIFY(table > 0 && row > table && descOpen > row && descClose > descOpen);
    xml.replace(descOpen, descClose - descOpen, "<desc>");
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(xml.toUtf8());
    f.close();

    AddressRun address;
    QVERIFY2(address.start(540, 960, content.dir.path()), address.run.service.output().constData());
    address.open();
    QVERIFY(address.fill("Market Square", "24A"));
    QCOMPARE(address.reportKey(), QStringLiteral("57"));
    QCOMPARE(address.coverHtml(),
             QStringLiteral("<font size='27'>Report for: 24A MarketSquare<br/><br/><font color='#ff0000'>No Data Entered</font></font>"));
    QVERIFY(saveShot(address.stage(), "address_nodata_540x960", "analyzers"));
    address.run.stop();
}

READING_SCREEN_TEST_MAIN(TestAddressAnalyzer)
#include "tst_addressanalyzer.moc"
