// The yearly forecast screen (reading id 2). On creation it computes the forecast's numbers for
// the current person and this moment; LoadForecast then fetches the texts in one strict chain
// under a loading cover that counts the steps (1, 2, 3, 5 ... 14): the essences, the personal
// years and months, the dualities, the three transit lists, the essence and personal cycle,
// and the five chapter introductions; it assembles one document and shows it in a web view
// after the cover has faded. Nothing is cached. The opener adds it to the root, calls
// LoadForecast, and on CLOSE_MODULE calls CloseWebview and removes it.
#pragma once

#include "Btn_CloseModule.h"
#include "NumerologyClock.h"
#include "PersonalsBuilder.h"
#include "ReadingScreenFrame.h"
#include "Sprite.h"
#include "WebView.h"
#include "YearlyForecastCycles.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class Event;
class User;

class YearlyForecastModule : public Sprite
{
    Q_OBJECT
public:
    // `clock` gives the forecast's moment (TODAY), read once here.
    explicit YearlyForecastModule(DisplayObject *parent = nullptr,
                                  NumerologyClock clock = NumerologyClock::Default());
    ~YearlyForecastModule() override;

    // Sends the essence request for index dcnt; the opener calls it once.
    void LoadForecast();
    // Takes the web view off the stage and disposes of it; a second call does nothing.
    void CloseWebview();

    static inline const QString &SERVICE_UNREACHABLE = ReadingScreenFrame::SERVICE_UNREACHABLE;
    static constexpr int TotalSteps = 14;

    // The chain's state.
    int loadCnt = 0;
    int dcnt = 0;
    int COUNT = 0;
    int CurrentTransit = 36;
    int tcnt = 0;
    QStringList ChaptersArray;
    QList<PersonalsBuilder::YearReading> PersonalYearsArray;
    QList<PersonalsBuilder::MonthReading> PersonalMonthsArray;
    QString YearString;
    QString MonthString;
    QString IntroString;

    // The forecast's numbers, headings and fetched texts.
    const YearlyForecastCycles &cycles() const { return *m_cycles; }

    Btn_CloseModule *btn_close() const { return m_btnClose; }
    Sprite *cover() const { return m_cover; }
    WebView *webView() const { return m_webView; }
    bool failed() const { return m_failed; }
    // True once the document is in the web view and the view has its rectangle.
    bool documentShown() const { return m_shown; }

private:
    void FitLayout();
    void Step(const QString &name, int count);
    void Fail(const QString &message);
    bool ServiceFailed();
    void ReleaseListeners();
    QString Cleaned() const;

    void onEssenceLoaded(Event &event);
    void StartPersonals();
    void onPersonalsLoaded(Event &event);
    void RequestDuality();
    void onDualityLoaded(Event &event);
    void StartTransit(int t);
    void RequestTransit();
    void onTransitLoaded(Event &event);
    void RequestCycle();
    void onCycleLoaded(Event &event);
    void RequestChapter();
    void onChapterLoaded(Event &event);
    void CreateDocument();
    void DestroyCover();
    void PlaceWebView();
    void onStageResize(Event &event);
    void closeForecast(Event &event);

    std::shared_ptr<User> m_user;
    std::unique_ptr<YearlyForecastCycles> m_cycles;
    QString m_profileName;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_cover;
    QPointer<WebView> m_webView;
    bool m_started = false;
    bool m_closed = false;
    // The personal-texts chain was started by this screen and has not reported yet.
    bool m_awaitingPersonals = false;
    bool m_failed = false;
    bool m_shown = false;
};
