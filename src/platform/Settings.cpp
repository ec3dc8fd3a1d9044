/*
 * Looks up a setting in layers: the environment variable first, then the user's INI store, then
 * the shipped file, and last the caller's fallback. The first lookup that no environment variable
 * answers opens both stores and keeps them in one static object, which later lookups share until
 * reload() empties it.
 */
#include "Settings.h"

#include "AppPaths.h"
#include "DebugLog.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QSettings>
#include <memory>

namespace {

struct Sources
{
    // Stays null when corvane.ini is missing or fails a check; value() then gives the caller's
    // fallback.
    std::unique_ptr<QSettings> shipped;
    std::unique_ptr<QSettings> user;
};

// Checks the shipped file line by line: QSettings silently skips lines it cannot read, so a
// damaged file would otherwise give a mix of values. Returns an empty text when the file is sound.
QString iniProblem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be opened");
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0'))
        return QStringLiteral("is not a text file");
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QStringLiteral("is not UTF-8 text");
    int number = 0;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        // With the line trimmed, "a=5" and "a=" pass, while "=5" has its equals sign at index 0
        // and is reported as unreadable.
        if (line.startsWith(QLatin1Char('[')) ? line.endsWith(QLatin1Char(']'))
                                              : line.indexOf(QLatin1Char('=')) > 0)
            continue;
        return QStringLiteral("has an unreadable line %1").arg(number);
    }
    return QString();
}

// reload() goes through here and not through sources(), which would open the files only to drop
// them.
Sources &store()
{
    static Sources s;
    return s;
}

Sources &sources()
{
    Sources &s = store();
    // The user store is set last on every path, so it marks the work as done: a missing file is
    // logged once, not at each lookup.
    if (!s.user) {
        const QString path = AppPaths::applicationFile(QStringLiteral("corvane.ini"));
        if (!QFileInfo::exists(path)) {
            DebugLog::write(QStringLiteral("Settings file not found: %1; using empty settings").arg(path));
        } else if (const QString problem = iniProblem(path); !problem.isEmpty()) {
            DebugLog::write(QStringLiteral("Settings file %1 %2; using empty settings").arg(path, problem));
        } else {
            s.shipped = std::make_unique<QSettings>(path, QSettings::IniFormat);
            if (s.shipped->status() != QSettings::NoError) {
                DebugLog::write(QStringLiteral("Settings file could not be read: %1; using empty settings").arg(path));
                s.shipped.reset();
            }
        }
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
    // Only an unset variable gives a null array; one set to an empty text still overrides the
    // files.
    if (!env.isNull())
        return QString::fromUtf8(env);
    Sources &s = sources();
    // The variable's presence counts, not its value: setting it to 0 also skips the user's
    // settings.
    if (!qEnvironmentVariableIsSet("CORVANE_IGNORE_USER_SETTINGS") && s.user->contains(key))
        return s.user->value(key).toString();
    if (!s.shipped)
        return fallback;
    return s.shipped->value(key, fallback).toString();
}

void reload()
{
    store() = Sources();
}

} // namespace Settings
