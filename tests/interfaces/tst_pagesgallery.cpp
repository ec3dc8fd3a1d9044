// Every screen of the tabs and pages rendered at phone (1080 x 1920) and desktop (1280 x 800)
// sizes into gallery/pages/ of the build folder for a person to look at; each shot is also
// checked: its named parts inside the stage and no two buttons overlapping.
#include "PagesScene.h"

#include "ReadingsInterface.h"
#include "ReadingsSlider.h"

class TestPagesGallery : public QObject
{
    Q_OBJECT

    PagesScene scene;
    ReadingHost host;

    void checkParts(const QString &name, const QList<const DisplayObject *> &roots)
    {
        for (const DisplayObject *root : roots) {
            const QStringList outside = ScenePath::partsOutsideStage(scene.stage.get(), root);
            QVERIFY2(outside.isEmpty(), qPrintable(name + ": outside the stage: " + outside.join(", ")));
            const QStringList overlaps = ScenePath::overlappingButtons(scene.stage.get(), root);
            QVERIFY2(overlaps.isEmpty(), qPrintable(name + ": overlapping buttons: " + overlaps.join(", ")));
        }
    }
    void checkLayout(const QString &name, const DisplayObject *root = nullptr)
    {
        checkParts(name, {root});
        QVERIFY(scene.shot(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PagesScene::loadMenu());
        GlobalVarContainer::MAIN_INTERFACE = &host;
    }
    void cleanup() { scene.close(); }

    void sizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(1080, 1920);
        QTest::newRow("desktop") << QSize(1280, 800);
    }

    void readings_data() { sizes_data(); }
    void readings()
    {
        QFETCH(QSize, size);
        scene.open(size.width(), size.height());
        auto *tab = new ReadingsInterface;
        tab->setY(GlobalVarContainer::HEADER_HEIGHT);
        scene.root->addChild(tab);
        SceneInput::spin(50);
        checkLayout(QStringLiteral("readings-list"), tab);
        for (int slide : {0, 7, 5}) {
            tab->slider()->ShowSlide(slide);
            scene.root->addChild(tab->slider());
            SceneInput::spin(50);
            // The strip holds every slide side by side; the one shown and the fixed parts count.
            ReadingsSlider *slider = tab->slider();
            checkParts(QStringLiteral("readings-slide%1").arg(slide),
                       {slider->slide(slide), slider->closeButton(), slider->findPart("TitleText")});
            QVERIFY(ScenePath::overlappingButtons(scene.stage.get(), slider).isEmpty());
            QVERIFY(scene.shot(QStringLiteral("readings-slide%1").arg(slide)));
        }
    }
};

QTEST_MAIN(TestPagesGallery)
#include "tst_pagesgallery.moc"
