#include <QtTest>
class TestEntryGallery : public QObject { Q_OBJECT };
QTEST_MAIN(TestEntryGallery)
#include "tst_entrygallery.moc"
