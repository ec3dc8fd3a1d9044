/*
 * Reads the version from an XML descriptor, as text or as a number. versionNumber() builds on
 * versionText(), which reports a failure as an empty string, and on toNumber(), which reports one
 * as NaN. The file is opened and parsed again on each call.
 */
#include "AppDescriptor.h"

#include "AppPaths.h"
#include "DebugLog.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <limits>

QString AppDescriptor::defaultPath()
{
    return AppPaths::applicationFile(fileName());
}

QString AppDescriptor::versionText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DebugLog::write(QStringLiteral("Application descriptor not found: %1; no version").arg(path));
        return QString();
    }
    QDomDocument doc;
    QString error;
    int line = 0;
    // Namespace processing is switched on because localName() and namespaceURI() below depend on
    // it.
    if (!doc.setContent(&file, true, &error, &line)) {
        DebugLog::write(QStringLiteral("Application descriptor %1 is not readable XML (line %2: %3); no version")
                            .arg(path).arg(line).arg(error));
        return QString();
    }
    const QDomElement root = doc.documentElement();
    const QString ns = root.namespaceURI();
    // Looks at direct children of the root only, and the first match in the root's own namespace
    // decides, even when it is empty.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.localName() == QLatin1String("versionNumber") && e.namespaceURI() == ns) {
            const QString text = e.text().trimmed();
            if (text.isEmpty())
                DebugLog::write(QStringLiteral("Application descriptor %1 has an empty versionNumber").arg(path));
            return text;
        }
    }
    DebugLog::write(QStringLiteral("Application descriptor %1 has no versionNumber element; no version").arg(path));
    return QString();
}

double AppDescriptor::versionNumber(const QString &path)
{
    const QString text = versionText(path);
    // No usable text gives 1, while text that is present but not a plain decimal gives NaN.
    if (text.isEmpty())
        return 1;
    const double number = toNumber(text);
    if (std::isnan(number))
        DebugLog::write(QStringLiteral("Application version \"%1\" is not one decimal number").arg(text));
    return number;
}

double AppDescriptor::toNumber(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!plain.match(text).hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    return text.trimmed().toDouble();
}
