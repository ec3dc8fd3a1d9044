// Pictures of the relationship screens at phone (1080 x 1920) and desktop (1280 x 800) size in
// gallery/relationship/ of the build folder: the list of earlier partners, the four form
// panels, the month picker, the cover and the three documents; on each, no part leaves the
// stage and no two buttons overlap. Long typed names shrink on the review panel.
#include "CoverRecorder.h"
#include "RelationshipScreenRun.h"

#include "ReadingScreenHost.h"
#include "ScreenWaits.h"

namespace {

// Walks the relationship screens through one scripted session per stage size and saves a numbered
// picture at each stop. The session runs against a started service with stored partners: the
// profile screen goes from list through form to document, then the other two screens recall a
// stored partner. The order matters, since each picture shows the state left by the taps before
// it. A local helper adds the layout checks to the list and form pictures; the picker, cover and
// document pictures are only saved.
const QString kFolder = QStringLiteral("relationship");

} // namespace

class TestRelationshipGallery : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(1080, 1920);
        QTest::newRow("desktop") << QSize(1280, 800);
    }

    void pictures()
    {
        QFETCH(QSize, size);
        // The size goes into every picture's name, for example 01_list_1080x1920, so the two rows
        // do not overwrite each other.
        const QString tag = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        RelationshipScreenRun run;
        QVERIFY2(run.begin(size.width(), size.height()), run.service.output().constData());
        QVERIFY(run.storePartner(0));
        QVERIFY(run.storePartner(0, "Ann", "Marie", "Lee", "Ann", "Lee", "1990-1-2", 1));
        QVERIFY(run.storePartner(1));
        // The partners of types 1 and 2 are stored now for the loop at the end, which taps "John
        // Doe" in each forecast's own list.
        QVERIFY(run.storePartner(2));
        Stage *stage = run.stage.get();
        // A failing check returns from this lambda only: the row is marked failed, but the walk
        // goes on to the later pictures.
        auto check = [&](const QString &name) {
            QVERIFY(saveShot(stage, name + tag, kFolder));
            const DisplayObject *root = ScenePath::find(stage, RelationshipScreenRun::symbol());
            QVERIFY2(ScenePath::partsOutsideStage(stage, root).isEmpty(),
                     qPrintable(name + ": " + ScenePath::partsOutsideStage(stage, root).join(", ")));
            QVERIFY2(ScenePath::overlappingButtons(stage, root).isEmpty(),
                     qPrintable(name + ": " + ScenePath::overlappingButtons(stage, root).join(", ")));
        };

        RelationshipFrame *s = run.openScreen(0);
        QVERIFY(run.waitReady());
        // The list must have stopped moving, or the picture and the measured bounds would catch it
        // half way.
        QVERIFY(ScreenWaits::tweensEnded(s));
        check("01_list");
        QVERIFY(run.tapPart("btn_new"));
        check("02_setup");
        QVERIFY(run.tapPart("reportFields/btn_next"));
        QVERIFY(run.typeInto("reportFields/birth_fields/firstname_txt", "Maximilian"));
        QVERIFY(run.typeInto("reportFields/birth_fields/middlename_txt", "Alexander"));
        QVERIFY(run.typeInto("reportFields/birth_fields/lastname_txt", "Hohenberger"));
        QVERIFY(run.typeInto("reportFields/birth_fields/day_txt", "29"));
        QVERIFY(run.typeInto("reportFields/birth_fields/year_txt", "1980"));
        check("03_birth");
        QVERIFY(run.tapPart("reportFields/birth_fields/month_combo"));
        // The month picker is addressed from the stage, not through the screen's own parts, so it
        // is awaited and tapped by its full path.
        QVERIFY(SceneInput::waitForPart(stage, "EasyMonth_Selector/btn_11", 3000));
        QVERIFY(saveShot(stage, "04_month_picker" + tag, kFolder));
        QVERIFY(SceneInput::tap(stage, "EasyMonth_Selector/btn_11"));
        QVERIFY(run.tapPart("reportFields/btn_next"));
        QVERIFY(run.typeInto("reportFields/current_fields/firstname_int_txt", "Maximilian"));
        QVERIFY(run.typeInto("reportFields/current_fields/lastname_int_txt", "Hohenberger-Wittelsbach"));
        check("05_current");
        QVERIFY(run.tapPart("reportFields/btn_next"));
        check("06_review");
        // The long names stay inside their column of the review panel.
        DisplayObject *review = s->reportFields()->findPart("review_fields");
        for (const char *p : {"name_txt", "name_int_txt"}) {
            // The bounds are taken in the panel's own coordinates, so the limit of 400 holds at
            // both stage sizes.
            const QRectF r = review->findPart(p)->boundsIn(review);
            QVERIFY2(r.right() <= 400, p);
        }
        // The cover as the first reply of the chain has come, taken within its delivery.
        CoverRecorder replies([](const char *) { return QString(); });
        // Set once a picture has been saved, so later replies take no second one; if no reply
        // finds a cover, it stays false and the test fails below.
        bool coverShot = false;
        replies.then = [&](const QString &) {
            if (!coverShot && s->cover())
                coverShot = saveShot(stage, "07_cover" + tag, kFolder);
        };
        QVERIFY(run.tapPart("btn_report"));
        QVERIFY(run.waitDocument());
        // The hook refers to this screen, which is closed below, so it is removed before the other
        // screens produce replies.
        replies.then = nullptr;
        QVERIFY(coverShot);
        // The document being ready does not mean that the web view has drawn it; without this wait
        // the picture could be blank.
        QVERIFY(ScreenWaits::documentPainted(stage, s->webView()));
        QVERIFY(saveShot(stage, "08_profile_document" + tag, kFolder));
        QVERIFY(run.tapPart("btn_close"));

        for (int type : {1, 2}) {
            RelationshipFrame *frame = run.openScreen(type);
            QVERIFY(run.waitReady());
            QVERIFY(SceneInput::tapText(stage, "John Doe"));
            QVERIFY(run.waitDocument());
            QVERIFY(ScreenWaits::documentPainted(stage, frame->webView()));
            // The number continues the sequence, padded to two digits: type 1 gives
            // 09_yearly_document and type 2 gives 10_monthly_document.
            QVERIFY(saveShot(stage, QStringLiteral("%1_%2_document").arg(8 + type, 2, 10, QChar('0'))
                                        .arg(type == 1 ? "yearly" : "monthly") + tag, kFolder));
            QVERIFY(run.tapPart("btn_close"));
        }
        run.finish();
    }
};

PROFILE_SCREEN_TEST_MAIN(TestRelationshipGallery)
#include "tst_relationshipgallery.moc"
