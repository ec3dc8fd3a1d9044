// The person list: one row per person of USERS_ARRAY (user name and birth date), scrolled by a
// PScroller with the thumb, the wheel or a finger on the rows. A tap on a row makes that person
// USER and raises USER_SELECTED; "Add User" and Cancel hand over to the screen flow. Made on
// the layout asset SelectUser_Screen (back, header, btn_cancel); rows are Btn_UserSelect.
#pragma once

#include "Sprite.h"

#include <QList>
#include <QPointer>

#include "BtnBasic.h"
#include "PScroller.h"

class UserSelectScreen : public Sprite
{
    Q_OBJECT
public:
    // `noCancel` false offers Cancel, back to the current person, but only while a person of
    // the signed-in account is current; true (the form after a person was added) never does.
    explicit UserSelectScreen(bool noCancel = true, DisplayObject *parent = nullptr);

    // The background, sized to the stage; Main places the list by its size.
    DisplayObject *back = nullptr;

    PScroller *scroller() const { return m_scroller; }
    DisplayObject *holder() const { return m_holder; }
    QList<DisplayObject *> rows() const;
    // The top of the visible list and its height, in the screen's units.
    qreal listTop() const { return m_listTop; }
    qreal visibleHeight() const { return m_visible; }
    bool scrolls() const { return m_scrolls; }
    bool offersCancel() const { return m_cancelOffered; }

    // Whether USER is one of the people of USERS_ARRAY (the signed-in account's people).
    static bool CurrentPersonOfAccount();

private:
    void BuildRows();
    void PlaceButtons(bool offerCancel);
    void ArmScrolling();
    void onGetScroll(Event &event);
    void onHolderPress(Event &event);
    void onPointerMove(Event &event);
    void onHolderRelease(Event &event);
    void StopFollowing();
    void onRowTap(Event &event);
    void onAddUserTap(Event &event);
    void onCancelTap(Event &event);
    void DisarmRows();

    QPointer<DisplayObject> m_header;
    QPointer<DisplayObject> m_cancel;
    QPointer<BtnBasic> m_addUser;
    QPointer<Sprite> m_holder;
    QPointer<Sprite> m_mask;
    QPointer<PScroller> m_scroller;
    QList<QPointer<DisplayObject>> m_rows;
    qreal m_listTop = 0;
    qreal m_visible = 0;
    qreal m_rowsHeight = 0;
    bool m_scrolls = false;
    bool m_cancelOffered = false;
    bool m_following = false;
    bool m_dragged = false;
    bool m_chosen = false;
    qreal m_pressY = 0;
};
