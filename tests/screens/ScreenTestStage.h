// What the screen suites share: a real stage of a given size with a root on it, the shared
// state sized to it, the real corvane-service with an account and its people, the people
// loaded through the web-service client, a conductor that records the screen-flow hand-overs,
// and PNG snapshots of the stage under gallery/screens/ in the build folder.
#pragma once

#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "SceneInput.h"
#include "ScenePath.h"
#include "ScreenFlow.h"
#include "ServiceProcess.h"
#include "Sprite.h"
#include "Stage.h"

#include <QDir>
#include <QStringList>
#include <QtTest>
#include <memory>

// Records which screen-flow operation the screens handed over to.
class RecordingFlow : public QObject, public ScreenFlow
{
public:
    QStringList calls;
    void onAddUser() override { calls << QStringLiteral("onAddUser"); }
    void onCancelUserSelect() override { calls << QStringLiteral("onCancelUserSelect"); }
    void onCancelUserAdded() override { calls << QStringLiteral("onCancelUserAdded"); }
    void onReturnToLogin() override { calls << QStringLiteral("onReturnToLogin"); }
};

struct ScreenTestStage
{
    // A stage of w × h with an empty root on it, shown; ScreenW / ScreenH follow it.
    void open(int w, int h)
    {
        close();
        stage = std::make_unique<Stage>();
        stage->resize(w, h);
        root = new Sprite;
        root->setObjectName(QStringLiteral("root"));
        stage->addRoot(root);
        stage->show();
        // The stage takes its size from the window's resize, which comes from the event loop;
        // a case cannot go on at another size, so one that never comes fails it.
        if (!SceneInput::waitFor([&] { return stage->stageWidth() == w && stage->stageHeight() == h; }))
            QTest::qFail(qPrintable(QStringLiteral("the stage never took the size %1x%2").arg(w).arg(h)), __FILE__, __LINE__);
        GlobalVarContainer::ScreenW = w;
        GlobalVarContainer::ScreenH = h;
        ScreenFlow::setConductor(&flow);
    }

    void close()
    {
        if (root)
            delete root;
        root = nullptr;
        stage.reset();
        flow.calls.clear();
    }

    // Writes the stage as the user sees it to gallery/screens/<name>.png.
    bool shot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/screens");
        QDir().mkpath(dir);
        return stage->viewport()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    std::unique_ptr<Stage> stage;
    Sprite *root = nullptr;
    RecordingFlow flow;
};

// The real service with helpers to make accounts and people through its own protocol.
struct PeopleService
{
    bool start()
    {
        if (!service.start())
            return false;
        service.useForClient();
        return true;
    }

    ServiceAnswer app(const QString &ui, FieldList fields)
    {
        fields.prepend({QStringLiteral("ui"), ui});
        return service.post(QStringLiteral("app_admin.php"), fields);
    }

    static FieldList login(const QString &email, const QString &password)
    {
        return {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    }

    bool addAccount(const QString &email, const QString &password)
    {
        return app(QStringLiteral("add_account"), login(email, password) + FieldList{{QStringLiteral("affiliate"), QStringLiteral("0")}})
            .isWord(QStringLiteral("success"));
    }

    bool addPerson(const QString &email, const QString &password, const QString &userName, const QString &dob)
    {
        const FieldList person = {{"first_name", "Ada"},  {"middle_name", ""},       {"last_name", "Stone"},
                                  {"cfirst_name", "Ada"}, {"cmiddle_name", ""},      {"clast_name", "Stone"},
                                  {"dob", dob},           {"gender", "1"},           {"user_name", userName},
                                  {"vendor", "9"}};
        return app(QStringLiteral("add_user"), login(email, password) + person).isWord(QStringLiteral("success"));
    }

    // Signs the client's state in as the account and loads its people into USERS_ARRAY through
    // the web-service client, as the welcome screen does.
    bool loadPeople(const QString &email, const QString &password)
    {
        GlobalVarContainer::ACCOUNT_EMAIL = email;
        GlobalVarContainer::ACCOUNT_PASSWORD = password;
        QObject owner;
        bool done = false;
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, &owner, [&](Event &) {
            PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, &owner);
            GlobalVarContainerParsers::ParseUsers(PhpUtility::myXML);
            done = true;
        });
        PhpUtility::SaveNewData({{"email", email}, {"password", password}, {"ui", "get_users"}});
        return SceneInput::waitFor([&] { return done; });
    }

    ServiceProcess service;
};
