// A bar with today's date, the signed-in person (USER) and a gender mark, and two buttons that
// switch person or log out. Made on the layout asset Login_Panel; `back` is as wide as the
// stage less the width the owner leaves free. No screen of the shell places it.
#pragma once

#include "NumerologyClock.h"
#include "Sprite.h"

#include <QPointer>

#include "BtnBasic.h"

class LoginPanel : public Sprite
{
    Q_OBJECT
public:
    explicit LoginPanel(qreal freeWidth, DisplayObject *parent = nullptr,
                        const NumerologyClock &clock = NumerologyClock::Default());

    // "month/day/year" without leading zeros, two line breaks and "Currently logged in as:".
    static QString TitleText(const NumerologyClock &clock);

    BtnBasic *logoutButton() const { return m_logout; }
    BtnBasic *switchButton() const { return m_switch; }

private:
    void Disarm();
    void onSwitch(Event &event);
    void onLogout(Event &event);

    QPointer<BtnBasic> m_logout;
    QPointer<BtnBasic> m_switch;
};
