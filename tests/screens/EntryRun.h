// The real Main on a stage of a given size against the real corvane-service, with a storage
// folder and a key store that outlive one run, so a test can start the application again on
// the same saved logins. Also small helpers for the entry screens: typing into a named field.
#pragma once

#include "DataManager.h"
#include "GlobalVarContainer.h"
#include "Main.h"
#include "MemoryKeyStore.h"
#include "SceneInput.h"
#include "ScenePath.h"
#include "ServiceProcess.h"
#include "Settings.h"
#include "Stage.h"
#include "StandInScreens.h"
#include "TextField.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

struct EntryRun
{
    EntryRun()
    {
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        qputenv("CORVANE_STORAGE_DIR", storage.path().toUtf8());
    }
    ~EntryRun()
    {
        stop();
        qunsetenv("CORVANE_STORAGE_DIR");
    }

    bool startService()
    {
        GlobalVarContainer::Reset();
        if (!service.start(0))
            return false;
        service.useForClient();
        return true;
    }

    // A new Main on a new stage: the application starting (again).
    Main &start(int w = 600, int h = 900)
    {
        stop();
        GlobalVarContainer::USER.reset();
        // The home tab shows a forecast from the service, so the header's menu comes to act.
        StandIns::installHomeTab();
        stage = std::make_unique<Stage>();
        stage->resize(w, h);
        main = std::make_unique<Main>(stage.get());
        main->setKeyStore(&keys);
        stage->show();
        return *main;
    }
    // The application ending: Main and its stage go.
    void stop()
    {
        StandIns::drainRequests();
        main.reset();
        stage.reset();
    }

    // Taps the field at `path` and types `text` into it (after clearing what it held).
    bool typeInto(const QString &path, const QString &text)
    {
        if (!SceneInput::tap(stage.get(), path))
            return false;
        SceneInput::key(stage.get(), QStringLiteral("SelectAll"));
        SceneInput::key(stage.get(), QStringLiteral("Backspace"));
        SceneInput::type(stage.get(), text);
        return true;
    }
    bool tap(const QString &path) { return SceneInput::tap(stage.get(), path); }
    bool tapText(const QString &text) { return SceneInput::tapText(stage.get(), text); }
    // A row of the header's menu ("Log Out", "Switch/Add User"), once the menu acts: the home
    // tab has shown its first forecast.
    bool chooseMenuRow(const QString &title)
    {
        return SceneInput::waitFor([] { return GlobalVarContainer::INIT_LOADED; })
            && StandIns::chooseMenuRow(stage.get(), title);
    }
    DisplayObject *waitPart(const QString &path, int ms = 15000) { return SceneInput::waitForPart(stage.get(), path, ms); }
    bool waitText(const QString &text, int ms = 15000) { return SceneInput::waitForText(stage.get(), text, ms); }
    // The text of the visible part at `path`; empty when there is none.
    QString textAt(const QString &path)
    {
        const DisplayObject *node = ScenePath::find(stage.get(), path);
        return node ? ScenePath::textOf(node) : QString();
    }

    // Saved logins of the storage folder as (email, save_info), read from the file itself.
    QList<QPair<QString, int>> savedLogins() const;

    QTemporaryDir storage;
    MemoryKeyStore keys; // the machine's protected store, for every run of this test
    ServiceProcess service;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<Main> main; // goes before the stage it is on
};
