/*
 * Builds paths under two roots, the application folder and the storage folder. Each root is worked
 * out afresh on every call, so a changed environment variable takes effect at once. An override
 * that is set but empty counts as unset.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace AppPaths {

bool macOsLayout()
{
#ifdef CORVANE_MAC_OS
    return true;
#else
    return false;
#endif
}

QString applicationFolder()
{
    const QString env = qEnvironmentVariable("CORVANE_APP_DIR");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return QCoreApplication::applicationDirPath();
}

QString applicationFile(const QString &relative)
{
    return QDir(applicationFolder()).filePath(relative);
}

QString dataPath(const QString &relative)
{
    return macOsLayout() ? QStringLiteral("bin/") + relative : relative;
}

QString dataFile(const QString &relative)
{
    return applicationFile(dataPath(relative));
}

// The override comes first, then the platform's data location, then a hidden folder in the home
// directory. Asking for the folder also tries to create it.
QString storageFolder()
{
    QString dir = qEnvironmentVariable("CORVANE_STORAGE_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::home().filePath(QStringLiteral(".corvane"));
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}

QString storageFile(const QString &relative)
{
    return QDir(storageFolder()).filePath(relative);
}

} // namespace AppPaths
