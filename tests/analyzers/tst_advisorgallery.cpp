// Pictures of the name advisors and ancestral influences at 1080 x 1920 and 1280 x 800 under
// gallery/analyzers/ in the build folder: each screen's list, entry (with a message), cover and
// document, for a person of a real account against the real service. Each picture's screen is
// checked for parts that leave the stage.
#include "AdvisorRun.h"
#include "AncestralInfluencesModule.h"
#include "NameAnalyzerModule.h"
#include "ObjectNameAnalyzerModule.h"

namespace {

// Milliseconds. Used for the business advisor's form, whose wait is written out in screens(); the
// other waits are made through run.
constexpr int kWait = 60000;

// Takes a picture once, on the first reply after which the cover is up: the texts it shows
// then are those the screen has just set.
struct CoverShot : QObject
{
    Stage *stage;
    QString name;
    bool taken = false;
    std::function<bool()> up;
    CoverShot(Stage *s, QString n, std::function<bool()> coverUp) : stage(s), name(std::move(n)), up(std::move(coverUp))
    {
        // Priority -1 comes after the default 0, so the screen has handled the reply before this
        // listener looks at the cover.
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &CoverShot::onReply, false, -1);
    }
    void onReply(Event &)
    {
        // Replies that come before the cover is up are passed over without using up the one
        // picture.
        if (taken || !up())
            return;
        taken = true;
        saveShot(stage, name, "analyzers");
    }
};

// A failed check returns from shoot alone: the test is marked as failed, but the caller goes on
// with its next step.
template <class Run>
void shoot(Run &run, const QString &name)
{
    QVERIFY2(run.screenNow(), qPrintable(name));
    // Looked at before the picture is taken, so a screen with a part outside the stage fails by
    // the names of those parts and leaves no new picture.
    const QStringList outside = ScenePath::partsOutsideStage(run.stage.get(), run.screenNow());
    QVERIFY2(outside.isEmpty(), qPrintable(name + ": " + outside.join(", ")));
    QVERIFY(saveShot(run.stage.get(), name, "analyzers"));
}


// Answers false while there is no screen or no cover yet, since it is asked on replies that may
// come before either exists.
template <class Run>
bool coverUp(Run &run)
{
    return run.screenNow() && run.screenNow()->cover() && run.visible("cover");
}

} // namespace

class TestAdvisorGallery : public QObject
{
    Q_OBJECT

private slots:
    void screens_data();
    void screens();
};

void TestAdvisorGallery::screens_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("1080x1920") << 1080 << 1920;
    QTest::newRow("1280x800") << 1280 << 800;
}

void TestAdvisorGallery::screens()
{
    QFETCH(int, w);
    QFETCH(int, h);
    // Keeps the rows' pictures apart: 1280 and 800 give "_1280x800".
    const QString size = QStringLiteral("_%1x%2").arg(w).arg(h);

    {
        AdvisorRun<NameAnalyzerModule> run;
        QVERIFY2(run.start(w, h), run.service.output().constData());
        QVERIFY(run.account(QStringLiteral("people%1@example.org").arg(w)));
        // Names of 2 to 41 characters, one with an ampersand, put short and long rows in one list
        // picture.
        for (const char *n : {"Ray & Sky", "Sam", "Elizabeth Alexandra Montgomery-Wainwright", "Jo"})
            QVERIFY(run.stored(QString::fromUtf8(n), 2, 1));
        run.open();
        QVERIFY(run.waitList());
        shoot(run, "gallery_people_list" + size);
        QVERIFY(run.tap("btn_newReport"));
        QVERIFY(run.tap("reportFields/btn_female"));
        // No name has been typed yet, so the form stays up and shows its message for the entry
        // picture.
        QVERIFY(run.tap("btn_report"));
        shoot(run, "gallery_people_entry" + size);
        QVERIFY(run.typeName("Maximiliana Ray & Sky"));
        // Made before the tap so that no reply is missed, and after run so that it is destroyed
        // first: its condition refers to run.
        CoverShot cover(run.stage.get(), "gallery_people_cover" + size, [&] { return coverUp(run); });
        QVERIFY(run.tap("btn_report"));
        QVERIFY(run.shown());
        QVERIFY(cover.taken);
        shoot(run, "gallery_people_document" + size);
        run.finish();
    }
    {
        AdvisorRun<ObjectNameAnalyzerModule> run;
        QVERIFY2(run.start(w, h), run.service.output().constData());
        QVERIFY(run.account(QStringLiteral("business%1@example.org").arg(w)));
        run.open();
        // This account has no stored names, so the form is awaited here instead of a list.
        QVERIFY(QTest::qWaitFor([&] { return run.visible("reportFields"); }, kWait));
        QVERIFY(run.tap("btn_report"));
        shoot(run, "gallery_business_entry" + size);
        QVERIFY(run.typeName("Blue Seven Cafe"));
        QVERIFY(run.tap("btn_report"));
        QVERIFY(run.shown());
        shoot(run, "gallery_business_document" + size);
        run.finish();
    }
    {
        AdvisorRun<AncestralInfluencesModule> run;
        QVERIFY2(run.start(w, h), run.service.output().constData());
        QVERIFY(run.account(QStringLiteral("ancestral%1@example.org").arg(w)));
        QVERIFY(run.stored("Kennedy", 1));
        QVERIFY(run.stored("Young", 1));
        run.open();
        QVERIFY(run.waitList());
        shoot(run, "gallery_ancestral_list" + size);
        QVERIFY(run.tap("btn_newReport"));
        QVERIFY(run.tap("btn_report"));
        shoot(run, "gallery_ancestral_entry" + size);
        // Back to the list, where the row tapped below is.
        QVERIFY(run.tap("btn_cancelAdd"));
        // The cover stays up over seven readings, and its count names the step asked next. "4/7"
        // therefore picks the moment after the third reading's reply, with the fourth under way.
        CoverShot cover(run.stage.get(), "gallery_ancestral_cover" + size, [&] {
            return coverUp(run) && run.coverNow("prog_txt") == QLatin1String("4/7");
        });
        QVERIFY(SceneInput::tapText(run.stage.get(), "Kennedy"));
        QVERIFY(run.shown());
        QVERIFY(cover.taken);
        shoot(run, "gallery_ancestral_document" + size);
        run.finish();
    }
}

READING_SCREEN_TEST_MAIN(TestAdvisorGallery)
#include "tst_advisorgallery.moc"
