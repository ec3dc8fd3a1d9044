#include "Settings.h"

#include "AppPaths.h"
#include "DebugLog.h"

#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace {

struct Sources
{
    std::unique_ptr<QSettings> shipped;
    std::unique_ptr<QSettings> user;
};

Sources &sources()
{
    static Sources s;
    if (!s.shipped) {
        const QString path = AppPaths::applicationFile(QStringLiteral("corvane.ini"));
        if (!QFileInfo::exists(path))
            DebugLog::write(QStringLiteral("Settings file not found: %1").arg(path));
        s.shipped = std::make_unique<QSettings>(path, QSettings::IniFormat);
        if (s.shipped->status() != QSettings::NoError)
            DebugLog::write(QStringLiteral("Settings file could not be read: %1").arg(path));
        s.user = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Corvane"), QStringLiteral("corvane"));
    }
    return s;
}

} // namespace

namespace Settings {

QString environmentName(const QString &key)
{
    QString name = key.toUpper();
    for (QChar &c : name) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    }
    return QStringLiteral("CORVANE_") + name;
}

QString value(const QString &key, const QString &fallback)
{
    const QByteArray env = qgetenv(environmentName(key).toLatin1().constData());
    if (!env.isNull())
        return QString::fromUtf8(env);
    Sources &s = sources();
    if (!qEnvironmentVariableIsSet("CORVANE_IGNORE_USER_SETTINGS") && s.user->contains(key))
        return s.user->value(key).toString();
    return s.shipped->value(key, fallback).toString();
}

void reload()
{
    sources() = Sources();
}

} // namespace Settings
