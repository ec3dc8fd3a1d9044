// A tween moves one numeric property of an object to a value over a time, after an optional
// delay, with a strong ease-out unless told otherwise, and then runs its end action. A new
// tween of the same property on the same object replaces the running one, whose end action
// then never runs. A tween belongs to its object and dies with it.
//
//     Tween::to(panel, "alpha", 1, 1000)->onComplete(this, [this] { ... });
//     Tween::to(list, "y", -200, 600)->setDelay(100);
//
// Properties are Qt properties by name (a display object has alpha, autoAlpha, x, y, scaleX,
// scaleY, scale, rotation, width and height); any other value can be driven by a setter.
#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QVariantAnimation;

class Tween : public QObject
{
    Q_OBJECT
public:
    static Tween *to(QObject *target, const QByteArray &property, qreal value, int durationMs);
    // A value that is not a Qt property: `key` names it for replacement.
    static Tween *to(QObject *target, const QByteArray &key, std::function<qreal()> getter,
                     std::function<void(qreal)> setter, qreal value, int durationMs);

    Tween *setDelay(int ms);
    Tween *setEasing(const QEasingCurve &curve);
    // Starts from this value instead of the property's value when the tween begins.
    Tween *setFrom(qreal value);
    // The end action; with a context it runs only while the context is alive.
    Tween *onComplete(std::function<void()> action);
    Tween *onComplete(QObject *context, std::function<void()> action);

    // Stops the tween without running its end action.
    void kill();
    static void killTweensOf(QObject *target, const QByteArray &property = QByteArray());
    static bool isTweening(const QObject *target, const QByteArray &property = QByteArray());

    QByteArray property() const { return m_key; }
    bool isRunning() const { return !m_dead; }

private:
    Tween(QObject *target, const QByteArray &key, std::function<qreal()> getter,
          std::function<void(qreal)> setter, qreal value, int durationMs);
    void begin();
    void finish();
    static bool overlaps(const QByteArray &a, const QByteArray &b);

    QByteArray m_key;
    std::function<qreal()> m_getter;
    std::function<void(qreal)> m_setter;
    qreal m_to;
    std::optional<qreal> m_from;
    int m_duration;
    int m_delay = 0;
    QEasingCurve m_easing = QEasingCurve::OutQuint;
    std::function<void()> m_onComplete;
    QPointer<QObject> m_context;
    bool m_hasContext = false;
    bool m_dead = false;
    QVariantAnimation *m_animation = nullptr;
};
