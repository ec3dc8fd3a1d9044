// The bar at the top of the stage for the whole run: the logo, the switch to another person and
// the logout, and under the bar the sub-header with the current person's birth name and birth
// date. Main creates it once, sets it up each time a person becomes current and re-lays it on
// every stage resize.
#pragma once

#include "Sprite.h"

#include <QPointer>

class Event;
class TextField;

class Header : public Sprite
{
    Q_OBJECT
public:
    explicit Header(DisplayObject *parent = nullptr);

    // A person has become current (USER): shows the birth name and birth date in capitals
    // under the bar, then has Main build the interface for the person.
    void SetupHeader();
    // Re-lays the bar and the sub-header for the stage width; recomputes HEADER_HEIGHT.
    void FixHeader();
    // On logout and person switch; the person line stays until the next SetupHeader.
    void ResetHeader(bool IS_USER_SWITCH = false);

    Sprite *subHeader() const { return m_sub; }
    // The bar's height at its current scale.
    qreal barHeight() const { return BH; }

private:
    void Layout();
    void LayoutPersonLine();
    void ArmActions(bool on);
    void onSwitch(Event &);
    void onLogout(Event &);

    QPointer<Sprite> m_bar;
    QPointer<Sprite> m_sub;
    QPointer<TextField> m_name;
    QPointer<TextField> m_date;
    // The bar's uniform scale (stage width over its design width) and its height at that scale.
    qreal SC = 1;
    qreal BH = 0;
};
