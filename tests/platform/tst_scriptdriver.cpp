// The script driver on a real stage: a script's taps, typing and keys reach the scene through
// real events, waits see what is shown, `quit` ends the run, and a failing line ends it with
// status 1 and a message naming the line and what was missing.
#include "MouseEvent.h"
#include "ScriptDriver.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextEvent.h"
#include "TextField.h"
#include "Tween.h"

#include <QTemporaryDir>
#include <QtTest>

class TestScriptDriver : public QObject
{
    Q_OBJECT

    Stage *m_stage = nullptr;
    Sprite *m_button = nullptr;
    TextField *m_field = nullptr;
    TextField *m_label = nullptr;

    int runScript(const QString &script, QString *error = nullptr)
    {
        ScriptDriver driver(m_stage);
        driver.setScript(script.split(QLatin1Char('\n')));
        const int status = driver.run();
        if (error)
            *error = driver.error();
        return status;
    }

private slots:
    void init()
    {
        m_stage = new Stage;
        m_stage->resize(400, 300);
        auto *root = new Sprite;
        auto *screen = new Sprite(root);
        screen->setObjectName(QStringLiteral("Form_Screen"));
        m_button = new Sprite(screen);
        m_button->setObjectName(QStringLiteral("btn_save"));
        m_button->setButtonMode(true);
        m_button->setMouseChildren(false);
        m_button->graphics().beginFill(0x224466);
        m_button->graphics().drawRect(0, 0, 120, 40);
        m_button->graphics().endFill();
        m_button->setPos(20, 200);
        m_label = new TextField(m_button);
        m_label->setBoxSize(120, 40);
        m_label->setText(QStringLiteral("SAVE"));
        m_field = new TextField(screen);
        m_field->setObjectName(QStringLiteral("name_txt"));
        m_field->setPos(20, 20);
        m_field->setBoxSize(200, 30);
        m_field->setInput(true);
        m_stage->addRoot(root);
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
    }

    void cleanup()
    {
        delete m_stage;
        m_stage = nullptr;
    }

    void aScriptActsThroughEvents()
    {
        QObject owner;
        int saves = 0, enters = 0;
        m_button->addEventListener(MouseEvent::CLICK, &owner, [&](Event &) {
            ++saves;
            m_label->setText(QStringLiteral("SAVED ") + m_field->text());
        });
        m_field->addEventListener(TextEvent::ENTER, &owner, [&](Event &) { ++enters; });
        QTemporaryDir dir;
        const QString tree = dir.filePath(QStringLiteral("tree.json"));
        const QString shot = dir.filePath(QStringLiteral("shot.png"));
        const QString script = QStringLiteral(
            "# a form\n"
            "\n"
            "wait-part Form_Screen/name_txt 500\n"
            "tap Form_Screen/name_txt\n"
            "type Ann  Lee\n"
            "key Backspace\n"
            "key Enter\n"
            "tap-text SAVE\n"
            "wait-text \"SAVED Ann  Le\" 500\n"
            "sleep 10\n"
            "resize 500 320\n"
            "dump %1\n"
            "shot %2\n"
            "quit\n"
            "tap Form_Screen/not_reached\n").arg(tree, shot);
        QString error;
        QCOMPARE(runScript(script, &error), 0);
        QCOMPARE(error, QString());
        QCOMPARE(m_field->text(), QStringLiteral("Ann  Le"));
        QCOMPARE(enters, 1);
        QCOMPARE(saves, 1);
        QCOMPARE(m_stage->stageWidth(), 500.0);
        QVERIFY(QFileInfo(tree).size() > 0);
        QCOMPARE(QImage(shot).size(), QSize(500, 320));
    }

    void waitStillWaitsOutFadesAboveAndInsideThePart()
    {
        auto *screen = m_button->parentObject();
        screen->setAlpha(0.2);
        bool screenDone = false, labelDone = false;
        Tween::to(screen, "alpha", 1, 300)->onComplete([&] { screenDone = true; });
        Tween::to(m_label, "x", 30, 200)->setDelay(150)->onComplete([&] { labelDone = true; });
        QString error;
        QCOMPARE(runScript(QStringLiteral("wait-still Form_Screen/btn_save 20000"), &error), 0);
        QVERIFY(screenDone);
        QVERIFY(labelDone);
        QCOMPARE(screen->alpha(), 1.0);

        // Work done frame by frame (a coasting list) holds it as well, until it stops.
        QObject coasting;
        int frames = 0;
        m_stage->addEventListener(Stage::ENTER_FRAME, &coasting, [&](Event &) {
            if (++frames == 5)
                m_stage->removeEventListener(Stage::ENTER_FRAME, &coasting);
        });
        QCOMPARE(runScript(QStringLiteral("wait-still Form_Screen/btn_save 20000"), &error), 0);
        QCOMPARE(frames, 5);

        // A slide that does not end within the time fails the line.
        Tween::to(m_button, "y", 260, 60000);
        QCOMPARE(runScript(QStringLiteral("\nwait-still btn_save 60"), &error), 1);
        QCOMPARE(error, QStringLiteral("line 2: part \"btn_save\" did not show at rest within 60 ms"));
    }

    void aFailingLineEndsTheRunNamingIt_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing part") << "# start\n\ntap Form_Screen/btn_save\ntap Form_Screen/btn_none\ntap Form_Screen/btn_save"
                                      << "line 4: no visible part \"Form_Screen/btn_none\"";
        QTest::newRow("hidden text") << "tap-text SAVE NOW" << "line 1: no visible text \"SAVE NOW\"";
        QTest::newRow("part never shows") << "wait-part Other_Screen/btn_save 60"
                                          << "line 1: part \"Other_Screen/btn_save\" did not show within 60 ms";
        QTest::newRow("text never shows") << "wait-text Welcome 60"
                                          << "line 1: no visible text containing \"Welcome\" within 60 ms";
        QTest::newRow("part stays") << "\nwait-gone btn_save 60" << "line 2: part \"btn_save\" still shows after 60 ms";
        QTest::newRow("typing without focus") << "type Ann" << "line 1: no field has the keyboard focus to type \"Ann\" into";
        QTest::newRow("unknown key") << "key Hyper" << "line 1: unknown key \"Hyper\" (one of Enter, Tab, Escape, Back, Backspace, SelectAll)";
        QTest::newRow("unknown command") << "press btn_save" << "line 1: unknown command \"press\"";
        QTest::newRow("swipe without distance") << "swipe btn_save 10" << "line 1: cannot read \"swipe btn_save 10\"";
        QTest::newRow("pinch to nothing") << "pinch btn_save 0" << "line 1: cannot read \"pinch btn_save 0\"";
        QTest::newRow("bad wait time") << "wait-part btn_save soon" << "line 1: cannot read \"wait-part btn_save soon\"";
        QTest::newRow("unclosed quote") << "wait-text \"SAVE 60" << "line 1: cannot read \"wait-text \"SAVE 60\"";
        QTest::newRow("shot nowhere") << "shot /nonexistent-folder/x.png"
                                      << "line 1: cannot write the picture /nonexistent-folder/x.png";
        QTest::newRow("no web view") << "dump-html page.html" << "line 1: no web view is open";
    }

    void aFailingLineEndsTheRunNamingIt()
    {
        QFETCH(QString, script);
        QFETCH(QString, error);
        QObject owner;
        int saves = 0;
        m_button->addEventListener(MouseEvent::CLICK, &owner, [&](Event &) { ++saves; });
        QString got;
        QCOMPARE(runScript(script, &got), 1);
        QCOMPARE(got, error);
        // Lines before the failing one ran, lines after it did not.
        QCOMPARE(saves, script.startsWith(QLatin1String("# start")) ? 1 : 0);
    }

    void aScriptFileThatCannotBeReadIsReported()
    {
        ScriptDriver driver(m_stage);
        QVERIFY(!driver.load(QStringLiteral("/nonexistent-folder/script.txt")));
        QVERIFY(driver.error().startsWith(QStringLiteral("cannot read the script /nonexistent-folder/script.txt")));
    }
};

QTEST_MAIN(TestScriptDriver)
#include "tst_scriptdriver.moc"
