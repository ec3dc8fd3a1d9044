// The bar at the top of the stage for the whole run: the logo, the current person's birth name
// and birth date on the sub-header, and the menu button that slides the ten-row main menu down
// from under the bar. It also starts the once-per-run update check (UpdateNotice).
#pragma once

#include "HeaderMenu.h"
#include "Sprite.h"

#include <QPointer>

class DropMenu;
class Event;
class TextField;
class UpdateNotice;

class Header : public Sprite
{
    Q_OBJECT
public:
    explicit Header(DisplayObject *parent = nullptr);

    // A person has become current: name and date, row 0, the update check, a new main
    // interface under the header, the menu button armed.
    void SetupHeader();
    // Re-lays everything for the stage size and recomputes HEADER_HEIGHT (every stage resize).
    void FixHeader();
    // Logout and person switch: nothing changes until the next SetupHeader.
    void ResetHeader(bool IS_USER_SWITCH = false);
    // Highlights menu row n and makes it the selected row.
    void resetMenu(int n);
    // A new opaque white rectangle, w by h.
    static Sprite *CreateBack(qreal w, qreal h);

    // Layout state: the bar's scale, its height, and the menu's open position.
    qreal SC() const { return m_sc; }
    qreal BH() const { return m_bh; }
    qreal dropY() const { return m_dropY; }
    // Where the menu stands while closed.
    qreal parkedY() const;
    bool menuOpen() const;

    Sprite *subHeader() const { return m_subHeader; }
    DropMenu *dropMenu() const;
    UpdateNotice *updateNotice() const;
    DisplayObject *barRule() const { return m_barRule; }
    DisplayObject *headerRule() const { return m_headerRule; }

private:
    void Layout();
    void PlaceSubHeaderTexts();
    void onMenuPress(Event &event);
    void onItemSelected(Event &event);
    void SlideMenuUp();
    void SlideMenuDown();
    void RunRow(int row);
    void OpenOutsidePage(const QString &settingKey);

    QPointer<Sprite> m_subHeader;
    QPointer<DropMenu> m_menu;
    QPointer<Sprite> m_barRule;
    QPointer<Sprite> m_headerRule;
    QPointer<UpdateNotice> m_update;
    qreal m_sc = 1;
    qreal m_bh = 0;
    qreal m_dropY = 150;
    bool m_menuArmed = false;
    // The row of the tab on show: rows that open no tab give the selection back to it.
    int m_tabRow = 0;
};
