// Finger scrolling of a list by its owner, through the list's PScroller: a press on the holder
// remembers the pointer's height and starts the bar's touch scroll, every pointer move hands
// the travel since the press to the bar, and a release on the holder or the pointer leaving it
// ends it. A press that travelled beyond a small slop counts as a drag, not a tap on a row.
#pragma once

#include <QObject>
#include <QPointer>

class DisplayObject;
class Event;
class PScroller;
class Stage;

class FingerScroll : public QObject
{
    Q_OBJECT
public:
    // Arms `holder` for presses, releases and the pointer leaving it; the wheel scrolls the
    // bar while the pointer is over the holder. Lives as long as `owner`.
    FingerScroll(DisplayObject *holder, PScroller *bar, QObject *owner);
    ~FingerScroll() override;

    // Whether the last press on the holder has moved far enough to be a drag.
    bool dragged() const { return m_dragged; }
    // The pointer's height at the last press, in stage units.
    qreal startY() const { return m_startY; }
    // Ends a drag in progress (the list is rebuilt or goes away).
    void stop();

    static constexpr qreal kTapSlop = 12;

private:
    void onPress(Event &event);
    void onMove(Event &event);
    void onRelease(Event &event);

    QPointer<DisplayObject> m_holder;
    QPointer<PScroller> m_bar;
    QPointer<Stage> m_stage;
    qreal m_startY = 0;
    bool m_following = false;
    bool m_dragged = false;
};
