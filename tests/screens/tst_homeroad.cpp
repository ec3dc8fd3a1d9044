// The road to the home screen through the real application against the real service, with the
// clock fixed on March 5, 2026: the agreement, the login, the person list, a tap on the person
// born 07/14/1985, and the home tab's forecast under the header. Also a timed run from the tap
// on the person to the forecast text on screen.
#include "DailyForecastModule.h"
#include "DailyInterface.h"
#include "DebugLog.h"
#include "RequestLog.h"
#include "EntryRun.h"
#include "MainInterface.h"
#include "MainInterfaceScreens.h"
#include "NumerologyClock.h"
#include "User.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

const QString kEmail = QStringLiteral("maria@example.com");
const QString kPassword = QStringLiteral("secret77");

FieldList login() { return {{"email", kEmail}, {"password", kPassword}}; }

// Spins the event loop without a pause until `condition` holds (true) or `ms` pass, so the
// moment it comes true is measured to the millisecond.
bool waitClosely(const std::function<bool()> &condition, int ms = 15000)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// The forecast requests the client posted, in order.
QList<QMap<QString, QString>> forecastRequests()
{
    return RequestLog::posted(QStringLiteral("app_admin.php"), QStringLiteral("forecast"));
}

} // namespace

class TestHomeRoad : public QObject
{
    Q_OBJECT

    // The service with the account and its two people, the application started on a w x h
    // stage with the real home tab, the agreement accepted and the account logged in: the
    // person list is on screen.
    void toThePersonList(EntryRun &run, int w, int h)
    {
        QVERIFY2(run.startService(), run.service.output().constData());
        QVERIFY(run.service.post(QStringLiteral("app_admin.php"),
                                 FieldList{{"ui", "add_account"}, {"affiliate", "0"}} + login()).isWord("success"));
        for (const FieldList &p : {FieldList{{"user_name", "maria"}, {"first_name", "Maria"}, {"middle_name", "Lynn"},
                                             {"last_name", "Stone"}, {"cfirst_name", "Rae"}, {"cmiddle_name", ""},
                                             {"clast_name", "Stone"}, {"dob", "1985-07-14"}},
                                   FieldList{{"user_name", "otto"}, {"first_name", "Otto"}, {"middle_name", ""},
                                             {"last_name", "Vale"}, {"cfirst_name", "Otto"}, {"cmiddle_name", ""},
                                             {"clast_name", "Vale"}, {"dob", "1990-02-09"}}}) {
            QVERIFY(run.service.post(QStringLiteral("app_admin.php"),
                                     FieldList{{"ui", "add_user"}, {"gender", "1"}, {"aid", "0"}, {"vendor", "9"}}
                                         + login() + p).isWord("success"));
        }
        run.start(w, h);
        MainInterfaceScreens::setMaker(MainInterfaceScreens::Kind::HomeTab, {}); // the real home tab
        QVERIFY(run.waitText(QStringLiteral("I ACCEPT")));
        QVERIFY(run.tapText(QStringLiteral("I ACCEPT")));
        QVERIFY(run.waitPart(QStringLiteral("Welcome_Screen/btn_login")));
        QVERIFY(run.typeInto(QStringLiteral("Welcome_Screen/email_txt"), kEmail));
        QVERIFY(run.typeInto(QStringLiteral("Welcome_Screen/pass_txt"), kPassword));
        QVERIFY(run.tap(QStringLiteral("Welcome_Screen/btn_login")));
        QVERIFY(run.waitPart(QStringLiteral("SelectUser_Screen")));
        QVERIFY(run.waitText(QStringLiteral("maria")));
        QVERIFY(SceneInput::waitStill(run.stage.get(), QStringLiteral("SelectUser_Screen"))); // its fade-in ended
    }

    static DailyForecastModule *forecast()
    {
        auto *main = qobject_cast<MainInterface *>(GlobalVarContainer::MAIN_INTERFACE.data());
        auto *tab = main ? qobject_cast<DailyInterface *>(main->dailyInterface()) : nullptr;
        return tab ? qobject_cast<DailyForecastModule *>(tab->dailyForecastMod()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2026, 3, 5)));
    }

    void cleanup()
    {
        MainInterfaceScreens::reset();
    }

    void tapOnAPersonShowsTheirForecast()
    {
        EntryRun run;
        toThePersonList(run, 1080, 1920);
        DebugLog::clear();
        QVERIFY(run.tapText(QStringLiteral("maria")));

        // The header names the person; the home tab shows today's forecast for them.
        QVERIFY(run.waitText(QStringLiteral("MARIA LYNN STONE")));
        QVERIFY(run.waitText(QStringLiteral("JULY 14, 1985")));
        QVERIFY(SceneInput::waitFor([] { return GlobalVarContainer::INIT_LOADED; }, 15000));
        DailyForecastModule *mod = forecast();
        QVERIFY(mod);
        QCOMPARE(mod->loader()->path(), QStringLiteral("images/forecast_img/7-5.jpg"));
        const auto sent = forecastRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("month"), QStringLiteral("3"));
        QCOMPARE(sent[0].value("day"), QStringLiteral("5"));
        QCOMPARE(sent[0].value("num"), QStringLiteral("3"));
        QCOMPARE(sent[0].value("id"), QString::number(GlobalVarContainer::USER->ID));
        QCOMPARE(sent[0].value("daily"), QString::number(GlobalVarContainer::USER->DAILY_HIT));
        QCOMPARE(mod->textPart(QStringLiteral("header/number_txt"))->text(), QStringLiteral("March 5, 2026"));
        QCOMPARE(mod->textPart(QStringLiteral("content/title_txt"))->text(), QStringLiteral("A DAY TO SHINE"));
        // The current first name, not the birth name, stands for "~first~".
        QVERIFY(mod->textPart(QStringLiteral("content/desc_txt"))->text().startsWith(QStringLiteral("Rae, today is a Personal Day 3")));
        QVERIFY(ScenePath::isVisible(mod->part(QStringLiteral("header/btn_calendar")), run.stage.get()));

        // The menu now acts: the person list comes back through it.
        QVERIFY(run.chooseMenuRow(QStringLiteral("Switch/Add User")));
        QVERIFY(run.waitPart(QStringLiteral("SelectUser_Screen")));
    }

    // From the tap on a person to the forecast text on screen, against the service's own time
    // for the two requests of that road: the update check and the forecast. Prints figures;
    // asserts nothing on time.
    void timedRun()
    {
        EntryRun run;
        toThePersonList(run, 1080, 1920);
        const ServiceAnswer people = run.service.post(QStringLiteral("app_admin.php"), FieldList{{"ui", "get_users"}} + login());
        const QString id = people.textItems().value(0).value("id");
        auto serviceMs = [&](const FieldList &fields) {
            QList<qint64> runs;
            for (int i = 0; i < 7; ++i) {
                QElapsedTimer t;
                t.start();
                run.service.post(QStringLiteral("app_admin.php"), fields);
                runs << t.nsecsElapsed();
            }
            std::sort(runs.begin(), runs.end());
            return runs[3] / 1e6;
        };
        const double forecastMs = serviceMs(FieldList{{"ui", "forecast"}, {"month", "3"}, {"day", "5"}, {"num", "3"},
                                                      {"id", id}, {"daily", "0"}} + login());
        const double updateMs = serviceMs({{"ui", "getvendorupdates"}});

        DisplayObject *row = ScenePath::findText(run.stage.get(), QStringLiteral("maria"));
        QVERIFY(row);
        const QPointF at = ScenePath::centre(row);
        QElapsedTimer t;
        t.start();
        SceneInput::tapAt(run.stage.get(), at);
        QVERIFY(waitClosely([] { return GlobalVarContainer::INIT_LOADED; }));
        const double appMs = t.nsecsElapsed() / 1e6;
        QVERIFY(!forecast()->textPart(QStringLiteral("content/desc_txt"))->text().isEmpty());
        const double service = forecastMs + updateMs;
        qInfo().noquote() << QStringLiteral("tap on a person -> forecast text shown: %1 ms; service time: forecast "
                                            "%2 ms + update check %3 ms = %4 ms; budget 1.5 x %4 + 150 = %5 ms")
                                 .arg(appMs, 0, 'f', 1)
                                 .arg(forecastMs, 0, 'f', 2)
                                 .arg(updateMs, 0, 'f', 2)
                                 .arg(service, 0, 'f', 2)
                                 .arg(1.5 * service + 150, 0, 'f', 1);
    }
};

QTEST_MAIN(TestHomeRoad)
#include "tst_homeroad.moc"
