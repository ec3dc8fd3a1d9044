// The set-up of the report screen suites: the real Main on a real stage, its start-up chain
// run against the real corvane-service (shipped content) through a recording relay, a fresh
// storage folder and trash, and a person built from a record. Screens are opened as the main
// interface opens them (added to the root, then the screen's load call) and closed as it
// closes them. Traits name the screen class, its symbol, its load call and its cached name.
#pragma once

#include "CV_Event.h"
#include "CachedDocument.h"
#include "GlobalVarContainer.h"
#include "Main.h"
#include "MemoryRelease.h"
#include "PhpUtility.h"
#include "RecordingProxy.h"
#include "SceneInput.h"
#include "ScenePath.h"
#include "ServiceProcess.h"
#include "Settings.h"
#include "Stage.h"
#include "TextField.h"
#include "UsageTracking.h"
#include "User.h"

#include "WebView.h"

#include <QApplication>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

template <class Traits>
struct ReadingScreenRun
{
    using Module = typename Traits::Module;
    QTemporaryDir home;
    ServiceProcess service;
    RecordingProxy proxy;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<Main> main;
    QPointer<Module> screen;
    int closes = 0;

    QString storage() const { return home.filePath(QStringLiteral("storage")); }

    // Starts everything at w x h and waits for the chapters and the menu file of the start-up.
    // `content`: the service's content folder (empty: the shipped one).
    bool start(int w = 540, int h = 960, const QString &content = QString())
    {
        GlobalVarContainer::Reset();
        qputenv("CORVANE_IGNORE_USER_SETTINGS", "1");
        QDir().mkpath(storage());
        qputenv("CORVANE_STORAGE_DIR", storage().toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        if (!service.start(0, content))
            return false;
        if (!proxy.listen(service.port()))
            return false;
        proxy.useForClient();
        qputenv("CORVANE_ANALYTICS_COLLECTOR", service.address(QStringLiteral("/collect")).toString().toUtf8());
        Settings::reload();
        UsageTracking::Reset();
        stage = std::make_unique<Stage>();
        stage->resize(w, h);
        main = std::make_unique<Main>(stage.get());
        stage->show();
        if (!QTest::qWaitForWindowExposed(stage.get()))
            return false;
        // A first run shows the licence agreement, whose text is a data file of its own: it is
        // waited for, so that its file is not loaded in the middle of a build. It is left
        // unanswered (the sign-in that follows it would change the current person); the
        // screens open above it.
        if (!SceneInput::waitForText(stage.get(), QStringLiteral("I ACCEPT"), 15000))
            return false;
        return QTest::qWaitFor([] {
            return GlobalVarContainer::ALL_CHAPTERS.size() >= 42 && !GlobalVarContainer::NUMBER_COLORS.isEmpty();
        }, 20000);
    }

    // Takes the licence agreement and the start-up cover out of sight, as a signed-in person's
    // window has them when a reading opens (the agreement goes once accepted, the cover fades
    // out after sign-in); start() leaves both on the root beneath the screens. Timed runs call
    // it, so that every repaint of a build draws what that person's window draws.
    void hideStartUpLayers()
    {
        if (EULA *eula = main->eula())
            eula->setVisible(false);
        if (Sprite *cover = main->cover())
            cover->setAutoAlpha(0);
    }

    void stop()
    {
        if (screen)
            closeScreen();
        main.reset();
        stage.reset();
        qunsetenv("CORVANE_ANALYTICS_COLLECTOR");
        qunsetenv("CORVANE_SERVICE_BASE_ADDRESS");
        Settings::reload();
    }

    // The person: a record with id 57 (unless given), built now and made current.
    static void person(const QString &first, const QString &middle, const QString &last,
                       const QString &dob, const QString &id = QStringLiteral("57"))
    {
        PersonRecord r;
        r.insert("id", id);
        r.insert("user_name", "tester");
        r.insert("gender", "1");
        r.insert("first_name", first);
        r.insert("middle_name", middle);
        r.insert("last_name", last);
        r.insert("cfirst_name", first);
        r.insert("cmiddle_name", middle);
        r.insert("clast_name", last);
        r.insert("dob", dob);
        User::Create(r);
    }

    // A real account on the service with one person (Ann Marie Lee, born 29 July 1970), made
    // current with the account's login, as a signed-in person is. The person's id, or empty.
    QString account(const QString &email, const QString &password = QStringLiteral("secret-pass"))
    {
        const FieldList login{{"email", email}, {"password", password}};
        if (!service.post("app_admin.php", FieldList{{"ui", "add_account"}} + login + FieldList{{"affiliate", "0"}}).isWord("success"))
            return QString();
        const FieldList who{{"first_name", "Ann"}, {"middle_name", "Marie"}, {"last_name", "Lee"},
                            {"cfirst_name", "Ann"}, {"cmiddle_name", "Marie"}, {"clast_name", "Lee"},
                            {"dob", "1970-7-29"}, {"gender", "1"}, {"user_name", "ann"}, {"vendor", "9"}};
        if (!service.post("app_admin.php", FieldList{{"ui", "add_user"}} + login + who).isWord("success"))
            return QString();
        const auto people = service.post("app_admin.php", FieldList{{"ui", "get_users"}} + login).items();
        if (people.isEmpty())
            return QString();
        const QString id = people.last().value("id").toString();
        GlobalVarContainer::ACCOUNT_EMAIL = email;
        GlobalVarContainer::ACCOUNT_PASSWORD = password;
        person("Ann", "Marie", "Lee", "07/29/1970", id);
        return id;
    }

    // What the main interface's entry does: the screen on the root, then its load call.
    Module *open()
    {
        // A user's tap comes after the last close has run its course (see MemoryRelease).
        SceneInput::waitFor([] { return !MemoryRelease::isPending(); }, 30000);
        screen = new Module;
        main->addChild(screen);
        screen->addEventListener(CV_Event::CLOSE_MODULE, main.get(), [this](Event &) {
            ++closes;
            closeScreen();
        });
        Traits::load(*screen);
        return screen;
    }

    // What the main interface does on CLOSE_MODULE: CloseWebview, off the root, and the memory
    // the reading left handed back.
    void closeScreen()
    {
        if (!screen)
            return;
        screen->CloseWebview();
        main->RemoveMe(screen);
        screen = nullptr;
        MemoryRelease::afterReadingClosed();
    }

    // The close button tapped, and what the close started run (the next tap a user makes comes
    // after it).
    bool tapClose()
    {
        const bool tapped = SceneInput::tap(stage.get(), Traits::symbol() + QStringLiteral("/btn_close"));
        return tapped && SceneInput::waitFor([] { return !MemoryRelease::isPending(); }, 30000);
    }

    QString coverText(const char *part) const
    {
        if (!screen || !screen->cover())
            return QString();
        auto *field = qobject_cast<TextField *>(screen->cover()->findPart(QString::fromLatin1(part)));
        return field ? field->text() : QString();
    }

    bool coverShown() const { return ScenePath::find(stage.get(), Traits::symbol() + QStringLiteral("/cover/back")) != nullptr; }

    // The profile posts (core and readings) seen by the relay.
    QList<RecordingProxy::Request> profilePosts() const
    {
        QList<RecordingProxy::Request> out;
        for (const auto &r : proxy.posts(QStringLiteral("profile_builder.php"))) {
            const QString ui = r.fields.value(QStringLiteral("ui"));
            if (ui == QLatin1String("getcore") || ui == QLatin1String("getprofile"))
                out << r;
        }
        return out;
    }

    static constexpr int kBuildTimeout = 120000;

    // Failed posts given up after two quick retries, so a stopped service shows within seconds;
    // the default policy comes back with the next call of restoreRetries.
    static void quickRetries()
    {
        ServiceChannel::Policy quick;
        quick.retryDelaysMs = {100, 200};
        quick.transferTimeoutMs = 2000;
        PhpUtility::setPolicy(quick);
    }
    static void restoreRetries() { PhpUtility::setPolicy(ServiceChannel::Policy()); }

    static QString readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The text the web view shows now.
    static QString pageText(WebView *view)
    {
        QString text;
        bool done = false;
        view->view()->page()->toPlainText([&](const QString &t) { text = t; done = true; });
        if (!SceneInput::waitFor([&] { return done; }, 20000))
            qWarning("the web view did not give its text");
        return text;
    }

    // Waits for the end of a build: the cover gone. False after the build time-out. The wait
    // runs the event loop as the application does (QTest::qWaitFor sleeps 10 ms between its
    // passes, which holds up every step of the web engine's work on this thread).
    bool waitBuilt() const
    {
        return SceneInput::waitFor([this] { return screen && !screen->cover(); }, kBuildTimeout);
    }

    QString cachedPath() const { return CachedDocument::Path(Traits::cachedName()); }
    QString pictureFolder() const { return storage() + QStringLiteral("/CV_db/images/folder_57"); }
};

// The suite's entry: the web engine needs its environment before the application exists.
#define READING_SCREEN_TEST_MAIN(TestClass)                                                 \
    int main(int argc, char **argv)                                                         \
    {                                                                                       \
        WebView::prepareEnvironment();                                                      \
        QApplication app(argc, argv);                                                       \
        TestClass test;                                                                     \
        return QTest::qExec(&test, argc, argv);                                             \
    }
