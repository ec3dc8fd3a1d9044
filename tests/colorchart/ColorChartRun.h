// The colour chart as a person reaches it: the real Main on a real stage against the real
// corvane-service behind a recording relay (analytics included), a new account and person
// signed in on the welcome screen, the home forecast shown, then the menu's "Reports & Charts",
// the colour chart's row and the carousel's "GET REPORT". Gallery pictures go under
// gallery/colorchart/ in the build folder.
#pragma once

#include "ShellScene.h"

#include "ColorChartModule.h"
#include "ReadingsInterface.h"
#include "ReadingsSlider.h"
#include "Tween.h"
#include "RecordingProxy.h"

#include <QDir>

struct ColorChartRun
{
    static constexpr int kRow = 12; // the colour chart's row in the readings list

    ShellScene shell;
    RecordingProxy proxy;

    ~ColorChartRun() { qunsetenv("CORVANE_ANALYTICS_COLLECTOR"); }

    Stage *stage() const { return shell.stage.get(); }

    // Up to the home tab's forecast for a person with these names and birth date (YYYY-MM-DD).
    bool start(int w, int h, const QString &first, const QString &middle, const QString &last,
               const QString &dob, const QString &cfirst, const QString &cmiddle, const QString &clast)
    {
        const bool up = shell.start(w, h, QString(), [this] {
            if (!proxy.listen(shell.service.port()))
                return false;
            qputenv("CORVANE_ANALYTICS_COLLECTOR",
                    QStringLiteral("http://127.0.0.1:%1/collect").arg(proxy.port()).toUtf8());
            proxy.useForClient();
            return true;
        });
        if (!up)
            return false;
        const FieldList person = {{"first_name", first}, {"middle_name", middle}, {"last_name", last},
                                  {"cfirst_name", cfirst}, {"cmiddle_name", cmiddle}, {"clast_name", clast},
                                  {"dob", dob}, {"gender", "0"}, {"user_name", "chartee"}, {"vendor", "9"}};
        if (!shell.signUp({person})) {
            qWarning("the account or its person was refused");
            return false;
        }
        if (!shell.makeCurrent(0)) {
            qWarning("the person could not be made current");
            return false;
        }
        return SceneInput::waitForText(stage(), QStringLiteral("A DAY "), 20000);
    }

    ReadingsInterface *readings() const
    {
        return qobject_cast<ReadingsInterface *>(ScenePath::find(stage(), QStringLiteral("ReadingsInterface")));
    }

    // The readings list with the colour chart's row in view, then its carousel slide.
    bool showSlide()
    {
        if (!readings() && !shell.chooseRow(QStringLiteral("Reports & Charts")))
            return false;
        ReadingsInterface *list = nullptr;
        if (!SceneInput::waitFor([&] { return (list = readings()) && list->rows().size() > kRow; }, 5000))
            return false;
        // The list's arrival: the fade-in of its tab ended.
        const auto arrived = [&] {
            for (const DisplayObject *o = list; o; o = o->parentObject()) {
                if (Tween::isTweening(o, "autoAlpha") || o->alpha() != 1)
                    return false;
            }
            return true;
        };
        if (!SceneInput::waitFor(arrived, 5000))
            return false;
        DisplayObject *row = list->rows().at(kRow);
        // Dragged, then held for two frames before the release: the frame after the last move
        // has passed and the one after it saw no motion, so the list keeps no speed to coast on.
        for (int i = 0; i < 16 && !ScenePath::isVisible(row, stage()); ++i) {
            const qreal h = stage()->height();
            const QPointF from(stage()->width() / 2, h / 2);
            const qreal dy = qBound(-h / 3, h / 2 - ScenePath::centre(row).y(), h / 3);
            QWidget *vp = stage()->viewport();
            QTest::mouseMove(vp, from.toPoint());
            QTest::mousePress(vp, Qt::LeftButton, {}, from.toPoint());
            for (int k = 1; k <= 10; ++k) {
                SceneInput::spin(17);
                QTest::mouseMove(vp, (from + QPointF(0, dy * k / 10)).toPoint());
            }
            if (!SceneInput::waitFrames(stage(), 2))
                return false;
            QTest::mouseRelease(vp, Qt::LeftButton, {}, (from + QPointF(0, dy)).toPoint());
            if (!SceneInput::waitFor([&] { return list->state() == ReadingsInterface::State::AtRest; }))
                return false;
        }
        if (!ScenePath::isVisible(row, stage())) {
            const QPointF c = ScenePath::centre(row);
            qWarning("the row stands at %.0f,%.0f", c.x(), c.y());
            return false;
        }
        SceneInput::tapAt(stage(), ScenePath::centre(row));
        if (!SceneInput::waitForPart(stage(), QStringLiteral("ReadingsSlider/Reading_Slide/btn_go"), 5000))
            return false;
        // The carousel's slide to the colour chart ended.
        ReadingsSlider *slider = nullptr;
        for (DisplayObject *o = ScenePath::find(stage(), QStringLiteral("ReadingsSlider/Reading_Slide/btn_go")); o && !slider;
             o = o->parentObject())
            slider = qobject_cast<ReadingsSlider *>(o);
        return slider && SceneInput::waitFor([&] { return !Tween::isTweening(slider->strip()); }, 5000);
    }

    QPointF goButton() const
    {
        return ScenePath::centre(ScenePath::find(stage(), QStringLiteral("ReadingsSlider/Reading_Slide/btn_go")));
    }

    // "GET REPORT" tapped; the chart once it stands with its diamond.
    ColorChartModule *open()
    {
        if (!showSlide()) {
            qWarning("the colour chart's slide could not be reached");
            return nullptr;
        }
        if (!SceneInput::tap(stage(), QStringLiteral("ReadingsSlider/Reading_Slide/btn_go")))
            return nullptr;
        ColorChartModule *chart = nullptr;
        SceneInput::waitFor([&] {
            chart = qobject_cast<ColorChartModule *>(ScenePath::find(stage(), QStringLiteral("ColorChart_Module")));
            return chart && chart->diamond();
        }, 10000);
        return chart && chart->diamond() ? chart : nullptr;
    }

    Sprite *holder(ColorChartModule *chart) const { return chart->chartHolder(); }

    // Waits for the pan's easing and any zoom to end.
    static bool waitRest(ColorChartModule *chart, int ms = 5000)
    {
        return SceneInput::waitFor([chart] {
            return !chart->panning() && !Tween::isTweening(chart->chartHolder(), "zoom");
        }, ms);
    }

    bool resize(int w, int h)
    {
        stage()->resize(w, h);
        return SceneInput::waitFor([&] { return GlobalVarContainer::ScreenW == w && GlobalVarContainer::ScreenH == h; }, 3000);
    }

    bool shot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/colorchart");
        QDir().mkpath(dir);
        return stage()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};
