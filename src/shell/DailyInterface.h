// The home tab: holds the current person's daily forecast under the header for the life of
// its main interface, and has the main interface load the blog once the first forecast shows.
#pragma once

#include "DailyForecastModule.h"
#include "Sprite.h"

#include <QPointer>

class Event;

class DailyInterface : public Sprite
{
    Q_OBJECT
public:
    explicit DailyInterface(DisplayObject *parent = nullptr);

    // Creates the forecast (as high as the space between header and footer) at the tab's top
    // left corner and starts it. Called once, right after construction.
    void SetupInterface();

    DailyForecastModule *dailyForecastMod() const { return m_dailyForecastMod; }

private:
    void onForecastLoaded(Event &event);

    QPointer<DailyForecastModule> m_dailyForecastMod;
};
