#include "TimedMessage.h"

#include "TextField.h"
#include "Tween.h"

TimedMessage::TimedMessage(TextField *field, TimerSource &timers, QObject *parent)
    : QObject(parent ? parent : field)
    , m_field(field)
    , m_timers(timers)
{
}

void TimedMessage::show(const QString &html, int ms, std::function<void()> faded)
{
    m_wait.reset();
    m_faded = std::move(faded);
    if (!m_field)
        return;
    Tween::killTweensOf(m_field, "alpha");
    m_field->setAlpha(1);
    m_field->setHtmlText(html);
    if (ms > 0)
        m_wait = m_timers.startOneShot(ms, [this] { fade(); });
    emit shown(html, ms);
}

void TimedMessage::clear()
{
    m_wait.reset();
    m_faded = nullptr;
    if (!m_field)
        return;
    Tween::killTweensOf(m_field, "alpha");
    m_field->setText(QString());
}

void TimedMessage::fade()
{
    if (!m_field)
        return;
    Tween::to(m_field, "alpha", 0, kFadeMs)->onComplete(this, [this] {
        if (auto done = std::exchange(m_faded, nullptr))
            done();
    });
}
