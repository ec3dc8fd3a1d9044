/*
 * Runs the forecast screen as a chain of single requests: each Request or Start method registers
 * one handler and sends one request, and the handler stores the reply and asks for the next.
 * PhpUtility's listeners and its last reply are shared, so a handler removes itself first and
 * reads the reply before anything else is sent. The counters dcnt, tcnt and COUNT mark the
 * position in the chain and are reset between stages, as several stages reuse them. A transport
 * failure ends the chain in Fail, closing ends it in closeForecast, and both go through
 * ReleaseListeners. After the last chapter CreateDocument fills the web view, and DestroyCover
 * reveals it.
 */
#include "YearlyForecastModule.h"

#include "AppRoot.h"
#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingScreenFrame.h"
#include "Stage.h"
#include "TextField.h"
#include "Tween.h"
#include "User.h"
#include "YearlyForecastDocument.h"

namespace {

constexpr quint32 kHeaderTint = 0xE08021;
constexpr qreal kCloseMargin = 5;
// The cover's scale is the screen width divided by this, so a 300 wide screen gives 0.5 and a 1200
// wide one gives 2.
constexpr qreal kTextDesignWidth = 600;
constexpr int kFadeMs = 1000;
// The steps of the three transit lists.
const QStringList kTransitSteps = {QStringLiteral("Physical Transit"), QStringLiteral("Mental Transit"),
                                   QStringLiteral("Spiritual Transit")};
constexpr int kFirstTransitCount = 5; // the count skips 4

} // namespace

YearlyForecastModule::YearlyForecastModule(DisplayObject *parent, NumerologyClock clock)
    : Sprite(parent), m_user(GlobalVarContainer::USER)
{
    LayoutAsset::build(this, QStringLiteral("Profile_Module"));
    setObjectName(QStringLiteral("Profile_Module"));

    m_webView = new WebView(this);
    if (GlobalVarContainer::MainStage)
        m_webView->attach(GlobalVarContainer::MainStage.data());

    DisplayObject *header = findPart(QStringLiteral("header"));
    m_btnClose = ReadingScreenFrame::AddClose(this);
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &YearlyForecastModule::closeForecast);

    m_cover = LayoutAsset::create(QStringLiteral("LoadingCover"));
    m_cover->setObjectName(QStringLiteral("cover"));
    // The cover is handed over as a function, so it is looked up at the time of use; m_cover is
    // cleared once the document shows.
    ReadingScreenFrame::NoticeRetries(this, [this] { return m_cover.data(); }, [this](const QString &t) {
        if (TextField *detail = ReadingScreenFrame::Text(m_cover, QStringLiteral("detail_txt")))
            detail->setText(t);
        FitLayout();
    });
    // The cover takes the header's child index, which keeps the header and its close button usable
    // while loading. Without a header it goes to the end of the children.
    addChildAt(m_cover, header ? childIndex(header) : numChildren());
    FitLayout();

    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->addEventListener(Stage::RESIZE, this, &YearlyForecastModule::onStageResize);
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(QStringLiteral("Yearly Forecast"));

    // Without a user m_cycles stays null, and LoadForecast then returns before it sends anything.
    if (m_user) {
        m_profileName = m_user->GetProfileName();
        m_cycles = std::make_unique<YearlyForecastCycles>(*m_user, std::move(clock));
        m_cycles->CheckBirthdayChange();
    }
}

YearlyForecastModule::~YearlyForecastModule()
{
    // The listeners sit on objects that outlive this screen, so they have to be gone before its
    // memory is.
    ReleaseListeners();
}

// Runs after each change of the cover's text and on each stage resize. The header is fitted first
// because the cover and the web view both take their top edge from its height.
void YearlyForecastModule::FitLayout()
{
    ReadingScreenFrame::FitHeader(this, QStringLiteral("YEARLY FORECAST"), kHeaderTint);
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseMargin);
    if (m_cover) {
        const qreal top = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
        ReadingScreenFrame::FitCover(m_cover, top, GlobalVarContainer::ScreenH - top - ReadingScreenFrame::kCoverGap,
                               GlobalVarContainer::ScreenW / kTextDesignWidth);
    }
    // Until the cover is gone the web view gets no rectangle, so a resize during loading doesn't
    // place it.
    if (m_shown)
        PlaceWebView();
}

void YearlyForecastModule::Step(const QString &name, int count)
{
    loadCnt = count;
    if (TextField *detail = ReadingScreenFrame::Text(m_cover, QStringLiteral("detail_txt")))
        detail->setText(name);
    if (TextField *prog = ReadingScreenFrame::Text(m_cover, QStringLiteral("prog_txt")))
        prog->setText(QString::number(count) + QLatin1Char('/') + QString::number(TotalSteps));
    FitLayout();
}

// Stops the chain for good: LoadForecast refuses to run once m_failed is set, and the cover stays
// up showing the message.
void YearlyForecastModule::Fail(const QString &message)
{
    m_failed = true;
    ReleaseListeners();
    if (TextField *detail = ReadingScreenFrame::Text(m_cover, QStringLiteral("detail_txt")))
        detail->setText(message);
    FitLayout();
}

// Returns true after it has already called Fail, so a handler only has to return. It reacts to
// transport failures alone; a reply that arrives without text passes and is stored as an empty
// text.
bool YearlyForecastModule::ServiceFailed()
{
    if (!PhpUtility::myXML.transportFailed())
        return false;
    Fail(SERVICE_UNREACHABLE);
    return true;
}

// Removes the handler of every stage, whichever one is waiting, so callers needn't know how far
// the chain got. It may run more than once, for example on closing and again in the destructor.
void YearlyForecastModule::ReleaseListeners()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onEssenceLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onDualityLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onTransitLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onCycleLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onChapterLoaded);
    PersonalsBuilder::removeEventListener(CV_Event::PERSONALS_LOADED, this, &YearlyForecastModule::onPersonalsLoaded);
    // A chain of this screen still under way sends nothing more once the screen stops.
    if (m_awaitingPersonals) {
        m_awaitingPersonals = false;
        PersonalsBuilder::Abandon();
    }
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &YearlyForecastModule::onStageResize);
}

// Reads the shared last reply, so it has to be called in the handler, before the next request is
// sent.
QString YearlyForecastModule::Cleaned() const
{
    return YearlyForecastDocument::Clean(PhpUtility::myXML.firstItemText(QStringLiteral("desc")), m_profileName);
}

// Step 1: the essences, one request each.
void YearlyForecastModule::LoadForecast()
{
    if (m_closed || m_failed || !m_cycles)
        return;
    // This method is entered again after every essence, and the flag keeps the step display from
    // being set each time.
    if (!m_started) {
        m_started = true;
        Step(QStringLiteral("Essence"), 1);
    }
    // Also covers a forecast without essences, which moves straight on. dcnt goes back to 0
    // because the dualities count with it too.
    if (dcnt >= m_cycles->EssenceValuesArray.size()) {
        dcnt = 0;
        StartPersonals();
        return;
    }
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onEssenceLoaded);
    PhpUtility::GetReadings(34, m_cycles->EssenceValuesArray.at(dcnt));
}

void YearlyForecastModule::onEssenceLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onEssenceLoaded);
    if (ServiceFailed())
        return;
    // The result at index dcnt belongs to the value requested at dcnt, so the two essence lists
    // have to stay in the same order.
    m_cycles->EssenceResultsArray[dcnt].desc = Cleaned();
    ++dcnt;
    LoadForecast();
}

// Step 2: the personal-texts builder for this year and the next, its window from TODAY's month.
void YearlyForecastModule::StartPersonals()
{
    Step(QStringLiteral("Personal Years"), 2);
    PersonalsBuilder::addEventListener(CV_Event::PERSONALS_LOADED, this, &YearlyForecastModule::onPersonalsLoaded);
    // Listener and flag are set before the call, so a builder that reports at once would still be
    // heard.
    m_awaitingPersonals = true;
    // The clock is fixed to TODAY so that the builder works from the same moment as the rest of
    // the forecast, even if loading runs past midnight.
    PersonalsBuilder::GetPersonalYears({m_cycles->CurrYear, m_cycles->CurrYear + 1}, m_user,
                                       NumerologyClock::Fixed(m_cycles->TODAY));
}

void YearlyForecastModule::onPersonalsLoaded(Event &)
{
    PersonalsBuilder::removeEventListener(CV_Event::PERSONALS_LOADED, this, &YearlyForecastModule::onPersonalsLoaded);
    // Cleared before the failure check: the builder has reported, so ReleaseListeners must not
    // abandon it.
    m_awaitingPersonals = false;
    if (PersonalsBuilder::Failed) {
        Fail(SERVICE_UNREACHABLE);
        return;
    }
    // The readings are kept in members because CreateDocument needs them again after many more
    // requests.
    PersonalYearsArray = PersonalsBuilder::YearlyReadingsArray;
    PersonalMonthsArray = PersonalsBuilder::MonthlyReadingsArray;
    YearString = YearlyForecastDocument::YearString(PersonalYearsArray, m_profileName);
    MonthString = YearlyForecastDocument::MonthString(
        PersonalMonthsArray, YearlyForecastDocument::MonthLabels(m_cycles->TODAY.date().month(), m_cycles->CurrYear),
        m_profileName);
    Step(QStringLiteral("Dualities"), 3);
    dcnt = 0;
    RequestDuality();
}

// Step 3: the dualities, one request each.
void YearlyForecastModule::RequestDuality()
{
    // With no dualities the chain goes directly to the first transit list.
    if (dcnt >= m_cycles->TOTAL_DUALITY_VALUES) {
        dcnt = 0;
        StartTransit(0);
        return;
    }
    const auto &d = m_cycles->DualitiesResultsArray.at(dcnt);
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onDualityLoaded);
    PhpUtility::GetDualities(d.requestEssence(), d.pyv);
}

void YearlyForecastModule::onDualityLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onDualityLoaded);
    if (ServiceFailed())
        return;
    m_cycles->DualitiesResultsArray[dcnt].desc = Cleaned();
    ++dcnt;
    RequestDuality();
}

// Steps 4-6: the physical, mental and spiritual transit letters.
void YearlyForecastModule::StartTransit(int t)
{
    COUNT = t;
    // Lists 0, 1 and 2 are requested as 36, 37 and 38 and shown as steps 5, 6 and 7.
    CurrentTransit = 36 + t;
    tcnt = 0;
    Step(kTransitSteps[t], kFirstTransitCount + t);
    m_cycles->CheckTransitChange(YearlyForecastCycles::TransitFields[t], t);
    RequestTransit();
}

void YearlyForecastModule::RequestTransit()
{
    const QStringList &letters = m_cycles->AllTransitArrays[COUNT];
    // An empty list sends no request and passes on at once. After list 2 COUNT is still 2, which
    // RequestCycle relies on.
    if (tcnt >= letters.size()) {
        if (COUNT < 2)
            StartTransit(COUNT + 1);
        else
            RequestCycle();
        return;
    }
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onTransitLoaded);
    PhpUtility::GetTransits(CurrentTransit, letters.at(tcnt));
}

void YearlyForecastModule::onTransitLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onTransitLoaded);
    if (ServiceFailed())
        return;
    // CurrentTransit - 36 is the list index again, equal to COUNT during the transit stage.
    m_cycles->TransitResultsArray[CurrentTransit - 36][tcnt].desc = Cleaned();
    ++tcnt;
    RequestTransit();
}

// Steps 7-8: the engine's essence cycle and personal cycle; read, not printed.
void YearlyForecastModule::RequestCycle()
{
    // Called twice: coming from the transits COUNT goes from 2 to 3 for the essence cycle, and the
    // second call makes it 4 for the personal cycle.
    COUNT = COUNT < 3 ? 3 : COUNT + 1;
    const bool essence = COUNT == 3;
    Step(essence ? QStringLiteral("Essence Cycle") : QStringLiteral("Personal Cycle"), essence ? 8 : 9);
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onCycleLoaded);
    if (essence)
        PhpUtility::GetTransits(34, m_user->ESSENCE_CYCLE_VALUE);
    else
        PhpUtility::GetTransits(35, m_user->PERSONAL_CYCLE_VALUE);
}

void YearlyForecastModule::onCycleLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onCycleLoaded);
    if (ServiceFailed())
        return;
    Cleaned(); // read and cleaned like every reply; the document holds no cycle text
    if (COUNT == 3)
        return RequestCycle();
    // From here on COUNT is the index into KeyArray, so it has to start at 0.
    COUNT = 0;
    RequestChapter();
}

// Steps 9-13: the five chapter introductions.
void YearlyForecastModule::RequestChapter()
{
    // COUNT runs from 0 to 4, giving steps 10 to 14, the last of which equals TotalSteps.
    Step(YearlyForecastDocument::KeyStringArray.at(COUNT), 10 + COUNT);
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onChapterLoaded);
    PhpUtility::GetForecastChapters(YearlyForecastDocument::KeyArray.at(COUNT));
}

void YearlyForecastModule::onChapterLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &YearlyForecastModule::onChapterLoaded);
    if (ServiceFailed())
        return;
    // An empty text is appended as well, since ReportComplete finds chapters by position and a gap
    // would shift all later ones.
    ChaptersArray << Cleaned();
    if (++COUNT < YearlyForecastDocument::KeyArray.size())
        return RequestChapter();
    CreateDocument();
}

// The labels are built from the same TODAY and CurrYear as in onPersonalsLoaded, so the month
// lines of the summary match the headings in MonthString.
void YearlyForecastModule::CreateDocument()
{
    const QStringList labels =
        YearlyForecastDocument::MonthLabels(m_cycles->TODAY.date().month(), m_cycles->CurrYear);
    IntroString = YearlyForecastDocument::CreateSummary(*m_user, *m_cycles, PersonalYearsArray,
                                                        PersonalMonthsArray, labels,
                                                        GlobalVarContainer::IS_DROID)
                  + YearlyForecastDocument::ReportComplete(*m_cycles, ChaptersArray, YearString, MonthString);
    // The view refuses every navigation inside a loaded document, so links leave it in place.
    if (m_webView)
        m_webView->loadString(IntroString, QStringLiteral("text/html"));
    if (!m_cover)
        return DestroyCover();
    // The document is loaded before the fade starts, but the web view is placed only when the fade
    // completes.
    Tween::to(m_cover, "alpha", 0, kFadeMs)->onComplete(this, [this] { DestroyCover(); });
}

void YearlyForecastModule::DestroyCover()
{
    // A closed screen must not bring up its web view any more.
    if (m_closed)
        return;
    if (m_cover) {
        Tween::killTweensOf(m_cover);
        if (m_cover->parentObject() == this)
            removeChild(m_cover);
        // Deletion is deferred because this can run from the completion callback of the cover's
        // own tween.
        m_cover->deleteLater();
        m_cover = nullptr;
    }
    m_shown = true;
    PlaceWebView();
}

void YearlyForecastModule::PlaceWebView()
{
    if (!m_webView || m_webView->isDisposed())
        return;
    // The view fills everything below the header: a header of 100 on a 600 by 900 screen gives a
    // rectangle 600 wide and 800 high, starting at 100.
    const qreal top = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
    m_webView->setRect(QRectF(0, top, GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH - top));
}

void YearlyForecastModule::onStageResize(Event &)
{
    if (!m_closed)
        FitLayout();
}

void YearlyForecastModule::closeForecast(Event &)
{
    if (m_closed)
        return;
    // Set first, so that a second click or a late callback finds the screen closed.
    m_closed = true;
    if (m_btnClose) {
        m_btnClose->removeEventListener(MouseEvent::CLICK, this, &YearlyForecastModule::closeForecast);
        m_btnClose->setMouseEnabled(false);
    }
    ReleaseListeners();
    if (m_cover)
        Tween::killTweensOf(m_cover);
    // Sent last, as the opener may remove the screen in response. The web view is still there at
    // this point; the opener disposes of it through CloseWebview.
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}

void YearlyForecastModule::CloseWebview()
{
    if (m_webView && !m_webView->isDisposed())
        m_webView->dispose();
}
