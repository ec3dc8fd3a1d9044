// The messages of one status line: each is shown at full opacity and, when it has a time, stays
// that long and then fades out over one second with a strong ease-out; a message without a
// time stays until the next one. A new message cancels the wait and the fade of the one before.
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

    // The display times come from `timers` (real time unless a test gives its own).
    explicit TimedMessage(TextField *field, TimerSource &timers = TimerSource::real(),
                          QObject *parent = nullptr);

    // Shows `html`; `ms` 0 keeps it. `faded` runs once the fade has ended (not when a newer
    // message replaced this one first).
    void show(const QString &html, int ms, std::function<void()> faded = {});
    // Empties the line at once.
    void clear();

    TextField *field() const { return m_field; }

signals:
    // A message was set, with its display time (0: it stays).
    void shown(const QString &html, int ms);

private:
    void fade();

    QPointer<TextField> m_field;
    TimerSource &m_timers;
    std::unique_ptr<TimerSource::Timer> m_wait;
    std::function<void()> m_faded;
};
