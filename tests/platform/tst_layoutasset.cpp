// Layout assets: the application's symbols and a test symbol load into display trees whose
// parts are found by name, path and frame, with text parts at their boxes; bad symbols give a
// debug-log line and an empty part, never a crash.
#include "DebugLog.h"
#include "LayoutAsset.h"
#include "Sprite.h"
#include "SvgPathData.h"
#include "TextField.h"

#include <QtTest>

namespace {

// The test symbols live in tests/platform/layout.
QString testLayouts()
{
    return qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/tests/platform/layout");
}

// Reads symbols from the test folder for the rest of the scope.
struct LayoutDirGuard
{
    LayoutDirGuard() { qputenv("CORVANE_LAYOUT_DIR", testLayouts().toUtf8()); }
    // The variable is removed, not set back to an earlier value. As a destructor this also runs
    // when a failed check returns early, so later tests do not read the test folder by accident.
    ~LayoutDirGuard() { qunsetenv("CORVANE_LAYOUT_DIR"); }
};
// The guard needs a name: an unnamed temporary would be destroyed at the end of its own statement
// and the folder would be reset at once. The fixed name allows one guard in a scope.
#define CORVANE_LAYOUT_DIR_GUARD const LayoutDirGuard layoutDirGuard

// A file that cannot be opened gives an empty array, which buildFromData refuses, so the fault
// appears as a failed check in the calling test.
QByteArray testSymbol()
{
    QFile f(testLayouts() + QStringLiteral("/Test_Symbol.svg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestLayoutAsset : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row, so a check on the log sees only the
    // lines written by its own run.
    void init() { DebugLog::clear(); }

    void applicationSymbolsHaveTheirParts()
    {
        // The symbol is created without a parent, so the scoped pointer is what deletes it at the
        // end of the test.
        QScopedPointer<Sprite> cover(LayoutAsset::create(QStringLiteral("LoadingCover")));
        QCOMPARE(cover->objectName(), QStringLiteral("LoadingCover"));
        DisplayObject *back = cover->part(QStringLiteral("back"));
        QVERIFY(back);
        QCOMPARE(back->width(), 600.0);
        for (const char *name : {"title_txt", "detail_txt", "prog_txt"})
            QVERIFY2(cover->textPart(QLatin1String(name)), name);
        QScopedPointer<Sprite> app(LayoutAsset::create(QStringLiteral("AppBack")));
        QCOMPARE(app->width(), 600.0);
        QCOMPARE(app->height(), 1000.0);
        // A missing symbol or part writes a log line, so an empty log confirms that both symbols
        // loaded and the lookups above went through without complaint.
        QVERIFY(DebugLog::recent().isEmpty());
    }

    void partsAreFoundByNamePathAndFrame()
    {
        Sprite root;
        QVERIFY(LayoutAsset::buildFromData(&root, testSymbol(), QStringLiteral("Test_Symbol")));
        // A screen built on its symbol is named after it, unless it already has a name.
        QCOMPARE(root.objectName(), QStringLiteral("Test_Symbol"));
        Sprite named;
        named.setObjectName(QStringLiteral("Own_Name"));
        QVERIFY(LayoutAsset::buildFromData(&named, testSymbol(), QStringLiteral("Test_Symbol")));
        QCOMPARE(named.objectName(), QStringLiteral("Own_Name"));
        QVERIFY(root.part(QStringLiteral("back")));
        DisplayObject *header = root.part(QStringLiteral("header"));
        QVERIFY(header);
        QCOMPARE(header->pos(), QPointF(0, 20));
        // The header's own parts share names with the symbol's: each is found from its parent.
        TextField *headerTitle = root.textPart(QStringLiteral("header/title_txt"));
        QVERIFY(headerTitle);
        // A path from the root and a plain name from the header must lead to the very same object,
        // not merely to one with equal text.
        QCOMPARE(header->textPart(QStringLiteral("title_txt")), headerTitle);
        QCOMPARE(headerTitle->text(), QStringLiteral("PROFILE"));
        // A plain name asked of the root gives the symbol's own title, not the one nested in the
        // header.
        QVERIFY(root.textPart(QStringLiteral("title_txt")) != headerTitle);
        QCOMPARE(header->part(QStringLiteral("back"))->width(), 600.0);

        DisplayObject *avatar = root.part(QStringLiteral("avatar"));
        // The parts frame1 and frame2 act as the avatar's frames. Frames count from 1, and only
        // the current one is visible.
        QCOMPARE(avatar->totalFrames(), 2);
        QCOMPARE(avatar->currentFrame(), 1);
        QVERIFY(avatar->part(QStringLiteral("frame1"))->isVisible());
        QVERIFY(!avatar->part(QStringLiteral("frame2"))->isVisible());
        // The text is asked for from the avatar without naming its frame, so it can be found only
        // while frame 2 is the current one.
        QVERIFY(!avatar->findPart(QStringLiteral("f2_txt"))); // only on frame 2
        QCOMPARE(avatar->width(), 40.0); // frame 1 only, at the group's scale(2)
        avatar->gotoAndStop(2);
        QCOMPARE(avatar->currentFrame(), 2);
        QVERIFY(!avatar->part(QStringLiteral("frame1"))->isVisible());
        QVERIFY(avatar->part(QStringLiteral("frame2"))->isVisible());
        QVERIFY(avatar->textPart(QStringLiteral("f2_txt")));
        // Frame 9 does not exist. The avatar is already on its last frame and must stay there.
        avatar->gotoAndStop(9);
        QCOMPARE(avatar->currentFrame(), 2);
    }

    void symbolWhosePartsAreFramesShowsOneStyle()
    {
        // LayoutAsset::create looks a symbol up by name in the layout folder, so the folder must
        // be switched first. Tests that pass bytes to buildFromData do not need this.
        CORVANE_LAYOUT_DIR_GUARD;
        QScopedPointer<Sprite> button(LayoutAsset::create(QStringLiteral("Test_Button")));
        QCOMPARE(button->totalFrames(), 2);
        QCOMPARE(button->currentFrame(), 1);
        QCOMPARE(button->textPart(QStringLiteral("title_txt"))->text(), QStringLiteral("Save"));
        button->gotoAndStop(2);
        // Each frame has its own title_txt, and the lookup follows the current frame. The part is
        // therefore fetched again after the frame change, since a pointer kept from frame 1 would
        // still give "Save".
        QCOMPARE(button->textPart(QStringLiteral("title_txt"))->text(), QStringLiteral("Cancel"));
        QCOMPARE(button->width(), 200.0);
        button->setScaleX(-1); // mirrored, as the previous-month arrow
        button->setWidth(100);
        // Setting a width keeps the mirroring: 100 over the natural 200 gives 0.5, and the
        // negative sign stays. The width itself is still reported as positive.
        QCOMPARE(button->scaleX(), -0.5);
        QCOMPARE(button->width(), 100.0);
    }

    void textPartsTakeTheirBoxAndFormat()
    {
        Sprite root;
        QVERIFY(LayoutAsset::buildFromData(&root, testSymbol(), QStringLiteral("Test_Symbol")));
        TextField *title = root.textPart(QStringLiteral("title_txt"));
        QCOMPARE(title->boxWidth(), 400.0);
        // The left edge is derived from the centre and the box width: 300 - 400 / 2 = 100.
        QCOMPARE(title->x(), 100.0); // centred on x = 300
        // The symbol gives a baseline while y is the top of the field, so y must lie above 200 by
        // about the font's ascent. A range is checked because the exact ascent depends on the
        // font.
        QVERIFY(title->y() < 200 && title->y() > 170); // baseline at 200
        const TextFormat f = title->defaultTextFormat();
        QCOMPARE(f.font, QStringLiteral("DejaVu Serif"));
        QCOMPARE(*f.size, 24.0);
        QCOMPARE(f.color->rgb() & 0xFFFFFF, 0x123456u);
        QCOMPARE(*f.align, Qt::AlignHCenter);

        TextField *headerTitle = root.textPart(QStringLiteral("header/title_txt"));
        QCOMPARE(headerTitle->autoSize(), TextField::AutoSize::Left);
        // The position is noted before the text grows: a field sized from the left keeps its left
        // edge and extends to the right.
        const qreal x = headerTitle->x();
        headerTitle->setText(QStringLiteral("A MUCH LONGER HEADER TITLE"));
        QCOMPARE(headerTitle->x(), x);
        QVERIFY(headerTitle->width() > 300);

        TextField *name = root.textPart(QStringLiteral("name_txt"));
        QVERIFY(name->isInput());
        QCOMPARE(name->maxChars(), 10);
        QCOMPARE(name->restrict(), QStringLiteral("A-Z a-z"));
    }

    void shapesAreDrawnAndNamedShapesTakeTaps()
    {
        Sprite root;
        QVERIFY(LayoutAsset::buildFromData(&root, testSymbol(), QStringLiteral("Test_Symbol")));
        DisplayObject *badge = root.part(QStringLiteral("badge"));
        QCOMPARE(badge->pos(), QPointF(100, 320)); // the part's origin is its drawing's corner
        QVERIFY(badge->mouseEnabled());
        const QImage img = root.renderToImage();
        // The probe is 20 units in from the badge's corner at (100, 320), so it lands on the fill
        // and not on an edge.
        QCOMPARE(QColor(img.pixel(120, 340)).rgb() & 0xFFFFFF, 0x00FF00u);
        QCOMPARE(QColor(img.pixel(300, 50)).rgb() & 0xFFFFFF, 0xE08021u); // the header bar
        // The unnamed decoration takes no taps and is half transparent.
        DisplayObject *deco = root.children().last();
        // Having no name, the decoration is reached as the root's last child. A shape added after
        // it in the test symbol would take its place in these checks.
        QVERIFY(!deco->mouseEnabled());
        QCOMPARE(deco->alpha(), 0.5);
        // The malformed path was left out, with a line saying so.
        QVERIFY(DebugLog::recent().join('\n').contains(QStringLiteral("not understood")));
    }

    void badSymbolsGiveAnEmptyPartAndALogLine_data()
    {
        QTest::addColumn<QByteArray>("svg");
        // This column holds a fragment of the expected log line, so the test does not depend on
        // the full wording.
        QTest::addColumn<QString>("logged");
        QTest::newRow("not xml") << QByteArray("<svg><rect></svg") << QStringLiteral("not well-formed");
        // This row is well-formed XML with the wrong root element, so it gets past the XML reader
        // and must be refused by the check on the root.
        QTest::newRow("not svg") << QByteArray("<html/>") << QStringLiteral("no <svg> root");
        // Empty input has no root element, so it is reported in the same way as malformed XML.
        QTest::newRow("empty") << QByteArray() << QStringLiteral("not well-formed");
    }

    void badSymbolsGiveAnEmptyPartAndALogLine()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QString, logged);
        Sprite root;
        QVERIFY(!LayoutAsset::buildFromData(&root, svg, QStringLiteral("Broken")));
        // A refused symbol must leave the sprite without children, so a caller never holds a
        // half-built tree.
        QCOMPARE(root.numChildren(), 0);
        QVERIFY2(DebugLog::recent().join('\n').contains(logged), qPrintable(DebugLog::recent().join('\n')));
    }

    void missingSymbolAndUnknownPart()
    {
        QScopedPointer<Sprite> missing(LayoutAsset::create(QStringLiteral("No_Such_Symbol")));
        // A missing symbol still gives a visible, empty sprite and not null, so a caller can add
        // it to a tree as usual. An unknown part, checked further down, does give null.
        QVERIFY(missing);
        QVERIFY(missing->isVisible());
        QCOMPARE(missing->numChildren(), 0);
        QVERIFY(DebugLog::recent().join('\n').contains(QStringLiteral("\"No_Such_Symbol\" not found")));
        QVERIFY(!missing->part(QStringLiteral("title_txt")));
        // The lookup just above must have written the newest line, which is why only the last one
        // is read.
        QVERIFY(DebugLog::recent().last().contains(QStringLiteral("\"title_txt\" not found")));
        // A name that would reach outside the layout folder is refused.
        QScopedPointer<Sprite> escape(LayoutAsset::create(QStringLiteral("../corvane")));
        QCOMPARE(escape->numChildren(), 0);
        QVERIFY(DebugLog::recent().last().contains(QStringLiteral("not a symbol name")));
    }

    void pathData_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<bool>("ok");
        // Rows that must fail carry an empty rectangle, which the test does not compare.
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("absolute") << "M10 10 L 30 10 L30 40 Z" << true << QRectF(10, 10, 20, 30);
        // Pairs that follow the first one of a move are read as lines, relative here: (10, 10),
        // then (30, 10), then (30, 40), which gives 20 by 30.
        QTest::newRow("relative, implicit lines") << "m10,10 20,0 0,30z" << true << QRectF(10, 10, 20, 30);
        // Capital letters give absolute and small ones relative positions: (50, 0), (50, 20), (40,
        // 20), (40, 15). The last two stay inside the 50 by 20 box.
        QTest::newRow("h and v") << "M0 0 H50 V20 h-10 v-5" << true << QRectF(0, 0, 50, 20);
        // The end points are 100 apart, twice the radius, so the arc is half a circle. The sweep
        // flag of 1 takes it over the top, from y = 50 up to 0.
        QTest::newRow("half circle arc") << "M0 50 A50 50 0 0 1 100 50" << true << QRectF(0, 0, 100, 50);
        QTest::newRow("packed arc flags") << "M0 50a50 50 0 011 0 0" << false << QRectF();
        // 1e1 is 10 and 2e1 is 20, so the line runs from (10, 0) to (20, 10).
        QTest::newRow("exponent") << "M1e1 0 L2e1 1e1" << true << QRectF(10, 0, 10, 10);
        QTest::newRow("numbers first") << "10 10 L 20 20" << false << QRectF();
        QTest::newRow("unknown command") << "M0 0 X 10 10" << false << QRectF();
        // The line has an x but no y. One incomplete command makes the whole parse fail, even
        // though the move before it is valid.
        QTest::newRow("missing number") << "M0 0 L 10" << false << QRectF();
        // Closing takes no numbers, and the pair after it is not read as a further line.
        QTest::newRow("numbers after close") << "M0 0 L1 1 Z 5 5" << false << QRectF();
    }

    void pathData()
    {
        QFETCH(QString, d);
        QFETCH(bool, ok);
        QFETCH(QRectF, bounds);
        QPainterPath path;
        QCOMPARE(SvgPathData::parse(d, path), ok);
        // The bounds are compared only after a successful parse; what the path holds after a
        // failure is not laid down here.
        if (ok) {
            const QRectF b = path.boundingRect();
            // Half a unit of tolerance leaves room for curves, since a painter path approximates
            // an arc with Bézier segments.
            QVERIFY2(qAbs(b.left() - bounds.left()) < 0.5 && qAbs(b.top() - bounds.top()) < 0.5
                         && qAbs(b.width() - bounds.width()) < 0.5 && qAbs(b.height() - bounds.height()) < 0.5,
                     qPrintable(QStringLiteral("%1 %2 %3 %4").arg(b.left()).arg(b.top()).arg(b.width()).arg(b.height())));
        }
    }
};

QTEST_MAIN(TestLayoutAsset)
#include "tst_layoutasset.moc"
