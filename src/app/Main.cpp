#include "Main.h"

#include "BackdropPicture.h"
#include "CV_Event.h"
#include "DataManager.h"
#include "AnalyticsClient.h"
#include "DebugLog.h"
#include "Footer.h"
#include "GlobalVarContainer.h"
#include "Header.h"
#include "MainInterface.h"
#include "MainInterfaceScreens.h"
#include "InternetMonitor.h"
#include "LayoutAsset.h"
#include "ReadingScreens.h"
#include "Sfx_btn.h"
#include "Stage.h"
#include "StartupChain.h"
#include "TextField.h"
#include "Tween.h"
#include "UsageTracking.h"

namespace {

constexpr qreal kDesignWidth = 600; // the layouts' design width
constexpr qreal kLargeScreenHeight = 1800;

} // namespace

Main::Main(Stage *stage)
    : m_stage(stage)
{
    setObjectName(QStringLiteral("Main"));
    MainInterfaceScreens::setFactory(ReadingScreens::factory());
    if (!stage)
        return;
    // The stage never scales and is aligned top-left by construction; Main listens for its
    // resizes and asks for full-screen interactive mode. The first resize starts everything.
    stage->addRoot(this);
    stage->addEventListener(Stage::RESIZE, this, &Main::onSetStageSize);
    stage->setFullScreenInteractive();
}

void Main::ResetHeaderMenu(int row)
{
    if (header)
        header->resetMenu(row);
}

void Main::onSetStageSize(Event &)
{
    if (!TakeStageSize())
        return;
    FitCover();
    if (m_stageH > kLargeScreenHeight)
        GlobalVarContainer::LARGE_SCREEN = true; // never cleared again
    if (!m_initialised)
        init();
    // The footer keeps to the stage's width and bottom (FOOTER_HEIGHT); the header re-lays
    // itself after it, so its menu fits above the footer, and recomputes HEADER_HEIGHT.
    PlaceFooter();
    if (header)
        header->FixHeader();
}

void Main::init()
{
    m_initialised = true;

    // 1. Sizes, the root and the stage.
    GlobalVarContainer::ScreenW = m_stageW;
    GlobalVarContainer::ScreenH = m_stageH;
    GlobalVarContainer::MainBase = this;
    GlobalVarContainer::MainStage = m_stage;

    // 2. The background, stretched to the stage, and the loading cover above it. The background
    // is kept as one picture: every screen's repaint draws over it.
    m_background = new BackdropPicture(QStringLiteral("AppBack"), this);
    m_background->setWidth(m_stageW);
    m_background->setHeight(m_stageH);
    m_cover = LayoutAsset::create(QStringLiteral("LoadingCover"), this);

    // 3. The header (its person line stays hidden until a person is current); the footer at
    // the bottom.
    header = new Header(this);
    m_footer = new Footer(this);
    PlaceFooter();

    // 4. The cover fills the stage and shows the first start-up text.
    SetCoverTitle(QStringLiteral("Loading Knowledge"));

    // 5. The start-up chain: the information pages first.
    StartLoadingChain();

    // 6. Usage analytics.
    SetupTracking();

    // 7. Later resizes also re-lay the background and the whole cover.
    m_stage->addEventListener(Stage::RESIZE, this, &Main::onResize);

    // 8. The button sound, once.
    PlayButtonSound();

    // 9. The connectivity monitor; its changes are only logged.
    InternetMonitor::addEventListener(CV_Event::CONNECTION_CHANGED, this, &Main::onConnectionChanged);
    InternetMonitor::init();
}

void Main::onConnectionChanged(Event &)
{
    DebugLog::write(InternetMonitor::NET_AVAILABLE ? QStringLiteral("Network: available")
                                                   : QStringLiteral("Network: not available"));
}

bool Main::TakeStageSize()
{
    if (!m_stage)
        return false;
    m_stageW = m_stage->stageWidth();
    m_stageH = m_stage->stageHeight();
    GlobalVarContainer::ScreenW = m_stageW;
    GlobalVarContainer::ScreenH = m_stageH;
    return true;
}

void Main::onResize(Event &)
{
    if (!TakeStageSize())
        return;
    if (m_background) {
        m_background->setWidth(m_stageW);
        m_background->setHeight(m_stageH);
    }
    // The cover is fitted part by part (backdrop to the stage, title re-centred) rather than
    // stretched as a whole, which would distort its title.
    FitCover();
    GlobalVarContainer::INTERFACE_HEIGHT = m_stageH - HeaderBarHeight() - 50 - GlobalVarContainer::FOOTER_HEIGHT;
    PlaceFooter();
}

Footer *Main::footer() const
{
    return m_footer;
}

void Main::PlaceFooter()
{
    if (!m_footer)
        return;
    const DisplayObject *bar = m_footer->findPart(QStringLiteral("back"));
    const qreal designWidth = bar ? bar->width() : 0;
    if (designWidth > 0)
        m_footer->setScale(m_stageW / designWidth);
    GlobalVarContainer::FOOTER_HEIGHT = m_footer->height();
    m_footer->setPos(0, m_stageH - m_footer->height());
    Event resized(Stage::RESIZE);
    m_footer->onStageResize(resized);
}

qreal Main::HeaderBarHeight() const
{
    // The height of the header's top bar (`back` of the header); 0 while there is no header.
    return header ? header->BH() : 0;
}

void Main::FitCover()
{
    if (!m_cover)
        return;
    if (DisplayObject *back = m_cover->findPart(QStringLiteral("back"))) {
        back->setPos(0, 0);
        back->setWidth(m_stageW);
        back->setHeight(m_stageH);
    }
    if (TextField *title = qobject_cast<TextField *>(m_cover->findPart(QStringLiteral("title_txt")))) {
        title->setScale(m_stageW / kDesignWidth);
        title->setPos((m_stageW - title->width()) / 2, (m_stageH - title->height()) / 2);
        // The detail line sits just under the title, at the same scale.
        if (TextField *detail = qobject_cast<TextField *>(m_cover->findPart(QStringLiteral("detail_txt")))) {
            detail->setScale(m_stageW / kDesignWidth);
            detail->setPos((m_stageW - detail->width()) / 2, title->y() + title->height() + 20 * m_stageW / kDesignWidth);
        }
    }
}

void Main::SetCoverTitle(const QString &html)
{
    SetCoverText(QStringLiteral("title_txt"), html);
}

void Main::SetCoverText(const QString &part, const QString &html)
{
    if (!m_cover)
        return;
    if (TextField *field = m_cover->textPart(part)) {
        field->setAutoSize(TextField::AutoSize::Center);
        field->setHtmlText(html);
    }
    FitCover();
}

void Main::StartLoadingChain()
{
    // Information pages, menu file and chapter introductions, each step from the completion of
    // the one before; each sets its own cover text. The saved-login store follows (step 4).
    if (m_chain)
        return;
    DebugLog::write(QStringLiteral("Start-up: the loading chain starts (pages, menu file, chapters, then the saved logins)"));
    m_chain = new StartupChain({[this](const QString &t) { SetCoverTitle(t); },
                                [this](const QString &d) { SetCoverDetail(d); }},
                               this);
    m_chain->setDatabaseCheckStep([this] { StartDatabaseCheck(); });
    m_chain->start();
}

void Main::StartDatabaseCheck()
{
    // The one saved-login store, for the whole run. Its CheckBaseStorage ends in ShowEula,
    // AutoLoginAccount, ShowWelcome or ShowStorageFailure, always later than this call.
    DebugLog::write(QStringLiteral("Start-up: pages, menu and chapters loaded; checking the database"));
    if (!m_dataManager) {
        m_dataManager = new DataManager(this, m_keys, this);
        GlobalVarContainer::DATA_MANAGER = m_dataManager;
    }
    m_dataManager->CheckBaseStorage();
}

void Main::ShowStorageFailure(const QString &message)
{
    DebugLog::write(QStringLiteral("Start-up: ") + message);
    SetCoverTitle(message);
    SetCoverDetail(QString());
}

void Main::SetCoverDetail(const QString &html)
{
    SetCoverText(QStringLiteral("detail_txt"), html);
}

void Main::SetupTracking()
{
    // The analytics client with the property id: the launch event (value AFFILIATE_ID as it
    // stands now), the page view "/daily", then on Android builds the install referrer.
    m_analytics = UsageTracking::SetupTracking(this);
}

void Main::TrackPage(const QString &pageName)
{
    SendPageView(QStringLiteral("/") + pageName);
}

void Main::SendPageView(const QString &path)
{
    if (m_analytics)
        m_analytics->pageView(path);
}

void Main::PlayButtonSound()
{
    if (!m_sfxBtn)
        m_sfxBtn = new Sfx_btn(this);
    m_sfxBtn->play();
}

void Main::RemoveMe(DisplayObject *screen)
{
    if (!screen || screen->parentObject() != this)
        return;
    removeChild(screen);
    screen->deleteLater();
}

void Main::CenterObject(DisplayObject *object)
{
    if (!object)
        return;
    object->setPos(m_stageW / 2 - object->width() / 2, m_stageH / 2 - object->height() / 2);
}

void Main::FadeInScreen(DisplayObject *screen)
{
    if (!screen)
        return;
    addChild(screen);
    screen->setAlpha(0);
    screen->setVisible(false);
    Tween::to(screen, "autoAlpha", 1, 1000);
}

MainInterface *Main::mainInterface() const
{
    return m_mainInterface;
}

