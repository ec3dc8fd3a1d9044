// What the account-settings suites share: a real stage, the real corvane-service with an account
// and its people, a storage folder with cached documents beside CV_db, taps on a row's own
// buttons, typing into a field by its part name, and pictures under gallery/account/.
#pragma once

#include "ScreenTestStage.h"
#include "TextField.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct AccountScene
{
    ScreenTestStage t;
    PeopleService svc;
    QTemporaryDir storage;
    int accounts = 0;

    bool start()
    {
        GlobalVarContainer::Reset();
        qputenv("CORVANE_STORAGE_DIR", storage.path().toUtf8());
        return svc.start();
    }

    // A new account with the given people, loaded into USERS_ARRAY through the client.
    QString accountWith(const QStringList &names, const QString &password = QStringLiteral("sesame-1"))
    {
        const QString email = QStringLiteral("acct%1@example.org").arg(++accounts);
        if (!svc.addAccount(email, password))
            return QString();
        for (int i = 0; i < names.size(); ++i)
            if (!svc.addPerson(email, password, names.at(i), QStringLiteral("1985-07-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))))
                return QString();
        return svc.loadPeople(email, password) ? email : QString();
    }

    // The people of a login as the service holds them (user_name -> record fields).
    QList<QMap<QString, QString>> servicePeople(const QString &email, const QString &password)
    {
        return svc.app(QStringLiteral("get_users"), PeopleService::login(email, password)).textItems();
    }

    // Cached documents and the picture folder in the storage root.
    void fillStorage()
    {
        QDir root(storage.path());
        root.mkpath(QStringLiteral("CV_db/7"));
        for (const QString &name : {QStringLiteral("profile_1_0_7.html"), QStringLiteral("talents_1_0_7.html"),
                                    QStringLiteral("diamond_1_0_40_9.html"), QStringLiteral("CV_db/7/chart.png")}) {
            QFile f(root.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
    }
    QStringList storageEntries() const
    {
        return QDir(storage.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    Stage *stage() const { return t.stage.get(); }

    // A tap at the centre of `part` (a row's own button, say) as a person makes it.
    bool tapOn(DisplayObject *part)
    {
        if (!part)
            return false;
        SceneInput::tapAt(stage(), part->boundsIn(nullptr).center());
        return true;
    }

    // Replaces the text of the input field `path` by typing, as a person does.
    bool typeInto(const QString &path, const QString &text)
    {
        if (!SceneInput::tap(stage(), path))
            return false;
        SceneInput::key(stage(), QStringLiteral("SelectAll"));
        if (text.isEmpty())
            SceneInput::key(stage(), QStringLiteral("Backspace"));
        else
            SceneInput::type(stage(), text);
        return true;
    }

    QString fieldText(const QString &path) const
    {
        auto *field = qobject_cast<TextField *>(ScenePath::find(stage(), path));
        return field ? field->text() : QStringLiteral("<missing %1>").arg(path);
    }

    bool shot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/account");
        QDir().mkpath(dir);
        // Once every fade and slide on the stage has ended.
        if (!SceneInput::waitFor([this] { return SceneInput::isStill(t.root); }))
            return false;
        return stage()->viewport()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};
