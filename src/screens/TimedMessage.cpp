/*
 * Takes one text field through show, hold and fade: m_hold owns the running timer, and a tween on
 * alpha does the fading.
 */
#include "TimedMessage.h"

#include "TextField.h"
#include "Tween.h"

TimedMessage::TimedMessage(TextField *field, QObject *owner) : QObject(owner), m_field(field)
{
    if (m_field)
        m_field->setAlpha(0);
}

void TimedMessage::show(const QString &text, int ms)
{
    if (!m_field)
        return;
    // A fade still running would go on dimming the new text.
    Tween::killTweensOf(m_field, "alpha");
    m_field->setText(text);
    m_field->setVisible(true);
    m_field->setAlpha(1);
    // Replacing the held timer drops the earlier message's pending fade.
    m_hold = m_timers->startOneShot(ms, [this] { fade(); });
}

void TimedMessage::clear()
{
    m_hold.reset();
    if (!m_field)
        return;
    Tween::killTweensOf(m_field, "alpha");
    m_field->setAlpha(0);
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
    Tween::to(m_field, "alpha", 0, kFadeMs)->setEasing(QEasingCurve::OutQuint);
    emit fadeStarted();
}
