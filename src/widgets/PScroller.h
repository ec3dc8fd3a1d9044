// The vertical scroll bar of the lists and texts: it turns a thumb drag, the mouse wheel (while
// ACTIVE) or a finger drag driven by its owner into one number, ScrollAmnt, the distance by which
// the owner moves its content up, and raises GET_SCROLL whenever that number is refreshed. It
// never moves the content itself. Made on the layout asset PageScroller (track `back`, thumb
// `scroller`).
#pragma once

#include "Sprite.h"

#include <QPointer>
#include <QRectF>
#include <limits>

class Stage;

class PScroller : public Sprite
{
    Q_OBJECT
public:
    explicit PScroller(qreal trackHeight, DisplayObject *parent = nullptr);
    ~PScroller() override;

    // The owner's content overflow (content height − visible height): the thumb goes to the
    // top and the ratio becomes overflow ÷ drag range. Raises nothing.
    void SetScroll(qreal overflow);
    // Makes the track n high; the drag range becomes n − the thumb's shown height. Owners call
    // SetScroll afterwards.
    void SetSize(qreal n);

    // Finger scrolling, driven by the owner: the travel n is the pointer's movement since the
    // press, positive when the finger moves down.
    void StartTouchScroll();
    void onTouchScroll(qreal n);
    void StopTouchScroll();

    // The ratio (overflow ÷ drag range); not a number until SetScroll. A bar whose drag range
    // is empty (track not taller than its thumb) has the ratio 0: it never scrolls.
    double movAmt = std::numeric_limits<double>::quiet_NaN();
    // The current content offset: round(thumb top × ratio).
    double ScrollAmnt = 0;
    // The mouse wheel moves the thumb only while this is true.
    bool ACTIVE = false;

    // How far the thumb's top can travel down the track, from 0.
    qreal MaxDrag() const { return m_maxDrag; }
    qreal Xtra() const { return m_xtra; }
    DisplayObject *thumb() const { return m_scroller; }
    DisplayObject *track() const { return m_back; }

private:
    void setMaxDrag(qreal range);
    void updateRatio();
    void moveThumb(qreal top);
    void Report();
    void onAddedToStage(Event &event);
    void onRemovedFromStage(Event &event);
    void onThumbPress(Event &event);
    void onStageRelease(Event &event);
    void onWheel(Event &event);
    void onFrame(Event &event);
    void listenToStage(Stage *stage);
    void forgetStage();
    void updateFrameReports();

    QPointer<DisplayObject> m_back;
    QPointer<DisplayObject> m_scroller;
    QPointer<Stage> m_stage;
    qreal m_maxDrag = 0;
    qreal m_xtra = 0;
    // The drag rectangle that confines the thumb while it is dragged.
    QRectF m_rect;
    // The thumb's top when a finger drag began.
    qreal ScrollStart = 0;
    bool m_dragging = false;
    bool m_touching = false;
};
