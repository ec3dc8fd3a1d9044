/*
 * Takes a text field through show, hold and fade. The one-shot timer in m_hold marks a message
 * being held, and an alpha tween on the field marks one fading; staying() is what remains when
 * neither runs and the field is visible. When the hold ends, fade() starts the tween, whose end
 * runs the callback kept in m_faded.
 */
#include "TimedMessage.h"

#include "ServiceRetryNotice.h"
#include "Tween.h"

TimedMessage::TimedMessage(TextField *field, QObject *owner)
    : QObject(owner)
    , m_field(field)
{
    if (m_field)
        m_field->setAlpha(0);
}

void TimedMessage::show(const QString &text, int ms, std::function<void()> faded)
{
    // The new time and callback are dropped here; the earlier callback still runs when the fade
    // ends.
    if (m_keepsRunningFade && m_field && (m_hold || fading())) {
        m_field->setText(text);
        emit shown(text, ms);
        return;
    }
    m_hold.reset();
    m_faded = std::move(faded);
    if (!m_field)
        return;
    // A tween left running would go on lowering the alpha set below.
    Tween::killTweensOf(m_field, "alpha");
    m_field->setText(text);
    m_field->setVisible(true);
    m_field->setAlpha(1);
    if (ms > 0)
        m_hold = m_timers->startOneShot(ms, [this] { fade(); });
    emit shown(text, ms);
}

void TimedMessage::clear()
{
    m_hold.reset();
    m_faded = nullptr;
    if (!m_field)
        return;
    Tween::killTweensOf(m_field, "alpha");
    m_field->setAlpha(0);
}

void TimedMessage::noticeRetries(std::function<bool()> waiting, std::function<void()> laidOut)
{
    if (!waiting)
        waiting = [this] { return staying(); };
    auto shown = [this] { return staying() ? text() : QString(); };
    auto show = [this, laidOut = std::move(laidOut)](const QString &message) {
        if (message.isEmpty())
            clear();
        else
            this->show(message, 0);
        if (laidOut)
            laidOut();
    };
    new ServiceRetryNotice({shown, show, std::move(waiting)}, this);
}

bool TimedMessage::staying() const
{
    return m_field && m_field->isVisible() && m_field->alpha() > 0 && !m_hold && !fading();
}

QString TimedMessage::text() const
{
    return m_field ? m_field->text() : QString();
}

bool TimedMessage::fading() const
{
    return m_field && Tween::isTweening(m_field, "alpha");
}

void TimedMessage::fade()
{
    m_hold.reset();
    if (!m_field)
        return;
    Tween::to(m_field, "alpha", 0, kFadeMs)->setEasing(QEasingCurve::OutQuint)->onComplete(this, [this] {
        // Emptied before the call, so a callback that shows another message keeps that message's
        // own callback.
        if (auto done = std::exchange(m_faded, nullptr))
            done();
    });
    emit fadeStarted();
}
