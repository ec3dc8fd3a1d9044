#include <QtTest>
class TestWelcomeMessages : public QObject { Q_OBJECT };
QTEST_MAIN(TestWelcomeMessages)
#include "tst_welcomemessages.moc"
