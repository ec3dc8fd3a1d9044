// The numbers summary of the current person (USER) in two views on the layout asset
// Numbers_Screen: frame 1 the birthday chart (LoadNumbers), frame 2 the core name numbers
// (LoadCoreNameNumbers). A view switch and "close", which calls Main::OnCloseNumbers.
#pragma once

#include "Sprite.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include "BtnBasic.h"
class User;

class NumbersScreen : public Sprite
{
    Q_OBJECT
public:
    explicit NumbersScreen(DisplayObject *parent = nullptr);

    void LoadNumbers();
    void LoadCoreNameNumbers();

    // The age ranges of the three periods and the four pinnacles for a life path value:
    // E = 36 − one pass of digit summing; "0-E", "E+1-E+27", "E+28+" and "0-E", "E+1-E+9",
    // "E+10-E+18", "E+19+". Empty texts when the life path is not a number.
    static QStringList PeriodAges(double lifePath);
    static QStringList PinnacleAges(double lifePath);

    // Every text part of a view with the value it shows for `user` (frame 1 or 2), as data.
    static QList<QPair<QString, QString>> ViewValues(const User &user, int frame);

    BtnBasic *switchButton() const { return m_switch; }
    BtnBasic *closeButton() const { return m_close; }

private:
    void Fill(int frame);
    void PlaceButtons();
    void onSwitch(Event &event);
    void onClose(Event &event);

    QPointer<BtnBasic> m_switch;
    QPointer<BtnBasic> m_close;
};
