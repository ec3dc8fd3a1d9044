// The three readings through the real main interface: its entries for ids 6, 10 and 13 open
// the talent profile, the inner reflection reading and the proportional chart on the root, and
// each one's close button takes it off again (with its web view disposed of where it has one).
#include "InnerReflectionModule.h"
#include "MainInterface.h"
#include "ProfileScreenRun.h"
#include "ScreenWaits.h"
#include "ProportionalChartModule.h"
#include "TalentsModule.h"

class TestTalentDispatch : public QObject
{
    Q_OBJECT

private slots:
    void openAndClose();
};

void TestTalentDispatch::openAndClose()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    auto *shell = new MainInterface(GlobalVarContainer::HEADER_HEIGHT);
    run.main->addChild(shell);

    shell->onShowProportionalChart();
    QVERIFY(qobject_cast<ProportionalChartModule *>(shell->CurrModule()));
    QCOMPARE(shell->CurrModule()->parentObject(), static_cast<DisplayObject *>(run.main.get()));
    QVERIFY(SceneInput::tap(run.stage.get(), "Message_Module/btn_close"));
    QVERIFY(SceneInput::waitGone(run.stage.get(), "Message_Module", 5000));
    QVERIFY(!shell->CurrModule());

    shell->onShowInnerReflection();
    QPointer<InnerReflectionModule> reflection = qobject_cast<InnerReflectionModule *>(shell->CurrModule());
    QVERIFY(reflection);
    QVERIFY(SceneInput::waitForPart(run.stage.get(), "InnerReflection_Module/SquarePicker/square_4", 30000));
    QVERIFY(SceneInput::tap(run.stage.get(), "InnerReflection_Module/btn_close"));
    QVERIFY(SceneInput::waitGone(run.stage.get(), "InnerReflection_Module", 5000));

    shell->onShowTalentsModule();
    QPointer<TalentsModule> talents = qobject_cast<TalentsModule *>(shell->CurrModule());
    QVERIFY(talents);
    QVERIFY(SceneInput::waitForPart(run.stage.get(), "Talents_Module/btn_close", 120000));
    QPointer<WebView> view = talents->htmlLoader();
    QVERIFY(SceneInput::tap(run.stage.get(), "Talents_Module/btn_close"));
    QVERIFY(SceneInput::waitGone(run.stage.get(), "Talents_Module", 5000));
    QVERIFY(!view || view->isDisposed());
    const bool idle = ScreenWaits::serviceIdle();
    delete shell;
    run.stop();
    QVERIFY2(idle, "requests were still out after the reading closed");
}

PROFILE_SCREEN_TEST_MAIN(TestTalentDispatch)
#include "tst_talentdispatch.moc"
