// The three readings through the real main interface: its entries for ids 19, 9 and 8 open the
// name advisor for people, the one for businesses and ancestral influences on the root (each
// asking for the person's history), and each one's close button takes it off again, with its
// web view disposed of.
#include "AdvisorRun.h"
#include "AncestralInfluencesModule.h"
#include "MainInterface.h"
#include "NameAnalyzerModule.h"
#include "ObjectNameAnalyzerModule.h"
#include "ScreenWaits.h"

class TestAdvisorDispatch : public QObject
{
    Q_OBJECT

private slots:
    void openAndClose();
};

void TestAdvisorDispatch::openAndClose()
{
    AdvisorRun<NameAnalyzerModule> run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QVERIFY(run.account("dispatch@example.org"));
    QVERIFY(run.stored("Kennedy", 1));
    auto *shell = new MainInterface(GlobalVarContainer::HEADER_HEIGHT);
    run.main->addChild(shell);

    struct Case
    {
        void (MainInterface::*entry)();
        QString title;
        const char *className;
        QString row;
    };
    const QList<Case> cases{
        {&MainInterface::onShowNameAnalyzer, "NAME ADVISOR FOR PEOPLE", "NameAnalyzerModule", ""},
        {&MainInterface::onShowObjectNameAnalyzer, "NAME ADVISOR FOR BUSINESS", "ObjectNameAnalyzerModule", ""},
        {&MainInterface::onShowAncestralInfluences, "ANCESTRAL INFLUENCES", "AncestralInfluencesModule", "Kennedy"},
    };
    for (const Case &c : cases) {
        run.proxy.clear();
        (shell->*c.entry)();
        QPointer<AdvisorScreen> screen = qobject_cast<AdvisorScreen *>(shell->CurrModule());
        QVERIFY2(screen, c.className);
        QCOMPARE(screen->metaObject()->className(), c.className);
        QCOMPARE(screen->parentObject(), static_cast<DisplayObject *>(run.main.get()));
        QCOMPARE(run.text("header/title_txt"), c.title);
        QVERIFY(QTest::qWaitFor([&] { return screen && screen->pList() && screen->btn_newReport()->buttonMode(); }, 60000));
        QCOMPARE(run.posts("app_admin.php", "get_name_reports").size(), 1);
        QPointer<WebView> view;
        if (!c.row.isEmpty()) {
            QVERIFY(SceneInput::tapText(run.stage.get(), c.row));
            QVERIFY(QTest::qWaitFor([&] { return screen && screen->documentShown(); }, 60000));
            view = screen->htmlLoader();
        }
        QVERIFY(run.tap("btn_close"));
        QVERIFY(SceneInput::waitGone(run.stage.get(), "Name_Analyzer_Module", 5000));
        QVERIFY(!shell->CurrModule());
        QVERIFY(!view || view->isDisposed());
    }
    const bool idle = ScreenWaits::serviceIdle();
    delete shell;
    run.stop();
    QVERIFY2(idle, "requests were still out after the readings closed");
}

READING_SCREEN_TEST_MAIN(TestAdvisorDispatch)
#include "tst_advisordispatch.moc"
