/*
 * Moves a value through a getter and a setter, stepped by a QVariantAnimation. to() first kills
 * overlapping tweens, then creates the new one as a child of its target, which is where
 * killTweensOf() and isTweening() look for it. The constructor defers the start to the event loop,
 * the delay follows, and begin() picks the start value and animates. finish() and kill() both set
 * m_dead, which the pending callbacks check, because deleteLater() leaves the object alive for a
 * while.
 */
#include "Tween.h"

#include <QTimer>
#include <QVariantAnimation>

Tween *Tween::to(QObject *target, const QByteArray &property, qreal value, int durationMs)
{
    QPointer<QObject> guard = target;
    auto getter = [guard, property]() { return guard ? guard->property(property.constData()).toReal() : 0; };
    auto setter = [guard, property](qreal v) {
        if (guard)
            guard->setProperty(property.constData(), v);
    };
    return to(target, property, getter, setter, value, durationMs);
}

Tween *Tween::to(QObject *target, const QByteArray &key, std::function<qreal()> getter,
                 std::function<void(qreal)> setter, qreal value, int durationMs)
{
    if (!target)
        return nullptr;
    // Must come before the construction: the new tween would otherwise be found among the target's
    // children and killed too.
    killTweensOf(target, key);
    return new Tween(target, key, std::move(getter), std::move(setter), value, durationMs);
}

Tween::Tween(QObject *target, const QByteArray &key, std::function<qreal()> getter,
             std::function<void(qreal)> setter, qreal value, int durationMs)
    : QObject(target), m_key(key), m_getter(std::move(getter)), m_setter(std::move(setter)),
      m_to(value), m_duration(qMax(0, durationMs))
{
    // Begins from the event loop, so the settings chained after to() are in place; the start
    // value is read then, as the property stands when the tween begins.
    QTimer::singleShot(0, this, [this] {
        if (m_dead)
            return;
        if (m_delay > 0)
            QTimer::singleShot(m_delay, this, &Tween::begin);
        else
            begin();
    });
}

Tween *Tween::setDelay(int ms)
{
    m_delay = qMax(0, ms);
    return this;
}

Tween *Tween::setEasing(const QEasingCurve &curve)
{
    m_easing = curve;
    return this;
}

Tween *Tween::setFrom(qreal value)
{
    m_from = value;
    return this;
}

Tween *Tween::onComplete(std::function<void()> action)
{
    m_onComplete = std::move(action);
    m_hasContext = false;
    return this;
}

Tween *Tween::onComplete(QObject *context, std::function<void()> action)
{
    m_onComplete = std::move(action);
    m_context = context;
    // Tells "no context given" from "context destroyed", since m_context is null in both cases; a
    // destroyed context suppresses the action.
    m_hasContext = true;
    return this;
}

void Tween::begin()
{
    if (m_dead)
        return;
    const qreal from = m_from ? *m_from : m_getter();
    // With no duration the value jumps to its end in one call, and the end action runs at once.
    if (m_duration == 0) {
        m_setter(m_to);
        finish();
        return;
    }
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(from);
    m_animation->setEndValue(m_to);
    m_animation->setDuration(m_duration);
    m_animation->setEasingCurve(m_easing);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        if (!m_dead)
            m_setter(v.toReal());
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_dead)
            return;
        // Lands exactly on the target value, whatever the easing curve gave last.
        m_setter(m_to);
        finish();
    });
    m_animation->start();
}

void Tween::finish()
{
    // Marked dead before the action runs, so an action that starts another tween of the same
    // property does not find this one still running.
    m_dead = true;
    // Moved into a local because the action may delete the target and this tween with it; no
    // member is touched after the call.
    std::function<void()> action = std::move(m_onComplete);
    const bool runIt = action && (!m_hasContext || m_context);
    deleteLater();
    if (runIt)
        action();
}

void Tween::kill()
{
    if (m_dead)
        return;
    m_dead = true;
    m_onComplete = nullptr;
    if (m_animation)
        m_animation->stop();
    deleteLater();
}

// "scaleX" and "scaleY" do not overlap each other, so they can run side by side, while "scale"
// replaces either.
bool Tween::overlaps(const QByteArray &a, const QByteArray &b)
{
    if (a == b)
        return true;
    // The uniform scale and the separate ones drive the same values.
    auto isScale = [](const QByteArray &p) { return p == "scale" || p == "scaleX" || p == "scaleY"; };
    if ((a == "scale" && isScale(b)) || (b == "scale" && isScale(a)))
        return true;
    return (a == "alpha" && b == "autoAlpha") || (a == "autoAlpha" && b == "alpha");
}

void Tween::killTweensOf(QObject *target, const QByteArray &property)
{
    if (!target)
        return;
    // Only tweens of the object itself are searched, not those of its child objects. An empty
    // property matches every live tween.
    const QList<Tween *> tweens = target->findChildren<Tween *>(QString(), Qt::FindDirectChildrenOnly);
    for (Tween *t : tweens) {
        if (!t->m_dead && (property.isEmpty() || overlaps(t->m_key, property)))
            t->kill();
    }
}

bool Tween::isTweening(const QObject *target, const QByteArray &property)
{
    if (!target)
        return false;
    const QList<Tween *> tweens = target->findChildren<Tween *>(QString(), Qt::FindDirectChildrenOnly);
    for (Tween *t : tweens) {
        if (!t->m_dead && (property.isEmpty() || overlaps(t->m_key, property)))
            return true;
    }
    return false;
}
