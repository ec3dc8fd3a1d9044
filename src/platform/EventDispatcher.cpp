/*
 * Keeps one ordered list of listeners per source and walks an event along the parent chain:
 * capture listeners from the top down, then the target's own, then, for a bubbling event, the
 * ancestors upwards. Every listener has a unique rising id, and a running dispatch works from ids
 * instead of iterators, so handlers may add or remove listeners while it runs. The shared m_alive
 * flag outlives the source, which lets a dispatch notice that a handler destroyed it.
 */
#include "EventDispatcher.h"

#include <algorithm>

void EventDispatcher::addListener(const QString &type, QObject *owner, const QByteArray &key,
                                  Handler handler, bool capture, int priority)
{
    prune();
    for (const Listener &l : m_listeners) {
        if (l.type == type && l.owner == owner && l.key == key && l.capture == capture)
            return; // already registered: a second registration changes nothing
    }
    // The separate hadOwner flag is needed because a QPointer reads null both for a listener that
    // never had an owner and for one whose owner is gone; only the latter is dropped.
    Listener l{m_nextId++, type, owner, owner != nullptr, key, std::move(handler), capture, priority};
    // Higher priority first; equal priority keeps registration order.
    auto pos = std::find_if(m_listeners.begin(), m_listeners.end(),
                            [priority](const Listener &o) { return o.priority < priority; });
    // With priorities 5, 0, 0 a new 3 goes in before the first 0, and a new 0 goes to the end.
    m_listeners.insert(pos, std::move(l));
    listenerAdded(type);
}

void EventDispatcher::removeListener(const QString &type, QObject *owner, const QByteArray &key,
                                     bool capture)
{
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [&](const Listener &l) {
                                         return l.type == type && l.owner == owner
                                             && l.key == key && l.capture == capture;
                                     }),
                      m_listeners.end());
}

void EventDispatcher::removeAllListenersOf(QObject *owner)
{
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [owner](const Listener &l) { return l.owner == owner; }),
                      m_listeners.end());
}

void EventDispatcher::prune()
{
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [](const Listener &l) { return l.hadOwner && l.owner.isNull(); }),
                      m_listeners.end());
}

bool EventDispatcher::hasEventListener(const QString &type) const
{
    return std::any_of(m_listeners.begin(), m_listeners.end(), [&](const Listener &l) {
        return l.type == type && !(l.hadOwner && l.owner.isNull());
    });
}

bool EventDispatcher::runListeners(Event &event, bool capture, quint64 limit)
{
    const std::shared_ptr<bool> alive = m_alive;
    // Snapshot the ids: listeners added during the dispatch wait for the next one, and each
    // listener is looked up again before it runs, so one removed meanwhile is skipped.
    std::vector<quint64> ids;
    for (const Listener &l : m_listeners) {
        // An id at or above the limit was registered after the caller's mark: with mark 7, only
        // listeners 1 to 6 can run.
        if (l.type == event.type() && l.capture == capture && l.id < limit)
            ids.push_back(l.id);
    }
    event.m_currentTarget = this;
    for (quint64 id : ids) {
        // m_listeners dies with this source, so the flag is read from the local copy before each
        // lookup.
        if (!*alive)
            return false;
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                               [id](const Listener &l) { return l.id == id; });
        if (it == m_listeners.end())
            continue;
        if (it->hadOwner && it->owner.isNull()) {
            m_listeners.erase(it);
            continue;
        }
        Handler handler = it->handler; // the listener may remove itself while it runs
        handler(event);
    }
    return *alive;
}

bool EventDispatcher::dispatchEvent(Event &event)
{
    return dispatch(event, ~quint64(0));
}

bool EventDispatcher::dispatch(Event &event, quint64 targetLimit)
{
    event.m_target = this;
    event.m_stopped = false;

    // Capture phase: from the top of the chain down to just above the target.
    std::vector<std::pair<EventDispatcher *, std::shared_ptr<bool>>> ancestors;
    // The chain is fixed before any handler runs, each ancestor with its alive flag, because a
    // handler may move or delete objects on the way.
    for (EventDispatcher *p = bubbleParent(); p; p = p->bubbleParent())
        ancestors.emplace_back(p, p->m_alive);
    const std::shared_ptr<bool> self = m_alive;
    event.m_phase = Event::CAPTURING_PHASE;
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.m_stopped; ++it) {
        if (*it->second)
            it->first->runListeners(event, true);
    }

    // A stopped event still reaches the remaining listeners of the source where it was stopped,
    // since runListeners() does not look at the flag; only further sources are cut off.
    if (!event.m_stopped && *self) {
        event.m_phase = Event::AT_TARGET;
        runListeners(event, false, targetLimit);
    }
    if (!*self)
        event.m_target = nullptr;

    if (event.bubbles()) {
        event.m_phase = Event::BUBBLING_PHASE;
        for (const auto &[p, alive] : ancestors) {
            if (event.m_stopped)
                break;
            if (*alive)
                p->runListeners(event, false);
            if (!*self)
                event.m_target = nullptr;
        }
    }
    event.m_currentTarget = nullptr;
    return !(event.cancelable() && event.m_stopped);
}
