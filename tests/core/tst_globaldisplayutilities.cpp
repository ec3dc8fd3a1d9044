// The drawing aids in a real scene: a tint recolours every drawn pixel and keeps the shape and
// transparency; a rounded background has its size, colour, opacity and curved corners.
#include "GlobalDisplayUtilities.h"
#include "Sprite.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <memory>

namespace {

QImage render(QGraphicsScene &scene, int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    scene.render(&p, QRectF(0, 0, w, h), QRectF(0, 0, w, h));
    return image;
}

// Same colour, allowing for the rounding of premultiplied alpha.
bool sameRgb(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

} // namespace

class TestGlobalDisplayUtilities : public QObject
{
    Q_OBJECT

private slots:
    void changeColorTintsShapeAndSetsOpacity_data()
    {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<qreal>("alpha");
        QTest::addRow("orange, opaque") << quint32(0xe08021) << 1.0;
        QTest::addRow("teal, half") << quint32(0x2a9d8f) << 0.5;
        QTest::addRow("upper bits ignored") << quint32(0xff3b6fb6) << 1.0;
    }
    void changeColorTintsShapeAndSetsOpacity()
    {
        QFETCH(quint32, color);
        QFETCH(qreal, alpha);
        QGraphicsScene scene;
        auto *shape = new Sprite;
        scene.addItem(shape);
        shape->graphics().beginFill(0x000000);
        shape->graphics().drawRect(10, 10, 20, 20);
        shape->graphics().endFill();
        shape->graphics().beginFill(0xffffff, 0.5); // a half-transparent part keeps its alpha
        shape->graphics().drawRect(40, 10, 20, 20);
        shape->graphics().endFill();

        GlobalUtilities::ChangeColor(shape, color, alpha);
        QCOMPARE(shape->alpha(), alpha);
        const QImage img = render(scene, 80, 40);
        const QColor want = QColor::fromRgb(color & 0xffffff);
        const QColor solid = img.pixelColor(20, 20);
        QVERIFY2(sameRgb(solid, want), qPrintable(solid.name()));
        if (alpha == 1.0)
            QVERIFY2(solid.alpha() == 255, qPrintable(QString::number(solid.alphaF())));
        const QColor half = img.pixelColor(50, 20);
        if (alpha == 1.0)
            QVERIFY(qAbs(half.alphaF() - 0.5) < 0.02);
        else
            QVERIFY(half.alpha() > 0 && half.alpha() < solid.alpha());
        if (alpha == 1.0) // fainter pixels lose colour precision to premultiplied alpha
            QVERIFY2(sameRgb(half, want), qPrintable(half.name()));
        QCOMPARE(img.pixelColor(35, 20).alpha(), 0); // outside the shape nothing is drawn
        GlobalUtilities::ChangeColor(nullptr, color); // no object: nothing happens
    }

    void createRoundBackDrawsARoundedRectangle()
    {
        QGraphicsScene scene;
        Sprite root;
        scene.addItem(&root);
        Sprite *back = GlobalUtilities::CreateRoundBack(100, 60, 0xc9293c, 30, 0.8, &root);
        QCOMPARE(back->parentObject(), static_cast<QGraphicsObject *>(&root));
        QCOMPARE(back->width(), 100.0);
        QCOMPARE(back->height(), 60.0);
        const QImage img = render(scene, 120, 80);
        const QColor centre = img.pixelColor(50, 30);
        QVERIFY2(sameRgb(centre, QColor(0xc9, 0x29, 0x3c)), qPrintable(centre.name()));
        QVERIFY(qAbs(centre.alphaF() - 0.8) < 0.02);
        QCOMPARE(img.pixelColor(1, 1).alpha(), 0); // the corner is curved away
        QVERIFY(img.pixelColor(50, 1).alpha() > 0); // the edge between corners is straight

        std::unique_ptr<Sprite> own(GlobalUtilities::CreateRoundBack(10, 10, 0x000000));
        QVERIFY(own->parentObject() == nullptr);
    }
};

QTEST_MAIN(TestGlobalDisplayUtilities)
#include "tst_globaldisplayutilities.moc"
