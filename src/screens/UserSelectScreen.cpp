#include "UserSelectScreen.h"

#include "BtnBasic.h"
#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PScroller.h"
#include "ScreenFlow.h"
#include "Stage.h"
#include "TextField.h"
#include "TextFit.h"
#include "Tween.h"
#include "User.h"

#include <QtMath>

namespace {

// Pointer travel (stage units) after which a press on the rows is a scroll, not a tap.
constexpr qreal kTapSlop = 12;
// Room for the user name inside a row, in the row's design units (right of the name's start).
constexpr qreal kNameRightMargin = 50;
constexpr int kScrollMs = 600;

qreal uniformScaleFor(DisplayObject *object, qreal wantedWidth)
{
    object->setScale(1);
    const qreal w = object->width();
    return w > 0 ? wantedWidth / w : 1;
}

qreal scaleForHeight(DisplayObject *object, qreal wantedHeight)
{
    object->setScale(1);
    const qreal h = object->height();
    return h > 0 ? wantedHeight / h : 1;
}

} // namespace

UserSelectScreen::UserSelectScreen(bool noCancel, DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("SelectUser_Screen"));
    setObjectName(QStringLiteral("SelectUser_Screen"));
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;

    back = part(QStringLiteral("back"));
    if (back) {
        back->setWidth(W);
        back->setHeight(H);
    }
    m_header = part(QStringLiteral("header"));
    if (m_header) {
        m_header->setScale(uniformScaleFor(m_header, W * 0.8));
        m_header->setMouseEnabled(false);
    }
    m_cancel = part(QStringLiteral("btn_cancel"));

    PlaceButtons(!noCancel);
    BuildRows();
}

QList<DisplayObject *> UserSelectScreen::rows() const
{
    QList<DisplayObject *> out;
    for (const auto &row : m_rows)
        if (row)
            out << row.data();
    return out;
}

bool UserSelectScreen::CurrentPersonOfAccount()
{
    const auto &user = GlobalVarContainer::USER;
    if (!user || qIsNaN(user->ID))
        return false;
    for (const PersonRecordPtr &record : GlobalVarContainer::USERS_ARRAY)
        if (record && record->value(QStringLiteral("id")).toDouble() == user->ID)
            return true;
    return false;
}

void UserSelectScreen::PlaceButtons(bool offerCancel)
{
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;
    const qreal backRight = back ? back->x() + back->width() : W;

    m_addUser = new BtnBasic(QStringLiteral("Add User"), 0, 1, 26, false, this);
    m_addUser->setObjectName(QStringLiteral("btn_adduser"));
    const qreal s = scaleForHeight(m_addUser, H * 0.04);
    m_addUser->setScale(s);
    m_addUser->setPos(backRight - 10 * s - m_addUser->width(), 20 * s);
    m_addUser->addEventListener(MouseEvent::CLICK, this, &UserSelectScreen::onAddUserTap);

    // Right after a login no person of this account is current yet, and a person of an
    // earlier login is not this account's: Cancel would have nobody to return to.
    m_cancelOffered = offerCancel && CurrentPersonOfAccount();
    if (!m_cancel)
        return;
    if (!m_cancelOffered) {
        m_cancel->setVisible(false);
        return;
    }
    if (TextField *label = m_cancel->textPart(QStringLiteral("title_txt"))) {
        label->setText(QStringLiteral("Cancel"));
        label->setMouseEnabled(false);
    }
    const qreal cs = scaleForHeight(m_cancel, H * 0.04);
    m_cancel->setScale(cs);
    m_cancel->setPos(W - 10 * cs - m_cancel->width(), H - 20 * cs - m_cancel->height());
    m_cancel->setMouseChildren(false);
    m_cancel->setButtonMode(true);
    m_cancel->addEventListener(MouseEvent::CLICK, this, &UserSelectScreen::onCancelTap);
}

void UserSelectScreen::BuildRows()
{
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;

    m_holder = new Sprite(this);
    m_holder->setObjectName(QStringLiteral("user_holder"));
    m_listTop = (m_header ? m_header->y() + m_header->height() : 0) + 20;
    m_holder->setY(m_listTop);
    // The list ends 10 units above the stage's bottom, or above Cancel when it is offered,
    // so the last row never lies under it.
    const qreal bottom = m_cancelOffered && m_cancel ? m_cancel->y() : H;
    m_visible = qMax<qreal>(0, bottom - m_listTop - 10);

    // A clear backdrop as large as the rows, so presses between rows reach the list.
    Sprite *backdrop = LayoutAsset::create(QStringLiteral("BtnBlack"), m_holder);
    backdrop->setAlpha(0);
    backdrop->setX(19);

    qreal rowH = 0;
    const auto &people = GlobalVarContainer::USERS_ARRAY;
    for (int i = 0; i < people.size(); ++i) {
        const PersonRecordPtr &record = people.at(i);
        Sprite *row = LayoutAsset::create(QStringLiteral("Btn_UserSelect"), m_holder);
        row->setScale(uniformScaleFor(row, W * 0.8));
        rowH = row->height();
        row->setPos(19, (rowH + 1) * i);
        row->NUM = i;
        // Names and dates are the person's own text, shown as typed, never read as markup.
        TextField *name = row->textPart(QStringLiteral("uname_txt"));
        TextField *dob = row->textPart(QStringLiteral("dob_txt"));
        if (name) {
            name->setText(record ? record->value(QStringLiteral("user_name")).toString() : QString());
            DisplayObject *panel = row->part(QStringLiteral("back"));
            const qreal designW = panel ? panel->width() : 0;
            TextFit::ShrinkToWidth(name, designW - name->x() - kNameRightMargin);
        }
        if (dob)
            dob->setText(record ? record->value(QStringLiteral("dob")).toString() : QString());
        row->setMouseChildren(false);
        row->setButtonMode(true);
        row->addEventListener(MouseEvent::CLICK, this, &UserSelectScreen::onRowTap);
        m_rows << row;
    }
    m_rowsHeight = people.isEmpty() ? 0 : (rowH + 1) * (people.size() - 1) + rowH;
    backdrop->setWidth(W * 0.8);
    backdrop->setHeight(qMax<qreal>(1, m_rowsHeight));
    if (people.isEmpty())
        backdrop->setVisible(false);

    m_scroller = new PScroller(m_visible, this);
    m_scroller->setPos(19 + W * 0.8 + 25, m_listTop);
    // The thumb is shown at the stage's scale; the range follows its shown size so it never
    // runs past the end of the rail.
    m_scroller->SetSize(m_visible);

    m_scrolls = !people.isEmpty() && m_rowsHeight >= m_visible;
    if (!m_scrolls) {
        m_scroller->setVisible(false);
        return;
    }
    ArmScrolling();
}

void UserSelectScreen::ArmScrolling()
{
    const qreal W = GlobalVarContainer::ScreenW;
    m_mask = new Sprite(this);
    m_mask->setObjectName(QStringLiteral("list_mask"));
    m_mask->graphics().beginFill(0xFFFFFF);
    m_mask->graphics().drawRect(0, 0, 19 + W * 0.8, m_visible);
    m_mask->graphics().endFill();
    m_mask->setY(m_listTop);
    m_holder->setMask(m_mask);

    m_scroller->setVisible(true);
    m_scroller->SetScroll(m_rowsHeight - m_visible);
    m_scroller->addEventListener(CV_Event::GET_SCROLL, this, &UserSelectScreen::onGetScroll);
    m_holder->addEventListener(MouseEvent::MOUSE_DOWN, this, &UserSelectScreen::onHolderPress);
    m_holder->addEventListener(MouseEvent::MOUSE_UP, this, &UserSelectScreen::onHolderRelease);
    m_holder->addEventListener(MouseEvent::ROLL_OUT, this, &UserSelectScreen::onHolderRelease);
    // The mouse wheel scrolls the list while the pointer is over the rows.
    m_holder->addEventListener(MouseEvent::ROLL_OVER, this, [this](Event &) { m_scroller->ACTIVE = true; }, "wheel-on");
    m_holder->addEventListener(MouseEvent::ROLL_OUT, this, [this](Event &) { m_scroller->ACTIVE = false; }, "wheel-off");
}

void UserSelectScreen::onGetScroll(Event &)
{
    Tween::to(m_holder, "y", m_listTop - m_scroller->ScrollAmnt, kScrollMs);
}

void UserSelectScreen::onHolderPress(Event &event)
{
    m_pressY = static_cast<MouseEvent &>(event).stageY;
    m_dragged = false;
    m_following = true;
    m_scroller->StartTouchScroll();
    if (Stage *s = stage())
        s->addEventListener(MouseEvent::MOUSE_MOVE, this, &UserSelectScreen::onPointerMove);
}

void UserSelectScreen::onPointerMove(Event &event)
{
    if (!m_following)
        return;
    const qreal travel = static_cast<MouseEvent &>(event).stageY - m_pressY;
    if (qAbs(travel) > kTapSlop)
        m_dragged = true;
    m_scroller->onTouchScroll(travel);
}

void UserSelectScreen::onHolderRelease(Event &)
{
    StopFollowing();
}

void UserSelectScreen::StopFollowing()
{
    if (!m_following)
        return;
    m_following = false;
    if (Stage *s = stage())
        s->removeEventListener(MouseEvent::MOUSE_MOVE, this, &UserSelectScreen::onPointerMove);
    m_scroller->StopTouchScroll();
}

void UserSelectScreen::DisarmRows()
{
    for (const auto &row : m_rows)
        if (row)
            row->removeEventListener(MouseEvent::CLICK, this, &UserSelectScreen::onRowTap);
}

void UserSelectScreen::onRowTap(Event &event)
{
    // A finger that scrolled the list and lifted on a row has not chosen it.
    if (m_chosen || m_dragged)
        return;
    auto *row = static_cast<DisplayObject *>(event.currentTarget());
    const auto &people = GlobalVarContainer::USERS_ARRAY;
    if (!row || row->NUM < 0 || row->NUM >= people.size() || !people.at(row->NUM))
        return;
    m_chosen = true;
    DisarmRows();
    User::Create(*people.at(row->NUM));
    CV_Event selected(CV_Event::USER_SELECTED);
    dispatchEvent(selected);
}

void UserSelectScreen::onAddUserTap(Event &)
{
    if (m_chosen)
        return;
    m_addUser->removeEventListener(MouseEvent::CLICK, this, &UserSelectScreen::onAddUserTap);
    if (ScreenFlow *flow = ScreenFlow::current())
        flow->onAddUser();
}

void UserSelectScreen::onCancelTap(Event &)
{
    if (m_chosen || !m_cancel)
        return;
    m_cancel->removeEventListener(MouseEvent::CLICK, this, &UserSelectScreen::onCancelTap);
    m_addUser->removeEventListener(MouseEvent::CLICK, this, &UserSelectScreen::onAddUserTap);
    DisarmRows();
    // The current person may have changed since the list was built: never hand back to a
    // person who is not of this account.
    if (!CurrentPersonOfAccount())
        return;
    if (ScreenFlow *flow = ScreenFlow::current())
        flow->onCancelUserSelect();
}
