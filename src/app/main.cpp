// The application's entry point: the stage window with the one Main as its root.
//
// CORVANE_SCREENSHOT=file.png makes the application save a picture of its window after
// CORVANE_SCREENSHOT_DELAY milliseconds (default 3000) and quit: a look at what a user sees,
// for checks on machines without a screen (under xvfb-run).
//
// CORVANE_DRIVE=script.txt runs the script's user actions on the live stage (ScriptDriver) and
// quits with its status. CORVANE_WINDOW_SIZE=WxH sets the window's first size (540x960 when
// unset). CORVANE_TODAY=YYYY-MM-DD fixes the date of the application's one clock (its time of
// day keeps running with the system clock), for tests and demonstrations.
#include "Main.h"
#include "NumerologyClock.h"
#include "ScriptDriver.h"
#include "Stage.h"
#include "WebEngineWarmup.h"
#include "WebView.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

// A size such as "1080x1920"; nothing when the text is not one.
std::optional<QSize> windowSize(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    const QSize size = m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    return size.width() > 0 && size.height() > 0 ? std::optional<QSize>(size) : std::nullopt;
}

// Stops the start with a message naming the variable that cannot be used.
int refuse(const char *variable, const QString &value, const char *form)
{
    std::fprintf(stderr, "%s=\"%s\" is not %s\n", variable, qPrintable(value), form);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // Web views are made later, on demand, but their engine needs its flags before the
    // application object exists.
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    // The engine starts once the home tab's first forecast is shown.
    WebEngineWarmup::setEnabled(true);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));

    const QString today = qEnvironmentVariable("CORVANE_TODAY");
    if (!today.isEmpty()) {
        const QDate day = QDate::fromString(today.trimmed(), Qt::ISODate);
        if (!day.isValid())
            return refuse("CORVANE_TODAY", today, "a date YYYY-MM-DD");
        NumerologyClock::SetDefault(NumerologyClock::OnDay(day));
    }
    const QString sizeText = qEnvironmentVariable("CORVANE_WINDOW_SIZE");
    const std::optional<QSize> size = windowSize(sizeText);
    if (!sizeText.isEmpty() && !size)
        return refuse("CORVANE_WINDOW_SIZE", sizeText, "a size WxH");

    Stage stage;
    if (size)
        stage.resize(*size);
    new Main(&stage); // owned by the stage's scene
    stage.show();

    const QString script = qEnvironmentVariable("CORVANE_DRIVE");
    if (!script.isEmpty()) {
        auto *driver = new ScriptDriver(&stage, &stage);
        if (!driver->load(script)) {
            std::fprintf(stderr, "drive: %s\n", qPrintable(driver->error()));
            return 2;
        }
        driver->start();
    }

    const QString shot = qEnvironmentVariable("CORVANE_SCREENSHOT");
    if (!shot.isEmpty()) {
        bool ok = false;
        int delay = qEnvironmentVariableIntValue("CORVANE_SCREENSHOT_DELAY", &ok);
        if (!ok)
            delay = 3000;
        QTimer::singleShot(delay, &stage, [&stage, shot] {
            const bool saved = stage.grab().save(shot);
            qInfo("Screenshot %s: %s", qPrintable(shot), saved ? "saved" : "could not be written");
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
