/*
 * Turns the thumb's place on a track into a scroll distance and reports it with GET_SCROLL.
 * Dragging, touch and the wheel all move the thumb between 0 and m_maxDrag, and Report multiplies
 * its y by movAmt to get ScrollAmnt. During a drag or touch a report goes out on every frame,
 * while a wheel turn reports at once. Owners call SetSize before SetScroll, because the ratio is
 * recomputed only in SetScroll.
 */
#include "PScroller.h"

#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "Stage.h"

#include <QtMath>

namespace {

// Wheel: thumb travel per unit of the wheel's delta.
constexpr qreal kWheelStep = 9;
// The construction's drag range lets the thumb run this far past the track's end.
constexpr qreal kConstructionSlack = 6;
// The thumb is scaled by stage width ÷ this width.
constexpr qreal kThumbDesignStage = 500;

} // namespace

PScroller::PScroller(qreal trackHeight, DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("PageScroller"));
    setObjectName(QStringLiteral("PageScroller"));
    m_back = part(QStringLiteral("back"));
    m_scroller = part(QStringLiteral("scroller"));
    // Without both parts no listener is registered, and the scroller stays inert.
    if (!m_back || !m_scroller)
        return;
    const qreal stageW = GlobalVarContainer::ScreenW > 0 ? GlobalVarContainer::ScreenW : kThumbDesignStage;
    const qreal thumbScale = stageW / kThumbDesignStage;
    // The rail is as wide as the thumb, so the two stay centred on each other.
    m_back->setScaleX(thumbScale);
    m_back->setHeight(trackHeight);
    // The range is taken from the thumb's design size, before it is scaled to the stage.
    setMaxDrag(trackHeight - m_scroller->height() + kConstructionSlack);
    m_scroller->setY(0);
    m_scroller->setScale(thumbScale);
    m_scroller->setButtonMode(true);
    m_scroller->setMouseChildren(false);
    m_scroller->addEventListener(MouseEvent::MOUSE_DOWN, this, &PScroller::onThumbPress);
    addEventListener(ADDED_TO_STAGE, this, &PScroller::onAddedToStage);
    addEventListener(REMOVED_FROM_STAGE, this, &PScroller::onRemovedFromStage);
    // The base constructor may already have put this object on the stage, before the listener
    // above existed.
    if (Stage *s = stage())
        listenToStage(s);
}

PScroller::~PScroller()
{
    forgetStage();
}

void PScroller::setMaxDrag(qreal range)
{
    // A track that is not taller than its thumb leaves no room to drag: the range is empty.
    m_maxDrag = qMax<qreal>(0, range);
    // The rectangle has no width, so a drag can move the thumb only up and down.
    m_rect = QRectF(m_scroller ? m_scroller->x() : 0, 0, 0, m_maxDrag);
}

void PScroller::updateRatio()
{
    // An overflow of 195 over a range of 260 gives 0.75 units of scroll per unit of thumb travel.
    // An empty range gives 0 instead of a division by zero.
    movAmt = m_maxDrag > 0 ? m_xtra / m_maxDrag : 0;
}

void PScroller::SetScroll(qreal overflow)
{
    m_xtra = overflow;
    updateRatio();
    ScrollAmnt = 0;
    if (m_scroller)
        m_scroller->setY(0);
}

void PScroller::SetSize(qreal n)
{
    if (!m_back || !m_scroller)
        return;
    m_back->setHeight(n);
    // Uses the thumb's present, scaled height: a track of 305 and a thumb of 45 leave 260. A thumb
    // now past the end is pulled back.
    setMaxDrag(n - m_scroller->height());
    if (m_scroller->y() > m_maxDrag)
        m_scroller->setY(m_maxDrag);
}

void PScroller::moveThumb(qreal top)
{
    if (m_scroller)
        m_scroller->setY(qBound<qreal>(0, top, m_maxDrag));
}

void PScroller::Report()
{
    if (!m_scroller)
        return;
    const double ratio = qIsNaN(movAmt) ? 0 : movAmt;
    // Rounded to whole units: a thumb at 130 with ratio 0.75 gives 97.5, reported as 98.
    ScrollAmnt = qRound64(m_scroller->y() * ratio);
    CV_Event e(CV_Event::GET_SCROLL);
    dispatchEvent(e);
}

void PScroller::StartTouchScroll()
{
    if (!m_scroller)
        return;
    ScrollStart = m_scroller->y();
    m_touching = true;
    updateFrameReports();
}

void PScroller::onTouchScroll(qreal n)
{
    // n is the whole travel since StartTouchScroll, not a step, so it is taken from the fixed
    // ScrollStart. A positive n moves the thumb up.
    moveThumb(ScrollStart - n);
}

void PScroller::StopTouchScroll()
{
    m_touching = false;
    updateFrameReports();
}

void PScroller::onThumbPress(Event &)
{
    if (!m_stage || !m_scroller)
        return;
    // The rectangle keeps the x it was made with, so it is moved to the thumb's present x, or the
    // drag would shift the thumb sideways.
    m_rect.moveLeft(m_scroller->x());
    m_stage->startDrag(m_scroller, m_rect);
    m_dragging = true;
    updateFrameReports();
}

void PScroller::onStageRelease(Event &)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // The stage may be dragging something else by now, and that drag is left alone.
    if (m_stage && m_stage->dragging() == m_scroller)
        m_stage->stopDrag();
    updateFrameReports();
}

void PScroller::onWheel(Event &event)
{
    if (!ACTIVE || !m_scroller)
        return;
    const auto &wheel = static_cast<MouseEvent &>(event);
    // A delta of 3 moves the thumb up by 27, within the track. No frame listener runs for the
    // wheel, hence the direct report.
    moveThumb(m_scroller->y() - kWheelStep * wheel.delta);
    Report();
}

void PScroller::onFrame(Event &)
{
    Report();
}

void PScroller::updateFrameReports()
{
    if (!m_stage)
        return;
    // Drag and touch share one frame listener, which goes only when neither is active.
    if (m_dragging || m_touching)
        m_stage->addEventListener(Stage::ENTER_FRAME, this, &PScroller::onFrame);
    else
        m_stage->removeEventListener(Stage::ENTER_FRAME, this, &PScroller::onFrame);
}

void PScroller::listenToStage(Stage *s)
{
    // Being told of the same stage twice, by the constructor and by the event, must not repeat the
    // setup.
    if (m_stage == s)
        return;
    forgetStage();
    m_stage = s;
    m_stage->addEventListener(MouseEvent::MOUSE_UP, this, &PScroller::onStageRelease);
    m_stage->addEventListener(MouseEvent::MOUSE_WHEEL, this, &PScroller::onWheel);
    // A touch begun while off the stage gets its frame reports from here on.
    updateFrameReports();
}

void PScroller::forgetStage()
{
    if (!m_stage)
        return;
    // Drops the release, wheel and frame listeners together, so the stage does not call a scroller
    // that has left it.
    m_stage->removeAllListenersOf(this);
    if (m_dragging && m_stage->dragging() == m_scroller)
        m_stage->stopDrag();
    m_stage = nullptr;
}

void PScroller::onAddedToStage(Event &)
{
    if (Stage *s = stage())
        listenToStage(s);
}

void PScroller::onRemovedFromStage(Event &)
{
    m_dragging = false;
    forgetStage();
}
