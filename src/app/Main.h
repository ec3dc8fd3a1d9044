// The application's root display object. It sets up the stage, waits for the first stage
// resize, then initialises the application (sizes, background, loading cover, header, footer),
// keeps the stage-size fields and the layout current on every later resize, and conducts the
// screen flow: licence agreement, automatic login, welcome screen, person list and wizard, up
// to the person who becomes current; logout and person switch. The layers below reach it as
// GlobalVarContainer::MainBase, an AppRoot, and as the current ScreenFlow.
#pragma once

#include "AppRoot.h"
#include "DataManager.h"
#include "EULA.h"
#include "Header.h"
#include "KeyStore.h"
#include "ScreenFlow.h"
#include "StartupChain.h"
#include "StartupDecisions.h"
#include "WelcomeScreen.h"

#include <QPointer>
#include <functional>

class AnalyticsClient;
class Footer;
class Header;
class MainInterface;
class Sfx_btn;
class Stage;
class TextField;

class Main : public AppRoot, public StartupDecisions, public ScreenFlow
{
    Q_OBJECT
public:
    // Creates the root on `stage` and sets the stage up; nothing else happens before the
    // stage's first resize. The shell is handed its reading screens (ReadingScreens) here.
    explicit Main(Stage *stage);

    // The protected store the saved-login store keeps its key in; the platform's own store
    // unless one is given before start-up reaches the database check (tests give theirs).
    void setKeyStore(KeyStore *keys) { m_keys = keys; }

    // The bar at the top.
    QPointer<Header> header;
    // The main interface resets the header's menu through the root.
    void ResetHeaderMenu(int row) override;

    // The analytics page view "/" followed by the page name, handed to the usage-analytics
    // client (SendPageView, wired once the client exists).
    void TrackPage(const QString &pageName) override;

    // Takes a screen off the root (only if it is still a child of the root) and disposes of it.
    void RemoveMe(DisplayObject *screen) override;
    // Places the object's top-left corner at half the stage size less half the object's size.
    void CenterObject(DisplayObject *object);
    // Adds a screen on top of the root, invisible and fully transparent, and fades it in over
    // one second with a strong ease-out.
    void FadeInScreen(DisplayObject *screen);

    // The numbers summary of the current person (NumbersScreen), centred on the stage with the
    // loading cover brought to the top behind it as a backdrop; closing removes both.
    void OnShowNumbers();
    void OnCloseNumbers() override;
    // The numbers summary while it is shown, else null.
    Sprite *numbersScreen() const;

    // The background (`AppBack`, kept as one picture) and the loading cover (`LoadingCover`, parts back, title_txt,
    // detail_txt, prog_txt); null before the first resize.
    Sprite *background() const { return m_background; }
    Sprite *cover() const { return m_cover; }
    // The footer bar at the bottom of the stage; null before the first resize.
    Footer *footer() const;
    // Shows a start-up text (HTML) on the cover's title, re-centred.
    void SetCoverTitle(const QString &html);
    // Shows a short line under the cover's title (an empty text clears it).
    void SetCoverDetail(const QString &html);
    // Steps 1 to 3 of the start-up (pages, menu file, chapters); null before initialisation.
    StartupChain *startupChain() const { return m_chain; }

    bool initialised() const { return m_initialised; }

    // The saved-login store, created at start-up step 4 (also DATA_MANAGER); null before.
    DataManager *dataManager() const { return m_dataManager; }

    // The store's start-up decision (step 4).
    void ShowEula() override;
    void AutoLoginAccount(const SavedLoginRecord &record) override;
    void ShowWelcome() override;
    // The database could not be installed or opened: the cover says so instead of staying
    // on "Checking Database".
    void ShowStorageFailure(const QString &message) override;

    // The screen flow after start-up.
    // The current main interface; null while no person is current.
    MainInterface *mainInterface() const;
    // Builds the interface of the person who has just become current (called by SetupHeader).
    void SetupInterface() override;
    // The header's "Switch/Add User" and "Log Out".
    void OnSwitchUsers() override;
    void OnLogout() override;
    // Account settings closed after the current person left the account (deleted, or moved to
    // a login of its own): the person list without Cancel, or the wizard when nobody is left,
    // as after a login.
    void OnCurrentPersonLeft() override;
    // The person list's "Add User" and Cancel.
    void onAddUser() override;
    void onCancelUserSelect() override;
    // The wizard's return: to a new person list (list form) or to the welcome screen.
    void onCancelUserAdded() override;
    void onReturnToLogin() override;

    // The screens of the flow shown now (null when none).
    EULA *eula() const { return m_eula; }
    WelcomeScreen *welcomeScreen() const { return m_welcome; }
    // The person list (UserSelectScreen) and the wizard (AddUserScreen).
    Sprite *userSelectScreen() const { return m_userSelect; }
    Sprite *addUserScreen() const { return m_addUser; }

private:
    void onSetStageSize(Event &event);
    void onResize(Event &event);
    // Reads the stage's size into the root's fields and ScreenW / ScreenH; false without a stage.
    bool TakeStageSize();
    void onConnectionChanged(Event &event);
    void init();
    void FitCover();
    // Fills the cover's text part `part` (centred) and fits the cover again.
    void SetCoverText(const QString &part, const QString &html);
    void StartLoadingChain();
    // Step 4 of the start-up, reached when the chapters are in: the saved-login store's
    // database check (DataManager::CheckBaseStorage) is started here.
    void StartDatabaseCheck();
    void SetupTracking();
    void SendPageView(const QString &path);
    void PlayButtonSound();
    qreal HeaderBarHeight() const;
    // Scales the footer to the stage width, records its height as FOOTER_HEIGHT and puts it at
    // the bottom of the stage.
    void PlaceFooter();

    void onEulaAccepted(Event &event);
    void onAutoLoginUsers(Event &event);
    void onAutoLoginRemoved(Event &event);
    void onLoginAccepted(Event &event);
    void onUserAdded(Event &event);
    void onUserSelected(Event &event);
    void onLoggedOut(Event &event);
    // The cover on top of the root, shown and opaque, as the backdrop of the entry screens.
    void RaiseCover();
    // The current main interface goes, the cover comes to the top and the header is reset:
    // the way out to choosing a person again.
    void LeaveInterface();
    // The wizard in its welcome form (true) or list form, faded in at the stage's top left.
    void ShowAddUser(bool welcomeForm);
    // A new person list, faded in. Cancel is offered when `offerCancel` is set and a person of
    // this account is current; the list is placed by `place` once built.
    void ShowUserSelect(bool offerCancel, const std::function<void(Sprite *)> &place);
    // After a login: centred horizontally by its back, 50 units below the top. After the
    // wizard: centred on the stage.
    void PlaceListBelowTop(Sprite *list);
    void PlaceListCentred(Sprite *list);
    void FillFooter();

    QPointer<Stage> m_stage;
    QPointer<Sprite> m_background;
    QPointer<Sprite> m_cover;
    QPointer<Footer> m_footer;
    QPointer<StartupChain> m_chain;
    QPointer<DataManager> m_dataManager;
    QPointer<AnalyticsClient> m_analytics;
    QPointer<KeyStore> m_keys;
    QPointer<EULA> m_eula;
    QPointer<WelcomeScreen> m_welcome;
    QPointer<Sprite> m_userSelect;
    QPointer<Sprite> m_addUser;
    QPointer<Sfx_btn> m_sfxBtn;
    QPointer<MainInterface> m_mainInterface;
    qreal m_stageW = 0;
    qreal m_stageH = 0;
    bool m_initialised = false;
};
