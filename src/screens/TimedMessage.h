// A status line that shows one message at a time: fully visible for the message's own time,
// then faded out over one second with a strong ease-out. A new message replaces the one shown
// (and its pending fade). Timers come from a TimerSource, so tests can run them in virtual time.
#pragma once

#include "TimerSource.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class TextField;

class TimedMessage : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 1000;

    explicit TimedMessage(TextField *field, QObject *owner);

    // Shows `text` as plain text for `ms`, then fades it.
    void show(const QString &text, int ms);
    // Takes the message away at once.
    void clear();
    void setTimerSource(TimerSource *source) { m_timers = source ? source : &TimerSource::real(); }

    QString text() const;
    bool fading() const;

signals:
    void fadeStarted();

private:
    void fade();

    QPointer<TextField> m_field;
    TimerSource *m_timers = &TimerSource::real();
    std::unique_ptr<TimerSource::Timer> m_hold;
};
