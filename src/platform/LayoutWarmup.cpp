#include "LayoutWarmup.h"

#include "LayoutAsset.h"
#include "Sprite.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace {

struct WarmupSteps
{
    bool started = false;
    bool done = false;
    QStringList symbols;
    std::unique_ptr<Sprite> built;
};

WarmupSteps &steps()
{
    static WarmupSteps s;
    return s;
}

void end()
{
    steps().done = true;
}

// One symbol in two steps, each in its own turn: built, then drawn and dropped.
void step()
{
    WarmupSteps &s = steps();
    if (!QCoreApplication::instance()) {
        s.built.reset();
        end();
        return;
    }
    if (s.built) {
        // Drawn at the scale the pictures are drawn at, so that the glyphs drawn are those a
        // picture draws.
        s.built->renderToImage(1);
        s.built.reset();
    } else if (!s.symbols.isEmpty()) {
        s.built.reset(LayoutAsset::create(s.symbols.takeFirst()));
    } else {
        end();
        return;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), step);
}

} // namespace

void LayoutWarmup::start()
{
    WarmupSteps &s = steps();
    if (s.started)
        return;
    s.started = true;
    if (!QCoreApplication::instance()) {
        end();
        return;
    }
    // A symbol still held as the application ends goes with it.
    qAddPostRoutine([] { steps().built.reset(); });
    for (const QString &file : QDir(LayoutAsset::folder()).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        s.symbols << file.chopped(4);
    QTimer::singleShot(0, QCoreApplication::instance(), step);
}

bool LayoutWarmup::isDone()
{
    return steps().done;
}
