/*
 * Posts built requests on one of two lazily created channels and hands each reply to the
 * listeners. Post takes the listener mark and queues the request; on completion the channel's
 * callback stores the reply in myXML and raises the event through deliver. The retry policy is
 * kept apart from the channels, so it can be set before either exists.
 */
#include "PhpUtility.h"

#include "GlobalVarContainer.h"
#include "PhpUtilityEvent.h"
#include "NumerologyClock.h"
#include "Settings.h"
#include "User.h"

#include <QCoreApplication>
#include <QPointer>
#include <limits>

namespace {

// Holds the policy for channels not yet created; channel() applies it to each new one.
ServiceChannel::Policy &policy()
{
    static ServiceChannel::Policy p;
    return p;
}

} // namespace

// Lives in the class so that it may use the protected dispatch of the class-level source.
struct PhpUtilityChannels
{
    // With create false this only looks, and returns null if the channel was never made, so
    // queries and setPolicy do not bring one into being.
    static ServiceChannel *channel(ServiceRequest::Channel which, bool create = true)
    {
        // The application object owns the channels. A QPointer turns null when they are destroyed,
        // where a plain pointer would dangle.
        static QPointer<ServiceChannel> general;
        static QPointer<ServiceChannel> update;
        QPointer<ServiceChannel> &slot = which == ServiceRequest::Update ? update : general;
        if (!slot && create) {
            const QString type = which == ServiceRequest::Update ? PhpUtilityEvent::UPDATE_LOADED
                                                                 : PhpUtilityEvent::PXML_LOADED;
            slot = new ServiceChannel(
                which == ServiceRequest::Update ? QStringLiteral("update") : QStringLiteral("general"),
                [type](const ServiceReply &reply, quint64 mark) {
                    // Stored before the event is raised, because handlers read the reply from
                    // myXML.
                    PhpUtility::myXML = reply;
                    PhpUtilityEvent event(type);
                    PhpUtility::deliver(event, mark);
                },
                QCoreApplication::instance());
            slot->setPolicy(policy());
            // Only the general channel announces failed and recovered attempts; the update check
            // retries without these events.
            if (which == ServiceRequest::General) {
                QObject::connect(slot, &ServiceChannel::attemptFailed, [] {
                    PhpUtility::dispatchEvent(PhpUtilityEvent(PhpUtilityEvent::ATTEMPT_FAILED));
                });
                QObject::connect(slot, &ServiceChannel::answeredAgain, [] {
                    PhpUtility::dispatchEvent(PhpUtilityEvent(PhpUtilityEvent::ANSWERED_AGAIN));
                });
            }
        }
        return slot;
    }
};

void PhpUtility::deliver(Event &event, quint64 mark)
{
    dispatchEventRegisteredBefore(event, mark);
}

QString PhpUtility::defaultBaseAddress()
{
    return QStringLiteral("http://127.0.0.1:8787/admin/");
}

void PhpUtility::ReadSettings()
{
    Path = Settings::value(Settings::SERVICE_BASE_ADDRESS, defaultBaseAddress());
    GlobalVarContainer::PATH = Path;
}

void PhpUtility::setPolicy(const ServiceChannel::Policy &p)
{
    // Saved for later channels first, then passed to those that already exist.
    policy() = p;
    for (auto which : {ServiceRequest::General, ServiceRequest::Update}) {
        if (ServiceChannel *c = PhpUtilityChannels::channel(which, false))
            c->setPolicy(p);
    }
}

QNetworkReply *PhpUtility::loader()
{
    ServiceChannel *c = PhpUtilityChannels::channel(ServiceRequest::General, false);
    return c ? c->currentLoader() : nullptr;
}

QNetworkReply *PhpUtility::uloader()
{
    ServiceChannel *c = PhpUtilityChannels::channel(ServiceRequest::Update, false);
    return c ? c->currentLoader() : nullptr;
}

int PhpUtility::pendingRequests(ServiceRequest::Channel which)
{
    ServiceChannel *c = PhpUtilityChannels::channel(which, false);
    return c ? c->pendingCount() : 0;
}

void PhpUtility::Post(const ServiceRequest &request)
{
    // An empty Path stands for settings not yet read. Once filled it is reused, so a changed
    // setting needs another ReadSettings call.
    if (Path.isEmpty())
        ReadSettings();
    // The mark is taken now: listeners registered after this call are not this request's.
    PhpUtilityChannels::channel(request.channel)->post(request, Path, registrationMark());
}

void PhpUtility::AddReflectionReport(const QVariantList &numbers, const QVariant &userID)
{
    // The date is fixed when the request is made, even if it then waits in the queue past
    // midnight.
    Post(PhpRequests::AddReflectionReport(numbers, userID, NumerologyClock::Default().Today()));
}

void PhpUtility::GetCore()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Without a current person all three numbers are NaN, which fieldText sends as "NaN"; the
    // request is still posted, so the caller still gets its completion.
    const User *u = GlobalVarContainer::USER.get();
    Post(PhpRequests::GetCore(u ? u->EXPRESSION_VALUE : nan, u ? u->HEARTSDESIRE_VALUE : nan,
                              u ? u->PERSONALITY_VALUE : nan));
}

void PhpUtility::GetForecasts(const QVariant &month, const QVariant &day, const QVariant &num)
{
    const User *u = GlobalVarContainer::USER.get();
    // Without a current person the id goes out as "NaN" and daily as "0".
    Post(PhpRequests::GetForecasts(month, day, u ? u->ID : std::numeric_limits<double>::quiet_NaN(),
                                   u ? u->DAILY_HIT : 0, num));
}
