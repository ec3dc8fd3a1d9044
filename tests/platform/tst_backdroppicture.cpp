// The backdrop kept as one picture, on a real stage: it shows what the symbol itself shows at
// the same size, is drawn once and copied on later repaints, and is drawn again at a new size.
#include "BackdropPicture.h"
#include "LayoutAsset.h"
#include "PictureDifference.h"
#include "Stage.h"

#include <QtTest>

class TestBackdropPicture : public QObject
{
    Q_OBJECT

private slots:
    void showsTheSymbolAtItsSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("own size") << QSize(600, 1000);
        QTest::newRow("phone") << QSize(1080, 1920);
        QTest::newRow("desktop") << QSize(1280, 800);
    }
    void showsTheSymbolAtItsSize()
    {
        QFETCH(QSize, size);
        Stage stage;
        stage.resize(size);
        auto *root = new Sprite;
        auto *back = new BackdropPicture(QStringLiteral("AppBack"), root);
        back->setWidth(size.width());
        back->setHeight(size.height());
        stage.addRoot(root);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QCOMPARE(back->objectName(), QStringLiteral("AppBack"));
        QCOMPARE(back->width(), qreal(size.width()));
        QCOMPARE(back->height(), qreal(size.height()));
        QCOMPARE(back->scale(), 1.0);

        // The stage shows what the symbol, stretched the same way, draws on its own.
        const QImage shown = stage.viewport()->grab().toImage();
        QScopedPointer<Sprite> art(LayoutAsset::create(QStringLiteral("AppBack")));
        art->setWidth(size.width());
        art->setHeight(size.height());
        const QImage own = art->renderToImage(1, Qt::black);
        QCOMPARE(own.size(), size);
        QCOMPARE(shown.size() / shown.devicePixelRatio(), size);
        QVERIFY(largestDifference(shown.scaled(size), own) <= 2);
        delete root;
    }

    void drawnOnceThenCopied()
    {
        Stage stage;
        stage.resize(540, 960);
        auto *root = new Sprite;
        auto *back = new BackdropPicture(QStringLiteral("AppBack"), root);
        back->setWidth(540);
        back->setHeight(960);
        stage.addRoot(root);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        stage.viewport()->repaint();
        const qint64 first = back->picture().cacheKey();
        QVERIFY(!back->picture().isNull());
        stage.viewport()->repaint();
        stage.viewport()->repaint();
        QCOMPARE(back->picture().cacheKey(), first);
        QVERIFY(!back->picture().hasAlphaChannel());

        // A new size: a new picture at that size, the old one gone.
        stage.resize(300, 500);
        back->setWidth(300);
        back->setHeight(500);
        QCOMPARE(back->width(), 300.0);
        stage.viewport()->repaint();
        QVERIFY(back->picture().cacheKey() != first);
        QCOMPARE(back->picture().size() / back->picture().devicePixelRatio(), QSize(300, 500));
        delete root;
    }

    void missingSymbolDrawsNothing()
    {
        BackdropPicture back(QStringLiteral("No_Such_Symbol"));
        back.setWidth(200);
        back.setHeight(100);
        QCOMPARE(back.width(), 200.0);
        const QImage picture = back.renderToImage(1, Qt::white);
        QCOMPARE(picture.pixelColor(10, 10), QColor(Qt::white));
    }
};

QTEST_MAIN(TestBackdropPicture)
#include "tst_backdroppicture.moc"
