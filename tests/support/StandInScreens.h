// Stand-ins for the screens that the main interface opens but that other parts of the shell
// build: each is a real display object on the real stage that keeps the contract the main
// interface relies on (names, full-stage pages with a tapped close button raising CLOSE_MODULE
// or CLOSE_PAGE, the entry calls and CloseWebview counted), plugged in through
// MainInterfaceScreens the way the real screens are.
#pragma once

#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "DropMenu.h"
#include "GlobalVarContainer.h"
#include "Header.h"
#include "Main.h"
#include "MainInterface.h"
#include "MainInterfaceScreens.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "SceneInput.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextField.h"
#include "Tween.h"
#include "User.h"

#include <QDate>
#include <QHash>

// A panel filling the space between header and footer, showing its name.
class StandInPanel : public Sprite
{
    Q_OBJECT
public:
    explicit StandInPanel(const QString &name, quint32 color = 0xfaf8ff)
    {
        setObjectName(name);
        graphics().beginFill(color);
        graphics().drawRect(0, 0, GlobalVarContainer::ScreenW, qMax(100.0, GlobalVarContainer::INTERFACE_HEIGHT));
        graphics().endFill();
        auto *label = new TextField(this);
        label->setObjectName(QStringLiteral("title_txt"));
        label->setDefaultTextFormat(TextFormat().withSize(28).withColor(0x1f1a3a));
        label->setAutoSize(TextField::AutoSize::Left);
        label->setText(name);
        label->setPos(20, 20);
    }
    int starts = 0;
    void start() { ++starts; }
};

// The home tab as the real one behaves towards the shell: its start requests the day's
// forecast from the service; when the text is in it shows it, sets INIT_LOADED and asks the
// main interface to load the blog (once). With `hold` set, the request waits for release().
class StandInHomeTab : public StandInPanel
{
    Q_OBJECT
public:
    StandInHomeTab() : StandInPanel(QStringLiteral("DailyInterface"), 0xffffff) {}
    static inline bool hold = false;
    static inline QList<QPointer<StandInHomeTab>> waiting;
    static void releaseAll()
    {
        hold = false;
        const auto tabs = waiting;
        waiting.clear();
        for (const auto &tab : tabs)
            if (tab)
                tab->request();
    }

    void SetupInterface()
    {
        if (hold)
            waiting << this;
        else
            request();
    }
    bool shown = false;

private:
    void request()
    {
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &StandInHomeTab::onForecast);
        const QDate today = QDate::currentDate();
        PhpUtility::GetForecasts(today.month(), today.day(), 1);
    }
    void onForecast(Event &)
    {
        PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &StandInHomeTab::onForecast);
        if (auto *title = textPart(QStringLiteral("title_txt")))
            title->setText(QStringLiteral("FORECAST ") + PhpUtility::myXML.firstItemText(QStringLiteral("title")));
        shown = true;
        GlobalVarContainer::INIT_LOADED = true;
        if (auto *mi = qobject_cast<MainInterface *>(GlobalVarContainer::MAIN_INTERFACE.data()))
            mi->LoadBlog();
    }
};

// A full-stage screen with a close button at its top right: a reading screen (CLOSE_MODULE)
// or a page (CLOSE_PAGE). It counts the calls the main interface makes on it.
class StandInScreen : public Sprite
{
    Q_OBJECT
public:
    StandInScreen(const QString &name, const QString &closeEvent)
        : m_closeEvent(closeEvent)
    {
        setObjectName(name);
        graphics().beginFill(0xfaf8ff);
        graphics().drawRect(0, 0, GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH);
        graphics().endFill();
        auto *close = new Btn_CloseModule(this);
        close->setObjectName(QStringLiteral("btn_close"));
        close->setScale(1.4);
        close->setPos(GlobalVarContainer::ScreenW - close->width() - 5, 15);
        close->addEventListener(MouseEvent::CLICK, this, &StandInScreen::onClose);
    }
    static inline QHash<QString, int> calls; // "ProfileModule/LoadProfile", ... by screen
    void LoadProfile() { ++calls[objectName() + "/LoadProfile"]; }
    void LoadForecast() { ++calls[objectName() + "/LoadForecast"]; }
    void LoadDiamondData() { ++calls[objectName() + "/LoadDiamondData"]; }

private:
    void onClose(Event &)
    {
        if (auto *close = part(QStringLiteral("btn_close")))
            close->removeEventListener(MouseEvent::CLICK, this, &StandInScreen::onClose);
        dispatchEvent(CV_Event(m_closeEvent));
    }
    QString m_closeEvent;
};

// A reading screen with a web view: it also offers CloseWebview.
class StandInWebScreen : public StandInScreen
{
    Q_OBJECT
public:
    using StandInScreen::StandInScreen;
    void CloseWebview() { ++calls[objectName() + "/CloseWebview"]; }
};

namespace StandIns {

// Plugs in the home tab alone: the menu then acts once its forecast is in.
inline void installHomeTab()
{
    MainInterfaceScreens::setMaker(MainInterfaceScreens::Kind::HomeTab, [] {
        return ScreenHandle::of(new StandInHomeTab, &StandInHomeTab::SetupInterface);
    });
}

// Lets every request of the web-service client complete (it outlives a test's scene), so none
// is left to retry against the next test's service.
inline void drainRequests(int ms = 8000)
{
    SceneInput::waitFor([] {
        return PhpUtility::pendingRequests(ServiceRequest::General) == 0
            && PhpUtility::pendingRequests(ServiceRequest::Update) == 0;
    }, ms);
}

// Opens the header's menu with its button and waits until it stands open.
inline bool openMenu(Stage *stage)
{
    Main *main = qobject_cast<Main *>(GlobalVarContainer::MainBase.data());
    Header *header = main ? main->header.data() : nullptr;
    if (!header || !SceneInput::tap(stage, QStringLiteral("Header_Base/btn_menu")))
        return false;
    // The slide takes 0.6 s; a machine under load may take longer.
    return SceneInput::waitFor([header] { return header->menuOpen() && !Tween::isTweening(header->dropMenu()); }, 8000);
}

// Opens the menu and taps the row titled `title`; waits until the menu is parked again.
inline bool chooseMenuRow(Stage *stage, const QString &title)
{
    if (!openMenu(stage) || !SceneInput::tapText(stage, title))
        return false;
    Header *header = qobject_cast<Main *>(GlobalVarContainer::MainBase.data())->header;
    return SceneInput::waitFor([header] { return !Tween::isTweening(header->dropMenu()); }, 8000);
}

// Plugs the stand-ins in: home tab, blog, readings list, about page, account settings, pages,
// and the reading screens of `readingIds`.
inline void install(const QList<int> &readingIds = {})
{
    using K = MainInterfaceScreens::Kind;
    installHomeTab();
    MainInterfaceScreens::setMaker(K::Blog, [] {
        auto *blog = new StandInPanel(QStringLiteral("BlogModule"), 0xece6ff);
        return ScreenHandle::of(blog, &StandInPanel::start);
    });
    MainInterfaceScreens::setMaker(K::Readings, [] { return ScreenHandle::of(new StandInPanel(QStringLiteral("ReadingsInterface"))); });
    MainInterfaceScreens::setMaker(K::About, [] { return ScreenHandle::of(new StandInPanel(QStringLiteral("AboutInterface"))); });
    MainInterfaceScreens::setMaker(K::Accounts, [] {
        return ScreenHandle::of(new StandInScreen(QStringLiteral("AccountInterface"), CV_Event::CLOSE_PAGE));
    });
    MainInterfaceScreens::setPageMaker([](int page) {
        return ScreenHandle::of(new StandInScreen(QStringLiteral("PageModule%1").arg(page), CV_Event::CLOSE_PAGE));
    });
    for (int id : readingIds) {
        MainInterfaceScreens::setReadingMaker(id, [id] {
            const ReadingRow *row = ReadingTable::row(id);
            const QString name = QString::fromLatin1(row->screen);
            if (!row->webView)
                return ScreenHandle::reading(new StandInScreen(name, CV_Event::CLOSE_MODULE), id);
            return ScreenHandle::reading(new StandInWebScreen(name, CV_Event::CLOSE_MODULE), id);
        });
    }
}

} // namespace StandIns
