// The display list on a real stage: child order, sizes, pointer events and their targets,
// bubbling through containers, tints, masks, shadows, dragging, and objects that go away.
#include "Bitmap.h"
#include "CV_Event.h"
#include "GestureEvent.h"
#include "KeyboardEvent.h"
#include "TextField.h"
#include "LoadedImageEvent.h"
#include "MouseEvent.h"
#include "PictureDifference.h"
#include "Sprite.h"
#include "Stage.h"

#include <QGestureEvent>
#include <QtTest>

namespace {

// Adds a filled rectangle as a new child of the given parent. The rectangle is drawn from the
// object's own origin, so x and y come from its position alone and local coordinates run from 0 to
// w and h. The returned pointer is borrowed, since the object belongs to the display tree from
// here on.
Sprite *box(DisplayObject *parent, const QString &name, qreal x, qreal y, qreal w, qreal h,
            quint32 color = 0x336699)
{
    auto *s = new Sprite(parent);
    s->setObjectName(name);
    s->setPos(x, y);
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

QStringList names(const QList<DisplayObject *> &objects)
{
    QStringList out;
    for (DisplayObject *o : objects)
        out << o->objectName();
    return out;
}

} // namespace

// Each private slot runs as a test of its own and builds its own stage or root, so no display
// state carries over from one to the next.
class TestDisplayList : public QObject
{
    Q_OBJECT

private:
    // Puts the root on a 400 by 400 stage and waits until the window is really there. Pointer
    // tests rely on this: the size reaches the stage through the event loop, and a viewport point
    // such as 65,65 must mean the same point on the stage.
    void showStage(Stage &stage, Sprite *root)
    {
        stage.resize(400, 400);
        stage.addRoot(root);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QTRY_COMPARE(stage.stageWidth(), 400.0);
    }

private slots:
    void childrenKeepStackingOrder()
    {
        Sprite root;
        box(&root, QStringLiteral("a"), 0, 0, 10, 10);
        DisplayObject *b = box(&root, QStringLiteral("b"), 0, 0, 10, 10);
        auto *c = new Sprite;
        c->setObjectName(QStringLiteral("c"));
        // Inserting at index 1 puts c between a and b and pushes b from index 1 to 2.
        root.addChildAt(c, 1);
        QCOMPARE(names(root.children()), QStringList({"a", "c", "b"}));
        QCOMPARE(root.numChildren(), 3);
        QCOMPARE(root.childIndex(b), 2);

        // childAt(0) is a, the bottom child. Moving it up leaves the relative order of c and b as
        // it was.
        root.bringToTop(root.childAt(0));
        QCOMPARE(names(root.children()), QStringList({"c", "b", "a"}));
        root.addChild(c); // adding a child again brings it to the top
        QCOMPARE(names(root.children()), QStringList({"b", "a", "c"}));

        // A QPointer turns null when its object is destroyed, so it can tell a removed child from
        // a deleted one.
        QPointer<DisplayObject> removed = root.removeChild(b);
        QCOMPARE(names(root.children()), QStringList({"a", "c"}));
        QVERIFY(!root.contains(b));
        QVERIFY(removed); // kept alive until added elsewhere or deleted
        // b goes one level deeper, under a child of root, so the next check shows that contains()
        // looks through all descendants and not just direct children.
        auto *other = new Sprite(&root);
        other->addChild(b);
        QVERIFY(root.contains(b));
        QCOMPARE(b->parentObject(), other);
    }

    void sizeFollowsScaleAndVisibleChildren()
    {
        Sprite root;
        auto *panel = new Sprite(&root);
        box(panel, QStringLiteral("a"), 10, 0, 100, 50);
        DisplayObject *far = box(panel, QStringLiteral("far"), 300, 0, 10, 10);
        // The width is the extent of the children, not the distance from the panel's origin: a
        // starts at 10 and far ends at 310, which gives 300. Without far, 10 to 110 leaves 100.
        QCOMPARE(panel->width(), 300.0);
        far->setVisible(false);
        QCOMPARE(panel->width(), 100.0);
        QCOMPARE(panel->height(), 50.0);

        panel->setScale(2);
        QCOMPARE(panel->width(), 200.0);
        // Setting a width changes only the horizontal scale. The unscaled width is 100, so 50
        // gives a scale of 0.5, while the vertical scale stays at 2 and the height is 50 * 2 =
        // 100.
        panel->setWidth(50);
        QCOMPARE(panel->scaleX(), 0.5);
        QCOMPARE(panel->scaleY(), 2.0);
        QCOMPARE(panel->height(), 100.0);
    }

    void tapReachesTheObjectUnderThePointerAndBubbles()
    {
        Stage stage;
        auto *root = new Sprite;
        showStage(stage, root);
        // On the stage the button covers 50 to 150 across and 50 to 90 down, and the label inside
        // it covers 60 to 80 both ways. A click at 65,65 therefore hits both, with the label on
        // top.
        auto *button = box(root, QStringLiteral("button"), 50, 50, 100, 40);
        auto *label = box(button, QStringLiteral("label"), 10, 10, 20, 20, 0xFFFFFF);
        button->NUM = 7;

        QStringList log;
        QObject owner;
        qreal localX = -1, stageX = -1;
        int tag = -1;
        // This listener sits on the button although the click lands on the label, so target()
        // names the label while currentTarget() is the button. NUM is read through
        // currentTarget(), and the 7 proves which object that was.
        button->addEventListener(MouseEvent::CLICK, &owner, [&](Event &e) {
            auto &me = static_cast<MouseEvent &>(e);
            log << QStringLiteral("button<-") + static_cast<DisplayObject *>(me.target())->objectName();
            localX = me.localX;
            stageX = me.stageX;
            tag = static_cast<DisplayObject *>(e.currentTarget())->NUM;
        });
        stage.addEventListener(MouseEvent::CLICK, &owner, [&](Event &) { log << QStringLiteral("stage"); });

        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, QPoint(65, 65));
        QCOMPARE(log, QStringList({"button<-label", "stage"}));
        QCOMPARE(localX, 5.0); // in the target's (the label's) coordinates
        QCOMPARE(stageX, 65.0);
        QCOMPARE(tag, 7);

        // Taps on a part that takes no pointer input go to its container; a container that
        // keeps its children's taps is the target itself.
        log.clear();
        // With the label out of play the same point falls through to the button, which now is the
        // target as well as the listener.
        label->setMouseEnabled(false);
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, QPoint(65, 65));
        QCOMPARE(log.value(0), QStringLiteral("button<-button"));
        label->setMouseEnabled(true);
        // The label accepts input again here, so it is the button's own setting alone that makes
        // the button the target.
        button->setMouseChildren(false);
        log.clear();
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, QPoint(65, 65));
        QCOMPARE(log.value(0), QStringLiteral("button<-button"));

        // Beside everything: only the stage hears it.
        log.clear();
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(log, QStringList({"stage"}));
    }

    void pressAndReleaseOnDifferentObjectsIsNoTap()
    {
        Stage stage;
        auto *root = new Sprite;
        showStage(stage, root);
        DisplayObject *a = box(root, QStringLiteral("a"), 0, 0, 50, 50);
        box(root, QStringLiteral("b"), 100, 0, 50, 50);
        int clicks = 0, downs = 0, ups = 0;
        QObject owner;
        // The press lands on a and the release on b. The release is counted on the stage because a
        // is no longer under the pointer by then.
        a->addEventListener(MouseEvent::CLICK, &owner, [&](Event &) { ++clicks; });
        a->addEventListener(MouseEvent::MOUSE_DOWN, &owner, [&](Event &) { ++downs; });
        stage.addEventListener(MouseEvent::MOUSE_UP, &owner, [&](Event &) { ++ups; });
        QTest::mousePress(stage.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(stage.viewport(), QPoint(120, 10));
        QTest::mouseRelease(stage.viewport(), Qt::LeftButton, {}, QPoint(120, 10));
        QCOMPARE(downs, 1);
        QCOMPARE(ups, 1); // releases reach the stage wherever they happen
        QCOMPARE(clicks, 0);
    }

    void topmostObjectIsHitAndMaskedOutPartsAreNot()
    {
        Stage stage;
        auto *root = new Sprite;
        showStage(stage, root);
        box(root, QStringLiteral("under"), 0, 0, 200, 200);
        auto *list = box(root, QStringLiteral("list"), 0, 0, 200, 200, 0xFF0000);
        auto *window = box(root, QStringLiteral("window"), 0, 0, 200, 100);
        // The mask object is hidden and lends only its area. It covers y from 0 to 100, so the
        // list can be hit at 50 but not at 150, where the box beneath it takes over.
        list->setMask(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(stage.targetAt(QPointF(50, 50)), list);
        QCOMPARE(stage.targetAt(QPointF(50, 150))->objectName(), QStringLiteral("under"));
        QCOMPARE(list->height(), 100.0); // the mask clips the size too
        // Moving the mask moves the window.
        window->setY(100);
        // With the mask at y 100 to 200 the two answers swap, although the list itself has not
        // moved.
        QCOMPARE(stage.targetAt(QPointF(50, 150)), list);
        QCOMPARE(stage.targetAt(QPointF(50, 50))->objectName(), QStringLiteral("under"));
        // Transparent fills still take taps; hidden objects do not.
        auto *plate = box(root, QStringLiteral("plate"), 300, 300, 50, 50);
        // The plate's opaque fill is dropped first, so the hit below can only come from the fill
        // with zero alpha.
        plate->graphics().clear();
        plate->graphics().beginFill(0xFFFFFF, 0);
        plate->graphics().drawRect(0, 0, 50, 50);
        QCOMPARE(stage.targetAt(QPointF(320, 320)), plate);
        plate->setVisible(false);
        // A point with no object under it gives nullptr, not the stage, even though the stage
        // hears clicks made there.
        QCOMPARE(stage.targetAt(QPointF(320, 320)), nullptr);
    }

    void wheelAndHoverEvents()
    {
        Stage stage;
        auto *root = new Sprite;
        showStage(stage, root);
        auto *row = box(root, QStringLiteral("row"), 0, 0, 100, 100);
        // Button mode is what gives the hand cursor over the row. The arrow must come back once
        // the pointer has left it.
        row->setButtonMode(true);
        QStringList log;
        int delta = 0;
        QObject owner;
        row->addEventListener(MouseEvent::ROLL_OVER, &owner, [&](Event &) { log << QStringLiteral("over"); });
        row->addEventListener(MouseEvent::ROLL_OUT, &owner, [&](Event &) { log << QStringLiteral("out"); });
        stage.addEventListener(MouseEvent::MOUSE_WHEEL, &owner, [&](Event &e) { delta = static_cast<MouseEvent &>(e).delta; });
        // The first move enters the row and the second leaves it for an empty part of the stage,
        // so exactly one over and one out are expected, in that order.
        QTest::mouseMove(stage.viewport(), QPoint(50, 50));
        QCOMPARE(stage.viewport()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(stage.viewport(), QPoint(250, 250));
        QCOMPARE(log, QStringList({"over", "out"}));
        QCOMPARE(stage.viewport()->cursor().shape(), Qt::ArrowCursor);

        // The wheel event is built by hand with an angle of -120, which is one notch in Qt's units
        // of an eighth of a degree. The stage reports three steps for a notch and keeps the sign,
        // hence -3.
        QWheelEvent wheel(QPointF(50, 50), stage.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so delta can be checked at once, and the event may
        // live on the stack.
        QCoreApplication::sendEvent(stage.viewport(), &wheel);
        QCOMPARE(delta, -3); // one notch towards the user, bubbled from the row to the stage
    }

    void pinchGoesToTheObjectUnderItsCentre()
    {
        Stage stage;
        auto *root = new Sprite;
        showStage(stage, root);
        auto *chart = box(root, QStringLiteral("chart"), 100, 100, 200, 200);
        qreal scale = 0, stageX = 0;
        QString target;
        QObject owner;
        stage.addEventListener(GestureEvent::GESTURE_PINCH, &owner, [&](Event &e) {
            auto &ge = static_cast<GestureEvent &>(e);
            scale = ge.scale;
            stageX = ge.stageX;
            target = static_cast<DisplayObject *>(e.target())->objectName();
        });
        // The gesture is made by hand and its centre is given in global coordinates. The stage has
        // to map it back: 150,150 in the viewport lies inside the chart, which covers 100 to 300,
        // and must come out as stageX 150. The event only points to the gesture, so the gesture
        // has to outlive it.
        QPinchGesture pinch;
        pinch.setScaleFactor(1.25);
        pinch.setCenterPoint(stage.viewport()->mapToGlobal(QPointF(150, 150)));
        QGestureEvent event({&pinch});
        QCoreApplication::sendEvent(stage.viewport(), &event);
        QCOMPARE(target, chart->objectName());
        QCOMPARE(scale, 1.25);
        QCOMPARE(stageX, 150.0);
    }

    void stageArrivalAndDepartureAreReported()
    {
        Stage stage;
        auto *root = new Sprite;
        showStage(stage, root);
        // The screen starts without a parent and already holds the field, so one move of the
        // screen must be reported to both of them.
        auto *screen = new Sprite;
        auto *field = new Sprite(screen);
        QStringList log;
        QObject owner;
        // The name is copied into n because a C++17 lambda cannot capture a structured binding.
        // Each lambda then keeps its own copy, which it needs since it runs long after the loop
        // has ended.
        for (auto [obj, name] : {std::pair<DisplayObject *, QString>{screen, "screen"}, {field, "field"}}) {
            const QString n = name;
            obj->addEventListener(DisplayObject::ADDED_TO_STAGE, &owner, [&log, n](Event &) { log << n + QStringLiteral("+"); });
            obj->addEventListener(DisplayObject::REMOVED_FROM_STAGE, &owner, [&log, n](Event &) { log << n + QStringLiteral("-"); });
        }
        Sprite offStage;
        offStage.addChild(screen); // not a stage: nothing
        QVERIFY(log.isEmpty());
        // Adding the screen here takes it out of offStage, and the whole subtree arrives at once.
        // The order of the two reports is left open, so the checks look only at the count and the
        // names.
        root->addChild(screen);
        QCOMPARE(log.size(), 2);
        QVERIFY(log.contains("screen+") && log.contains("field+"));
        log.clear();
        // A new sibling, a change of stacking order and a drawing into an image all leave the
        // screen on the stage, so none of them may look like an arrival or a departure.
        box(root, QStringLiteral("other"), 0, 0, 5, 5);
        root->bringToTop(screen);
        screen->renderToImage();
        QVERIFY(log.isEmpty());
        root->removeChild(screen);
        QCOMPARE(log.size(), 2);
        QVERIFY(log.contains("screen-") && log.contains("field-"));
    }

    void keysReachTheFocusedFieldOrTheStage()
    {
        Stage stage;
        auto *root = new Sprite;
        showStage(stage, root);
        auto *field = new TextField(root);
        field->setBoxSize(200, 30);
        field->setInput(true);
        QList<int> codes;
        QStringList where;
        QObject owner;
        // The field's key events bubble, so one listener on the stage records both cases. The
        // target tells whether the key went through the field or straight to the stage.
        stage.addEventListener(KeyboardEvent::KEY_DOWN, &owner, [&](Event &e) {
            codes << static_cast<KeyboardEvent &>(e).keyCode;
            where << (e.target() == &stage ? QStringLiteral("stage") : QStringLiteral("field"));
        });
        field->takeFocus();
        QTRY_VERIFY(field->hasInputFocus());
        // The keys are sent to the stage widget, not to the field. It is the stage that hands them
        // to the focused field.
        QTest::keyClick(&stage, Qt::Key_A);
        QTest::keyClick(&stage, Qt::Key_Return);
        // Return is reported as a key but leaves no character in the text.
        QCOMPARE(field->text(), QStringLiteral("a"));
        stage.clearKeyboardFocus();
        QVERIFY(!field->hasInputFocus());
        QTest::keyClick(&stage, Qt::Key_Return);
        // Key codes are not plain Qt values: Qt::Key_A happens to be 65, but Qt::Key_Return is
        // 0x01000004 and has to arrive as 13.
        QCOMPARE(codes, QList<int>({65, 13, 13}));
        QCOMPARE(where, QStringList({"field", "field", "stage"}));
    }

    void bubblingEventsClimbTheDisplayTree()
    {
        Stage stage;
        auto *root = new Sprite;
        showStage(stage, root);
        auto *screen = new Sprite(root);
        auto *holder = new Sprite(screen);
        auto *loader = new Sprite(holder);
        QStringList heard;
        QObject owner;
        // The pairs hold EventDispatcher pointers because the list mixes sprites with the stage.
        // The root lies on the path too but has no listener, so it does not show up in the log.
        for (auto [obj, name] : {std::pair<EventDispatcher *, QString>{screen, "screen"}, {holder, "holder"},
                                 {loader, "loader"}, {&stage, "stage"}}) {
            const QString n = name;
            obj->addEventListener(LoadedImageEvent::LOADED_IMAGE_COMPLETE, &owner, [&heard, n](Event &) { heard << n; });
            obj->addEventListener(CV_Event::LIST_LOADED, &owner, [&heard, n](Event &) { heard << n + QStringLiteral(":cv"); });
        }
        // The event starts at the innermost sprite, which hears it first, and then climbs one
        // container at a time to the stage.
        loader->dispatchEvent(LoadedImageEvent(LoadedImageEvent::LOADED_IMAGE_COMPLETE));
        QCOMPARE(heard, QStringList({"loader", "holder", "screen", "stage"}));
        heard.clear();
        // LIST_LOADED does not bubble: it is heard by the object that sent it and by none of its
        // containers.
        loader->dispatchEvent(CV_Event(CV_Event::LIST_LOADED));
        QCOMPARE(heard, QStringList({"loader:cv"}));
    }

    void destroyedObjectsAreNeverCalledBack()
    {
        Stage stage;
        auto *root = new Sprite;
        showStage(stage, root);
        int calls = 0;
        auto *screen = new Sprite(root);
        // A screen listening to the stage and to itself, then closed while the pointer is on it.
        stage.addEventListener(Stage::RESIZE, screen, [&](Event &) { ++calls; });
        box(screen, QStringLiteral("b"), 0, 0, 100, 100);
        // The press lands on b and bubbles to the screen, whose handler deletes both while the
        // event is still being handled. The screen owns this listener as well as the one for
        // RESIZE on the stage, so both must go with it.
        screen->addEventListener(MouseEvent::MOUSE_DOWN, screen, [&, screen](Event &) { delete screen; });
        // The stage itself owns this listener, so it outlives the screen. If calls stays 0, that
        // is because no click was sent.
        stage.addEventListener(MouseEvent::CLICK, &stage, [&](Event &) { ++calls; });
        QTest::mousePress(stage.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(root->numChildren(), 0);
        QTest::mouseRelease(stage.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(calls, 0); // the pressed object is gone: no tap for anybody
        // This is a real change of size, from 400 to 300, so a RESIZE listener left behind would
        // raise calls.
        stage.resize(300, 300);
        QTRY_COMPARE(stage.stageWidth(), 300.0);
        QCOMPARE(calls, 0);
        QVERIFY(!stage.hasEventListener(Stage::RESIZE));
    }

    void screenClosedByItsOwnEventIsSafe()
    {
        // A screen raises a bubbling event; a listener above removes and deletes the screen
        // while the event is still on its way up.
        Sprite root;
        auto *screen = new Sprite(&root);
        auto *button = new Sprite(screen);
        QStringList heard;
        QObject owner;
        // The owner is a separate object that lives on, so what ends the screen's other listener
        // is the death of the event source, not of the owner.
        screen->addEventListener(LoadedImageEvent::SHOW_PROGRESS, &owner, [&](Event &) {
            heard << QStringLiteral("screen");
            delete screen;
        });
        // It has the same type and owner as the listener above and is given a name of its own. It
        // would be next in line, but the screen is gone by then, so it must not run.
        screen->addEventListener(LoadedImageEvent::SHOW_PROGRESS, &owner, [&](Event &) { heard << QStringLiteral("screen again"); },
                                 QByteArrayLiteral("second"));
        root.addEventListener(LoadedImageEvent::SHOW_PROGRESS, &owner, [&](Event &e) {
            heard << QStringLiteral("root");
            QVERIFY(e.target() == nullptr); // the target went with the screen
        });
        // The button is deleted along with the screen during this call, so neither pointer may be
        // used afterwards. The climb still reaches the root, which is on the stack and survives.
        button->dispatchEvent(LoadedImageEvent(LoadedImageEvent::SHOW_PROGRESS));
        QCOMPARE(heard, QStringList({"screen", "root"}));
        QCOMPARE(root.numChildren(), 0);
    }

    void frameEventsRunOnlyWhileListenedTo()
    {
        Stage stage;
        int frames = 0;
        // The owner is on the heap so that it can be deleted halfway through, which is the only
        // thing that ends the listening here.
        auto *owner = new QObject;
        stage.addEventListener(Stage::ENTER_FRAME, owner, [&](Event &) { ++frames; });
        QTRY_VERIFY(frames >= 3);
        delete owner;
        const int seen = frames;
        // Another stage's frames, on the same 60-a-second clock, mark the frames that pass.
        Stage other;
        QObject otherOwner;
        int passed = 0;
        other.addEventListener(Stage::ENTER_FRAME, &otherOwner, [&](Event &) { ++passed; });
        // Comparing frames right after the delete would prove nothing, as no time would have
        // passed. Three frames of the other stage show that the event loop ran long enough for
        // more calls to come.
        QTRY_VERIFY(passed >= 3);
        QCOMPARE(frames, seen);
    }

    void aChangeIsDrawnWhereItHappened()
    {
        // The scene reports a change twice, its rectangles and then an empty list; only the
        // rectangles are drawn again, not the whole stage.
        Stage stage;
        // The root is declared after the stage, so it is destroyed first and leaves the scene
        // while the scene still exists.
        Sprite root;
        DisplayObject *b = box(&root, QStringLiteral("b"), 20, 30, 40, 20);
        showStage(stage, &root);
        QObject frameOwner;
        int frames = 0;
        stage.addEventListener(Stage::ENTER_FRAME, &frameOwner, [&](Event &) { ++frames; });
        // Letting a few frames pass keeps the first full painting of the window out of the log,
        // which is installed only afterwards.
        QTRY_VERIFY(frames >= 3);

        struct PaintLog : QObject
        {
            QList<QRect> painted;
            // Returning false lets the paint event go on to the viewport, so the filter watches
            // the drawing without changing it.
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    painted << static_cast<QPaintEvent *>(e)->region().boundingRect();
                return false;
            }
        } log;
        stage.viewport()->installEventFilter(&log);
        b->setAlpha(0.5);
        // Three pixels of slack on each side leave room for rounding and smoothed edges: an exact
        // 40 by 20 rectangle becomes 46 by 26.
        const QRect area = b->sceneBoundingRect().toAlignedRect().adjusted(-3, -3, 3, 3);
        QTRY_VERIFY(!log.painted.isEmpty());
        // Frames of the stage's own clock pass, at least as many as the repaints it paces.
        const int seen = frames;
        // Waiting on after the first repaint gives the second, empty report time to show itself. A
        // full repaint caused by it would then be in the log.
        QTRY_VERIFY(frames >= seen + 3);
        for (const QRect &r : std::as_const(log.painted))
            QVERIFY2(area.contains(r), qPrintable(QStringLiteral("drawn %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    void cachedDrawingLooksTheSameThroughAFade()
    {
        // Two stages show the same cover over the same backdrop: a panel, a tinted mark and a
        // text. One keeps the cover's drawing cached, the other draws it afresh each time. At
        // each step of a fade, and after a text changes while cached, both windows show the
        // same pixels, and the cached window shows the changed text.
        struct Shown
        {
            // Members are destroyed in reverse order, so the root goes before its stage. The two
            // raw pointers below it are borrowed from the root's tree.
            Stage stage;
            Sprite root;
            Sprite *cover = nullptr;
            TextField *text = nullptr;
        };
        // Both scenes come from the same steps, so any difference between the windows must come
        // from the caching. The scene is passed by reference and filled in place.
        auto build = [this](Shown &s) {
            box(&s.root, QStringLiteral("backdrop"), 0, 0, 400, 400, 0x204060);
            s.cover = box(&s.root, QStringLiteral("cover"), 20, 20, 360, 300, 0xF0E0C0);
            box(s.cover, QStringLiteral("mark"), 30, 200, 60, 60, 0xFF0000)->setTint(QColor(0x00, 0x80, 0xFF));
            s.text = new TextField(s.cover);
            s.text->setDefaultTextFormat(TextFormat().withSize(28).withColor(0x102030));
            s.text->setBoxSize(320, 60);
            s.text->setPos(20, 40);
            s.text->setText(QStringLiteral("Loading"));
            showStage(s.stage, &s.root);
        };
        Shown cached, fresh;
        build(cached);
        build(fresh);
        cached.cover->setDrawingCached(true);
        // Caching was switched on for the cover alone. The text is checked because the setting has
        // to reach the objects inside it.
        QCOMPARE(cached.text->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
        auto grab = [](Shown &s) { return s.stage.viewport()->grab().toImage(); };
        // Taken at full alpha with the text still Loading, as the picture to compare with once the
        // text has changed.
        const QImage before = grab(cached);
        for (qreal alpha : {1.0, 0.7, 0.35}) {
            cached.cover->setAlpha(alpha);
            fresh.cover->setAlpha(alpha);
            QVERIFY2(largestDifference(grab(cached), grab(fresh)) <= 2, qPrintable(QString::number(alpha)));
        }
        // The cover is still at alpha 0.35 from the last step, so the text changes in the middle
        // of a fade.
        cached.text->setText(QStringLiteral("Ready"));
        fresh.text->setText(QStringLiteral("Ready"));
        const QImage changed = grab(cached);
        QVERIFY(largestDifference(changed, grab(fresh)) <= 2);
        // Back to full alpha, as in the first picture. Otherwise the fade alone could account for
        // the difference and the check would say nothing about the text.
        cached.cover->setAlpha(1);
        QVERIFY(largestDifference(grab(cached), before) > 40); // the new text, not the kept picture
        cached.cover->setDrawingCached(false);
        fresh.cover->setAlpha(1);
        QVERIFY(largestDifference(grab(cached), grab(fresh)) <= 2);
    }

    void tintReplacesColoursAndKeepsTransparency()
    {
        Sprite s;
        s.graphics().beginFill(0xFF0000);
        s.graphics().drawCircle(20, 20, 20);
        s.setTint(QColor(0x00, 0x80, 0xFF), 0.5);
        QCOMPARE(s.alpha(), 0.5);
        // The tint's second argument set the object's alpha to 0.5. Full alpha is restored so that
        // the pixel read below shows the tint colour unblended.
        s.setAlpha(1);
        const QImage img = s.renderToImage();
        // A circle of radius 20 around 20,20 fills a 40 by 40 square. The corner pixel 1,1 lies
        // about 26 from the centre and so is outside it.
        QCOMPARE(img.size(), QSize(40, 40));
        // The mask drops the alpha byte that rgb() carries above the three colour bytes.
        QCOMPARE(QColor(img.pixel(20, 20)).rgb() & 0xFFFFFF, 0x0080FFu);
        QCOMPARE(qAlpha(img.pixel(1, 1)), 0); // outside the circle stays transparent
        s.clearTint();
        QCOMPARE(QColor(s.renderToImage().pixel(20, 20)).rgb() & 0xFFFFFF, 0xFF0000u);
    }

    void maskClipsDrawingOfChildren()
    {
        Sprite root;
        auto *content = new Sprite(&root);
        box(content, QStringLiteral("a"), 0, 0, 100, 100, 0x00FF00);
        auto *window = box(&root, QStringLiteral("m"), 0, 0, 100, 40);
        // The root's black fill lies beneath its children, though it is added after them, so black
        // in the result means that the content was clipped there.
        root.graphics().beginFill(0x000000);
        root.graphics().drawRect(0, 0, 100, 100);
        content->setMask(window);
        const QImage img = root.renderToImage();
        QCOMPARE(QColor(img.pixel(50, 20)).rgb() & 0xFFFFFF, 0x00FF00u);
        QCOMPARE(QColor(img.pixel(50, 70)).rgb() & 0xFFFFFF, 0x000000u);
        content->setMask(nullptr);
        QVERIFY(window->isVisible());
        // The former mask is visible again and covers the top 40 rows in its own colour, so the
        // green is looked for at y 70.
        QCOMPARE(QColor(root.renderToImage().pixel(50, 70)).rgb() & 0xFFFFFF, 0x00FF00u);
    }

    void shadowFallsBelowTheObject()
    {
        Sprite root;
        root.graphics().beginFill(0xFFFFFF);
        root.graphics().drawRect(0, 0, 120, 120);
        // White card on a white ground: only the shadow can make a pixel darker.
        auto *card = box(&root, QStringLiteral("card"), 20, 20, 60, 60, 0xFFFFFF);
        DropShadow shadow;
        shadow.distance = 10;
        shadow.blur = 4;
        shadow.alpha = 1;
        card->setDropShadow(shadow);
        const QImage img = root.renderToImage();
        // The card ends at y 80 and the shadow is shifted by 10, so y 85 falls inside the shadow.
        // The limit of 200 leaves room for its soft edge.
        QVERIFY(qGray(img.pixel(50, 85)) < 200); // just below the card: shadow
        QCOMPARE(qGray(img.pixel(50, 10)), 255); // above it: nothing
        QCOMPARE(QColor(img.pixel(50, 50)).rgb() & 0xFFFFFF, 0xFFFFFFu); // the card itself on top
    }

    void dragFollowsThePointerWithinBounds()
    {
        Stage stage;
        auto *root = new Sprite;
        showStage(stage, root);
        auto *strip = box(root, QStringLiteral("strip"), 0, 0, 50, 300);
        strip->addEventListener(MouseEvent::MOUSE_DOWN, strip, [&](Event &) {
            // The rectangle limits the strip's position, not the pointer: x may only be 0 and y
            // may run from -100 to 0.
            stage.startDrag(strip, QRectF(0, -100, 0, 100)); // vertical only
        });
        // The stage listens for the release because the pointer may have left the strip. It does
        // so here: the release is at x 60 and the strip is only 50 wide.
        stage.addEventListener(MouseEvent::MOUSE_UP, strip, [&](Event &) { stage.stopDrag(); });
        QTest::mousePress(stage.viewport(), Qt::LeftButton, {}, QPoint(10, 200));
        QTest::mouseMove(stage.viewport(), QPoint(60, 150));
        // The pointer went from y 200 to 150, so the strip moves by -50. The 50 pixels sideways
        // are ignored.
        QCOMPARE(strip->pos(), QPointF(0, -50));
        QTest::mouseMove(stage.viewport(), QPoint(60, 20));
        // From 200 to 20 would be -180, which is held at the limit of -100.
        QCOMPARE(strip->pos(), QPointF(0, -100));
        QTest::mouseRelease(stage.viewport(), Qt::LeftButton, {}, QPoint(60, 20));
        QTest::mouseMove(stage.viewport(), QPoint(60, 180));
        // Were the drag still on, y 180 would put the strip at -20. Staying at -100 shows that the
        // release ended it.
        QCOMPARE(strip->pos(), QPointF(0, -100));
    }

    void bitmapShowsItsPicture()
    {
        QImage img(30, 20, QImage::Format_ARGB32);
        img.fill(QColor(10, 200, 30));
        Bitmap b(img);
        QCOMPARE(b.width(), 30.0);
        QVERIFY(!b.mouseEnabled());
        b.setScale(2);
        QCOMPARE(b.height(), 40.0);
        // Multiplied over a red plate: white shows the red, black stays black.
        Sprite plate;
        plate.graphics().beginFill(0xFF0000);
        plate.graphics().drawRect(0, 0, 20, 10);
        QImage art(20, 10, QImage::Format_ARGB32);
        art.fill(Qt::white);
        // Columns 10 to 19 turn black and columns 0 to 9 stay white, so one picture holds both
        // cases.
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 20; ++x)
                art.setPixel(x, y, qRgb(0, 0, 0));
        auto *banner = new Bitmap(art, &plate);
        banner->setMultiplyBlend(true);
        const QImage shown = plate.renderToImage();
        QCOMPARE(shown.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
        QCOMPARE(shown.pixel(15, 5) & 0xFFFFFF, 0x000000u);

        // A failed load returns false and also drops the picture shown before, so the width falls
        // to 0 whatever the scale.
        QVERIFY(!b.load(QStringLiteral("/nonexistent/picture.png")));
        QCOMPARE(b.width(), 0.0);
    }
};

// The tests need real windows, so this main sets up a full GUI application. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDisplayList)
#include "tst_displaylist.moc"
