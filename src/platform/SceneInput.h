// Acts on a stage as a person does: taps, double taps, swipes and pinches at a part's centre
// (found with ScenePath) go in as mouse and gesture events on the stage's viewport, so the
// scene's own hit testing decides who gets them; typing and keys go in as key events to the
// stage window, reaching the field that has the focus. Waits spin the event loop until a
// condition holds or the time runs out. Used by the script driver and by screen tests:
//     QVERIFY(SceneInput::waitForPart(&stage, "Welcome_Screen/btn_login"));
//     QVERIFY(SceneInput::tap(&stage, "Welcome_Screen/email_txt"));
//     SceneInput::type(&stage, "ann@example.com");
//     QVERIFY(SceneInput::tapText(&stage, "LOGIN"));
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>

class DisplayObject;
class Stage;

class SceneInput
{
public:
    SceneInput() = delete;

    static constexpr int kDefaultWaitMs = 10000;

    // A tap (pointer moved there, press, release) at the centre of the topmost visible match
    // of `path` / of the node showing `text`. False when there is none.
    static bool tap(Stage *stage, const QString &path);
    static bool tapText(Stage *stage, const QString &text);
    static bool doubleTap(Stage *stage, const QString &path);
    // Press at the part's centre, moves in steps to centre + (dx, dy), release there.
    static bool swipe(Stage *stage, const QString &path, qreal dx, qreal dy);
    // A two-finger pinch centred on the part, growing to `scale` (below 1 shrinks) in steps.
    static bool pinch(Stage *stage, const QString &path, qreal scale);

    // The same at a point in stage units.
    static void tapAt(Stage *stage, const QPointF &point);
    static void doubleTapAt(Stage *stage, const QPointF &point);
    static void swipeAt(Stage *stage, const QPointF &from, const QPointF &by);
    static void pinchAt(Stage *stage, const QPointF &centre, qreal scale);

    // Types `text` into the field that has the focus, one key press and release per character.
    static void type(Stage *stage, const QString &text);
    // Presses and releases a named key: Enter, Tab, Escape, Back, Backspace, SelectAll.
    // False for any other name.
    static bool key(Stage *stage, const QString &name);
    static QStringList keyNames();

    // Makes the shown stage the active window, as a person's first touch on it does (taps and
    // keys do it themselves first); true once it is. A timed run calls it before its clock
    // starts, so the window system's activation is not counted in what the first tap starts.
    static bool activate(Stage *stage);

    // Spins the event loop until `condition` holds (true) or `ms` pass (false), looking every
    // `pollMs` (timed runs look every millisecond, so the wait adds nothing to what they time).
    // Also false at once when the application is quitting.
    static bool waitFor(const std::function<bool()> &condition, int ms = kDefaultWaitMs, int pollMs = 20);
    // The part once it is visible, or null after `ms`.
    static DisplayObject *waitForPart(Stage *stage, const QString &path, int ms = kDefaultWaitMs);
    // Once some visible text field contains `text`.
    static bool waitForText(Stage *stage, const QString &text, int ms = kDefaultWaitMs);
    // Once no visible node matches `path`.
    static bool waitGone(Stage *stage, const QString &path, int ms = kDefaultWaitMs);
    // Whether the part is at rest: no tween runs (or waits out its delay) on it, on what holds
    // it or on anything inside it, so its fades and slides have ended.
    static bool isStill(const DisplayObject *part);
    // The part once it is visible and at rest, and nothing moves frame by frame on the stage
    // (a drag, a flick's coast: whatever listens for ENTER_FRAME); null after `ms`.
    static DisplayObject *waitStill(Stage *stage, const QString &path, int ms = kDefaultWaitMs);
    // Once the stage has raised `frames` more frames (ENTER_FRAME): whatever runs per frame has
    // had that many chances to act.
    static bool waitFrames(Stage *stage, int frames, int ms = kDefaultWaitMs);
    // Spins the event loop for `ms`; false when the application quit meanwhile.
    static bool spin(int ms);
};
