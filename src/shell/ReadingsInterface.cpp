/*
 * Builds the rows from the menu once, then scrolls them as one list and opens the carousel on a
 * tap. A press moves the state from AtRest to Dragging, a release to Coasting, and the end of the
 * coast back to AtRest. The drag and the coast run on listeners placed on the stage, and m_stage
 * is set just while such listeners are there, so ForgetStage can take them off. IS_DRAGGING tells
 * the row's click handler whether the press was a scroll or a tap. One carousel serves every tap,
 * moving between this tab's ownership and the root.
 */
#include "ReadingsInterface.h"

#include "AppRoot.h"
#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "ListFlick.h"
#include "MouseEvent.h"
#include "ReadingsSlider.h"
#include "Stage.h"
#include "TextField.h"

namespace {

// Index into MENU_ARRAY. A menu too short to have this entry gives an empty list and no rows.
constexpr int kReadingsGroup = 1;
// Room for a row's title between its start and the chevron, in the row's design units.
constexpr qreal kTitleRoom = 440;

} // namespace

ReadingsInterface::ReadingsInterface(DisplayObject *parent) : Sprite(parent)
{
    setObjectName(QStringLiteral("ReadingsInterface"));
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal visibleH = GlobalVarContainer::INTERFACE_HEIGHT;

    // The plain white rectangle rather than the black one tinted: a tint is an effect drawn
    // again on every frame of a scroll.
    Sprite *back = LayoutAsset::create(QStringLiteral("BtnWhite"), this);
    back->setObjectName(QStringLiteral("back"));
    back->setWidth(W);
    back->setHeight(visibleH);

    m_list = new Sprite(this);
    m_list->setObjectName(QStringLiteral("list"));

    Sprite *mask = LayoutAsset::create(QStringLiteral("BtnBlack"), this);
    mask->setObjectName(QStringLiteral("mask"));
    mask->setWidth(W);
    mask->setHeight(visibleH);

    const auto &menu = GlobalVarContainer::MENU_ARRAY;
    const QList<MenuEntry> entries = menu.size() > kReadingsGroup ? menu.at(kReadingsGroup).subMenu : QList<MenuEntry>();
    qreal y = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const MenuEntry &entry = entries.at(i);
        Sprite *row = LayoutAsset::create(QStringLiteral("ReadingRowButton"), m_list);
        // The name and NUM carry the position in the list, while the icon's frame follows the
        // entry's id; the two need not agree.
        row->setObjectName(QStringLiteral("row_%1").arg(i));
        if (DisplayObject *icon = row->part(QStringLiteral("icon_color")))
            icon->gotoAndStop(entry.id);
        if (TextField *title = row->textPart(QStringLiteral("title_txt"))) {
            title->setText(entry.ititle.toUpper());
            // A long title is made smaller rather than run under the row's chevron.
            if (title->width() > kTitleRoom)
                title->setScale(kTitleRoom / title->width());
            title->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        }
        // The row takes the mouse as a whole, so a press on its icon or title counts as one on the
        // row.
        row->setMouseChildren(false);
        row->setButtonMode(true);
        row->NUM = i;
        // The width is measured at scale 1 and then fitted: a row 500 wide on a stage of 602 gets
        // 1.2. The height added to y below is the scaled one, so rows meet without gaps.
        row->setScale(1);
        if (row->width() > 0)
            row->setScale((W - 2) / row->width());
        row->setPos(2, y);
        y += row->height();
        row->addEventListener(MouseEvent::CLICK, this, &ReadingsInterface::onRowTap);
        // Scrolling moves pictures of the rows; their drawing is never redone while they move.
        row->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        m_rows << row;
    }

    // A list 1800 high in a view of 1000 gives 800, so its y runs from 0 down to -800. It is
    // worked out once, after the last row is placed; a list that fits gives 0 and cannot move.
    SLIDE_LENGTH = qMax<qreal>(0, m_list->height() - visibleH);
    m_list->addEventListener(MouseEvent::MOUSE_DOWN, this, &ReadingsInterface::onListPress);
    m_list->setMask(mask);

    // Only the QObject parent is set: this tab owns the carousel, but it is not on display until a
    // row is tapped.
    m_slider = new ReadingsSlider;
    m_slider->QObject::setParent(this);
}

ReadingsInterface::~ReadingsInterface()
{
    // The stage outlives this tab, so its listeners and any running drag must end here.
    ForgetStage();
    // The carousel may sit on the root; it goes with its list.
    if (m_slider)
        delete m_slider.data();
}

QList<DisplayObject *> ReadingsInterface::rows() const
{
    // Rows already destroyed are left out, so a position in the result may differ from a row's
    // NUM.
    QList<DisplayObject *> out;
    for (const auto &r : m_rows)
        if (r)
            out << r.data();
    return out;
}

void ReadingsInterface::onListPress(Event &event)
{
    Stage *s = stage();
    if (!s)
        return;
    // A press may interrupt a coast. ForgetStage drops the old listeners before new ones are
    // added, and StopFlick clears the speed and the drag mark so that this press is judged afresh.
    startY = static_cast<MouseEvent &>(event).stageY;
    ForgetStage();
    StopFlick();
    prevY = m_list->y();
    m_stage = s;
    m_state = State::Dragging;
    // The rectangle has no width, which holds x still, and it lets y run between -SLIDE_LENGTH and
    // 0.
    s->startDrag(m_list, QRectF(m_list->x(), -SLIDE_LENGTH, 0, SLIDE_LENGTH));
    s->addEventListener(Stage::ENTER_FRAME, this, &ReadingsInterface::onDragFrame);
    s->addEventListener(MouseEvent::MOUSE_MOVE, this, &ReadingsInterface::onDragMove);
    s->addEventListener(MouseEvent::MOUSE_UP, this, &ReadingsInterface::onRelease);
    // A pointer leaving the stage ends the drag as a release does; otherwise the list would stay
    // in Dragging with no button held.
    s->addEventListener(Stage::MOUSE_LEAVE, this, &ReadingsInterface::onRelease);
}

void ReadingsInterface::CheckTravel(qreal pointerY)
{
    // Works in both directions and only ever sets the mark: a pointer that travels far and returns
    // to its start still counts as a drag. StopFlick clears it.
    if (qAbs(pointerY - startY) > ListFlick::kDragSlop)
        IS_DRAGGING = true;
}

void ReadingsInterface::onDragFrame(Event &)
{
    if (!m_stage)
        return;
    CheckTravel(m_stage->pointer().y());
    // Speed is the list's own movement in one frame: from -100 to -112 is -12. A pointer held
    // still before release, or a list already at its end, brings it to 0, so little or no coast
    // follows.
    dvy = m_list->y() - prevY;
    prevY = m_list->y();
}

// Pointer moves can come faster than frames: the 5-pixel rule is checked on each of them too,
// so a quick drag never passes for a tap.
void ReadingsInterface::onDragMove(Event &event)
{
    CheckTravel(static_cast<MouseEvent &>(event).stageY);
}

void ReadingsInterface::onRelease(Event &)
{
    if (!m_stage)
        return;
    // Catches travel since the last frame or move before the mark is used.
    CheckTravel(m_stage->pointer().y());
    Stage *s = m_stage;
    // ForgetStage clears m_stage, hence the local copy. It is set again below because StopFlick
    // needs it to remove the frame listener. IS_DRAGGING is left as it is, so a click that comes
    // with this release still sees it.
    ForgetStage();
    m_state = State::Coasting;
    m_coastY = m_list->y();
    s->addEventListener(Stage::ENTER_FRAME, this, &ReadingsInterface::onFlickFrame);
    m_stage = s;
}

void ReadingsInterface::onFlickFrame(Event &)
{
    // The coast follows its own exact place; the list is shown on whole pixels meanwhile.
    const ListFlick::Step next = ListFlick::step(m_coastY, dvy, SLIDE_LENGTH);
    // Feeding the rounded place back instead would add a rounding error on each frame, which shows
    // most at low speed.
    m_coastY = next.y;
    m_list->setY(ListFlick::shownY(next));
    dvy = next.speed;
    if (next.stopped)
        StopFlick();
}

void ReadingsInterface::StopFlick()
{
    IS_DRAGGING = false;
    dvy = 0;
    // Only a coast's listener is dropped here; onListPress has already called ForgetStage by the
    // time it gets here.
    if (m_stage && m_state == State::Coasting)
        ForgetStage();
    m_state = State::AtRest;
}

void ReadingsInterface::ForgetStage()
{
    if (!m_stage)
        return;
    // The stage may be dragging something else by now, and that drag must go on.
    if (m_stage->dragging() == m_list)
        m_stage->stopDrag();
    // Listeners of both the drag and the coast are removed, so callers need not know which phase
    // was running.
    m_stage->removeEventListener(Stage::ENTER_FRAME, this, &ReadingsInterface::onDragFrame);
    m_stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ReadingsInterface::onDragMove);
    m_stage->removeEventListener(MouseEvent::MOUSE_UP, this, &ReadingsInterface::onRelease);
    m_stage->removeEventListener(Stage::MOUSE_LEAVE, this, &ReadingsInterface::onRelease);
    m_stage->removeEventListener(Stage::ENTER_FRAME, this, &ReadingsInterface::onFlickFrame);
    m_stage.clear();
}

void ReadingsInterface::onRowTap(Event &event)
{
    // A click that ends a scroll opens nothing. The mark holds until the coast stops or the next
    // press.
    if (IS_DRAGGING || !m_slider)
        return;
    auto *row = dynamic_cast<DisplayObject *>(event.currentTarget());
    if (!row)
        return;
    DisplayObject *root = Root();
    if (!root)
        return;
    // The slide is chosen before the carousel goes on display, so it appears at the tapped row.
    m_slider->ShowSlide(row->NUM);
    root->addChild(m_slider);
    m_slider->addEventListener(CV_Event::CLOSE_PAGE, this, &ReadingsInterface::onSliderClose);
}

void ReadingsInterface::onSliderClose(Event &)
{
    if (!m_slider)
        return;
    // Each tap adds this listener again, so it must go on each close or the handlers would pile
    // up.
    m_slider->removeEventListener(CV_Event::CLOSE_PAGE, this, &ReadingsInterface::onSliderClose);
    if (DisplayObject *holder = m_slider->parentObject())
        holder->removeChild(m_slider);
    // Kept for the next row tap.
    m_slider->QObject::setParent(this);
}

DisplayObject *ReadingsInterface::Root() const
{
    // Never null: without an application root the climb starts at this tab, and a tab with no
    // parent returns itself.
    if (AppRoot *main = GlobalVarContainer::MainBase)
        return main;
    DisplayObject *top = const_cast<ReadingsInterface *>(this);
    while (DisplayObject *up = top->parentObject())
        top = up;
    return top;
}
