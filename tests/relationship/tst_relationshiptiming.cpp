// A timed run of the relationship profile, printing its figures (no limits are checked): from
// the tap on a listed partner to the document loaded in the web view, beside the service's time
// for the same 22 requests sent back to back through the same client, and the budget of 1.25
// times that.
#include "RelationshipChain.h"
#include "RelationshipProfileSteps.h"
#include "RelationshipScreenRun.h"

#include <QElapsedTimer>
#include <QSignalSpy>

class TestRelationshipTiming : public QObject
{
    Q_OBJECT

private slots:
    void profileFromTapToDocument();
};

void TestRelationshipTiming::profileFromTapToDocument()
{
    RelationshipScreenRun run;
    QVERIFY2(run.begin(1080, 1920), run.service.output().constData());
    QVERIFY(run.storePartner(0));
    RelationshipFrame *s = run.openScreen(0);
    QVERIFY(run.waitReady());

    QElapsedTimer clock;
    QVERIFY(SceneInput::waitForText(run.stage.get(), "John Doe"));
    clock.start();
    QVERIFY(SceneInput::tapText(run.stage.get(), "John Doe"));
    QVERIFY(QTest::qWaitFor([&] { return s->webView() && s->webView()->loadSucceeded(); }, RelationshipScreenRun::kBuildTimeout));
    const qint64 screenMs = clock.elapsed();
    const qint64 shownMs = QTest::qWaitFor([&] { return s->documentShown(); }, 5000) ? clock.elapsed() : -1;

    // The same requests, back to back through the client, with no screen.
    const auto requests = RelationshipProfileSteps::Requests(RelationshipNumbers::matchArray(*s->user, *s->oUser),
                                                            RelationshipNumbers::NumbersOf(*s->user),
                                                            RelationshipNumbers::NumbersOf(*s->oUser));
    RelationshipChain chain(0);
    QSignalSpy finished(&chain, &RelationshipChain::finished);
    clock.restart();
    chain.Start(requests);
    QVERIFY(finished.wait(60000));
    const qint64 serviceMs = clock.elapsed();

    qInfo("relationship profile: tap to document loaded %lld ms (cover gone after %lld ms); "
          "the same %lld requests back to back %lld ms; budget 1.25 x = %.0f ms",
          screenMs, shownMs, qint64(requests.size()), serviceMs, 1.25 * serviceMs);
    run.finish();
}

PROFILE_SCREEN_TEST_MAIN(TestRelationshipTiming)
#include "tst_relationshiptiming.moc"
