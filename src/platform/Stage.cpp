/*
 * Turns Qt window input into events for a tree of display objects and paces the repainting of the
 * scene that holds them. Mouse and pinch handlers map the pointer to the scene, let targetAt()
 * pick the receiver and dispatch to it, or to the stage itself when nothing is hit; keys follow
 * the scene's focus instead. Listeners may delete objects, so targets used after a dispatch are
 * guarded by QPointer. Scene changes gather in m_changed until drawChanges() passes them to the
 * viewport.
 */
#include "Stage.h"

#include "DisplayObject.h"
#include "GestureEvent.h"
#include "KeyboardEvent.h"
#include "MouseEvent.h"

#include <QGestureEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

namespace {
constexpr qint64 kFrameMs = 16;
} // namespace

Stage::Stage(QWidget *parent)
    : QGraphicsView(parent)
{
    // fromScene() finds the stage through this parent link.
    m_scene = new QGraphicsScene(this);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // With no anchors and top-left alignment, scene point (0, 0) stays in the viewport's corner
    // when the window is resized.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setBackgroundBrush(Qt::black);
    setMouseTracking(true);
    // Without tracking, Qt reports moves only while a button is held, and hover would not work.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->grabGesture(Qt::PinchGesture);
    setWindowTitle(QStringLiteral("Corvane"));
    resize(540, 960); // a phone-like window on desktop systems

    m_frameClock = new QTimer(this);
    m_frameClock->setInterval(16);
    m_frameClock->setTimerType(Qt::PreciseTimer);
    connect(m_frameClock, &QTimer::timeout, this, &Stage::onFrame);

    // The view draws what the scene reports as changed, at most once per display frame: what
    // changes within a frame is drawn together at its end. A waiting screen changes its texts
    // with every answer of a request chain, and a repaint for each (about a millisecond at
    // phone sizes) would hold up the next request for something no display shows.
    setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    connect(m_scene, &QGraphicsScene::changed, this, &Stage::onSceneChanged);
    m_repaintPace = new QTimer(this);
    m_repaintPace->setSingleShot(true);
    m_repaintPace->setTimerType(Qt::PreciseTimer);
    connect(m_repaintPace, &QTimer::timeout, this, &Stage::drawChanges);
}

void Stage::onSceneChanged(const QList<QRectF> &rects)
{
    // Two pixels around each change, as the view itself allows for antialiased edges. A change
    // of the whole scene comes as the scene's rectangle. The scene also sends empty lists (a
    // second report of changes sent already, or of its bounds alone): nothing is drawn for them.
    for (const QRectF &r : rects)
        m_changed += mapFromScene(r).boundingRect().adjusted(-2, -2, 2, 2);
    // While the pace timer runs, changes only add to the region. A change 5 ms after the last
    // repaint starts the timer with 11 ms; one 40 ms after it is drawn at once.
    if (m_changed.isEmpty() || m_repaintPace->isActive())
        return;
    if (m_lastRepaint.isValid() && m_lastRepaint.elapsed() < kFrameMs)
        m_repaintPace->start(int(kFrameMs - m_lastRepaint.elapsed()));
    else
        drawChanges();
}

void Stage::drawChanges()
{
    m_lastRepaint.start();
    viewport()->update(m_changed);
    m_changed = QRegion();
}

void Stage::listenerAdded(const QString &type)
{
    // Removing a listener needs no counterpart: the next tick finds none left and stops the clock.
    if (type == ENTER_FRAME && !m_frameClock->isActive())
        m_frameClock->start();
}

void Stage::onFrame()
{
    // The clock runs only while somebody listens.
    if (!hasEventListener(ENTER_FRAME)) {
        m_frameClock->stop();
        return;
    }
    Event e(ENTER_FRAME);
    dispatchEvent(e);
}

Stage::~Stage()
{
    // Display objects go before the view, so none of them reaches a half-destroyed stage.
    m_scene->clear();
}

Stage *Stage::fromScene(const QGraphicsScene *scene)
{
    return scene ? qobject_cast<Stage *>(scene->parent()) : nullptr;
}

void Stage::addRoot(DisplayObject *root)
{
    // A root added twice is ignored. Order matters: targetAt() asks the root added last first,
    // matching the scene, which draws later siblings on top at equal z values.
    if (!root || m_roots.contains(root))
        return;
    m_roots.append(root);
    m_scene->addItem(root);
}

void Stage::setFullScreenInteractive()
{
    const QString platform = QGuiApplication::platformName();
    const bool mobile = platform == QLatin1String("android") || platform == QLatin1String("ios");
    if (!mobile && qEnvironmentVariable("CORVANE_FULLSCREEN") != QLatin1String("1"))
        return;
    // Without a window manager (a bare X server) the state alone does not size the window.
    if (QScreen *s = screen())
        setGeometry(s->geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void Stage::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    const QSizeF size = viewport()->size();
    m_scene->setSceneRect(QRectF(QPointF(0, 0), size));
    if (size == m_size)
        return;
    m_size = size;
    Event e(RESIZE);
    dispatchEvent(e);
}

// Returns null when nothing is hit or no object in the chain accepts the mouse; callers read that
// as the bare stage. For a label in a button in a panel, a hit on the label goes to the button if
// that has mouseChildren() off, but to the panel if the panel has it off too.
DisplayObject *Stage::targetAt(const QPointF &stagePoint) const
{
    DisplayObject *hit = nullptr;
    for (auto it = m_roots.crbegin(); it != m_roots.crend() && !hit; ++it) {
        if (*it)
            hit = (*it)->hitObjectAt(stagePoint);
    }
    if (!hit)
        return nullptr;
    // The highest ancestor that keeps taps on its children to itself takes them.
    DisplayObject *target = hit;
    for (DisplayObject *p = hit->parentObject(); p; p = p->parentObject()) {
        if (!p->mouseChildren())
            target = p;
    }
    while (target && !target->mouseEnabled())
        target = target->parentObject();
    return target;
}

// A null target sends the event to the stage, with local coordinates equal to stage coordinates.
// The target must be alive on entry and may be gone on return, as its listeners can delete it.
void Stage::raiseMouse(const QString &type, DisplayObject *target, const QPointF &stagePoint, int delta)
{
    MouseEvent e(type, type != MouseEvent::ROLL_OVER && type != MouseEvent::ROLL_OUT);
    e.stageX = stagePoint.x();
    e.stageY = stagePoint.y();
    e.delta = delta;
    e.buttonDown = m_buttonDown;
    if (target) {
        const QPointF local = target->mapFromScene(stagePoint);
        e.localX = local.x();
        e.localY = local.y();
        target->dispatchEvent(e);
    } else {
        e.localX = e.stageX;
        e.localY = e.stageY;
        dispatchEvent(e);
    }
}

void Stage::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event); // input fields take focus and the caret
    m_pointer = mapToScene(event->position().toPoint());
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    m_buttonDown = true;
    DisplayObject *target = targetAt(m_pointer);
    m_pressTarget = target;
    // Tells a press on the bare stage from a press on an object deleted since: in both cases
    // m_pressTarget is null by the time of release.
    m_pressOnStage = target == nullptr;
    raiseMouse(MouseEvent::MOUSE_DOWN, target, m_pointer);
}

void Stage::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    m_pointer = mapToScene(event->position().toPoint());
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    m_buttonDown = false;
    QPointer<DisplayObject> target = targetAt(m_pointer);
    const QPointer<DisplayObject> pressed = m_pressTarget;
    const bool pressOnStage = m_pressOnStage;
    m_pressTarget.clear();
    m_pressOnStage = false;
    // A MOUSE_UP listener may delete the pressed target. Both pointers then turn null,
    // pressOnStage is false, and no CLICK follows.
    raiseMouse(MouseEvent::MOUSE_UP, target, m_pointer);
    // A tap is a press and a release on the same object, or on the bare stage for both. When
    // the pressed object went away meanwhile, nobody gets a tap.
    if (target && target == pressed)
        raiseMouse(MouseEvent::CLICK, target, m_pointer);
    else if (!target && pressOnStage)
        raiseMouse(MouseEvent::CLICK, nullptr, m_pointer);
}

// Qt sends this in place of the second press, so a double tap on one object gives MOUSE_DOWN,
// MOUSE_UP, CLICK, MOUSE_DOWN, DOUBLE_CLICK, MOUSE_UP, CLICK.
void Stage::mouseDoubleClickEvent(QMouseEvent *event)
{
    QGraphicsView::mouseDoubleClickEvent(event);
    m_pointer = mapToScene(event->position().toPoint());
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    m_buttonDown = true;
    DisplayObject *target = targetAt(m_pointer);
    m_pressTarget = target;
    m_pressOnStage = target == nullptr;
    // The second press of a double tap is a press too.
    QPointer<DisplayObject> guard = target;
    raiseMouse(MouseEvent::MOUSE_DOWN, target, m_pointer);
    // guard is null both for the bare stage and for a target deleted during MOUSE_DOWN; !target
    // lets only the first case through.
    if (guard || !target)
        raiseMouse(MouseEvent::DOUBLE_CLICK, guard, m_pointer);
}

void Stage::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    m_pointer = mapToScene(event->position().toPoint());
    // The drag moves first, so the hit test below sees the object at its new place.
    moveDrag();
    QPointer<DisplayObject> target = targetAt(m_pointer);
    const bool overObject = target != nullptr;
    updateHover(m_pointer, target);
    if (target || !overObject) // not when a hover handler removed the object
        raiseMouse(MouseEvent::MOUSE_MOVE, target, m_pointer);
}

void Stage::wheelEvent(QWheelEvent *event)
{
    QGraphicsView::wheelEvent(event);
    m_pointer = mapToScene(event->position().toPoint());
    // A step of 120 gives 3 and one of -120 gives -3; steps smaller than 40 give 0 and raise
    // nothing.
    const int lines = event->angleDelta().y() / 40; // 3 lines per 120-step notch
    if (lines != 0)
        raiseMouse(MouseEvent::MOUSE_WHEEL, targetAt(m_pointer), m_pointer, lines);
}

void Stage::leaveEvent(QEvent *event)
{
    QGraphicsView::leaveEvent(event);
    updateHover(QPointF(-1e9, -1e9), nullptr);
    Event e(MOUSE_LEAVE);
    dispatchEvent(e);
}

void Stage::clearKeyboardFocus()
{
    if (QGraphicsItem *focus = m_scene->focusItem())
        focus->clearFocus();
    m_scene->setFocusItem(nullptr);
}

DisplayObject *Stage::focusObject() const
{
    // The focus item may be a helper item, such as an embedded widget's proxy, so the search
    // climbs to the nearest display object that holds it.
    for (QGraphicsItem *i = m_scene->focusItem(); i; i = i->parentItem()) {
        if (auto *d = qobject_cast<DisplayObject *>(i->toGraphicsObject()))
            return d;
    }
    return nullptr;
}

namespace {

// Letters give their capital's code with or without Shift: a and A are both 65. Keys not listed
// give 0; listeners can still read qtKey.
int displayKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyboardEvent::ENTER;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    default:
        if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
            return key; // the same codes as ASCII
        return 0;
    }
}

} // namespace

void Stage::raiseKey(const QString &type, QKeyEvent *event)
{
    KeyboardEvent e(type);
    e.qtKey = event->key();
    e.keyCode = displayKeyCode(event->key());
    e.charCode = event->text().isEmpty() ? 0 : event->text().at(0).unicode();
    e.shiftKey = event->modifiers() & Qt::ShiftModifier;
    e.ctrlKey = event->modifiers() & Qt::ControlModifier;
    if (DisplayObject *focus = focusObject())
        focus->dispatchEvent(e);
    else
        dispatchEvent(e);
}

void Stage::keyPressEvent(QKeyEvent *event)
{
    QGraphicsView::keyPressEvent(event); // the focused input types first
    raiseKey(KeyboardEvent::KEY_DOWN, event);
}

void Stage::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsView::keyReleaseEvent(event);
    raiseKey(KeyboardEvent::KEY_UP, event);
}

bool Stage::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *ge = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(ge->gesture(Qt::PinchGesture))) {
            GestureEvent e(GestureEvent::GESTURE_PINCH);
            switch (pinch->state()) {
            case Qt::GestureStarted:
                e.phase = GestureEvent::Phase::Begin;
                break;
            case Qt::GestureFinished:
            case Qt::GestureCanceled:
                e.phase = GestureEvent::Phase::End;
                break;
            default:
                e.phase = GestureEvent::Phase::Update;
                break;
            }
            // scale is the change since the previous step, totalScale since the start: two steps
            // of 1.1 give 1.1 and 1.21.
            e.scale = pinch->scaleFactor();
            e.totalScale = pinch->totalScaleFactor();
            const QPointF centre = mapToScene(viewport()->mapFromGlobal(pinch->centerPoint().toPoint()));
            e.stageX = centre.x();
            e.stageY = centre.y();
            DisplayObject *target = targetAt(centre);
            const QPointF local = target ? target->mapFromScene(centre) : centre;
            e.localX = local.x();
            e.localY = local.y();
            if (target)
                target->dispatchEvent(e);
            else
                dispatchEvent(e);
            ge->accept(pinch);
            return true;
        }
    }
    return QGraphicsView::viewportEvent(event);
}

// Moving between two labels in one panel sends MOUSE_OUT and ROLL_OUT to the old label, then
// MOUSE_OVER and ROLL_OVER to the new one; the panel is in both chains and gets no roll event.
// ROLL_OUT runs from the innermost object outwards, ROLL_OVER from the outermost inwards.
void Stage::updateHover(const QPointF &stagePoint, DisplayObject *now)
{
    const QPointer<DisplayObject> before = m_hover;
    bool hand = false;
    for (DisplayObject *p = now; p; p = p->parentObject())
        hand = hand || p->buttonMode();
    // Set before the early return, since buttonMode() may change while the pointer stays on the
    // same object.
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (now == before)
        return;
    m_hover = now;

    // Both chains are recorded before any listener runs; entries turn null when a listener deletes
    // an object, and the loops skip them.
    QList<QPointer<DisplayObject>> oldChain, newChain;
    for (DisplayObject *p = before; p; p = p->parentObject())
        oldChain.append(p);
    for (DisplayObject *p = now; p; p = p->parentObject())
        newChain.append(p);
    if (before)
        raiseMouse(MouseEvent::MOUSE_OUT, before, stagePoint);
    for (const QPointer<DisplayObject> &p : oldChain) {
        if (p && !newChain.contains(p))
            raiseMouse(MouseEvent::ROLL_OUT, p, stagePoint);
    }
    // False when a listener deleted the new object, which nulls m_hover, or when a nested call
    // changed the hover.
    if (now && m_hover == now)
        raiseMouse(MouseEvent::MOUSE_OVER, now, stagePoint);
    for (auto it = newChain.crbegin(); it != newChain.crend(); ++it) {
        if (*it && !oldChain.contains(*it))
            raiseMouse(MouseEvent::ROLL_OVER, *it, stagePoint);
    }
}

// Keeps the distance between object and pointer in the parent's coordinates: an object at (100,
// 50) grabbed at (110, 70) gets the offset (-10, -20), and a pointer at (150, 70) later puts it at
// (140, 50). A null object ends a running drag.
void Stage::startDrag(DisplayObject *object, const QRectF &bounds)
{
    m_drag = object;
    m_dragBounds = bounds;
    if (!object)
        return;
    const QPointF inParent = object->parentItem() ? object->parentItem()->mapFromScene(m_pointer) : m_pointer;
    m_dragOffset = object->pos() - inParent;
}

void Stage::stopDrag()
{
    m_drag.clear();
}

void Stage::moveDrag()
{
    if (!m_drag)
        return;
    const QPointF inParent = m_drag->parentItem() ? m_drag->parentItem()->mapFromScene(m_pointer) : m_pointer;
    QPointF p = inParent + m_dragOffset;
    // The bounds limit pos(), not the object's drawn edges. A null rectangle means no limit, while
    // one with width 200 and height 0 allows only horizontal moves. Width and height must not be
    // negative, as qBound() needs its lower limit first.
    if (!m_dragBounds.isNull()) {
        p.setX(qBound(m_dragBounds.left(), p.x(), m_dragBounds.right()));
        p.setY(qBound(m_dragBounds.top(), p.y(), m_dragBounds.bottom()));
    }
    m_drag->setPos(p);
}
