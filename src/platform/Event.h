// An event that carries only its type and two flags; receivers read what they need from the
// sender's public fields. Subclasses declare their type strings as class-level constants.
#pragma once

#include <QString>
#include <memory>

class EventDispatcher;

class Event
{
public:
    enum Phase { CAPTURING_PHASE = 1, AT_TARGET = 2, BUBBLING_PHASE = 3 };

    explicit Event(const QString &type, bool bubbles = false, bool cancelable = false)
        : m_type(type), m_bubbles(bubbles), m_cancelable(cancelable) {}
    virtual ~Event() = default;

    const QString &type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    int eventPhase() const { return m_phase; }

    // The source the event was raised on, and the one whose listeners are running now
    // (they differ while a bubbling event climbs the display tree).
    EventDispatcher *target() const { return m_target; }
    EventDispatcher *currentTarget() const { return m_currentTarget; }

    void stopPropagation() { m_stopped = true; }
    bool propagationStopped() const { return m_stopped; }

    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }
    virtual QString className() const { return QStringLiteral("Event"); }
    QString toString() const;

private:
    friend class EventDispatcher;
    QString m_type;
    bool m_bubbles = false;
    bool m_cancelable = false;
    int m_phase = AT_TARGET;
    bool m_stopped = false;
    EventDispatcher *m_target = nullptr;
    EventDispatcher *m_currentTarget = nullptr;
};

// Declares clone() and className() for an event subclass.
#define CORVANE_EVENT_CLASS(Name)                                                        \
public:                                                                                  \
    std::unique_ptr<Event> clone() const override { return std::make_unique<Name>(*this); } \
    QString className() const override { return QStringLiteral(#Name); }
