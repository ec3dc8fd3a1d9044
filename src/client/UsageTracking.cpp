/*
 * Keeps one analytics client per run behind two static values: a guarded pointer to the client and
 * a flag saying that the launch was sent. The first setup sends the launch event and then the
 * first page view; later setups only hand out a client.
 */
#include "UsageTracking.h"

#include "AnalyticsClient.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "Referral.h"
#include "Settings.h"

AnalyticsClient *UsageTracking::SetupTracking(QObject *owner)
{
    return SetupTracking(owner, GlobalVarContainer::IS_DROID);
}

AnalyticsClient *UsageTracking::SetupTracking(QObject *owner, bool isDroid)
{
    const QString propertyId = Settings::value(Settings::ANALYTICS_PROPERTY_ID);
    // The flag is tested instead of the pointer, since the QPointer becomes null when the owner
    // deletes the client. Testing the pointer would send the launch again.
    if (s_started) {
        DebugLog::write(QStringLiteral("Analytics already set up in this run; launch not sent again"));
        // The first owner has gone: the new one gets a client for its page views.
        if (!s_client)
            s_client = new AnalyticsClient(propertyId, owner);
        return s_client;
    }
    s_started = true;
    s_client = new AnalyticsClient(propertyId, owner);
    // The launch event carries the id held before any install referrer is read.
    s_client->event(QStringLiteral("App Actions"), QStringLiteral("Launch"),
                    QStringLiteral("App Launched"), GlobalVarContainer::AFFILIATE_ID);
    s_client->pageView(QStringLiteral("/daily"));
    if (isDroid) {
        DebugLog::write(QStringLiteral("Install referrer: the native analytics extension is not "
                                       "available; affiliate id stays %1")
                            .arg(GlobalVarContainer::AFFILIATE_ID));
    }
    return s_client;
}

void UsageTracking::TrackPage(AnalyticsClient *client, const QString &name)
{
    if (!client) {
        DebugLog::write(QStringLiteral("Page view /%1 not sent: analytics not set up").arg(name));
        return;
    }
    // The slash is added here, so callers pass "daily" for "/daily".
    client->pageView(QStringLiteral("/") + name);
}

void UsageTracking::ApplyInstallReferrer(const QString &referrer)
{
    DebugLog::write(QStringLiteral("Install referrer: \"%1\"").arg(referrer));
    // The current id goes in and the result replaces it, so events sent earlier keep the old id.
    GlobalVarContainer::AFFILIATE_ID = Referral::CheckReferral(referrer, GlobalVarContainer::AFFILIATE_ID);
}

void UsageTracking::Reset()
{
    // Only the pointer is dropped; the client itself stays with its owner.
    s_client.clear();
    s_started = false;
}
