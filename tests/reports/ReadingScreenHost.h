// What the main interface does with a reading screen, for the screen suites: the screen is
// added to the root on top of everything, its CLOSE_MODULE is counted, its web view (if any) is
// disposed of, the screen removed and the memory it left handed back. Also the gallery pictures of the stage under
// gallery/talents/ in the build folder.
#pragma once

#include "CV_Event.h"
#include "Main.h"
#include "MemoryRelease.h"
#include "SceneInput.h"
#include "Stage.h"

#include <QDir>
#include <QPointer>
#include <QWidget>

template <typename Screen>
struct ReadingScreenHost
{
    Main *main = nullptr;
    QPointer<Screen> screen;
    int closes = 0;

    Screen *open(Main *m)
    {
        // A user's tap comes after the last close has run its course (see MemoryRelease).
        SceneInput::waitFor([] { return !MemoryRelease::isPending(); }, 30000);
        main = m;
        screen = new Screen;
        main->addChild(screen);
        screen->addEventListener(CV_Event::CLOSE_MODULE, main, [this](Event &) {
            ++closes;
            close();
        });
        return screen;
    }

    void close()
    {
        if (!screen)
            return;
        closeWebview(screen.data(), 0);
        main->RemoveMe(screen);
        screen = nullptr;
        MemoryRelease::afterReadingClosed();
    }

private:
    template <typename S>
    static auto closeWebview(S *s, int) -> decltype(s->CloseWebview(), void()) { s->CloseWebview(); }
    template <typename S>
    static void closeWebview(S *, long) {}
};

// A picture's file under gallery/<folder>/ in the build folder.
inline QString galleryFile(const QString &folder, const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/") + folder;
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

inline QString galleryFile(const QString &name)
{
    return galleryFile(QStringLiteral("talents"), name);
}

// The stage as the user sees it, web views included.
inline bool saveShot(Stage *stage, const QString &name, const QString &folder = QStringLiteral("talents"))
{
    return stage->grab().save(galleryFile(folder, name));
}
