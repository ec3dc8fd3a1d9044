// The application's entry point: the stage window with the one Main as its root.
//
// CORVANE_SCREENSHOT=file.png makes the application save a picture of its window after
// CORVANE_SCREENSHOT_DELAY milliseconds (default 3000) and quit: a look at what a user sees,
// for checks on machines without a screen (under xvfb-run).
#include "Main.h"
#include "Stage.h"
#include "WebView.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    // Web views are made later, on demand, but their engine needs its flags before the
    // application object exists.
    WebView::prepareEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));

    Stage stage;
    new Main(&stage); // owned by the stage's scene
    stage.show();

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
