// Every reading and site request of the application against the service's own content folder.
#include "ServiceProcess.h"

#include <QTemporaryDir>
#include <QtTest>

class TestServiceReadings : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QSKIP("filled in once the content lands"); }
};

QTEST_MAIN(TestServiceReadings)
#include "tst_service_readings.moc"
