#include "MainInterface.h"

#include "UserSelectScreen.h"

#include "AppDescriptor.h"
#include "AppRoot.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "Header.h"
#include "MemoryRelease.h"
#include "Sfx_tap.h"
#include "Tween.h"

namespace {

constexpr int kHideMs = 600;     // the home tab and the blog fade out
constexpr int kShowTabMs = 1000; // the readings list, blog and about page fade in
constexpr int kShowHomeMs = 600; // the home tab fades in
constexpr int kCloseAccountsMs = 600;
// The menu rows the main interface highlights through the header.
constexpr int kRowDailyForecast = 0;
constexpr int kRowReadings = 2;

void logNotBuilt(const QString &what)
{
    DebugLog::write(QStringLiteral("Main interface: %1 is not built yet; nothing opens").arg(what));
}

} // namespace

MainInterface::MainInterface(qreal n, DisplayObject *parent)
    : Sprite(parent)
    , m_hHeight(n)
{
    setObjectName(QStringLiteral("MainInterface"));
    m_sfxBtn = new Sfx_tap(this);

    // The home tab, placed at the header height and shown first; its forecast starts at once.
    ScreenHandle home = MainInterfaceScreens::create(MainInterfaceScreens::Kind::HomeTab);
    if (!home) {
        logNotBuilt(QStringLiteral("the home tab (DailyInterface)"));
        return;
    }
    m_dailyInterface = home.view;
    m_dailyInterface->setPos(0, m_hHeight);
    addChild(m_dailyInterface);
    if (home.start)
        home.start();
}

MainInterface::~MainInterface()
{
    // Pages and reading screens stand on the root, not inside this interface: they go with it.
    RemoveFromRoot(m_currModule);
    RemoveFromRoot(m_pageModule);
    RemoveFromRoot(m_accountInterface);
}

void MainInterface::RemoveCurrentTab()
{
    if (!m_currInterface)
        return;
    Tween::killTweensOf(m_currInterface);
    if (m_currInterface->parentObject() == this)
        removeChild(m_currInterface);
    m_currInterface->deleteLater();
    m_currInterface = nullptr;
}

void MainInterface::PlaceTab(DisplayObject *tab)
{
    tab->setPos(0, m_hHeight);
    tab->setAlpha(0);
    if (tab->parentObject() == this)
        bringToTop(tab);
    else
        addChild(tab);
}

void MainInterface::FadeIn(DisplayObject *panel, int ms)
{
    // A new fade replaces the one running on the panel, whose removal then never happens.
    Tween::to(panel, "autoAlpha", 1, ms);
}

void MainInterface::Hide(DisplayObject *panel)
{
    if (!panel || panel->parentObject() != this)
        return;
    QPointer<DisplayObject> guard(panel);
    Tween::to(panel, "autoAlpha", 0, kHideMs)->onComplete(this, [this, guard] {
        if (guard && guard->parentObject() == this)
            removeChild(guard);
    });
}

void MainInterface::ShowTab(MainInterfaceScreens::Kind kind, const QString &pageView)
{
    ScreenHandle tab = MainInterfaceScreens::create(kind);
    if (!tab) {
        logNotBuilt(QString::fromLatin1(MainInterfaceScreens::className(kind)));
        return;
    }
    m_blogWanted = false;
    RemoveCurrentTab();
    if (!pageView.isEmpty() && GlobalVarContainer::MainBase)
        GlobalVarContainer::MainBase->TrackPage(pageView);
    Hide(m_dailyInterface);
    Hide(m_blogModule);
    m_currInterface = tab.view;
    m_currKind = kind;
    PlaceTab(m_currInterface);
    if (tab.start)
        tab.start();
    FadeIn(m_currInterface, kShowTabMs);
}

void MainInterface::ShowReadings()
{
    ShowTab(MainInterfaceScreens::Kind::Readings, QStringLiteral("Readings Interface"));
}

void MainInterface::ShowAboutPage()
{
    ShowTab(MainInterfaceScreens::Kind::About, QString());
}

void MainInterface::ShowBlog()
{
    if (!m_blogModule) {
        // Chosen for a later person before the new home tab has shown its first forecast: the
        // home tab stays (or comes back) and the blog follows as soon as LoadBlog makes it.
        DebugLog::write(QStringLiteral("Main interface: the blog is not loaded yet; the home tab is shown and the blog follows"));
        ShowDaily();
        m_blogWanted = true;
        return;
    }
    m_blogWanted = false;
    RemoveCurrentTab();
    PlaceTab(m_blogModule);
    Hide(m_dailyInterface);
    FadeIn(m_blogModule, kShowTabMs);
}

void MainInterface::ShowDaily()
{
    m_blogWanted = false;
    RemoveCurrentTab();
    Hide(m_blogModule);
    if (!m_dailyInterface)
        return;
    m_dailyInterface->setPos(0, m_hHeight);
    if (m_dailyInterface->parentObject() == this)
        bringToTop(m_dailyInterface);
    else
        addChild(m_dailyInterface);
    FadeIn(m_dailyInterface, kShowHomeMs);
}

void MainInterface::ShowAccounts()
{
    AppRoot *root = GlobalVarContainer::MainBase;
    ScreenHandle page = MainInterfaceScreens::create(MainInterfaceScreens::Kind::Accounts);
    if (!page || !root) {
        logNotBuilt(QStringLiteral("account settings (AccountInterface)"));
        if (page.view)
            page.view->deleteLater();
        return;
    }
    m_blogWanted = false;
    RemoveCurrentTab();
    RemoveFromRoot(m_accountInterface);
    m_accountInterface = page.view;
    m_accountInterface->setPos(0, 0);
    root->addChild(m_accountInterface); // above the header and the footer, shown at once
    m_accountInterface->addEventListener(CV_Event::CLOSE_PAGE, this, &MainInterface::onCloseAccounts);
    if (page.start)
        page.start();
}

void MainInterface::onCloseAccounts(Event &)
{
    // Closing account settings always returns to the home tab with its row highlighted.
    ResetHeaderMenu(kRowDailyForecast);
    QPointer<DisplayObject> page = m_accountInterface;
    if (!page)
        return;
    page->removeEventListener(CV_Event::CLOSE_PAGE, this, &MainInterface::onCloseAccounts);
    AppRoot *root = GlobalVarContainer::MainBase;
    if (!root || page->parentObject() != root) {
        m_accountInterface = nullptr;
        return;
    }
    Tween::to(page, "autoAlpha", 0, kCloseAccountsMs)->onComplete(this, [this, page] {
        RemoveFromRoot(page);
        if (m_accountInterface == page)
            m_accountInterface = nullptr;
        // The service no longer answers for a current person who left the account there:
        // choose again instead of going back to that person's home tab.
        if (!UserSelectScreen::CurrentPersonOfAccount()) {
            if (AppRoot *main = GlobalVarContainer::MainBase)
                main->OnCurrentPersonLeft();
            return;
        }
        ShowDaily();
    });
}

bool MainInterface::Shows(HeaderMenu::Action action) const
{
    switch (action) {
    case HeaderMenu::Action::ShowDaily: return dailyInterface();
    case HeaderMenu::Action::ShowBlog: return blogModule() || blogWanted();
    case HeaderMenu::Action::ShowReadings: return CurrInterfaceIs(MainInterfaceScreens::Kind::Readings);
    case HeaderMenu::Action::ShowAboutPage: return CurrInterfaceIs(MainInterfaceScreens::Kind::About);
    case HeaderMenu::Action::ShowAccounts: return accountInterface();
    default: return false;
    }
}

void MainInterface::ShowPage(int n)
{
    AppRoot *root = GlobalVarContainer::MainBase;
    ScreenHandle page = MainInterfaceScreens::createPage(n);
    if (!page || !root) {
        logNotBuilt(QStringLiteral("the information page %1 (PageModule)").arg(n));
        if (page.view)
            page.view->deleteLater();
        return;
    }
    RemoveFromRoot(m_pageModule);
    m_pageModule = page.view;
    root->addChild(m_pageModule); // on top of everything, shown at once
    m_pageModule->addEventListener(CV_Event::CLOSE_PAGE, this, &MainInterface::onClosePage);
    if (page.start)
        page.start();
}

void MainInterface::onClosePage(Event &)
{
    PlayTap();
    if (!m_pageModule)
        return;
    m_pageModule->removeEventListener(CV_Event::CLOSE_PAGE, this, &MainInterface::onClosePage);
    RemoveFromRoot(m_pageModule);
    m_pageModule = nullptr;
}

void MainInterface::LoadBlog()
{
    if (m_blogLoaded)
        return;
    m_blogLoaded = true;

    // 1-2. The blog, not shown until ShowBlog; its init requests the posts.
    ScreenHandle blog = MainInterfaceScreens::create(MainInterfaceScreens::Kind::Blog);
    if (blog) {
        m_blogModule = blog.view;
        m_blogModule->setVisible(false);
        m_blogModule->setAlpha(0);
        if (blog.start)
            blog.start();
    } else {
        logNotBuilt(QStringLiteral("the blog (BlogModule)"));
    }

    // 3. The application's version from the application descriptor.
    GlobalVarContainer::VERSION_NUMBER = AppDescriptor::versionNumber();

    if (m_blogWanted && m_blogModule)
        ShowBlog();
}

void MainInterface::OpenReading(int id)
{
    const ReadingRow *row = ReadingTable::row(id);
    if (!row) {
        DebugLog::write(QStringLiteral("Main interface: there is no reading with id %1").arg(id));
        return;
    }
    AppRoot *root = GlobalVarContainer::MainBase;
    ScreenHandle screen = MainInterfaceScreens::createReading(id);
    if (!screen || !root) {
        logNotBuilt(QStringLiteral("reading %1 (%2, %3)").arg(id).arg(QLatin1String(row->entry), QLatin1String(row->screen)));
        if (screen.view)
            screen.view->deleteLater();
        return;
    }
    PlaceReadingScreen(screen, row->webView, id);
    // 3. The entry call of the table, where there is one.
    if (screen.start)
        screen.start();
}

void MainInterface::ShowResourcePage()
{
    AppRoot *root = GlobalVarContainer::MainBase;
    ScreenHandle page = MainInterfaceScreens::createResourcePage();
    if (!page || !root) {
        logNotBuilt(QStringLiteral("the resources page (ResourceModule)"));
        if (page.view)
            page.view->deleteLater();
        return;
    }
    PlaceReadingScreen(page, false, 0);
}

void MainInterface::PlaceReadingScreen(const ScreenHandle &screen, bool webView, int id)
{
    AppRoot *root = GlobalVarContainer::MainBase;
    if (m_currModule) {
        // Only one reading screen is open at a time; one left open is closed first.
        m_currModule->removeEventListener(CV_Event::CLOSE_MODULE, this, &MainInterface::onCloseModule);
        if (m_isWebMod && m_closeWebview)
            m_closeWebview();
        RemoveFromRoot(m_currModule);
    }

    // 1. Whether the screen holds a web view to dispose of on close.
    m_isWebMod = webView;
    m_closeWebview = screen.closeWebview;
    if (m_isWebMod && !m_closeWebview && id > 0)
        DebugLog::write(QStringLiteral("Main interface: %1 offers no CloseWebview").arg(QLatin1String(ReadingTable::row(id)->screen)));
    // 2. On top of everything (above the header, the footer and the open carousel).
    m_currModule = screen.view;
    m_currentReading = id;
    root->addChild(m_currModule);
    m_currModule->addEventListener(CV_Event::CLOSE_MODULE, this, &MainInterface::onCloseModule);
}

void MainInterface::onCloseModule(Event &)
{
    // 1. The tap sound.
    PlayTap();
    // The diamond report was opened from the readings list, which stays on screen: its row.
    if (m_currentReading == ReadingTable::kDiamondReport)
        ResetHeaderMenu(kRowReadings);
    QPointer<DisplayObject> screen = m_currModule;
    if (!screen)
        return;
    // 2. Stop listening to the screen.
    screen->removeEventListener(CV_Event::CLOSE_MODULE, this, &MainInterface::onCloseModule);
    // 3. Dispose of its web view first.
    if (m_isWebMod) {
        m_isWebMod = false;
        if (m_closeWebview)
            m_closeWebview();
    }
    m_closeWebview = nullptr;
    // 4. Off the root, forgotten.
    m_currModule = nullptr;
    m_currentReading = 0;
    RemoveFromRoot(screen);
    // 5. What the reading left in memory goes once its objects have.
    MemoryRelease::afterReadingClosed();
}

void MainInterface::ResetHeaderMenu(int row)
{
    if (AppRoot *root = GlobalVarContainer::MainBase)
        root->ResetHeaderMenu(row);
}

Sfx_tap *MainInterface::sfx_btn() const
{
    return m_sfxBtn;
}

void MainInterface::PlayTap()
{
    if (m_sfxBtn)
        m_sfxBtn->play();
}

void MainInterface::RemoveFromRoot(DisplayObject *screen)
{
    if (!screen)
        return;
    if (AppRoot *root = GlobalVarContainer::MainBase; root && screen->parentObject() == root) {
        root->RemoveMe(screen);
        return;
    }
    screen->deleteLater();
}
