// Events of the picture loader. They bubble by default, so containers above a loader hear them.
#pragma once

#include "Event.h"

class LoadedImageEvent : public Event
{
    CORVANE_EVENT_CLASS(LoadedImageEvent)
public:
    explicit LoadedImageEvent(const QString &type, bool bubbles = true, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    static inline const QString LOADED_IMAGE_COMPLETE = QStringLiteral("Loaded_Image_Complete");
    static inline const QString SHOW_PROGRESS = QStringLiteral("Show_Progress");
    static inline const QString LOADER_TIMEOUT = QStringLiteral("Loader_Timeout");
};
