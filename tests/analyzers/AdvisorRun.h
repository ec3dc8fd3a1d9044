// The set-up of the name analyzers' screen suites: the real Main on a real stage against the
// real corvane-service behind the recording relay (ReadingScreenRun), a real account with one
// person made current, names stored for that person as earlier readings, the screen opened and
// closed as the main interface does it, and what the relay saw, by script and ui.
#pragma once

#include "CoverRecorder.h"
#include "MouseEvent.h"
#include "ProfileScreenRun.h"
#include "ReadingScreenHost.h"

#include "PhpUtilityEvent.h"
#include "Tween.h"

#include <QSignalSpy>

template <class Screen>
struct AdvisorRun : ProfileScreenRun
{
    ReadingScreenHost<Screen> host;
    QString personId;
    QString password = QStringLiteral("secret-pass");

    static QString symbol() { return QStringLiteral("Name_Analyzer_Module"); }
    static QString path(const QString &part) { return symbol() + QLatin1Char('/') + part; }

    // An account with one person (Ann Marie Lee, 29 July 1970), made current with its login.
    bool account(const QString &email)
    {
        personId = ProfileScreenRun::account(email, password);
        return !personId.isEmpty();
    }

    // An earlier reading of the person, stored straight with the service.
    bool stored(const QString &name, int reportType, int gender = 0)
    {
        return service.post("app_admin.php", {{"ui", "add_name_reports"}, {"email", GlobalVarContainer::ACCOUNT_EMAIL},
                                              {"password", password}, {"userID", personId}, {"uname", name},
                                              {"report_type", QString::number(reportType)},
                                              {"gender", QString::number(gender)}})
            .isWord("success");
    }

    Screen *open() { return host.open(main.get()); }

    // What closeWithinFade saw at the close: the web view and the fading cover.
    struct MidFade
    {
        QPointer<WebView> view;
        QPointer<Sprite> fading;
    };
    // Taps the earlier reading `name` and presses the close button within the reply whose
    // handler starts the cover's fade, with no turn of the event loop between; false when that
    // moment does not come within `waitMs`.
    bool closeWithinFade(const QString &name, MidFade &seen, int waitMs)
    {
        QPointer<Screen> s = host.screen;
        CoverRecorder replies([](const char *) { return QString(); });
        bool closed = false;
        replies.then = [&](const QString &) {
            if (closed || !s || !s->htmlLoader() || !s->cover() || !Tween::isTweening(s->cover(), "alpha"))
                return;
            closed = true;
            seen.view = s->htmlLoader();
            seen.fading = s->cover();
            ScenePath::find(stage.get(), path(QStringLiteral("btn_close")))->dispatchEvent(MouseEvent(MouseEvent::CLICK));
        };
        const bool ok = SceneInput::tapText(stage.get(), name) && SceneInput::waitFor([&] { return closed; }, waitMs);
        replies.then = nullptr;
        return ok;
    }
    Screen *screenNow() const { return host.screen; }

    QList<RecordingProxy::Request> posts(const QString &script, const QString &ui) const
    {
        QList<RecordingProxy::Request> out;
        for (const auto &r : proxy.posts(script))
            if (r.fields.value("ui") == ui)
                out << r;
        return out;
    }
    // The ui of every relayed request, oldest first, with the script where it is not the admin's.
    QStringList trail() const
    {
        QStringList out;
        for (const auto &r : proxy.requests()) {
            const QString script = r.path.section(QLatin1Char('/'), -1);
            out << (script == QLatin1String("app_admin.php") ? r.fields.value("ui") : script + QLatin1Char(':') + r.fields.value("ui"));
        }
        return out;
    }

    bool tap(const QString &part) { return SceneInput::tap(stage.get(), path(part)); }
    bool visible(const QString &part) const
    {
        DisplayObject *o = ScenePath::find(stage.get(), path(part));
        return o && ScenePath::isVisible(o, stage.get());
    }
    // The text of a part shown now (empty while it is hidden or transparent).
    QString text(const QString &part) const
    {
        DisplayObject *o = ScenePath::find(stage.get(), path(part));
        return o ? ScenePath::textOf(o) : QString();
    }
    // Types into the name field after emptying it.
    bool typeName(const QString &name)
    {
        Screen *s = host.screen;
        if (!s || !s->nameField() || !tap(QStringLiteral("reportFields/title_txt")))
            return false;
        s->nameField()->setText(QString());
        SceneInput::type(stage.get(), name);
        return s->nameField()->text() == name;
    }
    bool shown(int ms = 60000) const
    {
        return SceneInput::waitFor([this] {
            Screen *s = host.screen;
            return s && s->documentShown() && s->htmlLoader() && s->htmlLoader()->loadSucceeded();
        }, ms);
    }
    QString coverNow(const char *part) const
    {
        Screen *s = host.screen;
        auto *field = s && s->cover() ? qobject_cast<TextField *>(s->cover()->findPart(QString::fromLatin1(part))) : nullptr;
        return field ? field->text() : QString();
    }
    // The entry panel shown with its report button.
    bool waitEntry(int ms = 60000) const
    {
        return SceneInput::waitFor([this] { return visible("reportFields") && visible("btn_report"); }, ms);
    }
    // The history list loaded, with "Get New Report" shown and working.
    bool waitList(int ms = 60000) const
    {
        return SceneInput::waitFor([this] {
            Screen *s = host.screen;
            return s && s->pList() && visible("btn_newReport") && s->btn_newReport()->buttonMode();
        }, ms);
    }
    void finish()
    {
        host.close();
        SceneInput::waitFor([] { return PhpUtility::pendingRequests() == 0; }, 30000);
        stop();
    }
};
