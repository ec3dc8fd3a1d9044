// The set-up of the relationship screen suites: the real Main and service of the report screen
// suites (behind the recording relay), an account whose person is Mary Ann Smith (now Mary
// Smith, 07/14/1985, female), today fixed (5 March 2026 unless given), and one of the three
// relationship screens opened and closed as the main interface opens and closes it. Helpers
// store partners straight on the service, fill the partner form by taps and typing, and read
// the chain's requests back from the relay.
#pragma once

#include "MemoryRelease.h"
#include "ProfileScreenRun.h"
#include "RelationshipFixture.h"
#include "RelationshipForecastModule.h"
#include "RelationshipFrame.h"
#include "RelationshipMonthlyForecastModule.h"
#include "RelationshipReportModule.h"
#include "VirtualTimerSource.h"

#include <QPointer>
#include <QStringList>
#include <functional>

struct RelationshipScreenRun : ProfileScreenRun
{
    // The three readings by their report type: 0 profile, 1 yearly, 2 monthly.
    static QString symbol() { return QStringLiteral("Relationship_Report_Module"); }
    static QString titleOf(int type)
    {
        return QStringList{"RELATIONSHIP REPORT", "RELATIONSHIP FORECAST", "RELATIONSHIP MONTHLY FORECAST"}.value(type);
    }

    QString personId;
    QPointer<RelationshipFrame> frame;
    int frameCloses = 0;
    int type = 0;

    explicit RelationshipScreenRun(const QDate &today = QDate(2026, 3, 5))
    {
        NumerologyClock::SetDefault(NumerologyClock::Fixed(QDateTime(today, QTime(12, 0))));
    }
    ~RelationshipScreenRun() { NumerologyClock::ResetDefault(); }

    static FieldList login()
    {
        return {{"email", GlobalVarContainer::ACCOUNT_EMAIL}, {"password", GlobalVarContainer::ACCOUNT_PASSWORD}};
    }

    // Starts the application and the service at w x h, makes the account and Mary current.
    bool begin(int w = 540, int h = 960)
    {
        if (!start(w, h))
            return false;
        GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("mary@example.org");
        GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("secret-pass");
        if (!service.post("app_admin.php", FieldList{{"ui", "add_account"}, {"affiliate", "0"}} + login()).isWord("success"))
            return false;
        const FieldList mary{{"first_name", "Mary"}, {"middle_name", "Ann"}, {"last_name", "Smith"},
                             {"cfirst_name", "Mary"}, {"cmiddle_name", ""}, {"clast_name", "Smith"},
                             {"dob", "1985-7-14"}, {"gender", "1"}, {"user_name", "mary"}, {"vendor", "9"}};
        if (!service.post("app_admin.php", FieldList{{"ui", "add_user"}} + login() + mary).isWord("success"))
            return false;
        const auto people = service.post("app_admin.php", FieldList{{"ui", "get_users"}} + login()).items();
        if (people.isEmpty())
            return false;
        personId = people.last().value("id").toString();
        User::Create(RelationshipFixture::maryAsPerson(personId));
        return true;
    }

    // A partner stored on the service for Mary with report type `reportType`.
    bool storePartner(int reportType, const QString &first = "John", const QString &middle = "Michael",
                      const QString &last = "Doe", const QString &cfirst = "John", const QString &clast = "Doe",
                      const QString &dob = "1980-3-7", int gender = 0)
    {
        const FieldList p{{"first_name", first}, {"middle_name", middle}, {"last_name", last},
                          {"cfirst_name", cfirst}, {"cmiddle_name", ""}, {"clast_name", clast},
                          {"dob", dob}, {"gender", QString::number(gender)}, {"userID", personId},
                          {"report_type", QString::number(reportType)}};
        return service.post("app_admin.php", FieldList{{"ui", "add_relationship"}} + login() + p).isWord("success");
    }

    // Started with John stored for reading `t`, that screen open and its list loaded.
    RelationshipFrame *openWithJohn(int t)
    {
        if (!begin() || !storePartner(t))
            return nullptr;
        RelationshipFrame *s = openScreen(t);
        return waitReady() ? s : nullptr;
    }

    // The screen of report type `t`, put on the root as the main interface puts it.
    RelationshipFrame *openScreen(int t)
    {
        // A user's tap comes after the last close has run its course (see MemoryRelease).
        SceneInput::waitFor([] { return !MemoryRelease::isPending(); }, 30000);
        type = t;
        RelationshipFrame *s = nullptr;
        if (t == 0)
            s = new RelationshipReportModule;
        else if (t == 1)
            s = new RelationshipForecastModule;
        else
            s = new RelationshipMonthlyForecastModule;
        frame = s;
        main->addChild(s);
        s->addEventListener(CV_Event::CLOSE_MODULE, main.get(), [this](Event &) {
            ++frameCloses;
            closeFrame();
        });
        return s;
    }
    void closeFrame()
    {
        if (!frame)
            return;
        frame->CloseWebview();
        main->RemoveMe(frame);
        frame = nullptr;
        MemoryRelease::afterReadingClosed();
    }
    void finish()
    {
        closeFrame();
        SceneInput::waitFor([] { return PhpUtility::pendingRequests() == 0; }, 30000);
        stop();
    }

    QString part(const QString &p) const { return symbol() + QLatin1Char('/') + p; }
    bool tapPart(const QString &p) { return SceneInput::tap(stage.get(), part(p)); }
    bool shown(const QString &p) const { return ScenePath::find(stage.get(), part(p)) != nullptr; }
    QString textAt(const QString &p) const { return ScenePath::textOf(ScenePath::find(stage.get(), part(p))); }
    bool typeInto(const QString &p, const QString &text)
    {
        if (!tapPart(p))
            return false;
        SceneInput::type(stage.get(), text);
        return true;
    }

    // Waits for the list reply: the list or the form on the screen.
    bool waitReady(int ms = 20000) const
    {
        return SceneInput::waitFor([this] {
            return frame && (frame->state() == RelationshipFrame::State::List || frame->state() == RelationshipFrame::State::Form);
        }, ms);
    }

    // The worked partner typed into the form from the gender panel to the review, by taps.
    bool fillJohn(const QString &year = "1980", int monthButton = 2, const QString &day = "7")
    {
        return tapPart("reportFields/setup_fields/btn_male") && tapPart("reportFields/btn_next")
            && typeInto("reportFields/birth_fields/firstname_txt", "John")
            && typeInto("reportFields/birth_fields/middlename_txt", "Michael")
            && typeInto("reportFields/birth_fields/lastname_txt", "Doe")
            && pickMonth(monthButton)
            && typeInto("reportFields/birth_fields/day_txt", day)
            && typeInto("reportFields/birth_fields/year_txt", year)
            && tapPart("reportFields/btn_next")
            && typeInto("reportFields/current_fields/firstname_int_txt", "John")
            && typeInto("reportFields/current_fields/lastname_int_txt", "Doe")
            && tapPart("reportFields/btn_next");
    }
    bool pickMonth(int button)
    {
        return tapPart("reportFields/birth_fields/month_combo")
            && SceneInput::waitForPart(stage.get(), QStringLiteral("EasyMonth_Selector/btn_%1").arg(button), 3000)
            && SceneInput::tap(stage.get(), QStringLiteral("EasyMonth_Selector/btn_%1").arg(button))
            && SceneInput::waitGone(stage.get(), QStringLiteral("EasyMonth_Selector"), 3000);
    }

    bool waitDocument(int ms = kBuildTimeout) const
    {
        return SceneInput::waitFor([this] { return frame && frame->documentShown(); }, ms);
    }

    // The posts of one ui, oldest first.
    QList<RecordingProxy::Request> postsOf(const QString &ui) const
    {
        QList<RecordingProxy::Request> out;
        for (const auto &r : proxy.requests())
            if (r.fields.value("ui") == ui)
                out << r;
        return out;
    }
    // The chain's requests as "compat(1,2)", "reading(66,8)", "month(4,3)", "chapters".
    QStringList chainPosts() const
    {
        QStringList out;
        for (const auto &r : proxy.requests()) {
            const QString ui = r.fields.value("ui");
            const auto f = [&r](const char *k) { return r.fields.value(QLatin1String(k)); };
            if (ui == "get_compatabilities" || ui == "get_relationship_forecast")
                out << QStringLiteral("compat(%1,%2)").arg(f("one"), f("two"));
            else if (ui == "getprofile")
                out << QStringLiteral("reading(%1,%2)").arg(f("ref"), f("num"));
            else if (ui == "singlemonths")
                out << QStringLiteral("month(%1,%2)").arg(f("year"), f("month"));
            else if (ui == "getchapters")
                out << QStringLiteral("chapters");
        }
        return out;
    }
    // How many page views of `page` the service's collector has recorded.
    int pageViews(const QString &page)
    {
        int n = 0;
        for (const auto &hit : service.get(QStringLiteral("/collect/recent?limit=500")).textItems())
            n += hit.value("t") == QLatin1String("pageview") && hit.value("dp") == page;
        return n;
    }
    QString coverText(const char *p) const
    {
        if (!frame || !frame->cover())
            return QString();
        auto *t = qobject_cast<TextField *>(frame->cover()->findPart(QString::fromLatin1(p)));
        return t ? t->text() : QString();
    }
};
