// Finding parts on a real stage as a person sees them (descendant paths, hidden and transparent
// ancestors, parts off the stage, the topmost match) and acting on them through real pointer
// and key events: the scene's own hit testing decides who gets each tap.
#include "Bitmap.h"
#include "GestureEvent.h"
#include "MouseEvent.h"
#include "SceneInput.h"
#include "ScenePath.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextEvent.h"
#include "TextField.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

Sprite *box(DisplayObject *parent, const QString &name, qreal x, qreal y, qreal w, qreal h)
{
    auto *s = new Sprite(parent);
    s->setObjectName(name);
    s->setPos(x, y);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

TextField *label(DisplayObject *parent, const QString &name, const QString &text, qreal x, qreal y)
{
    auto *t = new TextField(parent);
    t->setObjectName(name);
    t->setPos(x, y);
    t->setBoxSize(80, 24);
    t->setText(text);
    return t;
}

// Counts the taps that reach each object, by name.
struct TapLog
{
    QObject owner;
    QStringList taps;
    void watch(DisplayObject *o, const QString &type = MouseEvent::CLICK)
    {
        o->addEventListener(type, &owner, [this, o](Event &e) {
            if (e.currentTarget() == o)
                taps << o->objectName();
        });
    }
};

} // namespace

class TestSceneQuery : public QObject
{
    Q_OBJECT

    Stage *m_stage = nullptr;
    Sprite *m_root = nullptr;
    // Screen { panel { btn_ok } }, Other { btn_ok }
    Sprite *m_screen = nullptr;
    Sprite *m_panel = nullptr;
    Sprite *m_screenOk = nullptr;
    Sprite *m_other = nullptr;
    Sprite *m_otherOk = nullptr;

private slots:
    void init()
    {
        m_stage = new Stage;
        m_stage->resize(400, 400);
        m_root = new Sprite;
        m_root->setObjectName(QStringLiteral("root"));
        m_screen = box(m_root, QStringLiteral("Screen"), 0, 0, 400, 200);
        m_panel = box(m_screen, QStringLiteral("panel"), 20, 20, 300, 150);
        m_screenOk = box(m_panel, QStringLiteral("btn_ok"), 10, 10, 60, 30);
        m_other = box(m_root, QStringLiteral("Other"), 0, 200, 400, 200);
        m_otherOk = box(m_other, QStringLiteral("btn_ok"), 100, 50, 60, 30);
        m_stage->addRoot(m_root);
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
        QTRY_COMPARE(m_stage->stageWidth(), 400.0);
    }

    void cleanup()
    {
        delete m_stage;
        m_stage = nullptr;
    }

    void pathsAreDescendantSelectors()
    {
        QCOMPARE(ScenePath::find(m_stage, QStringLiteral("Screen/btn_ok")), m_screenOk);
        QCOMPARE(ScenePath::find(m_stage, QStringLiteral("root/Screen/panel/btn_ok")), m_screenOk);
        QCOMPARE(ScenePath::find(m_stage, QStringLiteral("Other/btn_ok")), m_otherOk);
        QCOMPARE(ScenePath::find(m_stage, QStringLiteral("root/btn_ok")), m_otherOk); // topmost
        QCOMPARE(ScenePath::findAll(m_stage, QStringLiteral("btn_ok")).size(), 2);
        // Order matters: panel is inside Screen, not the other way round.
        QVERIFY(!ScenePath::find(m_stage, QStringLiteral("panel/Screen/btn_ok")));
        QVERIFY(!ScenePath::find(m_stage, QStringLiteral("Other/panel/btn_ok")));
        QVERIFY(!ScenePath::find(m_stage, QStringLiteral("Screen/btn")));
        QCOMPARE(ScenePath::pathOf(m_screenOk), QStringLiteral("root/Screen/panel/btn_ok"));
    }

    void onlyWhatAPersonSeesCounts_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("hidden ancestor") << "hide";
        QTest::newRow("transparent ancestor") << "alpha";
        QTest::newRow("centre off the stage") << "offstage";
        QTest::newRow("taken off the stage") << "remove";
        QTest::newRow("outside an ancestor's mask") << "mask";
    }

    void onlyWhatAPersonSeesCounts()
    {
        QFETCH(QString, change);
        const QString path = QStringLiteral("Screen/btn_ok");
        QVERIFY(ScenePath::find(m_stage, path));
        if (change == QLatin1String("hide"))
            m_panel->setVisible(false);
        else if (change == QLatin1String("alpha"))
            m_screen->setAlpha(0);
        else if (change == QLatin1String("offstage"))
            m_panel->setX(-60); // the button's centre at x = -20
        else if (change == QLatin1String("mask"))
            m_panel->setMask(box(m_screen, QStringLiteral("window"), 20, 20, 300, 8)); // above the button
        else
            m_root->removeChild(m_screen);
        QVERIFY(!ScenePath::find(m_stage, path));
        QVERIFY(!SceneInput::tap(m_stage, path));
        // The other screen's button is still there for a bare name.
        QCOMPARE(ScenePath::find(m_stage, QStringLiteral("btn_ok")), m_otherOk);
        if (change == QLatin1String("remove"))
            delete m_screen;
    }

    void topmostMatchWinsAndTheTapReachesIt()
    {
        // Two parts of one name on top of each other: the later child is on top.
        Sprite *lower = box(m_other, QStringLiteral("row"), 200, 20, 100, 40);
        Sprite *upper = box(m_other, QStringLiteral("row"), 200, 20, 100, 40);
        TapLog log;
        log.watch(lower);
        log.watch(upper);
        log.watch(m_otherOk);
        QCOMPARE(ScenePath::find(m_stage, QStringLiteral("Other/row")), upper);
        QVERIFY(SceneInput::tap(m_stage, QStringLiteral("Other/row")));
        QCOMPARE(log.taps, QStringList{QStringLiteral("row")});
        log.taps.clear();
        m_other->bringToTop(lower);
        lower->setObjectName(QStringLiteral("row_lower_now_top"));
        QVERIFY(SceneInput::tap(m_stage, QStringLiteral("Other/row_lower_now_top")));
        QCOMPARE(log.taps, QStringList{QStringLiteral("row_lower_now_top")});
        log.taps.clear();
        QVERIFY(SceneInput::tap(m_stage, QStringLiteral("Other/btn_ok")));
        QCOMPARE(log.taps, QStringList{QStringLiteral("btn_ok")});
    }

    void tapsGoThroughHitTesting()
    {
        // A cover without the part's name lies over the button: a person's tap lands on the
        // cover, and so does ours.
        TapLog log;
        log.watch(m_otherOk);
        Sprite *cover = box(m_root, QStringLiteral("cover"), 0, 200, 400, 200);
        log.watch(cover);
        QVERIFY(SceneInput::tap(m_stage, QStringLiteral("Other/btn_ok")));
        QCOMPARE(log.taps, QStringList{QStringLiteral("cover")});
        // A button that keeps taps on its children to itself gets the tap on its label.
        log.taps.clear();
        cover->setVisible(false);
        m_otherOk->setButtonMode(true);
        m_otherOk->setMouseChildren(false);
        label(m_otherOk, QStringLiteral("ok_txt"), QStringLiteral("OK"), 0, 0);
        QVERIFY(SceneInput::tap(m_stage, QStringLiteral("Other/ok_txt")));
        QCOMPARE(log.taps, QStringList{QStringLiteral("btn_ok")});
    }

    void tapTextFindsLabelsAndLabelledButtons()
    {
        TapLog log;
        m_otherOk->setButtonMode(true);
        TextField *ok = label(m_otherOk, QStringLiteral("ok_txt"), QStringLiteral("  LOGIN "), 0, 0);
        ok->setMouseEnabled(false);
        log.watch(m_otherOk);
        QCOMPARE(ScenePath::textOf(m_otherOk), QStringLiteral("  LOGIN "));
        QCOMPARE(ScenePath::findText(m_stage, QStringLiteral("LOGIN")), m_otherOk);
        QVERIFY(SceneInput::tapText(m_stage, QStringLiteral("LOGIN")));
        QCOMPARE(log.taps, QStringList{QStringLiteral("btn_ok")});

        TextField *row = label(m_panel, QStringLiteral("row_txt"), QStringLiteral("Ann Lee"), 100, 60);
        log.watch(row);
        QCOMPARE(ScenePath::findText(m_stage, QStringLiteral("Ann Lee")), row);
        QVERIFY(!ScenePath::findText(m_stage, QStringLiteral("Ann")));
        QCOMPARE(ScenePath::findTextContaining(m_stage, QStringLiteral("Ann")), row);
        m_panel->setVisible(false);
        QVERIFY(!SceneInput::tapText(m_stage, QStringLiteral("Ann Lee")));
        QVERIFY(!ScenePath::findTextContaining(m_stage, QStringLiteral("Ann")));
    }

    void typingAndKeysReachTheFocusedField()
    {
        auto *field = label(m_panel, QStringLiteral("name_txt"), QString(), 100, 60);
        field->setInput(true);
        int enters = 0;
        QObject owner;
        field->addEventListener(TextEvent::ENTER, &owner, [&](Event &) { ++enters; });
        QVERIFY(SceneInput::tap(m_stage, QStringLiteral("Screen/name_txt")));
        QTRY_VERIFY(field->hasInputFocus());
        SceneInput::type(m_stage, QStringLiteral("Ann B."));
        QCOMPARE(field->text(), QStringLiteral("Ann B."));
        QVERIFY(SceneInput::key(m_stage, QStringLiteral("Backspace")));
        QCOMPARE(field->text(), QStringLiteral("Ann B"));
        QVERIFY(SceneInput::key(m_stage, QStringLiteral("SelectAll")));
        SceneInput::type(m_stage, QStringLiteral("Zoe"));
        QCOMPARE(field->text(), QStringLiteral("Zoe"));
        QVERIFY(SceneInput::key(m_stage, QStringLiteral("Enter")));
        QCOMPARE(enters, 1);
        QVERIFY(!SceneInput::key(m_stage, QStringLiteral("Hyper")));
    }

    void swipesDoubleTapsAndPinches()
    {
        QObject owner;
        QList<QPointF> moves;
        QPointF down, up;
        int doubles = 0;
        qreal pinchTotal = 0;
        DisplayObject *pinchTarget = nullptr;
        m_screen->addEventListener(MouseEvent::MOUSE_DOWN, &owner, [&](Event &e) {
            down = static_cast<MouseEvent &>(e).stagePoint();
        });
        m_screen->addEventListener(MouseEvent::MOUSE_MOVE, &owner, [&](Event &e) {
            if (static_cast<MouseEvent &>(e).buttonDown)
                moves << static_cast<MouseEvent &>(e).stagePoint();
        });
        m_screen->addEventListener(MouseEvent::MOUSE_UP, &owner, [&](Event &e) {
            up = static_cast<MouseEvent &>(e).stagePoint();
        });
        m_screen->addEventListener(MouseEvent::DOUBLE_CLICK, &owner, [&](Event &) { ++doubles; });
        m_stage->addEventListener(GestureEvent::GESTURE_PINCH, &owner, [&](Event &e) {
            pinchTotal = static_cast<GestureEvent &>(e).totalScale;
            pinchTarget = static_cast<DisplayObject *>(e.target());
        });

        QVERIFY(SceneInput::swipe(m_stage, QStringLiteral("Screen/btn_ok"), 100, 40));
        QCOMPARE(down, QPointF(60, 45));
        QCOMPARE(up, QPointF(160, 85));
        QVERIFY(moves.size() > 5);
        QCOMPARE(moves.last(), up);

        QVERIFY(SceneInput::doubleTap(m_stage, QStringLiteral("Screen/panel")));
        QCOMPARE(doubles, 1);

        QVERIFY(SceneInput::pinch(m_stage, QStringLiteral("Other/btn_ok"), 2.0));
        QCOMPARE(pinchTarget, m_otherOk);
        QVERIFY(qAbs(pinchTotal - 2.0) < 1e-9);
    }

    void waitsFollowTheScene()
    {
        // Nothing is due to change the scene: a wait runs out. A change made from the event loop
        // while a wait runs is seen by it.
        auto *note = label(m_panel, QStringLiteral("note_txt"), QString(), 100, 60);
        QVERIFY(!SceneInput::waitForText(m_stage, QStringLiteral("Saved"), 30));
        QTimer::singleShot(0, note, [note] { note->setText(QStringLiteral("Saved: Ann")); });
        QVERIFY(SceneInput::waitForText(m_stage, QStringLiteral("Saved")));
        QTimer::singleShot(0, m_panel, [this] { m_panel->setVisible(false); });
        QVERIFY(SceneInput::waitGone(m_stage, QStringLiteral("Screen/note_txt")));
        QVERIFY(!SceneInput::waitForPart(m_stage, QStringLiteral("Screen/btn_ok"), 50));
        QTimer::singleShot(0, m_panel, [this] { m_panel->setVisible(true); });
        QCOMPARE(SceneInput::waitForPart(m_stage, QStringLiteral("Screen/btn_ok")), m_screenOk);
    }

    void dumpAndLayoutChecks()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("star.png"));
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(png));
        auto *star = new Bitmap(m_panel);
        star->setObjectName(QStringLiteral("star"));
        QVERIFY(star->load(png));
        label(m_panel, QStringLiteral("title_txt"), QStringLiteral("Hello"), 100, 0);
        m_other->setVisible(false);

        const QString file = dir.filePath(QStringLiteral("tree.json"));
        QVERIFY(ScenePath::dumpToFile(m_stage, file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonArray roots = QJsonDocument::fromJson(f.readAll()).array();
        QCOMPARE(roots.size(), 1);
        const QJsonObject screen = roots.at(0)["children"].toArray().at(0).toObject();
        QCOMPARE(screen["name"].toString(), QStringLiteral("Screen"));
        QCOMPARE(screen["class"].toString(), QStringLiteral("Sprite"));
        const QJsonArray panelKids = screen["children"].toArray().at(0)["children"].toArray();
        QCOMPARE(panelKids.at(0)["name"].toString(), QStringLiteral("btn_ok"));
        QCOMPARE(panelKids.at(0)["rect"].toArray(), (QJsonArray{30, 30, 60, 30}));
        QCOMPARE(panelKids.at(1)["source"].toString(), png);
        QCOMPARE(panelKids.at(2)["text"].toString(), QStringLiteral("Hello"));
        const QJsonObject other = roots.at(0)["children"].toArray().at(1).toObject();
        QCOMPARE(other["visible"].toBool(), false);
        QCOMPARE(screen["visible"].toBool(), true);

        QCOMPARE(ScenePath::partsOutsideStage(m_stage), QStringList());
        m_panel->setX(150); // 300 wide from 150: past the right edge, centre still inside
        const QStringList outside = ScenePath::partsOutsideStage(m_stage, m_screen);
        QCOMPARE(outside.size(), 2); // Screen and its panel, not the button inside
        QVERIFY(outside.at(1).startsWith(QStringLiteral("root/Screen/panel at (150, 20")));
        m_panel->setX(20);
        // A part wholly off the stage is reported too, one scrolled out of its list is not.
        m_screenOk->setX(-200);
        QCOMPARE(ScenePath::partsOutsideStage(m_stage, m_panel).size(), 2); // the panel grew left
        m_panel->setMask(box(m_screen, QStringLiteral("window"), 20, 20, 300, 150));
        QCOMPARE(ScenePath::partsOutsideStage(m_stage, m_panel), QStringList());
        m_panel->setMask(nullptr);
        m_screenOk->setX(10);

        QCOMPARE(ScenePath::overlappingButtons(m_stage), QStringList());
        m_screenOk->setButtonMode(true);
        Sprite *second = box(m_panel, QStringLiteral("btn_cancel"), 65, 10, 60, 30);
        second->setButtonMode(true);
        QCOMPARE(ScenePath::overlappingButtons(m_stage),
                 QStringList{QStringLiteral("root/Screen/panel/btn_ok <> root/Screen/panel/btn_cancel")});
        second->setX(71); // edge to edge is fine
        QCOMPARE(ScenePath::overlappingButtons(m_stage), QStringList());
    }
};

QTEST_MAIN(TestSceneQuery)
#include "tst_scenequery.moc"
