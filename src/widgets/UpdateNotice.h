// The update check of the header: once per run it asks the web service for its update list
// (on the update channel) and, when this build's entry carries a newer version than the
// running application, drops a notice in from the top of the stage with the service's message,
// both versions and the download links.
#pragma once

#include <QObject>
#include <QPointer>

class Event;
class NoticeModule;

class UpdateNotice : public QObject
{
    Q_OBJECT
public:
    explicit UpdateNotice(QObject *parent = nullptr);

    // Starts the check unless one of this run is pending or done; returns at once.
    void StartCheck();

    // A reply of the check has arrived (true for the rest of the run).
    bool UPDATE_CHECKED() const { return m_checked; }
    bool pending() const { return m_pending; }
    // The notice while it is on the root (until its close slide ends).
    NoticeModule *notice() const;

private:
    void onUpdatesLoaded(Event &event);
    void ShowNotice(const QString &html);
    void onNoticeClose(Event &event);
    void onLink(Event &event);
    qreal HiddenY() const;

    bool m_checked = false;
    bool m_pending = false;
    QPointer<NoticeModule> m_notice;
};
