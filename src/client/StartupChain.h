// Steps 1 to 3 of the start-up: the information pages ("Loading Knowledge"), the menu data
// file ("Loading Wisdom") and the chapter introductions ("Loading Insights"), each started
// from the completion of the one before, with one listener at a time. It then shows
// "Checking Database" and hands over to step 4 (the saved-login store) through its hook.
//
// While the service cannot be reached the web-service client keeps posting; from its first
// failed attempt a short line under the step's text says that the service is being tried
// again, and when the client gives up the step is requested anew after a longer pause. A reply that arrives but holds no
// entries is taken as it is (no pages, no chapters), and so is a menu file that cannot be read.
#pragma once

#include "Event.h"
#include "ServiceRetryNotice.h"

#include <QObject>
#include <QString>
#include <functional>

class StartupChain : public QObject
{
    Q_OBJECT
public:
    enum Step { NotStarted, LoadingPages, LoadingMenu, LoadingChapters, CheckingDatabase };

    static inline const QString LOADING_KNOWLEDGE = QStringLiteral("Loading Knowledge");
    static inline const QString LOADING_WISDOM = QStringLiteral("Loading Wisdom");
    static inline const QString LOADING_INSIGHTS = QStringLiteral("Loading Insights");
    static inline const QString CHECKING_DATABASE = QStringLiteral("Checking Database");
    static inline const QString SERVICE_UNREACHABLE = ServiceRetryNotice::RETRYING;

    // setTitle shows a step's text on the loading cover; setDetail a short line beneath it
    // (an empty text clears it). Either may be empty.
    struct Cover
    {
        std::function<void(const QString &)> setTitle;
        std::function<void(const QString &)> setDetail;
    };

    explicit StartupChain(Cover cover, QObject *parent = nullptr);
    ~StartupChain() override;

    // Step 4: called once, after the chapters are parsed; Main wires it to the saved-login
    // store's CheckBaseStorage. "Checking Database" is shown right after the call.
    void setDatabaseCheckStep(std::function<void()> step) { m_databaseCheck = std::move(step); }
    // Pause before a step is requested again once the client gave up on it (default 30 s).
    void setUnreachableRetryDelay(int ms) { m_retryDelayMs = ms; }

    // Starts step 1; later calls do nothing.
    void start();
    Step step() const { return m_step; }

private:
    void requestPages();
    void requestChapters();
    void onPagesLoaded(Event &event);
    void onXmlLoaded(Event &event);
    void onChaptersLoaded(Event &event);
    void onAttemptFailed(Event &event);
    void watchAttempts(bool on);
    void title(const QString &text);
    void detail(const QString &text);

    Cover m_cover;
    std::function<void()> m_databaseCheck;
    int m_retryDelayMs = 30000;
    Step m_step = NotStarted;
};
