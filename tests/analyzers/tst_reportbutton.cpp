// The report button symbol of the reading entry screens, its four looks side by side in a
// picture under gallery/analyzers/ in the build folder: each frame's label and its face colour
// (the primary violet of the report looks, the white of the cancel and plain looks).
#include "LayoutAsset.h"
#include "Sprite.h"
#include "TextField.h"

#include <QDir>
#include <QtTest>

class TestReportButton : public QObject
{
    Q_OBJECT

private slots:
    void fourLooks();
};

void TestReportButton::fourLooks()
{
    Sprite root;
    auto *paper = new Sprite(&root);
    paper->graphics().beginFill(0xFAF8FF);
    paper->graphics().drawRect(0, 0, 600, 220);
    paper->graphics().endFill();
    struct Look
    {
        const char *label;
        QRgb face;
    };
    const Look looks[4] = {{"GET REPORT", 0x5A4FA2}, {"CANCEL", 0xFFFFFF}, {"REPORT", 0xFFFFFF}, {"GET REPORT", 0x5A4FA2}};
    QList<Sprite *> buttons;
    for (int f = 1; f <= 4; ++f) {
        Sprite *b = LayoutAsset::create(QStringLiteral("RelationshipReportButton"), &root);
        QCOMPARE(b->totalFrames(), 4);
        b->gotoAndStop(f);
        b->setPos(20 + (f - 1) % 2 * 290, 20 + (f - 1) / 2 * 100);
        QCOMPARE(b->textPart(QStringLiteral("title_txt"))->text(), QString::fromLatin1(looks[f - 1].label));
        // Large enough for a finger: 64 units at least each way.
        QVERIFY(b->width() >= 64 && b->height() >= 64);
        buttons << b;
    }
    root.setScale(2);
    const QImage img = root.renderToImage();
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/analyzers");
    QDir().mkpath(dir);
    QVERIFY(img.save(dir + QStringLiteral("/report_button_frames.png")));
    for (int i = 0; i < 4; ++i) {
        // A point of the face left of the label, clear of icons and strokes.
        const QPointF p = (buttons[i]->pos() + QPointF(14, 36)) * 2;
        QCOMPARE(img.pixel(p.toPoint()) & 0xFFFFFF, looks[i].face);
    }
}

QTEST_MAIN(TestReportButton)
#include "tst_reportbutton.moc"
