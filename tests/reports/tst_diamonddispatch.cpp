// The diamond report and the chart calculator opened by the main interface's entries in the
// real application scene (a person signed in against the real service), closed by tapping
// their close buttons: the diamond's close highlights "Reports & Charts" in the header's menu.
#include "CachedDocument.h"
#include "DropMenu.h"
#include "ShellScene.h"
#include "WebView.h"

#include <QtTest>

using namespace ShellFixture;

class TestDiamondDispatch : public QObject
{
    Q_OBJECT
private slots:
    void openedAndClosedByTheMainInterface()
    {
        ShellScene s;
        QVERIFY(s.startWithPerson(600, 900));
        QTRY_VERIFY(GlobalVarContainer::INIT_LOADED);
        MainInterface *mi = s.mainInterface();
        QVERIFY(s.chooseRow("Reports & Charts"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "ReadingsInterface"));
        QVERIFY(s.chooseRow("About"));
        QCOMPARE(s.header()->dropMenu()->SELECTED, 4);

        mi->onShowDiamondChart();
        QCOMPARE(mi->currentReading(), 3);
        QVERIFY(ScenePath::find(s.stage.get(), "Diamond_Module/cover"));
        QVERIFY(SceneInput::waitGone(s.stage.get(), "Diamond_Module/cover", 120000));
        QVERIFY(CachedDocument::Exists(CachedDocument::DiamondName()));
        QVERIFY(SceneInput::tap(s.stage.get(), "Diamond_Module/btn_close"));
        QVERIFY(SceneInput::waitGone(s.stage.get(), "Diamond_Module", 8000));
        QCOMPARE(s.header()->dropMenu()->SELECTED, 2);
        QCOMPARE(mi->currentReading(), 0);

        mi->onShowChartCalculator();
        QCOMPARE(mi->currentReading(), 11);
        QVERIFY(mi->IS_WEB_MOD());
        QVERIFY(SceneInput::tap(s.stage.get(), "Profile_Module/btn_close"));
        QVERIFY(SceneInput::waitGone(s.stage.get(), "Profile_Module", 8000));
        QCOMPARE(mi->currentReading(), 0);
    }
};

int main(int argc, char **argv)
{
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    TestDiamondDispatch test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_diamonddispatch.moc"
