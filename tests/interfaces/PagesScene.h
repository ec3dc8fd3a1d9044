// What the suites of the tabs and pages share: a real stage of a given size with a root on it,
// the shared sizes set as Main sets them (header and footer heights, LARGE_SCREEN), the menu
// file parsed from the application folder, the real corvane-service with its information pages
// loaded through the web-service client, a host standing in for the main interface's reading
// entry, and PNG shots under gallery/pages/ in the build folder.
#pragma once

#include "AppPaths.h"
#include "BackdropPicture.h"
#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "LayoutAsset.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "SceneInput.h"
#include "ScenePath.h"
#include "ServiceProcess.h"
#include "Sprite.h"
#include "Stage.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QtTest>
#include <memory>

// Receives the carousel's "GET REPORT" as the main interface does (its OpenReading by id).
class ReadingHost : public QObject
{
    Q_OBJECT
public:
    QList<int> opened;
    Q_INVOKABLE void OpenReading(int id) { opened << id; }
};

struct PagesScene
{
    // Header and footer heights as a share of the stage height, as the shell lays them out.
    static constexpr qreal kHeaderShare = 0.08;
    static constexpr qreal kFooterShare = 0.04;

    void open(int w, int h)
    {
        close();
        stage = std::make_unique<Stage>();
        stage->resize(w, h);
        root = new Sprite;
        root->setObjectName(QStringLiteral("root"));
        // The application's background, as Main lays it under every screen.
        Sprite *back = new BackdropPicture(QStringLiteral("AppBack"), root);
        back->setWidth(w);
        back->setHeight(h);
        back->setMouseEnabled(false);
        stage->addRoot(root);
        stage->show();
        // The stage takes its size from the window's resize, which comes from the event loop;
        // a case cannot go on at another size, so one that never comes fails it.
        if (!SceneInput::waitFor([&] { return stage->stageWidth() == w && stage->stageHeight() == h; }))
            QTest::qFail(qPrintable(QStringLiteral("the stage never took the size %1x%2").arg(w).arg(h)), __FILE__, __LINE__);
        GlobalVarContainer::ScreenW = w;
        GlobalVarContainer::ScreenH = h;
        GlobalVarContainer::LARGE_SCREEN = h > 1800;
        GlobalVarContainer::HEADER_HEIGHT = qRound(h * kHeaderShare);
        GlobalVarContainer::FOOTER_HEIGHT = qRound(h * kFooterShare);
        GlobalVarContainer::INTERFACE_HEIGHT =
            h - GlobalVarContainer::HEADER_HEIGHT - GlobalVarContainer::FOOTER_HEIGHT;
    }

    void close()
    {
        delete root;
        root = nullptr;
        stage.reset();
    }

    static bool loadMenu()
    {
        QFile file(AppPaths::dataFile(QStringLiteral("xml/menu.xml")));
        QDomDocument doc;
        if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
            return false;
        GlobalVarContainerParsers::ParseMenu(doc);
        return GlobalVarContainer::MENU_ARRAY.size() > 3;
    }

    // The information pages, from the real service through the client, as at start-up.
    static bool loadPages()
    {
        QObject owner;
        bool done = false;
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &owner, [&](Event &) {
            PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, &owner);
            GlobalVarContainerParsers::ParsePages(PhpUtility::myXML);
            done = true;
        });
        PhpUtility::GetPages();
        return SceneInput::waitFor([&] { return done; }) && !GlobalVarContainer::PAGES_ARRAY.isEmpty();
    }

    static QString galleryDir()
    {
        const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/pages");
        QDir().mkpath(dir);
        return dir;
    }

    // The stage as the user sees it, to gallery/pages/<name>-WxH.png.
    bool shot(const QString &name) const
    {
        const QString file = QStringLiteral("%1/%2-%3x%4.png").arg(galleryDir(), name)
                                 .arg(int(stage->stageWidth())).arg(int(stage->stageHeight()));
        return stage->viewport()->grab().save(file);
    }

    std::unique_ptr<Stage> stage;
    Sprite *root = nullptr;
};
