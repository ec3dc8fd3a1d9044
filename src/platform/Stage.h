// The stage: the application's one window, a graphics view whose viewport shows the scene at
// one unit per device-independent pixel from the top-left corner (no scaling). It raises
// "resize" when its size changes and routes pointer input to the display object under the
// pointer as MouseEvents that bubble up to the stage itself, pinches as GestureEvents and keys
// as KeyboardEvents. It also moves dragged objects.
#pragma once

#include "EventDispatcher.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPointer>
#include <QRegion>
#include <QTimer>

class DisplayObject;

class Stage : public QGraphicsView, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString RESIZE = QStringLiteral("resize");
    // The pointer left the window.
    static inline const QString MOUSE_LEAVE = QStringLiteral("mouseLeave");
    // Raised on the stage once per frame (60 a second) while anybody listens for it.
    static inline const QString ENTER_FRAME = QStringLiteral("enterFrame");

    explicit Stage(QWidget *parent = nullptr);
    ~Stage() override;

    static Stage *fromScene(const QGraphicsScene *scene);

    qreal stageWidth() const { return m_size.width(); }
    qreal stageHeight() const { return m_size.height(); }

    // Puts a top-level display object (the application's root) on the stage.
    void addRoot(DisplayObject *root);

    // Full-screen interactive mode. On desktop systems the window stays an ordinary resizable
    // window unless CORVANE_FULLSCREEN=1 is set; on phones and tablets it fills the screen.
    void setFullScreenInteractive();

    // The display object that a tap at `stagePoint` is aimed at (children of objects with
    // mouseChildren off go to that object; objects with mouseEnabled off pass it to their
    // parent), or null for the bare stage.
    DisplayObject *targetAt(const QPointF &stagePoint) const;

    // Lets `object` follow the pointer until stopDrag(); `bounds` (in its parent's units, for
    // its position) limits where it may go. A null rectangle means no limit.
    void startDrag(DisplayObject *object, const QRectF &bounds = QRectF());
    void stopDrag();
    DisplayObject *dragging() const { return m_drag; }

    QPointF pointer() const { return m_pointer; }

    // Takes the keyboard focus away from every input field.
    void clearKeyboardFocus();
    // The input field that has the keyboard focus, or null.
    DisplayObject *focusObject() const;

protected:
    void listenerAdded(const QString &type) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void raiseMouse(const QString &type, DisplayObject *target, const QPointF &stagePoint,
                    int delta = 0);
    void updateHover(const QPointF &stagePoint, DisplayObject *now);
    void moveDrag();
    void onFrame();
    // Only what changed is drawn again, at most once per display frame (see Stage.cpp).
    void onSceneChanged(const QList<QRectF> &rects);
    void drawChanges();
    void raiseKey(const QString &type, QKeyEvent *event);

    QGraphicsScene *m_scene = nullptr;
    QTimer *m_frameClock = nullptr;
    QTimer *m_repaintPace = nullptr;
    QElapsedTimer m_lastRepaint;
    QRegion m_changed; // in viewport pixels, not drawn yet
    QSizeF m_size;
    QList<QPointer<DisplayObject>> m_roots;
    QPointer<DisplayObject> m_pressTarget;
    QPointer<DisplayObject> m_hover;
    QPointer<DisplayObject> m_drag;
    QRectF m_dragBounds;
    QPointF m_dragOffset;
    QPointF m_pointer;
    bool m_buttonDown = false;
    bool m_pressOnStage = false;
};
