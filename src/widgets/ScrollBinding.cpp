/*
 * Content moves along one path: a finger drag feeds its travel to the bar, the bar answers with
 * GET_SCROLL, and that event starts the slide. Until setOverflow gets a positive overflow, presses
 * and reports are ignored. The stage listeners exist only from a press to its release, with
 * m_following marking that span.
 */
#include "ScrollBinding.h"

#include "CV_Event.h"
#include "MouseEvent.h"
#include "PScroller.h"
#include "Stage.h"
#include "Tween.h"

ScrollBinding::ScrollBinding(PScroller *bar, DisplayObject *content, qreal top, qreal travelShare,
                             DisplayObject *pressArea)
    : QObject(content), m_bar(bar), m_content(content), m_pressArea(pressArea ? pressArea : content),
      m_top(top), m_share(travelShare)
{
    if (m_bar)
        m_bar->addEventListener(CV_Event::GET_SCROLL, this, &ScrollBinding::onGetScroll);
    if (m_pressArea) {
        m_pressArea->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollBinding::onPress);
        m_pressArea->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollBinding::onRelease);
        m_pressArea->addEventListener(MouseEvent::ROLL_OUT, this, &ScrollBinding::onRelease);
    }
}

void ScrollBinding::setOverflow(qreal overflow)
{
    m_scrolls = overflow > 0;
    // Resetting first ends a finger drag under the old ratio, before SetScroll changes it and puts
    // the thumb at the top.
    reset();
    if (!m_bar)
        return;
    m_bar->setVisible(m_scrolls);
    m_bar->SetScroll(m_scrolls ? overflow : 0);
}

void ScrollBinding::reset()
{
    StopFollowing();
    if (m_content) {
        Tween::killTweensOf(m_content, "y");
        m_content->setY(m_top);
    }
}

void ScrollBinding::onGetScroll(Event &)
{
    // With a top of 100 and a ScrollAmnt of 40 the content slides to y 60.
    if (m_content && m_bar && m_scrolls)
        Tween::to(m_content, "y", m_top - m_bar->ScrollAmnt, kSlideMs);
}

void ScrollBinding::onPress(Event &event)
{
    if (!m_scrolls || !m_bar)
        return;
    m_pressY = static_cast<MouseEvent &>(event).stageY;
    m_following = true;
    m_bar->StartTouchScroll();
    if (Stage *s = m_pressArea ? m_pressArea->stage() : nullptr) {
        s->addEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollBinding::onMove);
        s->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollBinding::onRelease);
        s->addEventListener(Stage::MOUSE_LEAVE, this, &ScrollBinding::onRelease);
    }
}

void ScrollBinding::onMove(Event &event)
{
    // A press at 500 moved to 460 with a share of 0.5 reports -20, measured from the press and not
    // from the last move.
    if (m_following && m_bar)
        m_bar->onTouchScroll((static_cast<MouseEvent &>(event).stageY - m_pressY) * m_share);
}

void ScrollBinding::onRelease(Event &)
{
    StopFollowing();
}

void ScrollBinding::StopFollowing()
{
    // One lift may be reported by both the press area and the stage; the flag lets only the first
    // one stop the bar.
    if (!m_following)
        return;
    m_following = false;
    if (Stage *s = m_pressArea ? m_pressArea->stage() : nullptr) {
        s->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollBinding::onMove);
        s->removeEventListener(MouseEvent::MOUSE_UP, this, &ScrollBinding::onRelease);
        s->removeEventListener(Stage::MOUSE_LEAVE, this, &ScrollBinding::onRelease);
    }
    if (m_bar)
        m_bar->StopTouchScroll();
}
