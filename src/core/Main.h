// The application's root display object. It sets up the stage, waits for the first stage
// resize, then initialises the application (sizes, background, loading cover) and keeps the
// stage-size fields and the cover's layout current on every later resize. Screens reach it as
// GlobalVarContainer::MainBase for the small screen-flow operations below.
#pragma once

#include "DataManager.h"
#include "Sprite.h"
#include "StartupChain.h"
#include "StartupDecisions.h"

#include <QPointer>

class AnalyticsClient;
class Footer;
class Sfx_btn;
class Stage;
class TextField;

class Main : public Sprite, public StartupDecisions
{
    Q_OBJECT
public:
    // Creates the root on `stage` and sets the stage up; nothing else happens before the
    // stage's first resize.
    explicit Main(Stage *stage);

    // The analytics page view "/" followed by the page name, handed to the usage-analytics
    // client (SendPageView, wired once the client exists).
    void TrackPage(const QString &pageName);

    // Takes a screen off the root (only if it is still a child of the root) and disposes of it.
    void RemoveMe(DisplayObject *screen);
    // Places the object's top-left corner at half the stage size less half the object's size.
    void CenterObject(DisplayObject *object);
    // Adds a screen on top of the root, invisible and fully transparent, and fades it in over
    // one second with a strong ease-out.
    void FadeInScreen(DisplayObject *screen);

    // The numbers summary of the current person (NumbersScreen), centred on the stage with the
    // loading cover brought to the top behind it as a backdrop; closing removes both.
    void OnShowNumbers();
    void OnCloseNumbers();
    // The numbers summary while it is shown, else null.
    Sprite *numbersScreen() const;

    // The background (`AppBack`) and the loading cover (`LoadingCover`, parts back, title_txt,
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

    QPointer<Stage> m_stage;
    QPointer<Sprite> m_background;
    QPointer<Sprite> m_cover;
    QPointer<Footer> m_footer;
    QPointer<StartupChain> m_chain;
    QPointer<DataManager> m_dataManager;
    QPointer<AnalyticsClient> m_analytics;
    QPointer<Sfx_btn> m_sfxBtn;
    qreal m_stageW = 0;
    qreal m_stageH = 0;
    bool m_initialised = false;
};
