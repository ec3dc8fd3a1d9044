#include "ReadingsReset.h"

#include "CV_Event.h"
#include "CachedDocument.h"
#include "GlobalVarContainer.h"
#include "User.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

namespace {

// The User object that was current when its names were changed; a rebuilt person is another
// object, so the weak pointer no longer matches it.
std::weak_ptr<User> &staleUser()
{
    static std::weak_ptr<User> user;
    return user;
}

} // namespace

namespace ReadingsReset {

void Start(QObject *context, std::function<void()> done)
{
    // One listener per purge, owned by the application, gone after its one completion.
    auto *waiter = new QObject(QCoreApplication::instance());
    QPointer<QObject> guard(context);
    const bool wanted = static_cast<bool>(done);
    CachedDocument::addEventListener(CachedDocument::PURGE_COMPLETE, waiter,
                                     [waiter, guard, wanted, done = std::move(done)](Event &) {
        CachedDocument::removeEventListener(CachedDocument::PURGE_COMPLETE, waiter);
        waiter->deleteLater();
        if (wanted && guard)
            done();
    });
    CachedDocument::Purge();
}

void NamesChanged(const PersonRecord &record)
{
    const auto &user = GlobalVarContainer::USER;
    if (user && record.value(QStringLiteral("id")).toDouble() == user->ID)
        staleUser() = user;
}

bool MayCacheCurrentPerson()
{
    const auto stale = staleUser().lock();
    return !stale || stale != GlobalVarContainer::USER;
}

} // namespace ReadingsReset
