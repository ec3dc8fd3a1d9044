// The application's own event type. Every constant is a type of its own, except MODULE_LOADED
// and PERSONALS_LOADED, which are one type: a listener for either receives both.
#pragma once

#include "Event.h"

// Adds no data to Event, so a listener learns only the type from this class and reads any details
// from the sender or the shared state.
class CV_Event : public Event
{
    CORVANE_EVENT_CLASS(CV_Event)
public:
    // Does not bubble unless the sender asks for it, unlike LoadedImageEvent.
    explicit CV_Event(const QString &type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    static inline const QString EULA_ACCEPTED = QStringLiteral("Eula Accepted");
    static inline const QString LOGIN_ACCEPTED = QStringLiteral("Login Accepted");
    static inline const QString USER_ADDED = QStringLiteral("User Added");
    static inline const QString USER_SELECTED = QStringLiteral("User Selected");
    static inline const QString ACCOUNT_ADDED = QStringLiteral("Account Added");
    static inline const QString ACCOUNT_UPDATED = QStringLiteral("Account Updated");
    static inline const QString CLOSE_MODULE = QStringLiteral("Close Module");
    static inline const QString CLOSE_PAGE = QStringLiteral("Close Page");
    static inline const QString SAVE_COMPLETE = QStringLiteral("Save Complete");
    static inline const QString GET_REPORT = QStringLiteral("Get Report");
    static inline const QString LIST_LOADED = QStringLiteral("List Loaded");
    // DailyForecastModule::onGetScroll takes the distance from the scroller's ScrollAmnt, not from
    // the event.
    static inline const QString GET_SCROLL = QStringLiteral("Get Scroll");
    static inline const QString ITEM_SELECTED = QStringLiteral("Item Selected");
    // DailyForecastModule raises this after showing a forecast or its "No Entry Yet" text; a
    // failed request raises nothing.
    static inline const QString MODULE_LOADED = QStringLiteral("Personals Loaded");
    // Changing only one of these two texts would split the shared type.
    static inline const QString PERSONALS_LOADED = QStringLiteral("Personals Loaded");
    static inline const QString CONNECTION_CHANGED = QStringLiteral("Connection Changed");
};
