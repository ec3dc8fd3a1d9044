/*
 * Turns taps, swipes, pinches and typing into Qt events sent straight to the stage or its
 * viewport, and waits for what they cause. The versions taking a path or text look the part up
 * with ScenePath and pass its centre to the versions taking a point. Most waits rest on spin(), a
 * nested event loop ended by a timer with an exit code of its own; another code means the
 * application is quitting, and the wait gives up. Application code runs inside these calls, so a
 * part found before one can be gone after it.
 */
#include "SceneInput.h"

#include "DisplayObject.h"
#include "ScenePath.h"
#include "Stage.h"
#include "Tween.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGestureEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

namespace {

constexpr int kTickExit = 0x5c7e; // our own timer ended the spin, not the application
constexpr int kFramesSeen = 0x5c7f; // the stage's frames that a wait waited for have passed

void mouse(Stage *stage, QEvent::Type type, const QPointF &stagePoint, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    // The point is mapped through the view, so callers stay in stage units whatever the stage's
    // scale. sendEvent returns after the handlers have run; processEvents then lets the work they
    // queued run before the next event goes in.
    QWidget *viewport = stage->viewport();
    const QPointF local = stage->mapFromScene(stagePoint);
    QMouseEvent event(type, local, viewport->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
    QCoreApplication::processEvents();
}

void press(Stage *stage, const QPointF &p)
{
    mouse(stage, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}

void release(Stage *stage, const QPointF &p)
{
    // The event names the button that went up, while the set of held buttons is already empty, as
    // Qt reports a release.
    mouse(stage, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void moveTo(Stage *stage, const QPointF &p, Qt::MouseButtons buttons)
{
    mouse(stage, QEvent::MouseMove, p, Qt::NoButton, buttons);
}

void keyClick(Stage *stage, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    SceneInput::activate(stage);
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(stage, &down);
    QCoreApplication::processEvents();
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(stage, &up);
    QCoreApplication::processEvents();
}

// Gives the key code only; the character itself travels in the event's text. 'b' gives Key_A + 1,
// which is Key_B. A letter outside ASCII, such as 'é', gives Key_unknown and still carries its
// text.
int keyFor(QChar c)
{
    const QChar u = c.toUpper();
    if (u >= QLatin1Char('A') && u <= QLatin1Char('Z'))
        return Qt::Key_A + (u.unicode() - 'A');
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return Qt::Key_0 + (c.unicode() - '0');
    if (c.unicode() < 0x7f && c.unicode() >= 0x20)
        return c.unicode(); // Qt's key codes for printable ASCII are the characters
    return Qt::Key_unknown;
}

struct NamedKey
{
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Built once, on the first call. keyNames() lists the same names separately, in a fixed order for
// messages, so a key added here must be added there too.
const QHash<QString, NamedKey> &namedKeys()
{
    static const QHash<QString, NamedKey> keys{
        {QStringLiteral("Enter"), {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")}},
        {QStringLiteral("Tab"), {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")}},
        {QStringLiteral("Escape"), {Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b))}},
        {QStringLiteral("Back"), {Qt::Key_Back, Qt::NoModifier, QString()}},
        {QStringLiteral("Backspace"), {Qt::Key_Backspace, Qt::NoModifier, QString(QChar(0x08))}},
        {QStringLiteral("SelectAll"), {Qt::Key_A, Qt::ControlModifier, QString()}},
    };
    return keys;
}

} // namespace

// A window that is not active gives its scene no keyboard focus: make the stage active as a
// person does by touching it.
bool SceneInput::tap(Stage *stage, const QString &path)
{
    // True means that a part was found, not that it took the tap: the scene may hand the events to
    // something lying above its centre.
    DisplayObject *part = ScenePath::find(stage, path);
    if (part)
        tapAt(stage, ScenePath::centre(part));
    return part != nullptr;
}

bool SceneInput::tapText(Stage *stage, const QString &text)
{
    DisplayObject *part = ScenePath::findText(stage, text);
    if (part)
        tapAt(stage, ScenePath::centre(part));
    return part != nullptr;
}

bool SceneInput::doubleTap(Stage *stage, const QString &path)
{
    DisplayObject *part = ScenePath::find(stage, path);
    if (part)
        doubleTapAt(stage, ScenePath::centre(part));
    return part != nullptr;
}

bool SceneInput::swipe(Stage *stage, const QString &path, qreal dx, qreal dy)
{
    DisplayObject *part = ScenePath::find(stage, path);
    if (part)
        swipeAt(stage, ScenePath::centre(part), QPointF(dx, dy));
    return part != nullptr;
}

bool SceneInput::pinch(Stage *stage, const QString &path, qreal scale)
{
    DisplayObject *part = ScenePath::find(stage, path);
    if (part)
        pinchAt(stage, ScenePath::centre(part), scale);
    return part != nullptr;
}

void SceneInput::tapAt(Stage *stage, const QPointF &point)
{
    activate(stage);
    // The pointer arrives with no button held, so hover handling runs before the press.
    moveTo(stage, point, Qt::NoButton);
    press(stage, point);
    release(stage, point);
}

void SceneInput::doubleTapAt(Stage *stage, const QPointF &point)
{
    activate(stage);
    moveTo(stage, point, Qt::NoButton);
    // The order a window system reports a double click in.
    press(stage, point);
    release(stage, point);
    mouse(stage, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::LeftButton);
    release(stage, point);
}

void SceneInput::swipeAt(Stage *stage, const QPointF &from, const QPointF &by)
{
    constexpr int kSteps = 12;
    activate(stage);
    moveTo(stage, from, Qt::NoButton);
    press(stage, from);
    // A finger's movement is reported once a frame: one move after each of the stage's frames,
    // so what follows the finger sees the same steps on a quick machine and a slow one.
    for (int i = 1; i <= kSteps; ++i) {
        waitFrames(stage, 1);
        // With `by` = (120, 0) the moves go to 10, 20, up to 120 units from the start. The last
        // one is already at the release point, so the release adds no jump.
        moveTo(stage, from + by * (qreal(i) / kSteps), Qt::LeftButton);
    }
    release(stage, from + by);
}

void SceneInput::pinchAt(Stage *stage, const QPointF &centre, qreal scale)
{
    constexpr int kSteps = 6;
    // Such a scale cannot be reached by repeated multiplication, so no gesture is sent.
    if (scale <= 0)
        return;
    // Equal factors that multiply up to `scale`: for 2 each is about 1.122, and six of them make
    // 2. A handler that multiplies the single factors and one that reads the total end at the same
    // zoom.
    const qreal step = std::pow(scale, 1.0 / kSteps);
    QWidget *viewport = stage->viewport();
    const QPointF global = viewport->mapToGlobal(stage->mapFromScene(centre));
    qreal total = 1;
    for (int i = 0; i < kSteps; ++i) {
        total *= step;
        QPinchGesture gesture;
        gesture.setCenterPoint(global);
        gesture.setScaleFactor(step);
        gesture.setTotalScaleFactor(total);
        // The event only points to the gesture on the stack, which is enough because sendEvent
        // delivers before it returns.
        QGestureEvent event({&gesture});
        QCoreApplication::sendEvent(viewport, &event);
        waitFrames(stage, 1);
    }
}

void SceneInput::type(Stage *stage, const QString &text)
{
    for (const QChar c : text) {
        // Only capitals carry Shift. A character such as "!" goes without it and reaches the field
        // through its text.
        const bool upper = c.isUpper();
        keyClick(stage, keyFor(c), upper ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

bool SceneInput::key(Stage *stage, const QString &name)
{
    // Names are compared with their letter case, so "enter" is unknown.
    const auto it = namedKeys().constFind(name);
    if (it == namedKeys().constEnd())
        return false;
    keyClick(stage, it->key, it->modifiers, it->text);
    return true;
}

QStringList SceneInput::keyNames()
{
    return {QStringLiteral("Enter"), QStringLiteral("Tab"), QStringLiteral("Escape"),
            QStringLiteral("Back"), QStringLiteral("Backspace"), QStringLiteral("SelectAll")};
}

// For a hidden stage no activation is asked for; the present state is returned at once.
bool SceneInput::activate(Stage *stage)
{
    // A window that is not active gives its scene no keyboard focus.
    if (!stage->isVisible() || stage->isActiveWindow())
        return stage->isActiveWindow();
    stage->activateWindow();
    // The window system answers through the event loop, so the result has to be waited for. False
    // after a second without it, or when the application quits.
    return waitFor([stage] { return stage->isActiveWindow(); }, 1000);
}

bool SceneInput::spin(int ms)
{
    QEventLoop loop;
    // With the loop as its context the timer dies with it, so an early end leaves no callback to a
    // loop that is gone. spin(0) still makes a pass through the loop, which makes it a quick test
    // for a quitting application.
    QTimer::singleShot(qMax(0, ms), &loop, [&loop] { loop.exit(kTickExit); });
    return loop.exec() == kTickExit;
}

bool SceneInput::waitFor(const std::function<bool()> &condition, int ms, int pollMs)
{
    // A negative time is raised to 0, since QDeadlineTimer takes a negative one as "never
    // expires". The condition is still looked at once.
    const QDeadlineTimer deadline(qMax(0, ms));
    const qint64 poll = qMax(1, pollMs);
    for (;;) {
        if (condition())
            return true;
        // The last nap is cut to the time left, and one more look follows it. With 50 ms and a
        // poll of 20 the looks come at about 0, 20, 40 and 50 ms.
        if (deadline.hasExpired() || !spin(int(qMin<qint64>(poll, qMax<qint64>(1, deadline.remainingTime())))))
            return false;
    }
}

DisplayObject *SceneInput::waitForPart(Stage *stage, const QString &path, int ms)
{
    // Set anew by each look, so it is null when the time runs out.
    DisplayObject *found = nullptr;
    waitFor([&] { return (found = ScenePath::find(stage, path)) != nullptr; }, ms);
    return found;
}

bool SceneInput::waitForText(Stage *stage, const QString &text, int ms)
{
    return waitFor([&] { return ScenePath::findTextContaining(stage, text) != nullptr; }, ms);
}

bool SceneInput::waitGone(Stage *stage, const QString &path, int ms)
{
    // Also true at once for a path that never showed, so wait for the part first if it is still to
    // come.
    return waitFor([&] { return ScenePath::find(stage, path) == nullptr; }, ms);
}

namespace {

// Looks downwards only, at the part and everything inside it, and stops at the first tween found.
// isStill() adds the way up.
bool treeIsStill(const DisplayObject *part)
{
    if (Tween::isTweening(part))
        return false;
    const QList<DisplayObject *> inside = part->children();
    return std::all_of(inside.cbegin(), inside.cend(), [](const DisplayObject *c) { return treeIsStill(c); });
}

} // namespace

bool SceneInput::isStill(const DisplayObject *part)
{
    if (!part || !treeIsStill(part))
        return false;
    // A tween on a holder moves or fades the part with it. Tweens on neighbours do not count.
    for (const DisplayObject *holder = part->parentObject(); holder; holder = holder->parentObject())
        if (Tween::isTweening(holder))
            return false;
    return true;
}

DisplayObject *SceneInput::waitStill(Stage *stage, const QString &path, int ms)
{
    DisplayObject *found = nullptr;
    const auto still = [&] {
        // The listener test covers the whole stage, so a listener that stays registered keeps this
        // waiting until the time runs out. `found` can be set while the part still moves, which is
        // why waitFor's result decides what is returned.
        return (found = ScenePath::find(stage, path)) != nullptr && isStill(found)
               && !stage->hasEventListener(Stage::ENTER_FRAME);
    };
    return waitFor(still, ms) ? found : nullptr;
}

bool SceneInput::waitFrames(Stage *stage, int frames, int ms)
{
    if (!stage)
        return false;
    if (frames <= 0)
        return true;
    // Left from within the frame that is the last one waited for, so what the caller does next
    // comes before the frame after it, however busy the machine is.
    QEventLoop loop;
    // The context object the listener is registered with. It is declared after the loop and so
    // destroyed before it.
    QObject listening;
    int seen = 0;
    stage->addEventListener(Stage::ENTER_FRAME, &listening, [&](Event &) {
        // Equality, not "at least": exit is asked for once, even if another frame comes before the
        // loop has ended.
        if (++seen == frames)
            loop.exit(kFramesSeen);
    });
    QTimer::singleShot(qMax(0, ms), &loop, [&loop] { loop.exit(kTickExit); });
    // False both when the time runs out and when the application quits, as each ends the loop with
    // another code.
    return loop.exec() == kFramesSeen;
}
