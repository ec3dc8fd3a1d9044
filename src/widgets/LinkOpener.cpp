/*
 * Gives a text field a listener that passes a tapped link to SystemBrowser, reading the address at
 * tap time through a guarded pointer.
 */
#include "LinkOpener.h"

#include "SystemBrowser.h"
#include "TextEvent.h"
#include "TextField.h"

#include <QPointer>

namespace LinkOpener {

void arm(TextField *field)
{
    if (!field)
        return;
    QPointer<TextField> guard(field);
    field->addEventListener(TextEvent::LINK, field, [guard](Event &) {
        if (guard)
            SystemBrowser::open(guard->linkHref());
    }, QByteArrayLiteral("LinkOpener"));
}

} // namespace LinkOpener
