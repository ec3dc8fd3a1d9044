// Main on a real stage: nothing happens before the first stage resize, the first resize alone
// initialises the application, LARGE_SCREEN follows the 1800-unit rule and is never cleared,
// later resizes re-lay the background and the loading cover, and the footer keeps to the
// stage's width and bottom.
#include "DebugLog.h"
#include "Footer.h"
#include "GlobalVarContainer.h"
#include "Header.h"
#include "Main.h"
#include "MemoryKeyStore.h"
#include "ReservedPort.h"
#include "Settings.h"
#include "Stage.h"
#include "TextField.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

int chainStarts()
{
    int n = 0;
    for (const QString &line : DebugLog::recent())
        n += line.startsWith(QStringLiteral("Start-up: the loading chain"));
    return n;
}

} // namespace

class TestMain : public QObject
{
    Q_OBJECT

    // A storage folder and service addresses of this run's own: nothing of the machine's user,
    // nor of a run beside it, reaches these starts.
    QTemporaryDir m_storage;
    ReservedPort m_down;
    MemoryKeyStore m_keys; // not the machine's protected store

private slots:
    void initTestCase()
    {
        QVERIFY(m_storage.isValid());
        QVERIFY(m_down.port() > 0);
        const QByteArray base = QStringLiteral("http://127.0.0.1:%1/").arg(m_down.port()).toUtf8();
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        qputenv("CORVANE_STORAGE_DIR", m_storage.path().toUtf8());
        qputenv("CORVANE_SERVICE_BASE_ADDRESS", base + "admin/");
        qputenv("CORVANE_ANALYTICS_COLLECTOR", base + "collect");
        qputenv("CORVANE_PROBE_ADDRESS", base + "admin/");
        Settings::reload();
    }

    void init()
    {
        GlobalVarContainer::Reset();
        DebugLog::clear();
    }

    void firstResizeAloneStartsInitialisation()
    {
        Stage stage;
        auto *main = new Main(&stage);
        main->setKeyStore(&m_keys);
        QCoreApplication::processEvents();
        QVERIFY(!main->initialised());
        QCOMPARE(GlobalVarContainer::ScreenW, 0.0);
        QCOMPARE(GlobalVarContainer::ScreenH, 0.0);
        QVERIFY(GlobalVarContainer::MainBase.isNull());
        QCOMPARE(main->numChildren(), 0);
        QCOMPARE(chainStarts(), 0);

        stage.resize(600, 900);
        stage.show();
        QTRY_VERIFY(main->initialised());
        QCOMPARE(GlobalVarContainer::ScreenW, 600.0);
        QCOMPARE(GlobalVarContainer::ScreenH, 900.0);
        QCOMPARE(GlobalVarContainer::MainBase.data(), main);
        QCOMPARE(GlobalVarContainer::MainStage.data(), &stage);
        QCOMPARE(chainStarts(), 1);

        // Background below the cover, both filling the stage; the cover shows the first text.
        QCOMPARE(main->childAt(0), main->background());
        QCOMPARE(main->childAt(1), main->cover());
        QCOMPARE(main->background()->width(), 600.0);
        QCOMPARE(main->background()->height(), 900.0);
        DisplayObject *back = main->cover()->part(QStringLiteral("back"));
        QCOMPARE(back->width(), 600.0);
        QCOMPARE(back->height(), 900.0);
        TextField *title = main->cover()->textPart(QStringLiteral("title_txt"));
        QCOMPARE(title->text(), QStringLiteral("Loading Knowledge"));
        QCOMPARE(title->scale(), 1.0);
        QVERIFY(qAbs(title->x() + title->width() / 2 - 300) < 0.5);
        QVERIFY(qAbs(title->y() + title->height() / 2 - 450) < 0.5);

        // The header, then the footer above the cover, at the stage's width and bottom, still empty.
        QCOMPARE(main->childAt(2), main->header.data());
        Footer *footer = main->footer();
        QVERIFY(footer);
        QCOMPARE(main->childAt(3), footer);
        QVERIFY(!footer->filled());
        QCOMPARE(footer->width(), 600.0);
        QVERIFY(GlobalVarContainer::FOOTER_HEIGHT > 20);
        QCOMPARE(GlobalVarContainer::FOOTER_HEIGHT, footer->height());
        QCOMPARE(footer->y() + footer->height(), 900.0);

        // Later resizes re-lay, and never start a second start-up; the interface height leaves
        // room for the header bar, 50 units and the footer.
        Sprite *background = main->background();
        const int children = main->numChildren();
        stage.resize(300, 500);
        QTRY_COMPARE(GlobalVarContainer::ScreenW, 300.0);
        QCOMPARE(GlobalVarContainer::ScreenH, 500.0);
        QCOMPARE(main->background(), background);
        QCOMPARE(main->numChildren(), 4);
        QCOMPARE(chainStarts(), 1);
        QCOMPARE(main->background()->width(), 300.0);
        QCOMPARE(back->height(), 500.0);
        QCOMPARE(title->scale(), 0.5);
        QVERIFY(qAbs(title->x() + title->width() / 2 - 150) < 0.5);
        QVERIFY(qAbs(title->y() + title->height() / 2 - 250) < 0.5);
        QCOMPARE(main->footer(), footer);
        QCOMPARE(footer->width(), 300.0);
        QCOMPARE(GlobalVarContainer::FOOTER_HEIGHT, footer->height());
        QCOMPARE(footer->y() + footer->height(), 500.0);
        QCOMPARE(footer->stageWidth(), 300.0);
        QCOMPARE(footer->stageHeight(), 500.0);
        QCOMPARE(GlobalVarContainer::INTERFACE_HEIGHT, 500.0 - main->header->BH() - 50 - footer->height());
    }

    void largeScreenAbove1800_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("large");
        QTest::newRow("1800") << 1800 << false;
        QTest::newRow("1801") << 1801 << true;
    }

    void largeScreenAbove1800()
    {
        QFETCH(int, height);
        QFETCH(bool, large);
        Stage stage;
        auto *main = new Main(&stage);
        main->setKeyStore(&m_keys);
        stage.resize(400, height);
        stage.show();
        QTRY_VERIFY(main->initialised());
        QCOMPARE(GlobalVarContainer::ScreenH, qreal(height));
        QCOMPARE(GlobalVarContainer::LARGE_SCREEN, large);
    }

    void largeScreenIsNeverCleared()
    {
        Stage stage;
        auto *main = new Main(&stage);
        main->setKeyStore(&m_keys);
        stage.resize(400, 1000);
        stage.show();
        QTRY_VERIFY(main->initialised());
        QVERIFY(!GlobalVarContainer::LARGE_SCREEN);
        stage.resize(400, 1801);
        QTRY_COMPARE(GlobalVarContainer::ScreenH, 1801.0);
        QVERIFY(GlobalVarContainer::LARGE_SCREEN);
        stage.resize(400, 700);
        QTRY_COMPARE(GlobalVarContainer::ScreenH, 700.0);
        QVERIFY(GlobalVarContainer::LARGE_SCREEN);
        QCOMPARE(chainStarts(), 1);
    }

    void screenFlowHelpers()
    {
        Stage stage;
        auto *main = new Main(&stage);
        main->setKeyStore(&m_keys);
        stage.resize(600, 800);
        stage.show();
        QTRY_VERIFY(main->initialised());

        auto *screen = new Sprite;
        screen->graphics().beginFill(0xFFFFFF);
        screen->graphics().drawRect(0, 0, 200, 100);
        main->FadeInScreen(screen);
        QCOMPARE(main->children().last(), screen);
        QVERIFY(!screen->isVisible());
        QCOMPARE(screen->alpha(), 0.0);
        QTRY_VERIFY(screen->isVisible());
        QTRY_COMPARE(screen->alpha(), 1.0);

        main->CenterObject(screen);
        QCOMPARE(screen->pos(), QPointF(200, 350));

        // RemoveMe takes only children of the root.
        Sprite elsewhere;
        auto *notOurs = new Sprite(&elsewhere);
        main->RemoveMe(notOurs);
        QCOMPARE(notOurs->parentObject(), &elsewhere);
        QPointer<Sprite> gone = screen;
        main->RemoveMe(screen);
        QVERIFY(!main->contains(screen));
        QTRY_VERIFY(gone.isNull());
        main->RemoveMe(nullptr);
    }
};

QTEST_MAIN(TestMain)
#include "tst_main.moc"
