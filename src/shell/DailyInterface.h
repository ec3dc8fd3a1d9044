// The home tab: holds the current person's daily forecast under the header for the life of
// its main interface, and has the main interface load the blog once the first forecast shows.
// The forecast (a DailyForecastModule) comes from the factory the shell is given.
#pragma once

#include "Sprite.h"

#include <QPointer>

class DisplayObject;
class Event;

class DailyInterface : public Sprite
{
    Q_OBJECT
public:
    explicit DailyInterface(DisplayObject *parent = nullptr);

    // Creates the forecast (as high as the space between header and footer) at the tab's top
    // left corner and starts it. Called once, right after construction.
    void SetupInterface();

    // The forecast while it is shown, else null.
    DisplayObject *dailyForecastMod() const { return m_dailyForecastMod; }

private:
    void onForecastLoaded(Event &event);

    QPointer<DisplayObject> m_dailyForecastMod;
};
