/*
 * Looks up who runs the screen flow; the weak slot empties itself when the conductor is destroyed.
 */
#include "ScreenFlow.h"

#include "AppRoot.h"
#include "GlobalVarContainer.h"

#include <QPointer>

namespace {
QPointer<QObject> &conductorSlot()
{
    static QPointer<QObject> slot;
    return slot;
}
} // namespace

ScreenFlow *ScreenFlow::current()
{
    if (QObject *conductor = conductorSlot().data())
        return dynamic_cast<ScreenFlow *>(conductor);
    // A cross cast at run time: null when MainBase is null or lacks ScreenFlow.
    return dynamic_cast<ScreenFlow *>(static_cast<QObject *>(GlobalVarContainer::MainBase.data()));
}

void ScreenFlow::setConductor(QObject *conductor)
{
    conductorSlot() = conductor;
}
