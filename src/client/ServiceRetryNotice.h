// Keeps a screen's waiting line truthful while the web-service client posts a request again:
// from a failed attempt the line says that the service is being retried, and when an attempt is
// then answered the line shows its own text again. It reacts to the client's ATTEMPT_FAILED and
// ANSWERED_AGAIN only; a text the screen writes itself meanwhile (its final failure message) is
// left as it is. A screen whose steps go on while a request is retried (pictures made beside
// its requests) writes those steps through step(): while the service is retried they wait, and
// the latest is shown once it answers.
#pragma once

#include "Event.h"

#include <QObject>
#include <QString>
#include <functional>

class ServiceRetryNotice : public QObject
{
    Q_OBJECT
public:
    static inline const QString RETRYING = QStringLiteral("Cannot reach the Corvane service. Retrying…");

    // How the notice reads and writes the screen's line: `text` is what it shows now (empty when
    // nothing), `show` writes a text into it and lays it out (empty: the line shows nothing).
    // When given, `waiting` tells whether the screen waits for the service now; a failed attempt
    // while it does not leaves the line alone.
    struct Line
    {
        std::function<QString()> text;
        std::function<void(const QString &)> show;
        std::function<bool()> waiting = {};
    };

    // Listens for as long as `owner` lives.
    ServiceRetryNotice(Line line, QObject *owner);
    ~ServiceRetryNotice() override;

    // A step's text for the line: shown now, or, while the line says that the service is being
    // retried, kept and shown in its place once an attempt is answered.
    void step(const QString &text);

private:
    void onAttemptFailed(Event &event);
    void onAnsweredAgain(Event &event);

    Line m_line;
    QString m_own;       // the line's text before RETRYING took its place
    bool m_retrying = false;
};
