/*
 * Tests the script name against a pattern built on first use.
 */
#include "ServiceRequest.h"

#include <QRegularExpression>

bool ServiceRequest::isValid() const
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+\\.php$"));
    return name.match(script).hasMatch();
}
