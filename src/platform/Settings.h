// Application settings: the INI file "corvane.ini" in the application folder, overridden by the
// user's own settings, and both overridden by environment variables (used by tests and by
// scripts/run). A key "service/base_address" is overridden by CORVANE_SERVICE_BASE_ADDRESS.
#pragma once

#include <QString>
#include <QVariant>

namespace Settings {

// Well-known keys.
inline const QString SERVICE_BASE_ADDRESS = QStringLiteral("service/base_address");
inline const QString ANALYTICS_PROPERTY_ID = QStringLiteral("analytics/property_id");
inline const QString ANALYTICS_COLLECTOR = QStringLiteral("analytics/collector");
inline const QString PROBE_ADDRESS = QStringLiteral("probe/address");

QString value(const QString &key, const QString &fallback = QString());

// Name of the environment variable that overrides `key`.
QString environmentName(const QString &key);

// Drops anything cached, so a test that changed the environment or the file reads it anew.
void reload();

} // namespace Settings
