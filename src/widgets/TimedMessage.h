// A status line that shows one message at a time: fully visible for the message's own time,
// then faded out over one second with a strong ease-out; a message without a time (0) stays
// until the next one. A new message replaces the one shown (and its pending fade). Timers come
// from a TimerSource, so tests can read the times and run them in virtual time.
#pragma once

#include "TextField.h"
#include "TimerSource.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class TimedMessage : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 1000;

    explicit TimedMessage(TextField *field, QObject *owner);

    // Shows `text` as plain text for `ms` (0: it stays), then fades it. `faded` runs once the
    // fade has ended (not when a newer message replaced this one first).
    void show(const QString &text, int ms, std::function<void()> faded = {});
    // Takes the message away at once.
    void clear();
    void setTimerSource(TimerSource *source) { m_timers = source ? source : &TimerSource::real(); }
    // When set, a message shown while an earlier one is still held or fading only takes its
    // place in the line: the earlier hold and fade run on and take the new message away too.
    void setKeepsRunningFade(bool on) { m_keepsRunningFade = on; }

    // While the web-service client posts a request again, the line says so in place of the
    // message shown, and shows that message again (or none) once an attempt is answered
    // (ServiceRetryNotice). Only while `waiting` is true (by default: while a message that stays
    // is shown, which is how the screens say they wait). `laidOut` runs after each such change,
    // for a screen that lays the line out.
    void noticeRetries(std::function<bool()> waiting = {}, std::function<void()> laidOut = {});

    QString text() const;
    bool fading() const;
    // A message is shown that stays until the next one (shown without a time, never faded).
    bool staying() const;
    TextField *field() const { return m_field; }

signals:
    // A message was set, with its display time (0: it stays).
    void shown(const QString &text, int ms);
    void fadeStarted();

private:
    void fade();

    QPointer<TextField> m_field;
    TimerSource *m_timers = &TimerSource::real();
    std::unique_ptr<TimerSource::Timer> m_hold;
    std::function<void()> m_faded;
    bool m_keepsRunningFade = false;
};
