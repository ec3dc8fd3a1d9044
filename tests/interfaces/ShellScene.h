// The real Main on a real stage against the real corvane-service, with a signed-up account and
// its people, for the suites of the header and the main interface. The application starts on a
// first run: the licence agreement is accepted, the account signs in on the welcome screen and
// a person is tapped in the person list, so a person becomes current as a user makes it; every
// step after that goes by taps as well.
#pragma once

#include "DebugLog.h"
#include "DropMenu.h"
#include "Footer.h"
#include "GlobalVarContainer.h"
#include "Header.h"
#include "Main.h"
#include "MemoryKeyStore.h"
#include "MainInterface.h"
#include "MainInterfaceScreens.h"
#include "SceneInput.h"
#include "ScenePath.h"
#include "ServiceProcess.h"
#include "Settings.h"
#include "Stage.h"
#include "StandInScreens.h"
#include "SystemBrowser.h"
#include "Tween.h"
#include "User.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace ShellFixture {

inline const QString kApp = QStringLiteral("app_admin.php");

inline FieldList login(const QString &email, const QString &password)
{
    return {{"email", email}, {"password", password}};
}

inline FieldList person(const QString &userName, const QString &first, const QString &middle,
                        const QString &last, const QString &dob)
{
    return {{"first_name", first}, {"middle_name", middle}, {"last_name", last},
            {"cfirst_name", first}, {"cmiddle_name", middle}, {"clast_name", last},
            {"dob", dob}, {"gender", "1"}, {"user_name", userName}, {"vendor", "9"}};
}

// A copy of the service's shipped content with `extraFiles` (name -> XML) added; files load
// in name order, so a name that sorts first puts its rows ahead of the shipped ones.
inline bool contentWith(QTemporaryDir &dir, const QMap<QString, QByteArray> &extraFiles)
{
    const QString shipped = qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/service/content");
    QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = dir.filePath(QDir(shipped).relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).path());
        if (!QFile::copy(from, to))
            return false;
    }
    for (auto i = extraFiles.cbegin(); i != extraFiles.cend(); ++i) {
        QFile f(dir.filePath(i.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(i.value()) != i.value().size())
            return false;
    }
    return true;
}

// The gallery folder of these suites: build/gallery/shell/NAME.
inline QString galleryFile(const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/shell");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// Two people: the first becomes current first.
inline QList<FieldList> twoPeople()
{
    return {person("annie", "Ann", "Marie", "Stone", "1985-07-14"), person("bo", "Bo", "", "Lind", "1990-11-02")};
}

} // namespace ShellFixture

struct ShellScene
{
    QTemporaryDir storage;
    MemoryKeyStore keys; // the machine's protected store, for the saved login
    ServiceProcess service;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<Main> main; // goes before the stage it is on
    QStringList userNames;
    QString email = QStringLiteral("ann@example.org");
    QString password = QStringLiteral("sesame-1");

    ~ShellScene()
    {
        // The web-service client outlives the scene: let every request of this run complete
        // against this service, so none is left to retry against the next test's.
        StandIns::drainRequests();
        StandInHomeTab::hold = false;
        StandInHomeTab::waiting.clear();
        StandInScreen::calls.clear();
        main.reset();
        stage.reset();
        MainInterfaceScreens::reset();
        SystemBrowser::setOpener({});
        qunsetenv("CORVANE_STORAGE_DIR");
    }

    // Fresh state, the service (shipped content or `content`), the browser replaced by a
    // recorder, Main shown on a w x h stage and initialised. `beforeMain` runs once the service
    // is up and before Main exists (a relay put between them, say).
    bool start(int w, int h, const QString &content = QString(), const std::function<bool()> &beforeMain = {})
    {
        GlobalVarContainer::Reset();
        MainInterfaceScreens::reset();
        DebugLog::clear();
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        qputenv("CORVANE_STORAGE_DIR", storage.path().toUtf8());
        SystemBrowser::setOpener([](const QUrl &) { return true; });
        SystemBrowser::resetRequests();
        if (!service.start(0, content)) {
            qWarning("%s", service.output().constData());
            return false;
        }
        service.useForClient();
        if (beforeMain && !beforeMain())
            return false;
        stage = std::make_unique<Stage>();
        stage->resize(w, h);
        main = std::make_unique<Main>(stage.get());
        main->setKeyStore(&keys);
        stage->show();
        // A first run: the licence agreement, accepted, then the welcome screen.
        if (!SceneInput::waitForText(stage.get(), QStringLiteral("I ACCEPT"), 15000)
            || !SceneInput::tapText(stage.get(), QStringLiteral("I ACCEPT")))
            return false;
        return SceneInput::waitForPart(stage.get(), QStringLiteral("Welcome_Screen/btn_login"), 15000);
    }

    // A w x h scene with the stand-ins plugged in (and `readings` among the reading screens)
    // and the first of two people current; with `holdForecast` its home tab waits for
    // StandInHomeTab::releaseAll() before it requests its forecast.
    bool startWithPerson(int w, int h, const QList<int> &readings = {}, bool holdForecast = false,
                         const QString &content = QString())
    {
        if (!start(w, h, content) || !signUp(ShellFixture::twoPeople()))
            return false;
        StandIns::install(readings);
        StandInHomeTab::hold = holdForecast;
        return makeCurrent(0);
    }

    // An account with people, in order.
    bool signUp(const QList<FieldList> &people)
    {
        using namespace ShellFixture;
        if (!service.post(kApp, FieldList{{"ui", "add_account"}} + login(email, password) + FieldList{{"affiliate", "9"}}).isWord("success"))
            return false;
        for (const FieldList &p : people) {
            if (!service.post(kApp, FieldList{{"ui", "add_user"}} + login(email, password) + p).isWord("success"))
                return false;
            for (const auto &[key, value] : p)
                if (key == QLatin1String("user_name"))
                    userNames << value;
        }
        return true;
    }

    // Person `index` of the account becomes current as a user makes it: signed in on the
    // welcome screen when it shows, then tapped in the person list.
    bool makeCurrent(int index = 0)
    {
        Stage *st = stage.get();
        QPointer<MainInterface> before = mainInterface();
        if (ScenePath::find(st, QStringLiteral("Welcome_Screen/btn_login"))) {
            if (!typeInto(QStringLiteral("Welcome_Screen/email_txt"), email)
                || !typeInto(QStringLiteral("Welcome_Screen/pass_txt"), password)
                || !SceneInput::tap(st, QStringLiteral("Welcome_Screen/btn_login")))
                return false;
        }
        if (!SceneInput::waitForPart(st, QStringLiteral("SelectUser_Screen"), 15000)
            || !SceneInput::waitFor([&] { return ScenePath::findText(st, userNames.value(index)); })
            || !SceneInput::tapText(st, userNames.value(index)))
            return false;
        // The list and the cover fade out; the new main interface stands under the header.
        return SceneInput::waitFor([&] { return mainInterface() && mainInterface() != before.data(); })
            && SceneInput::waitGone(st, QStringLiteral("SelectUser_Screen"), 5000)
            && SceneInput::waitFor([this] { return !main->cover() || !main->cover()->isVisible(); }, 5000);
    }

    bool typeInto(const QString &path, const QString &text)
    {
        if (!SceneInput::tap(stage.get(), path))
            return false;
        SceneInput::key(stage.get(), QStringLiteral("SelectAll"));
        SceneInput::key(stage.get(), QStringLiteral("Backspace"));
        SceneInput::type(stage.get(), text);
        return true;
    }

    MainInterface *mainInterface() const { return main ? main->mainInterface() : nullptr; }
    Header *header() const { return main ? main->header.data() : nullptr; }

    bool openMenu() { return StandIns::openMenu(stage.get()); }
    bool chooseRow(const QString &title) { return StandIns::chooseMenuRow(stage.get(), title); }
    QString text(const QString &path) const
    {
        DisplayObject *node = ScenePath::find(stage.get(), path);
        return node ? ScenePath::textOf(node) : QString();
    }
    bool logged(const QString &part) const
    {
        for (const QString &line : DebugLog::recent())
            if (line.contains(part))
                return true;
        return false;
    }
};
