// The home tab inside the real shell (Main, header, footer, main interface) against the real
// service, with the clock fixed on March 5, 2026 and a person born 07/14/1985: the forecast
// under the header, the blog made once, the date last picked kept across a visit to another
// tab, and the home screen's pictures at 1080 x 1920 and 1280 x 800.
#include "DailyForecastModule.h"
#include "DailyInterface.h"
#include "ShellScene.h"

#include <algorithm>

namespace {

// A tap at the centre of an object a person can see.
bool tapObject(Stage *stage, DisplayObject *target)
{
    if (!target || !ScenePath::isVisible(target, stage))
        return false;
    SceneInput::tapAt(stage, ScenePath::centre(target));
    return true;
}

QString homeGallery(const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/home");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

} // namespace

class TestHomeTab : public QObject
{
    Q_OBJECT

    // The shell on a w x h stage with the stand-ins of the other screens and the real home tab;
    // the person born 07/14/1985 is made current and the forecast is awaited.
    bool open(ShellScene &s, int w, int h)
    {
        if (!s.start(w, h) || !s.signUp({ShellFixture::person("maria", "Maria", "Lynn", "Stone", "1985-07-14")}))
            return false;
        StandIns::install();
        MainInterfaceScreens::setMaker(MainInterfaceScreens::Kind::HomeTab, {});
        return s.makeCurrent(0);
    }

    static DailyForecastModule *forecast(ShellScene &s)
    {
        auto *tab = qobject_cast<DailyInterface *>(s.mainInterface()->dailyInterface());
        return tab ? qobject_cast<DailyForecastModule *>(tab->dailyForecastMod()) : nullptr;
    }

    static QString text(DailyForecastModule *mod, const QString &part)
    {
        TextField *field = mod ? mod->textPart(part) : nullptr;
        return field ? field->text() : QString();
    }

    // The home tab's parts that leave the stage. The scrolling content runs on below its mask,
    // which is what must stay inside; the header's menu is the header's own affair.
    static QStringList outsideStage(ShellScene &s)
    {
        QStringList out = ScenePath::partsOutsideStage(s.stage.get(), s.mainInterface()->dailyInterface());
        out.erase(std::remove_if(out.begin(), out.end(), [](const QString &p) { return p.contains(QLatin1String("/content/")); }),
                  out.end());
        const QRectF mask = forecast(s)->part(QStringLiteral("content_mask"))->boundsIn(nullptr);
        if (!QRectF(0, 0, s.stage->stageWidth(), s.stage->stageHeight()).contains(mask))
            out << QStringLiteral("content_mask");
        return out;
    }

private slots:
    void initTestCase()
    {
        NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2026, 3, 5)));
    }

    void homeScreen_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("1080x1920") << 1080 << 1920;
        QTest::newRow("1280x800") << 1280 << 800;
    }

    void homeScreen()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        ShellScene s;
        QVERIFY(open(s, w, h));
        DailyForecastModule *mod = forecast(s);
        QVERIFY(mod);
        QVERIFY(SceneInput::waitFor([] { return GlobalVarContainer::INIT_LOADED; }, 15000));
        QVERIFY(s.mainInterface()->blogModule());

        // The tab fills the space between the header and the footer.
        QCOMPARE(s.mainInterface()->dailyInterface()->y(), s.mainInterface()->H_Height());
        const QRectF area = mod->boundsIn(nullptr);
        QVERIFY(qAbs(area.height() - GlobalVarContainer::INTERFACE_HEIGHT) < 1);
        QVERIFY(qAbs(area.bottom() - (h - GlobalVarContainer::FOOTER_HEIGHT)) < 2);

        QCOMPARE(text(mod, "header/number_txt"), QStringLiteral("March 5, 2026"));
        QCOMPARE(text(mod, "content/title_txt"), QStringLiteral("A DAY TO SHINE"));
        QVERIFY(text(mod, "content/desc_txt").startsWith(QStringLiteral("Maria, today is a Personal Day 3")));
        QCOMPARE(mod->loader()->path(), QStringLiteral("images/forecast_img/7-5.jpg"));
        QVERIFY(SceneInput::waitFor([mod] { return mod->loader()->picture() != nullptr; }));

        QVERIFY(SceneInput::waitStill(s.stage.get(), QStringLiteral("DailyInterface"))); // its fade-in ended
        const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
        QCOMPARE(outsideStage(s), QStringList());
        QCOMPARE(ScenePath::overlappingButtons(s.stage.get(), s.mainInterface()->dailyInterface()), QStringList());
        QVERIFY(s.stage->grab().toImage().save(homeGallery(QStringLiteral("shell_home_%1.png").arg(size))));

        QVERIFY(tapObject(s.stage.get(), mod->part(QStringLiteral("header/btn_calendar"))));
        QVERIFY(mod->calendarOpen());
        QVERIFY(SceneInput::waitStill(s.stage.get(), QStringLiteral("DailyInterface")));
        QCOMPARE(outsideStage(s), QStringList());
        QVERIFY(s.stage->grab().toImage().save(homeGallery(QStringLiteral("shell_calendar_%1.png").arg(size))));
    }

    // Three dates later, one blog; the home tab shown again after the blog still holds the
    // date last picked.
    void dateKeptAcrossTabs()
    {
        ShellScene s;
        QVERIFY(open(s, 1080, 1920));
        DailyForecastModule *mod = forecast(s);
        QVERIFY(SceneInput::waitFor([] { return GlobalVarContainer::INIT_LOADED; }, 15000));
        QPointer<DisplayObject> blog = s.mainInterface()->blogModule();
        QVERIFY(blog);

        for (const char *date : {"3/12/2026", "3/20/2026", "3/8/2026"}) {
            QVERIFY(tapObject(s.stage.get(), mod->part(QStringLiteral("header/btn_calendar"))));
            QVERIFY2(tapObject(s.stage.get(), mod->datePicker()->dayCell(QLatin1String(date))), date);
            QVERIFY(SceneInput::waitFor([] { return PhpUtility::pendingRequests() == 0; }, 10000));
        }
        QCOMPARE(text(mod, "header/number_txt"), QStringLiteral("March 8, 2026"));
        const QString title = text(mod, "content/title_txt");
        QCOMPARE(s.mainInterface()->blogModule(), blog.data());

        QVERIFY(s.chooseRow("Blog"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "BlogModule"));
        QVERIFY(SceneInput::waitGone(s.stage.get(), "DailyInterface"));
        QVERIFY(s.chooseRow("Daily Forecast"));
        QVERIFY(SceneInput::waitForPart(s.stage.get(), "DailyInterface"));
        QCOMPARE(forecast(s), mod);
        QCOMPARE(text(mod, "header/number_txt"), QStringLiteral("March 8, 2026"));
        QCOMPARE(text(mod, "content/title_txt"), title);
        QCOMPARE(mod->loader()->path(), QStringLiteral("images/forecast_img/7-8.jpg"));
        QCOMPARE(s.mainInterface()->blogModule(), blog.data());
        QCOMPARE(GlobalVarContainer::USER->PERSONAL_DAY_VALUE, 3.0);
    }
};

QTEST_MAIN(TestHomeTab)
#include "tst_hometab.moc"
