// The switchboard of the current person: it holds the tabs under the header (home tab, blog,
// readings list, about page), opens account settings and the information pages above the
// header, opens the nineteen reading screens by id and closes each one when it asks to be
// closed. Main builds a new one each time a person becomes current (MAIN_INTERFACE).
#pragma once

#include "HeaderMenuTarget.h"
#include "MainInterfaceScreens.h"
#include "ScreenHandle.h"
#include "Sprite.h"

#include <QPointer>

class Event;
class Sfx_tap;

class MainInterface : public Sprite, public HeaderMenuTarget
{
    Q_OBJECT
public:
    // `n` is the header height; every tab is placed this far from the top.
    explicit MainInterface(qreal n, DisplayObject *parent = nullptr);
    ~MainInterface() override;

    // Tab operations of the header's menu rows.
    void ShowDaily() override;
    void ShowBlog() override;
    void ShowReadings() override;
    void ShowAboutPage() override;
    void ShowAccounts() override;
    bool Shows(HeaderMenu::Action action) const override;
    // Entry n of PAGES_ARRAY as a full-screen information page (the footer's privacy link: 3).
    void ShowPage(int n);
    // Creates the blog, starts its posts and reads the application's version; the home tab
    // calls it after its first forecast is shown. Later calls change nothing.
    void LoadBlog();

    // The reading entries, one per id of the reading table.
    void onShowProfile() { OpenReading(1); }
    void onShowYearlyForecast() { OpenReading(2); }
    void onShowDiamondChart() { OpenReading(3); }
    void onShowRelationshipReport() { OpenReading(4); }
    void onShowRelationshipForecast() { OpenReading(5); }
    void onShowTalentsModule() { OpenReading(6); }
    void onShowTalentsCompatibilityModule() { OpenReading(7); }
    void onShowAncestralInfluences() { OpenReading(8); }
    void onShowObjectNameAnalyzer() { OpenReading(9); }
    void onShowInnerReflection() { OpenReading(10); }
    void onShowChartCalculator() { OpenReading(11); }
    void onShowColorChart() { OpenReading(12); }
    void onShowProportionalChart() { OpenReading(13); }
    void onShowRelationshipMonthlyForecast() { OpenReading(14); }
    void onShowAddressAnalyzer() { OpenReading(15); }
    void onShowPhoneAnalyzer() { OpenReading(16); }
    void onShowLuckyNumbers() { OpenReading(17); }
    void onShowLostObject() { OpenReading(18); }
    void onShowNameAnalyzer() { OpenReading(19); }
    // The entry of reading `id` (1-19), as the carousel's "GET REPORT" reaches it. An id whose
    // screen is not built yet is logged and opens nothing.
    Q_INVOKABLE void OpenReading(int id);
    // The resources page (ResourceModule) on the root as the reading screens are, closed by the
    // common close of reading screens. No menu row calls it.
    void ShowResourcePage();

    // What is shown, for the header and for tests.
    qreal H_Height() const { return m_hHeight; }
    DisplayObject *dailyInterface() const { return m_dailyInterface; }
    DisplayObject *blogModule() const { return m_blogModule; }
    DisplayObject *CurrInterface() const { return m_currInterface; }
    // Whether the current tab is a `kind` (the readings list or the about page).
    bool CurrInterfaceIs(MainInterfaceScreens::Kind kind) const { return m_currInterface && m_currKind == kind; }
    DisplayObject *CurrModule() const { return m_currModule; }
    DisplayObject *accountInterface() const { return m_accountInterface; }
    DisplayObject *pageModule() const { return m_pageModule; }
    bool IS_WEB_MOD() const { return m_isWebMod; }
    // The id of the open reading screen, 0 when none is open.
    int currentReading() const { return m_currentReading; }
    // ShowBlog was chosen before the blog existed: it is shown when LoadBlog makes it.
    bool blogWanted() const { return m_blogWanted; }
    Sfx_tap *sfx_btn() const;

private:
    void RemoveCurrentTab();
    // Places a tab at the header height, fully transparent, on top of this interface.
    void PlaceTab(DisplayObject *tab);
    void FadeIn(DisplayObject *panel, int ms);
    // Fades the home tab or the blog out over 0.6 s and takes it off at the end; nothing when
    // the panel does not exist or is not on display.
    void Hide(DisplayObject *panel);
    // A new readings list or about page as the current tab.
    void ShowTab(MainInterfaceScreens::Kind kind, const QString &pageView);
    void onCloseAccounts(Event &event);
    void onClosePage(Event &event);
    void onCloseModule(Event &event);
    // Highlights a row of the header's menu (resetMenu of the header).
    void ResetHeaderMenu(int row);
    // Takes a full-screen page or reading screen off the root and disposes of it.
    static void RemoveFromRoot(DisplayObject *screen);
    // Puts a reading screen (or the resources page) on the root on top of everything as the
    // open reading screen, closing one left open, and listens for its CLOSE_MODULE.
    void PlaceReadingScreen(const ScreenHandle &screen, bool webView, int id);
    void PlayTap();

    qreal m_hHeight = 0;
    QPointer<DisplayObject> m_dailyInterface;
    QPointer<DisplayObject> m_blogModule;
    QPointer<DisplayObject> m_currInterface;
    MainInterfaceScreens::Kind m_currKind = MainInterfaceScreens::Kind::Readings;
    QPointer<DisplayObject> m_accountInterface;
    QPointer<DisplayObject> m_pageModule;
    QPointer<DisplayObject> m_currModule;
    std::function<void()> m_closeWebview;
    bool m_isWebMod = false;
    int m_currentReading = 0;
    bool m_blogLoaded = false;
    bool m_blogWanted = false;
    QPointer<Sfx_tap> m_sfxBtn;
};
