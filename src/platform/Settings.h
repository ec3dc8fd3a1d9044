// Application settings: the INI file "corvane.ini" in the application folder, overridden by the
// user's own settings, and both overridden by environment variables (used by tests and by
// scripts/run). A key "service/base_address" is overridden by CORVANE_SERVICE_BASE_ADDRESS.
// A missing or damaged shipped file writes a debug-log line and gives empty values.
#pragma once

#include <QString>
#include <QVariant>

namespace Settings {

// Well-known keys.
inline const QString SERVICE_BASE_ADDRESS = QStringLiteral("service/base_address");
inline const QString ANALYTICS_PROPERTY_ID = QStringLiteral("analytics/property_id");
inline const QString ANALYTICS_COLLECTOR = QStringLiteral("analytics/collector");
inline const QString PROBE_ADDRESS = QStringLiteral("probe/address");

// Outside pages opened in the system browser (full addresses).
inline const QString PAGE_HOME = QStringLiteral("pages/home");
// The maker's web-site name as the footer shows it.
inline const QString PAGE_HOME_NAME = QStringLiteral("pages/home_name");
inline const QString PAGE_RESOURCES = QStringLiteral("pages/resources");
inline const QString PAGE_HELP = QStringLiteral("pages/help");
inline const QString PAGE_SAMPLE_REPORTS = QStringLiteral("pages/sample_reports");
inline const QString PAGE_SAMPLE_REPORTS_ANDROID = QStringLiteral("pages/sample_reports_android");
inline const QString PAGE_NAME_REGISTRATION_HELP = QStringLiteral("pages/name_registration_help");
inline const QString PAGE_RELATIONSHIP_HELP = QStringLiteral("pages/relationship_help");
inline const QString PAGE_CHART_EXPLANATION = QStringLiteral("pages/chart_explanation");
inline const QString PAGE_PROPORTIONAL_CHART_EXPLANATION =
    QStringLiteral("pages/proportional_chart_explanation");
inline const QString PAGE_ADVERT = QStringLiteral("pages/advert");

QString value(const QString &key, const QString &fallback = QString());

// Name of the environment variable that overrides `key`.
QString environmentName(const QString &key);

// Drops anything cached, so a test that changed the environment or the file reads it anew.
void reload();

} // namespace Settings
