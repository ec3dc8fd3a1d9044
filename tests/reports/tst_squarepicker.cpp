// The number-square picker: the shuffle's uniformity (a fixed seed and a generous bound),
// checkRepeats, and the grid in a real scene with taps at the squares' centres: every deal moves
// every square and shows 1 to 9 once, a source that returns the old order twice makes the deal
// try again, a tap while the squares glide takes the number the square shows, and the ninth tap
// hands over the numbers read in tap order.
#include "GlobalVarContainer.h"
#include "NumberSquare.h"
#include "PieceFixture.h"
#include "SceneInput.h"
#include "ScenePath.h"
#include "ScreenWaits.h"
#include "SquarePicker.h"
#include "Stage.h"
#include "Tween.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

SquarePicker::RandomSource seeded(quint32 seed)
{
    auto g = std::make_shared<QRandomGenerator>(seed);
    return [g](quint32 bound) { return g->bounded(bound); };
}

struct Look
{
    int num;
    QString tint;
    int slot;
};

} // namespace

class TestSquarePicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<Stage> stage;
    QPointer<Sprite> root;

    SquarePicker *makePicker(SquarePicker::RandomSource source)
    {
        auto *picker = new SquarePicker(root);
        picker->setRandomSource(std::move(source));
        picker->init(200);
        return picker;
    }

    QList<Look> look(SquarePicker *p)
    {
        QList<Look> out;
        for (int i = 0; i < 9; ++i) {
            NumberSquare *sq = p->square(i);
            out << Look{PieceFixture::textOf(sq, "title_txt").toInt(), PieceFixture::tintOf(sq, "back"), p->SlotOf(sq)};
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PieceFixture::loadNumberColors());
        stage = std::make_unique<Stage>();
        stage->resize(540, 960);
        stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(stage.get()));
        GlobalVarContainer::ScreenW = 540;
        GlobalVarContainer::ScreenH = 960;
    }
    void init()
    {
        root = new Sprite;
        root->setObjectName("Picker_Host");
        stage->addRoot(root);
    }
    void cleanup() { delete root; }

    void shuffleIsUniform();
    void checkRepeats();
    void layout();
    void everyDealMovesEverySquare();
    void oldOrderIsDealtAgain();
    void tapWhileGliding();
};

void TestSquarePicker::shuffleIsUniform()
{
    // 24 orders of four items, 48000 shuffles: each order about 2000 times.
    auto source = seeded(20261229);
    QMap<QString, int> orders;
    for (int t = 0; t < 48000; ++t) {
        QList<int> l{1, 2, 3, 4};
        SquarePicker::Shuffle(l, source);
        QString key;
        for (int v : l)
            key += QString::number(v);
        ++orders[key];
    }
    QCOMPARE(orders.size(), 24);
    for (auto it = orders.cbegin(); it != orders.cend(); ++it)
        QVERIFY2(it.value() > 1800 && it.value() < 2200, qPrintable(it.key() + ": " + QString::number(it.value())));
    // Nine items: every value in every position about 1/9 of the time.
    int at[9][9] = {};
    for (int t = 0; t < 45000; ++t) {
        QList<int> l{0, 1, 2, 3, 4, 5, 6, 7, 8};
        SquarePicker::Shuffle(l, source);
        for (int s = 0; s < 9; ++s)
            ++at[l[s]][s];
    }
    for (int v = 0; v < 9; ++v)
        for (int s = 0; s < 9; ++s)
            QVERIFY2(at[v][s] > 4500 && at[v][s] < 5500, qPrintable(QString("%1 at %2: %3").arg(v).arg(s).arg(at[v][s])));
}

void TestSquarePicker::checkRepeats()
{
    NumberSquare a, b, c;
    const QList<NumberSquare *> before{&a, &b, &c};
    struct Case { QList<NumberSquare *> now; bool repeats; };
    const QList<Case> cases = {
        {{&b, &c, &a}, false}, {{&c, &a, &b}, false}, {{&a, &c, &b}, true},
        {{&c, &b, &a}, true},  {{&a, &b, &c}, true},  {{&b, &a, &c}, true},
    };
    for (const Case &k : cases)
        QCOMPARE(SquarePicker::checkRepeats(k.now, before), k.repeats);
}

void TestSquarePicker::layout()
{
    SquarePicker *p = makePicker(seeded(7));
    QList<int> shown;
    for (const Look &l : look(p))
        shown << l.num;
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Squares in their slot order; half the stage width, centred across and in the room
    // below the description.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(p->SlotOf(p->square(i)), i);
    const QRectF r = p->boundsIn(nullptr);
    QVERIFY2(qAbs(r.width() - 270) < 1, qPrintable(QString::number(r.width())));
    QVERIFY(qAbs(r.center().x() - 270) < 1);
    QVERIFY(qAbs(r.center().y() - (220 + 960) / 2.0) < 1);
    QCOMPARE(p->cnt, 0);
}

void TestSquarePicker::everyDealMovesEverySquare()
{
    SquarePicker *p = makePicker(seeded(99));
    QSignalSpy none(p, &QObject::destroyed);
    int done = 0;
    p->addEventListener(SquarePicker::PICKING_DONE, p, [&done](Event &) { ++done; });
    QList<int> read;
    for (int t = 0; t < 9; ++t) {
        const QList<Look> before = look(p);
        const int i = (t * 4) % 9;
        read << before.at(i).num;
        QVERIFY(SceneInput::tap(stage.get(), QStringLiteral("Picker_Host/SquarePicker/square_%1").arg(i)));
        QCOMPARE(p->cnt, t + 1);
        if (t == 8)
            break;
        const QList<Look> after = look(p);
        QList<int> shown;
        for (int s = 0; s < 9; ++s) {
            QVERIFY2(after.at(s).slot != before.at(s).slot, qPrintable(QString("tap %1 square %2").arg(t).arg(s)));
            shown << after.at(s).num;
            QCOMPARE(after.at(s).tint.isEmpty(), false);
        }
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QVERIFY(ScreenWaits::pickerSettled(p));
        // Glided home: each square stands at its slot's place.
        for (int s = 0; s < 9; ++s)
            QCOMPARE(p->square(s)->pos(), SquarePicker::SlotPosition(after.at(s).slot));
    }
    QCOMPARE(done, 1);
    QCOMPARE(p->PickedArray, read);
    // The ninth tap dealt nothing and took the squares out of play.
    const QList<Look> last = look(p);
    QVERIFY(SceneInput::tap(stage.get(), "Picker_Host/SquarePicker/square_0"));
    QCOMPARE(p->cnt, 9);
    QCOMPARE(look(p).at(0).slot, last.at(0).slot);
}

void TestSquarePicker::oldOrderIsDealtAgain()
{
    // For its first two deals after the tap the source keeps every list in order (a draw of
    // bound - 1 swaps nothing), so the squares stay put and the deal must be tried again.
    int draws = 0;
    const int perDeal = 8 + 8 + int(GlobalVarContainer::NUMBER_COLORS.size()) - 1;
    auto random = seeded(5);
    bool scripted = false;
    SquarePicker *p = makePicker([&](quint32 bound) -> quint32 {
        if (!scripted)
            return random(bound);
        return ++draws <= 2 * perDeal ? bound - 1 : random(bound);
    });
    const QList<Look> before = look(p);
    scripted = true;
    QVERIFY(SceneInput::tap(stage.get(), "Picker_Host/SquarePicker/square_4"));
    QVERIFY2(p->lastTries >= 3, qPrintable(QString::number(p->lastTries)));
    QVERIFY(draws > 2 * perDeal);
    const QList<Look> after = look(p);
    for (int s = 0; s < 9; ++s)
        QVERIFY(after.at(s).slot != before.at(s).slot);
    QCOMPARE(p->PickedArray, QList<int>{before.at(4).num});
}

void TestSquarePicker::tapWhileGliding()
{
    SquarePicker *p = makePicker(seeded(3));
    QVERIFY(SceneInput::tap(stage.get(), "Picker_Host/SquarePicker/square_2"));
    // The squares are on their way; a tap now takes the number the square already shows.
    NumberSquare *sq = nullptr;
    for (int i = 0; i < 9 && !sq; ++i)
        if (Tween::isTweening(p->square(i)) && p->square(i)->pos() != SquarePicker::SlotPosition(p->SlotOf(p->square(i))))
            sq = p->square(i);
    QVERIFY2(sq, "no square was gliding");
    const int shown = PieceFixture::textOf(sq, "title_txt").toInt();
    QVERIFY(SceneInput::tap(stage.get(), "Picker_Host/SquarePicker/" + sq->objectName()));
    QCOMPARE(p->cnt, 2);
    QCOMPARE(p->PickedArray.at(1), shown);
}

QTEST_MAIN(TestSquarePicker)
#include "tst_squarepicker.moc"
