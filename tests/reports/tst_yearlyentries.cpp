// The three readings of this folder opened by the real main interface of the signed-in
// application (ids 2, 17 and 18, no stand-ins): each on top of the root, the forecast started
// by its entry call and shown, and each closed by its close button with its web view disposed.
#include "LostObjectModule.h"
#include "LuckyNumberModule.h"
#include "ShellScene.h"
#include "YearlyForecastModule.h"

#include <QtTest>

class TestYearlyEntries : public QObject
{
    Q_OBJECT

private slots:
    void openedByTheMainInterface()
    {
        ShellScene s;
        QVERIFY(s.startWithPerson(1080, 1920));
        QTRY_VERIFY(GlobalVarContainer::INIT_LOADED);
        MainInterface *mi = s.mainInterface();
        QVERIFY(mi);

        mi->onShowYearlyForecast();
        auto *forecast = qobject_cast<YearlyForecastModule *>(ScenePath::find(s.stage.get(), "Profile_Module"));
        QVERIFY(forecast);
        QCOMPARE(mi->currentReading(), 2);
        QVERIFY(QTest::qWaitFor([&] { return forecast->documentShown(); }, 60000));
        QPointer<WebView> view = forecast->webView();
        QVERIFY(SceneInput::tap(s.stage.get(), "Profile_Module/btn_close"));
        QVERIFY(SceneInput::waitGone(s.stage.get(), "Profile_Module", 8000));
        QVERIFY(QTest::qWaitFor([&] { return !view; }, 5000));

        mi->onShowLuckyNumbers();
        auto *lucky = qobject_cast<LuckyNumberModule *>(ScenePath::find(s.stage.get(), "Lucky_Number_Module"));
        QVERIFY(lucky);
        QVERIFY(QTest::qWaitFor([&] { return lucky->filled(); }, 20000));
        QVERIFY(ScenePath::find(s.stage.get(), "Lucky_Number_Module/rows/lifetime_0"));
        QVERIFY(SceneInput::tap(s.stage.get(), "Lucky_Number_Module/btn_close"));
        QVERIFY(SceneInput::waitGone(s.stage.get(), "Lucky_Number_Module", 8000));

        mi->onShowLostObject();
        QVERIFY(ScenePath::find(s.stage.get(), "Message_Module/SquarePicker/square_0"));
        QCOMPARE(mi->currentReading(), 18);
        QVERIFY(SceneInput::tap(s.stage.get(), "Message_Module/btn_close"));
        QVERIFY(SceneInput::waitGone(s.stage.get(), "Message_Module", 8000));
        QVERIFY(!mi->CurrModule());
    }
};

int main(int argc, char **argv)
{
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    TestYearlyEntries test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_yearlyentries.moc"
