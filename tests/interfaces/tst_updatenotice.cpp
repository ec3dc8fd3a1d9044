// The update check in the real application scene against the real service: a newer version
// for this build's affiliate drops a notice in from the top over 1 s with the service's
// message, both versions and the download links; the same version shows none; the check runs
// once per run, whatever number of people become current.
#include "NoticeModule.h"
#include "DebugLog.h"
#include "ShellScene.h"
#include "TextField.h"
#include "UpdateNotice.h"

#include <QtTest>

using namespace ShellFixture;

namespace {

QByteArray updates(const QList<QPair<QString, QString>> &entries)
{
    QByteArray xml = "<content><table script=\"app_admin.php\" ui=\"getvendorupdates\" match=\"\">";
    for (const auto &[aid, version] : entries)
        xml += QStringLiteral("<row><item><aid>%1</aid><message><![CDATA[Version %2 reads <i>faster</i>.]]></message>"
                              "<version>%2</version><pc>https://corvane.example/pc-%2.exe</pc>"
                              "<mac>https://corvane.example/mac-%2.dmg</mac></item></row>")
                   .arg(aid, version).toUtf8();
    return xml + "</table></content>";
}

} // namespace

class TestUpdateNotice : public QObject
{
    Q_OBJECT

private slots:
    void newerVersionOnlyOncePerRun_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("phone") << 1080 << 1920;
        QTest::newRow("desktop") << 1280 << 800;
    }
    void newerVersionOnlyOncePerRun()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        // The first entry for affiliate 9 carries 1.5 (the application is 1.0); a second one
        // for 9 and one for another affiliate come after it.
        QTemporaryDir content;
        QVERIFY(contentWith(content, {{"00_updates_first.xml", updates({{"12", "8.0"}, {"9", "1.5"}, {"9", "7.0"}})}}));
        ShellScene s;
        QVERIFY(s.start(w, h, content.path()));
        QVERIFY(s.signUp(twoPeople())); // the application's own home tab
        GlobalVarContainer::VERSION_NUMBER = 0; // nothing has read the descriptor yet
        QVERIFY(s.makeCurrent(0));

        // Dropping in over 1 s from its own height plus 10 above the top to 30 below it.
        QVERIFY(SceneInput::waitFor([&] { return s.header()->updateNotice()->notice() != nullptr; }));
        DisplayObject *notice = s.header()->updateNotice()->notice();
        // (A loaded machine may deliver the first look only once the slide is over.)
        if (Tween::isTweening(notice, "y"))
            QVERIFY(notice->y() <= 30);
        QCOMPARE(notice->parentObject(), s.main.get());
        QVERIFY(s.header()->updateNotice()->UPDATE_CHECKED());
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "Notice_Module"));
        QTRY_VERIFY_WITH_TIMEOUT(!Tween::isTweening(notice, "y"), 8000);
        QCOMPARE(notice->y(), 30.0);
        QVERIFY(std::abs(notice->x() + notice->width() / 2 - w / 2.0) < 0.5);
        const QString text = static_cast<NoticeModule *>(notice)->titleField()->text();
        for (const char *part : {"Version 1.5 reads faster.", "Your Version: 1", "Current Version :1.5",
                                 "Download the PC Version", "Download the Mac Version"})
            QVERIFY2(text.contains(QLatin1String(part)), qPrintable(text));
        QVERIFY(!text.contains("7.0"));
        QCOMPARE(GlobalVarContainer::VERSION_NUMBER, 1.0);
        QCOMPARE(ScenePath::partsOutsideStage(s.stage.get(), notice), QStringList());
        QVERIFY(s.main->childIndex(notice) > s.main->childIndex(s.header()));
        QVERIFY(s.stage->grab().toImage().save(galleryFile(QStringLiteral("update_notice_%1x%2.png").arg(w).arg(h))));

        // A tap on a link opens its address in the system browser: taps down the middle of the
        // text until one lands on a link; the first link reached is the PC download.
        TextField *field = static_cast<NoticeModule *>(notice)->titleField();
        const QRectF box = field->boundsIn(nullptr);
        SystemBrowser::resetRequests();
        for (qreal y = box.top() + 2; y < box.bottom() && SystemBrowser::requestCount() == 0; y += 4) {
            SceneInput::tapAt(s.stage.get(), QPointF(box.center().x(), y));
            SceneInput::spin(5);
        }
        QCOMPARE(SystemBrowser::requestCount(), 1);
        QCOMPARE(SystemBrowser::lastRequest().toString(), QString("https://corvane.example/pc-1.5.exe"));

        // The close button slides it back up over 1 s and removes it.
        QPointer<DisplayObject> gone = notice;
        QVERIFY(SceneInput::tap(s.stage.get(), "Notice_Module/btn_close"));
        QVERIFY(SceneInput::waitFor([&] { return !gone || gone->y() < 30; }));
        QTRY_VERIFY_WITH_TIMEOUT(!gone, 8000);

        // Another person in the same run: no second check, no second notice.
        QTRY_VERIFY_WITH_TIMEOUT(GlobalVarContainer::INIT_LOADED, 15000);
        DebugLog::clear();
        QVERIFY(s.chooseRow("Switch/Add User"));
        QVERIFY(s.makeCurrent(1));
        // The new person's screens are up: a check would have been posted by now.
        QVERIFY(DebugLog::recent().filter(QStringLiteral("ui=getvendorupdates")).isEmpty());
        QCOMPARE(PhpUtility::pendingRequests(ServiceRequest::Update), 0);
        QVERIFY(!ScenePath::find(s.stage.get(), "Notice_Module"));
    }

    void sameVersionOrNoEntryShowsNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("same version") << updates({{"9", "1.0"}, {"9", "5.0"}});
        QTest::newRow("0.10 is 0.1, below 1.0") << updates({{"9", "0.10"}});
        QTest::newRow("two dots") << updates({{"9", "1.5.1"}});
        QTest::newRow("other affiliates only") << updates({{"12", "5.0"}, {"0", "5.0"}});
    }
    void sameVersionOrNoEntryShowsNothing()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir content;
        // The shipped list has 1.0 for affiliate 9 after these.
        QVERIFY(contentWith(content, {{"00_updates_first.xml", file}}));
        ShellScene s;
        QVERIFY(s.startWithPerson(600, 900, {}, false, content.path()));
        QTRY_VERIFY(s.header()->updateNotice()->UPDATE_CHECKED());
        // The notice comes (or not) from the handler that marks the check done.
        QVERIFY(!s.header()->updateNotice()->notice());
        QVERIFY(!ScenePath::find(s.stage.get(), "Notice_Module"));
    }
};

QTEST_MAIN(TestUpdateNotice)
#include "tst_updatenotice.moc"
