// The drop-down choice on a real stage, driven by real taps: the face shows the first item,
// a tap opens the list over everything (one column when it fits, more columns on a short
// stage, above the face when there is no room below), a tap on an item chooses it and says so
// once, a tap beside the list or on the face again closes it unchanged, and a face that goes
// away takes its open list with it.
#include "ComboBox.h"
#include "LayoutAsset.h"
#include "SceneInput.h"
#include "ScenePath.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextField.h"

#include <QtTest>
#include <memory>

namespace {

// A face as a screen's layout draws one: a white box with the label and an arrow.
const QByteArray kForm =
    "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='400' viewBox='0 0 300 400'>\n"
    "  <rect id='back' x='0' y='0' width='300' height='400' fill='#faf8ff'/>\n"
    "  <g id='month_combo' transform='translate(20,%1)'>\n"
    "    <rect x='0' y='0' width='200' height='40' rx='10' fill='#ffffff' stroke='#e4def5' stroke-width='1'/>\n"
    "    <text id='title_txt' x='10' y='27' font-family='DejaVu Sans' font-size='18' fill='#1f1a3a' data-autosize='left'></text>\n"
    "  </g>\n"
    "  <g id='btn_other' transform='translate(240,20)'><rect x='0' y='0' width='50' height='40' fill='#5a4fa2'/></g>\n"
    "</svg>\n";

const QStringList kMonths = {"January", "February", "March", "April", "May", "June", "July",
                             "August", "September", "October", "November", "December"};

struct Scene
{
    std::unique_ptr<Stage> stage = std::make_unique<Stage>();
    Sprite *root = new Sprite;
    Sprite *form = new Sprite(root);
    ComboBox *combo = nullptr;
    int changes = 0;
    QObject owner;

    bool start(int w, int h, int faceY, qreal scale = 1)
    {
        stage->resize(w, h);
        root->setObjectName("root");
        form->setObjectName("Form");
        form->setScale(scale);
        if (!LayoutAsset::buildFromData(form, QString::fromLatin1(kForm).arg(faceY).toUtf8(), "Form"))
            return false;
        combo = new ComboBox(form->part("month_combo"));
        for (int m = 0; m < 12; ++m)
            combo->addItem(kMonths.at(m), m + 1);
        combo->addEventListener(ComboBox::CHANGE, &owner, [this](Event &) { ++changes; });
        stage->addRoot(root);
        stage->show();
        return QTest::qWaitForWindowExposed(stage.get()) && QTest::qWaitFor([&] { return stage->stageWidth() == w; });
    }
    QString faceText() const { return ScenePath::textOf(ScenePath::find(stage.get(), "Form/month_combo/title_txt")); }
    QRectF rectOf(const QString &path) const
    {
        DisplayObject *o = ScenePath::find(stage.get(), path);
        return o ? o->boundsIn(nullptr) : QRectF();
    }
};

} // namespace

class TestComboBox : public QObject
{
    Q_OBJECT

private slots:
    void chooseAndCancel();
    void listPlacement_data();
    void listPlacement();
    void faceGoneWhileOpen();
};

void TestComboBox::chooseAndCancel()
{
    Scene s;
    QVERIFY(s.start(400, 700, 60));
    QCOMPARE(s.faceText(), QStringLiteral("January"));
    QCOMPARE(s.combo->selectedIndex(), 0);
    QCOMPARE(s.combo->value().toInt(), 1);

    // Open, choose March: the face shows it, the value is 3, one change.
    QVERIFY(SceneInput::tap(s.stage.get(), "Form/month_combo"));
    QVERIFY(s.combo->isOpen());
    QCOMPARE(ScenePath::textOf(ScenePath::find(s.stage.get(), "month_combo_list/item_2/title_txt")), QStringLiteral("March"));
    QVERIFY(SceneInput::tap(s.stage.get(), "month_combo_list/item_2"));
    QVERIFY(!s.combo->isOpen());
    QVERIFY(SceneInput::waitGone(s.stage.get(), "month_combo_list"));
    QCOMPARE(s.faceText(), QStringLiteral("March"));
    QCOMPARE(s.combo->value().toInt(), 3);
    QCOMPARE(s.changes, 1);

    // The same item again: no change. A tap beside the list: closed, nothing chosen, and the
    // tap does not reach the button under the cover.
    QVERIFY(SceneInput::tap(s.stage.get(), "Form/month_combo"));
    QVERIFY(SceneInput::tap(s.stage.get(), "month_combo_list/item_2"));
    QCOMPARE(s.changes, 1);
    int otherTaps = 0;
    s.form->part("btn_other")->addEventListener("click", &s.owner, [&](Event &) { ++otherTaps; });
    QVERIFY(SceneInput::tap(s.stage.get(), "Form/month_combo"));
    QVERIFY(SceneInput::tap(s.stage.get(), "Form/btn_other"));
    QVERIFY(!s.combo->isOpen());
    QCOMPARE(otherTaps, 0);
    QCOMPARE(s.combo->selectedIndex(), 2);
    // A tap on the face while open closes it too; opened again, December by its text.
    QVERIFY(SceneInput::tap(s.stage.get(), "Form/month_combo"));
    QVERIFY(s.combo->isOpen());
    QVERIFY(SceneInput::tap(s.stage.get(), "Form/month_combo"));
    QVERIFY(!s.combo->isOpen());
    QCOMPARE(s.changes, 1);
    QVERIFY(SceneInput::tap(s.stage.get(), "Form/month_combo"));
    QVERIFY(SceneInput::tapText(s.stage.get(), "December"));
    QCOMPARE(s.combo->value().toInt(), 12);
    QCOMPARE(s.changes, 2);
    // Out-of-range choices are ignored.
    s.combo->setSelectedIndex(12);
    s.combo->setSelectedIndex(-1);
    QCOMPARE(s.faceText(), QStringLiteral("December"));
}

void TestComboBox::listPlacement_data()
{
    QTest::addColumn<int>("stageH");
    QTest::addColumn<int>("faceY");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("below");
    QTest::newRow("tall stage: one column below") << 700 << 60 << 1.0 << 1 << true;
    QTest::newRow("face low: one column above") << 700 << 560 << 1.0 << 1 << false;
    QTest::newRow("short stage: two columns") << 320 << 20 << 1.0 << 2 << true;
    QTest::newRow("scaled form: rows scale with it") << 700 << 20 << 1.5 << 2 << true;
}

void TestComboBox::listPlacement()
{
    QFETCH(int, stageH);
    QFETCH(int, faceY);
    QFETCH(qreal, scale);
    QFETCH(int, columns);
    QFETCH(bool, below);
    Scene s;
    QVERIFY(s.start(700, stageH, faceY, scale));
    QVERIFY(SceneInput::tap(s.stage.get(), "Form/month_combo"));
    const QRectF face = s.rectOf("Form/month_combo");
    const QRectF first = s.rectOf("month_combo_list/item_0");
    const QRectF last = s.rectOf("month_combo_list/item_11");
    QVERIFY(!first.isEmpty() && !last.isEmpty());
    // Rows as wide and as tall as the face; the list inside the stage.
    QVERIFY(qAbs(first.width() - face.width()) < 1.5 && qAbs(first.height() - face.height()) < 1.5);
    const int seen = qRound((last.right() - first.left()) / face.width());
    QCOMPARE(seen, columns);
    QVERIFY(last.bottom() <= stageH && first.top() >= 0);
    if (below)
        QVERIFY(first.top() >= face.bottom() - 1);
    else
        QVERIFY(last.bottom() <= face.top() + 1);
    const QStringList outside = ScenePath::partsOutsideStage(s.stage.get(), s.combo->list());
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
    // Every item can be tapped where it stands.
    QVERIFY(SceneInput::tap(s.stage.get(), "month_combo_list/item_11"));
    QCOMPARE(s.combo->selectedLabel(), QStringLiteral("December"));
}

void TestComboBox::faceGoneWhileOpen()
{
    Scene s;
    QVERIFY(s.start(400, 700, 60));
    QVERIFY(SceneInput::tap(s.stage.get(), "Form/month_combo"));
    QPointer<Sprite> list = s.combo->list();
    QVERIFY(list);
    delete s.form;
    QVERIFY(QTest::qWaitFor([&] { return !list; }, 10000));
    QVERIFY(!ScenePath::find(s.stage.get(), "month_combo_list/item_0"));
}

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
