// Listener registry with the dispatch rules every event source shares: listeners run in order
// of priority then registration, a duplicate registration is ignored, a listener removed during
// a dispatch is not called afterwards, and a listener whose owner has been destroyed is never
// called (it is dropped). Display objects and instance services inherit it; class-level
// services use ClassEventSource.
#pragma once

#include "Event.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

class EventDispatcher
{
public:
    using Handler = std::function<void(Event &)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher() { *m_alive = false; }
    EventDispatcher(const EventDispatcher &) = delete;
    EventDispatcher &operator=(const EventDispatcher &) = delete;

    // Member-function listener: identified by (type, owner, method), so the same pair can be
    // removed again. The owner's destruction removes it.
    template <class T>
    void addEventListener(const QString &type, T *owner, void (T::*method)(Event &),
                          bool useCapture = false, int priority = 0)
    {
        addListener(type, owner, keyOf(method), [owner, method](Event &e) { (owner->*method)(e); },
                    useCapture, priority);
    }
    template <class T>
    void removeEventListener(const QString &type, T *owner, void (T::*method)(Event &),
                             bool useCapture = false)
    {
        removeListener(type, owner, keyOf(method), useCapture);
    }

    // Callable listener tied to an owner's life. `key` tells several callables of one owner
    // apart; removeEventListener(type, owner, key) removes it again.
    void addEventListener(const QString &type, QObject *owner, Handler handler,
                          const QByteArray &key = QByteArray(), bool useCapture = false,
                          int priority = 0)
    {
        addListener(type, owner, key, std::move(handler), useCapture, priority);
    }
    void removeEventListener(const QString &type, QObject *owner,
                             const QByteArray &key = QByteArray(), bool useCapture = false)
    {
        removeListener(type, owner, key, useCapture);
    }

    // Removes every listener that `owner` registered here, of any type.
    void removeAllListenersOf(QObject *owner);

    bool hasEventListener(const QString &type) const;

    // Raises the event on this source (and, when it bubbles, on each bubbleParent() in turn).
    // Returns false only when a listener stopped a cancelable event's propagation. A listener
    // may destroy this source or any source above it: the destroyed ones are skipped, and the
    // event's target() reads null once the target is gone.
    bool dispatchEvent(Event &event);
    bool dispatchEvent(Event &&event) { return dispatchEvent(event); }

    // A mark of "now" in the order of registrations: every listener registered later compares
    // at or above it. A service that queues requests keeps the mark of each request so that
    // its completion reaches only the listeners that were already waiting when it was made.
    quint64 registrationMark() const { return m_nextId; }
    // As dispatchEvent, but at the target only the listeners registered before `mark` run
    // (a listener removed and registered again since then counts as registered later).
    bool dispatchEventRegisteredBefore(Event &event, quint64 mark) { return dispatch(event, mark); }

protected:
    // The source above this one for bubbling events; display objects return their container.
    virtual EventDispatcher *bubbleParent() const { return nullptr; }
    // Called after a listener for `type` was registered (the stage starts its frame clock).
    virtual void listenerAdded(const QString &type) { Q_UNUSED(type); }

private:
    struct Listener
    {
        quint64 id;
        QString type;
        QPointer<QObject> owner;
        bool hadOwner;
        QByteArray key;
        Handler handler;
        bool capture;
        int priority;
    };

    template <class M>
    static QByteArray keyOf(M method)
    {
        QByteArray bytes(sizeof(M), Qt::Uninitialized);
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    void addListener(const QString &type, QObject *owner, const QByteArray &key, Handler handler,
                     bool capture, int priority);
    void removeListener(const QString &type, QObject *owner, const QByteArray &key, bool capture);
    bool dispatch(Event &event, quint64 targetLimit);
    // False when a listener destroyed this source (the rest of its listeners are skipped).
    // At most the listeners registered before `limit` run.
    bool runListeners(Event &event, bool capture, quint64 limit = ~quint64(0));
    void prune();

    std::vector<Listener> m_listeners;
    quint64 m_nextId = 1;
    // Cleared when the source is destroyed, so a dispatch in progress can tell that a listener
    // destroyed it (a screen closed in its own handler) and stop touching it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
