/*
 * Turns a press on the holder into a touch scroll of the bar. Moves are listened for on the stage
 * only between press and stop(), and both release and roll-out end in stop(). The holder, bar and
 * stage are held weakly, so any of them may be deleted first.
 */
#include "FingerScroll.h"

#include "DisplayObject.h"
#include "MouseEvent.h"
#include "PScroller.h"
#include "Stage.h"

#include <cmath>

FingerScroll::FingerScroll(DisplayObject *holder, PScroller *bar, QObject *owner)
    : QObject(owner), m_holder(holder), m_bar(bar)
{
    if (!m_holder)
        return;
    m_holder->addEventListener(MouseEvent::MOUSE_DOWN, this, &FingerScroll::onPress);
    m_holder->addEventListener(MouseEvent::MOUSE_UP, this, &FingerScroll::onRelease);
    m_holder->addEventListener(MouseEvent::ROLL_OUT, this, &FingerScroll::onRelease);
    m_holder->addEventListener(MouseEvent::ROLL_OVER, this, [this](Event &) { if (m_bar) m_bar->ACTIVE = true; }, "wheel-on");
    m_holder->addEventListener(MouseEvent::ROLL_OUT, this, [this](Event &) { if (m_bar) m_bar->ACTIVE = false; }, "wheel-off");
}

FingerScroll::~FingerScroll()
{
    stop();
}

void FingerScroll::onPress(Event &event)
{
    m_startY = static_cast<MouseEvent &>(event).stageY;
    // Cleared on press, not in stop(), so a tap handler can still ask dragged() after the release.
    m_dragged = false;
    if (!m_bar || !m_holder)
        return;
    m_following = true;
    m_bar->StartTouchScroll();
    m_stage = m_holder->stage();
    if (m_stage)
        m_stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &FingerScroll::onMove);
}

void FingerScroll::onMove(Event &event)
{
    if (!m_following || !m_bar)
        return;
    const qreal travel = static_cast<MouseEvent &>(event).stageY - m_startY;
    // A travel of 12 is still a tap, 13 a drag; moving back towards the start does not undo it.
    if (std::abs(travel) > kTapSlop)
        m_dragged = true;
    m_bar->onTouchScroll(travel);
}

void FingerScroll::onRelease(Event &) { stop(); }

void FingerScroll::stop()
{
    // A roll-out after a release arrives here again and must not stop the bar twice.
    if (!m_following)
        return;
    m_following = false;
    if (m_stage)
        m_stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &FingerScroll::onMove);
    if (m_bar)
        m_bar->StopTouchScroll();
}
