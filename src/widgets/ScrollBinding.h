// Ties a scroll bar (PScroller) to the content it scrolls, as every scrolling text does: on each
// GET_SCROLL the content slides to its top minus ScrollAmnt over 0.6 s (a new report replacing
// the running slide), and a finger drag on the content drives the bar's touch scrolling with the
// pointer's travel since the press (times `travelShare`) until release or the pointer leaving.
#pragma once

#include <QObject>
#include <QPointer>

#include "DisplayObject.h"
class Event;
#include "PScroller.h"

class ScrollBinding : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSlideMs = 600;

    // `pressArea` takes the presses (the content itself when null). The binding belongs to
    // `content` and goes with it.
    ScrollBinding(PScroller *bar, DisplayObject *content, qreal top, qreal travelShare = 1,
                  DisplayObject *pressArea = nullptr);

    // Overflow = content height − visible height. At or below 0 the bar is hidden and neither
    // the bar nor a finger drag moves anything; above 0 the bar is shown and set. The content
    // goes back to its top at once (a running slide stopped).
    void setOverflow(qreal overflow);
    bool scrolls() const { return m_scrolls; }
    qreal top() const { return m_top; }
    void setTop(qreal top) { m_top = top; }
    // Back to the top at once, stopping a running slide and a finger drag.
    void reset();

private:
    void onGetScroll(Event &event);
    void onPress(Event &event);
    void onMove(Event &event);
    void onRelease(Event &event);
    void StopFollowing();

    QPointer<PScroller> m_bar;
    QPointer<DisplayObject> m_content;
    QPointer<DisplayObject> m_pressArea;
    qreal m_top = 0;
    qreal m_share = 1;
    qreal m_pressY = 0;
    bool m_scrolls = false;
    bool m_following = false;
};
