// Usage analytics at start-up and page views: what Main does with its analytics client.
//     m_analytics = UsageTracking::SetupTracking(this);           // at the first stage resize
//     void Main::TrackPage(const QString &name) { UsageTracking::TrackPage(m_analytics, name); }
#pragma once

#include <QPointer>
#include <QString>

class AnalyticsClient;
class QObject;

class UsageTracking
{
public:
    UsageTracking() = delete;

    // Creates the analytics client (owned by `owner`) with the analytics property id, sends the
    // launch event with the affiliate id held now and the page view "/daily", then, on Android
    // builds, reads the install referrer. Runs once per run: a later call sends nothing and
    // returns the client of the first (or, when its owner has gone, a new one for page views).
    static AnalyticsClient *SetupTracking(QObject *owner);
    // The same with the Android flag given, so both paths can be exercised on any build.
    static AnalyticsClient *SetupTracking(QObject *owner, bool isDroid);

    // The page view "/" + name.
    static void TrackPage(AnalyticsClient *client, const QString &name);

    // Applies an install referrer to AFFILIATE_ID by the referrer rule and logs it. The native
    // extension that would supply the referrer is not available on these builds.
    static void ApplyInstallReferrer(const QString &referrer);

    // Forgets the client of this run (tests).
    static void Reset();

private:
    static inline QPointer<AnalyticsClient> s_client;
    static inline bool s_started = false;
};
