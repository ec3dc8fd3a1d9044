#include "DailyInterface.h"

#include "CV_Event.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "MainInterface.h"
#include "MainInterfaceScreens.h"
#include "Stage.h"
#include "WebEngineWarmup.h"

DailyInterface::DailyInterface(DisplayObject *parent) : Sprite(parent)
{
    setObjectName(QStringLiteral("DailyInterface"));
    // The tab's children take no keyboard focus.
    setFlag(QGraphicsItem::ItemIsFocusable, false);
}

void DailyInterface::SetupInterface()
{
    if (m_dailyForecastMod)
        return;
    ScreenHandle forecast = MainInterfaceScreens::createDailyForecast(GlobalVarContainer::INTERFACE_HEIGHT, this);
    if (!forecast) {
        DebugLog::write(QStringLiteral("DailyInterface: no daily forecast to show"));
        return;
    }
    m_dailyForecastMod = forecast.view;
    m_dailyForecastMod->setPos(0, 0);
    m_dailyForecastMod->addEventListener(CV_Event::MODULE_LOADED, this, &DailyInterface::onForecastLoaded);
    if (forecast.start)
        forecast.start();
}

void DailyInterface::onForecastLoaded(Event &)
{
    // Only the first forecast creates the blog; later dates reach no listener here.
    m_dailyForecastMod->removeEventListener(CV_Event::MODULE_LOADED, this, &DailyInterface::onForecastLoaded);
    if (auto *main = qobject_cast<MainInterface *>(GlobalVarContainer::MAIN_INTERFACE))
        main->LoadBlog();
    else
        DebugLog::write(QStringLiteral("DailyInterface: no main interface to load the blog"));
    // The first forecast is what the user waited for; once it is drawn, the web engine starts
    // in the background so that the first reading opens as fast as later ones.
    Stage *stage = GlobalVarContainer::MainStage;
    WebEngineWarmup::start(stage ? stage->viewport() : nullptr);
}
