// The home tab's daily forecast in a real scene against the real corvane-service, with the
// clock fixed on March 5, 2026 and a person born 07/14/1985: today's picture, request, date
// line and text; dates chosen by tapping the calendar's day cells; a day without a text; a
// picture that cannot be loaded; dates chosen while a request is out. Also the home tab's
// pictures at 1080 x 1920 and 1280 x 800 (build/gallery/home/).
#include "CV_Event.h"
#include "DailyForecastModule.h"
#include "DailyInterface.h"
#include "DebugLog.h"
#include "RequestLog.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "LoadedImage.h"
#include "MainInterface.h"
#include "MainInterfaceScreens.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingScreens.h"
#include "SceneInput.h"
#include "ScenePath.h"
#include "ServiceProcess.h"
#include "ServiceReply.h"
#include "Settings.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextField.h"
#include "Tween.h"
#include "User.h"
#include "VirtualTimerSource.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

const QString kEmail = QStringLiteral("rae@example.com");
const QString kPassword = QStringLiteral("Forecast-Pass-42");

// The forecast requests the client posted, in order.
QList<QMap<QString, QString>> forecastRequests()
{
    return RequestLog::posted(QStringLiteral("app_admin.php"), QStringLiteral("forecast"));
}

QString galleryFile(const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/home");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// A tap at the centre of the object as a person gives it, when a person can see it.
bool tap(Stage *stage, DisplayObject *target)
{
    if (!target || !ScenePath::isVisible(target, stage))
        return false;
    SceneInput::tapAt(stage, ScenePath::centre(target));
    return true;
}

// The day cell of the open calendar named by its date text (month/day/year).
DisplayObject *dayCell(DailyForecastModule *mod, const QString &date)
{
    return mod->datePicker() ? mod->datePicker()->dayCell(date) : nullptr;
}

// An application folder without forecast pictures for the life of the object (the layout
// symbols are still read from the real one).
struct NoPictures
{
    QTemporaryDir app;
    const QByteArray layout = qgetenv("CORVANE_LAYOUT_DIR");
    const QByteArray appDir = qgetenv("CORVANE_APP_DIR");
    NoPictures()
    {
        qputenv("CORVANE_LAYOUT_DIR", QDir(QString::fromLocal8Bit(appDir)).filePath(QStringLiteral("layout")).toLocal8Bit());
        qputenv("CORVANE_APP_DIR", app.path().toLocal8Bit());
    }
    ~NoPictures()
    {
        qputenv("CORVANE_APP_DIR", appDir);
        if (layout.isNull())
            qunsetenv("CORVANE_LAYOUT_DIR");
        else
            qputenv("CORVANE_LAYOUT_DIR", layout);
    }
};

} // namespace

class TestDailyForecast : public QObject
{
    Q_OBJECT

    ServiceProcess m_service;
    PersonRecord m_record;
    QString m_personId;
    // Blogs the main interface made: the home tab has it load the blog once.
    int m_blogs = 0;

    // One home screen on a real stage of the given size, the tab below a header stand-in.
    struct Home
    {
        std::unique_ptr<Stage> stage;
        Sprite *root = nullptr;
        DailyInterface *tab = nullptr;
        DailyForecastModule *alone = nullptr;
        DailyForecastModule *mod() const { return tab ? qobject_cast<DailyForecastModule *>(tab->dailyForecastMod()) : alone; }
        TextField *text(const QString &name) const { return mod()->textPart(QStringLiteral("content/") + name); }
        TextField *dateLine() const { return mod()->textPart(QStringLiteral("header/number_txt")); }
        DisplayObject *calendarButton() const { return mod()->part(QStringLiteral("header/btn_calendar")); }
    };

    void makeStage(Home &home, int w, int h)
    {
        home.stage = std::make_unique<Stage>();
        home.stage->resize(w, h);
        home.stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(home.stage.get()));
        home.root = new Sprite();
        home.stage->addRoot(home.root);
        GlobalVarContainer::MainStage = home.stage.get();
        GlobalVarContainer::ScreenW = w;
        GlobalVarContainer::ScreenH = h;
        GlobalVarContainer::LARGE_SCREEN = h > 1800;
        // Header and footer as the shell lays them out: a band at the top and at the bottom.
        GlobalVarContainer::HEADER_HEIGHT = qRound(w * 0.14);
        GlobalVarContainer::FOOTER_HEIGHT = qRound(w * 0.06);
        GlobalVarContainer::INTERFACE_HEIGHT = h - GlobalVarContainer::HEADER_HEIGHT - GlobalVarContainer::FOOTER_HEIGHT;
        auto *band = new Sprite(home.root);
        band->graphics().beginFill(0x261b57);
        band->graphics().drawRect(0, 0, w, GlobalVarContainer::HEADER_HEIGHT);
        band->graphics().drawRect(0, h - GlobalVarContainer::FOOTER_HEIGHT, w, GlobalVarContainer::FOOTER_HEIGHT);
    }

    void openHome(Home &home, int w, int h)
    {
        makeStage(home, w, h);
        // The main interface makes the home tab and starts it.
        auto *main = new MainInterface(GlobalVarContainer::HEADER_HEIGHT, home.root);
        GlobalVarContainer::MAIN_INTERFACE = main;
        home.tab = qobject_cast<DailyInterface *>(main->dailyInterface());
        QVERIFY(home.tab);
        QCOMPARE(home.tab->y(), GlobalVarContainer::HEADER_HEIGHT);
    }

    // The forecast module alone under the header, its picture loader on a virtual clock.
    DailyForecastModule *openModule(Home &home, int w, int h, VirtualTimerSource &clock)
    {
        makeStage(home, w, h);
        home.alone = new DailyForecastModule(GlobalVarContainer::INTERFACE_HEIGHT, home.root);
        home.alone->setY(GlobalVarContainer::HEADER_HEIGHT);
        home.alone->setTimerSource(&clock);
        return home.alone;
    }

    static bool waitShown(int &count, int want, int ms = 15000)
    {
        return QTest::qWaitFor([&] { return count >= want; }, ms);
    }

    static void countShows(DailyForecastModule *mod, QObject *owner, int *count)
    {
        mod->addEventListener(CV_Event::MODULE_LOADED, owner, [count](Event &) { ++*count; },
                              QByteArrayLiteral("count"));
    }

    // Taps the calendar button and then the day cell of `date`.
    static void chooseDate(Home &home, const QString &date)
    {
        QVERIFY(!home.mod()->calendarOpen());
        QVERIFY(tap(home.stage.get(), home.calendarButton()));
        QVERIFY(home.mod()->calendarOpen());
        QVERIFY2(tap(home.stage.get(), dayCell(home.mod(), date)), qPrintable(date));
        QVERIFY(!home.mod()->calendarOpen());
    }

private slots:
    void initTestCase()
    {
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2026, 3, 5)));
        // The shell's home tab takes its forecast from the application's factory, as Main gives it.
        MainInterfaceScreens::setFactory(ReadingScreens::factory());
        // A fixed port, so the service comes back at the same address after a restart.
        QVERIFY(m_service.start(ServiceProcess::freePort(), QStringLiteral(CORVANE_FORECAST_CONTENT)));
        m_service.useForClient();

        QVERIFY(m_service.post(QStringLiteral("app_admin.php"),
                               {{"ui", "add_account"}, {"email", kEmail}, {"password", kPassword}, {"affiliate", "0"}})
                    .isWord(QStringLiteral("success")));
        const ServiceAnswer login = m_service.post(QStringLiteral("app_admin.php"),
                                                   {{"ui", "get_account"}, {"email", kEmail}, {"password", kPassword}});
        const QString accountId = login.root().firstChildElement("item").firstChildElement("id").text();
        QVERIFY(!accountId.isEmpty());
        QVERIFY(m_service.post(QStringLiteral("app_admin.php"),
                               {{"ui", "add_user"}, {"first_name", "Maria"}, {"middle_name", "Lynn"},
                                {"last_name", "Stone"}, {"cfirst_name", "Rae"}, {"cmiddle_name", ""},
                                {"clast_name", "Stone"}, {"dob", "1985-07-14"}, {"gender", "1"},
                                {"user_name", "rae"}, {"aid", accountId}, {"email", kEmail},
                                {"password", kPassword}, {"vendor", "9"}})
                    .isWord(QStringLiteral("success")));
        const ServiceAnswer people = m_service.post(QStringLiteral("app_admin.php"),
                                                    {{"ui", "get_users"}, {"email", kEmail}, {"password", kPassword}});
        GlobalVarContainerParsers::ParseUsers(ServiceReply(QString::fromUtf8(people.body)));
        QCOMPARE(GlobalVarContainer::USERS_ARRAY.size(), 1);
        m_record = *GlobalVarContainer::USERS_ARRAY.first();
        m_personId = m_record.value("id").toString();
        QCOMPARE(m_record.value("dob").toString(), QStringLiteral("07/14/1985"));
    }

    void init()
    {
        GlobalVarContainer::Reset();
        DebugLog::clear();
        GlobalVarContainer::ACCOUNT_EMAIL = kEmail;
        GlobalVarContainer::ACCOUNT_PASSWORD = kPassword;
        m_blogs = 0;
        MainInterfaceScreens::setMaker(MainInterfaceScreens::Kind::Blog, [this] {
            ++m_blogs;
            auto *blog = new Sprite();
            blog->QObject::setParent(GlobalVarContainer::MAIN_INTERFACE);
            return ScreenHandle::of(blog);
        });
        User::Create(m_record);
        QVERIFY(GlobalVarContainer::USER);
    }

    void cleanup()
    {
        QTRY_COMPARE(PhpUtility::pendingRequests(), 0);
        MainInterfaceScreens::reset();
    }

    void todaysForecast()
    {
        Home home;
        openHome(home, 1080, 1920);
        int shown = 0;
        countShows(home.mod(), this, &shown);
        QVERIFY(!GlobalVarContainer::INIT_LOADED);
        QVERIFY(waitShown(shown, 1));
        QVERIFY(GlobalVarContainer::INIT_LOADED);

        // Today's cycles are stored on the person.
        const User &u = *GlobalVarContainer::USER;
        QCOMPARE(u.SUN_VALUE, 3.0);
        QCOMPARE(u.SUN_VALUE_STRING, QStringLiteral("3"));
        QCOMPARE(u.PERSONAL_YEAR_VALUE, 4.0);
        QCOMPARE(u.PERSONAL_MONTH_VALUE, 7.0);
        QCOMPARE(u.PERSONAL_DAY_VALUE, 3.0);

        // Picture first, then the one request with the date and the personal day.
        QCOMPARE(home.mod()->loader()->path(), QStringLiteral("images/forecast_img/7-5.jpg"));
        QVERIFY(home.mod()->loader()->picture());
        const auto sent = forecastRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("month"), QStringLiteral("3"));
        QCOMPARE(sent[0].value("day"), QStringLiteral("5"));
        QCOMPARE(sent[0].value("num"), QStringLiteral("3"));
        QCOMPARE(sent[0].value("id"), m_personId);
        QVERIFY(sent[0].value("daily") == QLatin1String("0") || sent[0].value("daily") == QLatin1String("1"));
        QCOMPARE(sent[0].value("daily"), QString::number(u.DAILY_HIT));

        QCOMPARE(home.dateLine()->text(), QStringLiteral("March 5, 2026"));
        // Title in capitals, untouched by replacements, in 64-pixel type on this tall screen.
        QCOMPARE(home.text("title_txt")->text(), QStringLiteral("A DAY TO ~FIRST~ SHINE"));
        QVERIFY(home.text("title_txt")->htmlText().startsWith(QStringLiteral("<font size='64px'>")));
        // Every "~first~" of the text is the current first name; "\r" is a line break.
        const QString desc = home.text("desc_txt")->htmlText();
        QVERIFY(desc.startsWith(QStringLiteral("<font size='56px'>Rae, today is a Personal Day 3.<br/>Say what you feel, Rae, and")));
        QVERIFY(desc.endsWith(QStringLiteral("</font><br/><br/>")));
        QVERIFY(!desc.contains(QStringLiteral("~first~")));
        QVERIFY(!desc.contains(QLatin1Char('\r')));

        // The picture is a square of a fifth of the stage width at the content's top left,
        // the title beside it and the text below it.
        DisplayObject *icon = home.mod()->part(QStringLiteral("content/icon"));
        QVERIFY(icon);
        const QRectF pic = home.mod()->loader()->boundsIn(home.mod()->content());
        QVERIFY(qAbs(pic.width() - 216) < 1 && qAbs(pic.height() - 216) < 1);
        QVERIFY(qAbs(pic.left()) < 1 && qAbs(pic.top()) < 1);
        QCOMPARE(home.text("title_txt")->x(), 236.0);
        QVERIFY(home.text("desc_txt")->y() >= 236.0);
        // The text is W - 60 wide, less what the scroll bar at the right edge needs.
        const QRectF bar = home.mod()->scroller()->boundsIn(nullptr);
        QVERIFY(bar.right() <= 1080.5);
        const qreal textW = home.text("desc_txt")->width();
        QVERIFY(textW <= 1020 && textW > 980);
        QVERIFY(home.mod()->content()->x() + textW <= bar.left() + 0.5);
        QCOMPARE(home.text("title_txt")->width(), textW - 216);
        QCOMPARE(home.mod()->content()->y(), home.mod()->contentTop());

        // The first forecast has the main interface load the blog, once.
        QCOMPARE(m_blogs, 1);
    }

    void calendarDates()
    {
        Home home;
        openHome(home, 1080, 1920);
        int shown = 0;
        countShows(home.mod(), this, &shown);
        QVERIFY(waitShown(shown, 1));

        // A second tap on the calendar button closes the calendar without a request.
        QVERIFY(tap(home.stage.get(), home.calendarButton()));
        QVERIFY(home.mod()->calendarOpen());
        QVERIFY(home.mod()->datePicker()->isOnStage());
        QVERIFY(tap(home.stage.get(), home.calendarButton()));
        QVERIFY(!home.mod()->calendarOpen());
        QVERIFY(!home.mod()->datePicker()->isOnStage());
        QCOMPARE(PhpUtility::pendingRequests(), 0);
        QCOMPARE(forecastRequests().size(), 1);
        QCOMPARE(shown, 1);

        // Dates chosen in the calendar: the date line, the picture (the date's personal month,
        // the day without a leading zero), the request; today's cycles stay on the person.
        struct Case { const char *date; const char *line; const char *picture; const char *num; const char *title; };
        const Case cases[] = {
            {"3/12/2026", "March 12, 2026", "images/forecast_img/7-12.jpg", "1", "A DAY TO BEGIN"},
            {"3/6/2026", "March 6, 2026", "images/forecast_img/7-6.jpg", "4", "A DAY TO BUILD"},
            {"3/13/2026", "March 13, 2026", "images/forecast_img/7-13.jpg", "2", "NO ENTRY YET"},
        };
        for (const Case &c : cases) {
            const int before = shown;
            chooseDate(home, QLatin1String(c.date));
            QCOMPARE(home.dateLine()->text(), QLatin1String(c.line));
            QVERIFY(waitShown(shown, before + 1));
            QCOMPARE(home.mod()->loader()->path(), QLatin1String(c.picture));
            const auto last = forecastRequests().last();
            const QStringList parts = QString::fromLatin1(c.date).split(QLatin1Char('/'));
            QCOMPARE(last.value("month"), parts[0]);
            QCOMPARE(last.value("day"), parts[1]);
            QCOMPARE(last.value("num"), QLatin1String(c.num));
            QCOMPARE(home.text("title_txt")->text(), QLatin1String(c.title));
            QCOMPARE(GlobalVarContainer::USER->PERSONAL_DAY_VALUE, 3.0);
            QCOMPARE(GlobalVarContainer::USER->PERSONAL_MONTH_VALUE, 7.0);
        }
        // A day without a text: "No Entry Yet" in capitals as the title and as it stands as the
        // text, and the forecast counts as shown.
        QCOMPARE(home.text("desc_txt")->text().trimmed(), QStringLiteral("No Entry Yet"));
        QCOMPARE(shown, 4);
        QVERIFY(QTest::qWaitFor([&] { return home.mod()->loader()->picture() != nullptr; }, 5000));

        // A day of the next month: its own personal month names the picture (April 2, 2026 is
        // personal month 8, personal day 1).
        QVERIFY(tap(home.stage.get(), home.calendarButton()));
        QVERIFY(tap(home.stage.get(), home.mod()->datePicker()->findPart(QStringLiteral("btn_next"))));
        QVERIFY(tap(home.stage.get(), dayCell(home.mod(), QStringLiteral("4/2/2026"))));
        QCOMPARE(home.dateLine()->text(), QStringLiteral("April 2, 2026"));
        QVERIFY(waitShown(shown, 5));
        QCOMPARE(home.mod()->loader()->path(), QStringLiteral("images/forecast_img/8-2.jpg"));
        QCOMPARE(forecastRequests().last().value("month"), QStringLiteral("4"));
        QCOMPARE(forecastRequests().last().value("day"), QStringLiteral("2"));
        QCOMPARE(forecastRequests().last().value("num"), QStringLiteral("1"));
        QCOMPARE(GlobalVarContainer::USER->PERSONAL_MONTH_VALUE, 7.0);

        // Only the first forecast loaded the blog.
        QCOMPARE(m_blogs, 1);
        QCOMPARE(forecastRequests().size(), 5);
    }

    // A date chosen while a request is out: that reply is dropped and the last date asked for
    // is the one shown.
    void lastChosenDateWins()
    {
        Home home;
        openHome(home, 1080, 1920);
        int shown = 0;
        countShows(home.mod(), this, &shown);
        QVERIFY(waitShown(shown, 1));

        // The service is away for a moment: the request of the 12th is out (its post is retried)
        // while the 6th is chosen.
        m_service.stop();
        chooseDate(home, QStringLiteral("3/12/2026"));
        QCOMPARE(PhpUtility::pendingRequests(), 1);
        chooseDate(home, QStringLiteral("3/6/2026"));
        QCOMPARE(home.dateLine()->text(), QStringLiteral("March 6, 2026"));
        QCOMPARE(PhpUtility::pendingRequests(), 1); // one request at a time
        QVERIFY(m_service.restart());
        QVERIFY(waitShown(shown, 2));
        QTRY_COMPARE(PhpUtility::pendingRequests(), 0);
        // Settled: no request out and the chosen day's picture in.
        QTRY_COMPARE(home.mod()->loader()->path(), QStringLiteral("images/forecast_img/7-6.jpg"));
        QVERIFY(QTest::qWaitFor([&] { return home.mod()->loader()->picture() != nullptr; }, 5000));
        QCOMPARE(shown, 2);
        QCOMPARE(home.text("title_txt")->text(), QStringLiteral("A DAY TO BUILD"));
        QCOMPARE(home.dateLine()->text(), QStringLiteral("March 6, 2026"));
        const auto sent = forecastRequests();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[1].value("day"), QStringLiteral("12"));
        QCOMPARE(sent[2].value("day"), QStringLiteral("6"));
        QTRY_COMPARE(home.mod()->loader()->path(), QStringLiteral("images/forecast_img/7-6.jpg"));
    }

    // A text longer than the space scrolls under its mask with a finger drag; a short one
    // shows no scroll bar.
    void touchScrolling()
    {
        Home home;
        openHome(home, 1280, 800);
        int shown = 0;
        countShows(home.mod(), this, &shown);
        QVERIFY(waitShown(shown, 1));
        chooseDate(home, QStringLiteral("3/6/2026"));
        QVERIFY(waitShown(shown, 2));
        DailyForecastModule *mod = home.mod();
        DisplayObject *backplate = mod->part(QStringLiteral("content/backplate"));
        QVERIFY(backplate->height() > mod->space());
        QVERIFY(ScenePath::isVisible(mod->scroller(), home.stage.get()));
        QCOMPARE(mod->content()->y(), mod->contentTop());
        // Drag the text up by 200 units: the content follows and stays within its range.
        const QPointF from = ScenePath::centre(mod->part(QStringLiteral("content/desc_txt")));
        SceneInput::swipeAt(home.stage.get(), QPointF(from.x(), qMin(from.y(), 700.0)), QPointF(0, -200));
        QTRY_VERIFY(mod->content()->y() < mod->contentTop() - 50);
        QVERIFY(QTest::qWaitFor([&] { return !Tween::isTweening(mod->content(), "y"); }, 5000));
        const qreal bottom = mod->content()->y() + backplate->height();
        QVERIFY(bottom >= mod->contentTop() + mod->space() - 1);
        // The next forecast starts at the top again.
        chooseDate(home, QStringLiteral("3/12/2026"));
        QVERIFY(waitShown(shown, 3));
        QCOMPARE(mod->content()->y(), mod->contentTop());
    }

    // Pictures that cannot be loaded (an application folder without them): the loader gives up
    // after its four attempts and the text is requested and shown all the same.
    void missingPicture()
    {
        NoPictures noPictures;
        Home home;
        VirtualTimerSource clock;
        DailyForecastModule *mod = openModule(home, 1280, 800, clock);
        int shown = 0;
        countShows(mod, this, &shown);
        mod->GetDailyForecast();
        // Each attempt's read runs from the event loop (posted before processEvents is called)
        // and fails; the text waits for the picture.
        QCoreApplication::processEvents();
        QCOMPARE(PhpUtility::pendingRequests(), 0);
        for (int i = 0; i < LoadedImage::kMaxAttempts - 1; ++i) {
            clock.advance(LoadedImage::kAttemptMs);
            QCoreApplication::processEvents();
        }
        QCOMPARE(PhpUtility::pendingRequests(), 0);
        QCOMPARE(forecastRequests().size(), 0);
        clock.advance(LoadedImage::kAttemptMs);
        QVERIFY(waitShown(shown, 1));
        QVERIFY(GlobalVarContainer::INIT_LOADED);
        QVERIFY(!mod->loader()->picture());
        QCOMPARE(mod->textPart(QStringLiteral("content/title_txt"))->text(), QStringLiteral("A DAY TO ~FIRST~ SHINE"));
        // Not a large screen: the fields keep their own sizes.
        QVERIFY(!mod->textPart(QStringLiteral("content/title_txt"))->htmlText().contains(QStringLiteral("<font")));
        QVERIFY(mod->textPart(QStringLiteral("content/desc_txt"))->htmlText().endsWith(QStringLiteral("moment.<br/><br/>")));
        QCOMPARE(forecastRequests().size(), 1);
    }

    // A date chosen before today's picture is in: today's text is never sent after it.
    void dateChosenBeforeTodaysPicture()
    {
        NoPictures noPictures;
        Home home;
        VirtualTimerSource clock;
        DailyForecastModule *mod = openModule(home, 1080, 1920, clock);
        int shown = 0;
        countShows(mod, this, &shown);
        mod->GetDailyForecast();
        QCoreApplication::processEvents(); // today's first attempt fails
        QVERIFY(tap(home.stage.get(), mod->part(QStringLiteral("header/btn_calendar"))));
        QVERIFY(tap(home.stage.get(), dayCell(mod, QStringLiteral("3/12/2026"))));
        QVERIFY(waitShown(shown, 1));
        QCOMPARE(mod->textPart(QStringLiteral("content/title_txt"))->text(), QStringLiteral("A DAY TO BEGIN"));
        // Today's picture gives up (its last attempt runs out on the clock): nothing is sent for
        // today.
        for (int i = 0; i < LoadedImage::kMaxAttempts; ++i) {
            clock.advance(LoadedImage::kAttemptMs);
            QCoreApplication::processEvents();
        }
        QCOMPARE(PhpUtility::pendingRequests(), 0);
        QCOMPARE(shown, 1);
        QCOMPARE(forecastRequests().size(), 1);
        QCOMPARE(forecastRequests()[0].value("day"), QStringLiteral("12"));
        QCOMPARE(mod->textPart(QStringLiteral("content/title_txt"))->text(), QStringLiteral("A DAY TO BEGIN"));
        QCOMPARE(mod->textPart(QStringLiteral("header/number_txt"))->text(), QStringLiteral("March 12, 2026"));
    }

    // The home screen and the open calendar as a person sees them, with long texts scrolling.
    void gallery_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("1080x1920") << 1080 << 1920;
        QTest::newRow("1280x800") << 1280 << 800;
    }

    void gallery()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        Home home;
        openHome(home, w, h);
        int shown = 0;
        countShows(home.mod(), this, &shown);
        QVERIFY(waitShown(shown, 1));
        QVERIFY(QTest::qWaitFor([&] { return home.mod()->loader()->picture() != nullptr; }, 5000));
        const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
        // Every named part a person can see lies inside the stage; no two buttons overlap.
        QCOMPARE(ScenePath::partsOutsideStage(home.stage.get(), home.tab), QStringList());
        QCOMPARE(ScenePath::overlappingButtons(home.stage.get(), home.tab), QStringList());
        const QImage screen = home.stage->grab().toImage();
        QVERIFY(screen.save(galleryFile(QStringLiteral("home_%1.png").arg(size))));

        QVERIFY(tap(home.stage.get(), home.calendarButton()));
        QVERIFY(home.mod()->calendarOpen());
        // The open calendar lies inside the module, right of the stage's left edge.
        const QRectF picker = home.mod()->datePicker()->boundsIn(nullptr);
        QVERIFY2(picker.left() >= 0 && picker.right() <= w && picker.bottom() <= h, qPrintable(size));
        QCOMPARE(ScenePath::partsOutsideStage(home.stage.get(), home.tab), QStringList());
        QVERIFY(home.stage->grab().toImage().save(galleryFile(QStringLiteral("home_calendar_%1.png").arg(size))));
        QVERIFY(tap(home.stage.get(), dayCell(home.mod(), QStringLiteral("3/6/2026"))));

        // A text longer than the screen, with its scroll bar.
        QVERIFY(waitShown(shown, 2));
        QVERIFY(QTest::qWaitFor([&] { return home.mod()->loader()->picture() != nullptr; }, 5000));
        QVERIFY(ScenePath::isVisible(home.mod()->scroller(), home.stage.get()));
        QCOMPARE(ScenePath::partsOutsideStage(home.stage.get(), home.tab), QStringList());
        QVERIFY(home.stage->grab().toImage().save(galleryFile(QStringLiteral("home_long_%1.png").arg(size))));
    }
};

QTEST_MAIN(TestDailyForecast)
#include "tst_dailyforecast.moc"
