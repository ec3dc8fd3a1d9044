// The class-level event source of a service that is never instantiated: one private
// dispatcher per service class and four class-level operations that forward to it.
//     class XMLUtil : public ClassEventSource<XMLUtil> { ... };
//     XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, this, &Me::onXmlLoaded);
#pragma once

#include "EventDispatcher.h"

template <class Service>
class ClassEventSource
{
public:
    template <class T>
    static void addEventListener(const QString &type, T *owner, void (T::*method)(Event &),
                                 bool useCapture = false, int priority = 0)
    {
        dispatcher().addEventListener(type, owner, method, useCapture, priority);
    }
    template <class T>
    static void removeEventListener(const QString &type, T *owner, void (T::*method)(Event &),
                                    bool useCapture = false)
    {
        dispatcher().removeEventListener(type, owner, method, useCapture);
    }
    static void addEventListener(const QString &type, QObject *owner, EventDispatcher::Handler handler,
                                 const QByteArray &key = QByteArray())
    {
        dispatcher().addEventListener(type, owner, std::move(handler), key);
    }
    static void removeEventListener(const QString &type, QObject *owner,
                                    const QByteArray &key = QByteArray())
    {
        dispatcher().removeEventListener(type, owner, key);
    }
    static bool dispatchEvent(Event &event) { return dispatcher().dispatchEvent(event); }
    static bool dispatchEvent(Event &&event) { return dispatcher().dispatchEvent(event); }
    static bool hasEventListener(const QString &type) { return dispatcher().hasEventListener(type); }

protected:
    // For services that deliver a completion only to the listeners waiting for it.
    static quint64 registrationMark() { return dispatcher().registrationMark(); }
    static bool dispatchEventRegisteredBefore(Event &event, quint64 mark)
    {
        return dispatcher().dispatchEventRegisteredBefore(event, mark);
    }

    static EventDispatcher &dispatcher()
    {
        static EventDispatcher source;
        return source;
    }
};
