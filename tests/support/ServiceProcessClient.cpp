// Kept apart from ServiceProcess.cpp so that suites which never use the app's client do not
// pull it in.
#include "ServiceProcess.h"

#include "PhpUtility.h"
#include "Settings.h"

void ServiceProcess::useForClient() const
{
    qputenv("CORVANE_SERVICE_BASE_ADDRESS", m_base.toString().toUtf8());
    Settings::reload();
    PhpUtility::ReadSettings();
}
